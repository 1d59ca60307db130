/*
 * Checks the level selection screen: which lock overlays it hides for the stored progress, and
 * that a level button stores its index before the gameplay scene loads. The fixture registers a
 * two-scene build list whose gameplay entry records the stored level as it loads, which makes the
 * order of storing and loading visible. Screen builds the component with its overlays in a
 * construction block, and a tick then lets it apply the stored progress.
 */
#include "game/core/LevelSelection.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/Main_Audio.h"
#include "game/core/PrefKeys.h"
#include "tests/game/core/StateHolderTestKit.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr int kOverlays = 8;

class LevelSelectionTest : public ::testing::Test {
protected:
    engine::World world;
    std::vector<int> levelsSeenByLoads;  // "currentLevel" as each gameplay load found it

    LevelSelectionTest() {
        testkit::ResetAll();
        // The position in this list is the scene's build index, so loading scene 1 runs the lambda
        // that records the level. Its fallback of -1 would show a load that found no stored level.
        engine::SceneManager::SetBuildList(
            {{"Menu", [] {}}, {"Gameplay_2", [this] {
                                   levelsSeenByLoads.push_back(
                                       PlayerPrefs::GetInt(PrefKeys::currentLevel, -1));
                               }}});
    }
    ~LevelSelectionTest() override { testkit::ResetAll(); }

    // A screen with `overlays` lock overlays, all shown, woken with the store as it is.
    LevelSelection* Screen(int overlays = kOverlays) {
        world.BeginConstruction();
        auto* screen = engine::GameObject::Create("LevelSelection")->AddComponent<LevelSelection>();
        for (int k = 0; k < overlays; ++k)
            screen->_levelLocks.push_back(engine::GameObject::Create("Lock" + std::to_string(k)));
        screen->loadingPanel = engine::GameObject::Create("LoadingPanel");
        screen->loadingPanel->SetActive(false);
        world.EndConstruction();
        return screen;
    }
    static int HiddenOverlays(const LevelSelection& screen) {
        int hidden = 0;
        for (const engine::GameObject* lock : screen._levelLocks)
            hidden += lock->activeSelf() ? 0 : 1;
        return hidden;
    }
};

TEST_F(LevelSelectionTest, StartHidesTheOverlaysOfTheUnlockedLevels) {
    struct Case {
        std::optional<int> unlockedMax;
        int overlays;
        int hidden;  // overlays 0..hidden-1 hidden, the rest shown
    };
    // The overlay at unlockedMax is hidden as well, so 5 hides overlays 0 to 5, six in all. A
    // value of 40 stops at the eight that exist, -1 hides none, and an empty overlay list must be
    // harmless.
    const Case cases[] = {
        {std::nullopt, kOverlays, 1},  // fresh install: the first level is open
        {0, kOverlays, 1},
        {5, kOverlays, 6},
        {kOverlays - 1, kOverlays, kOverlays},
        {40, kOverlays, kOverlays},
        {-1, kOverlays, 0},
        {3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unlockedMax " << c.unlockedMax.value_or(-99) << ", "
                                        << c.overlays << " overlays");
        // Without a new store, the row with no value would find the key of an earlier test step
        // instead of a missing one.
        PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        if (c.unlockedMax)
            PlayerPrefs::SetInt(PrefKeys::unlockedMax, *c.unlockedMax);
        LevelSelection* screen = Screen(c.overlays);
        world.Tick(0.01);
        EXPECT_EQ(HiddenOverlays(*screen), c.hidden);
        for (int k = 0; k < c.overlays; ++k)
            EXPECT_EQ(screen->_levelLocks[static_cast<size_t>(k)]->activeSelf(), k >= c.hidden)
                << "overlay " << k;
        // The rows share one world, so the old screen is removed before the next is built. Its
        // overlays may remain, since the counts look only at the new screen's own list.
        engine::Destroy(screen->gameObject);
    }
}

TEST_F(LevelSelectionTest, LevelButtonStoresItsIndexClicksAndLoadsTheGameplayScene) {
    auto* audio = engine::GameObject::Create("Main_Audio")->AddComponent<Main_Audio>();
    audio->generalSource =
        engine::GameObject::Create("General")->AddComponent<engine::AudioSource>();
    audio->clickAudio = engine::AudioClip::Create("click", 10, 1, 100);
    LevelSelection* screen = Screen();
    world.Tick(0.01);

    // The handlers are called by name, with the level stored first, because the gameplay scene
    // reads it when it loads.
    EXPECT_TRUE(screen->CallMethod("startLevel", 3));
    EXPECT_TRUE(screen->CallMethod("loadScene", 1));
    EXPECT_TRUE(screen->loadingPanel->activeSelf());
    // The two calls together must play the click exactly once.
    EXPECT_EQ(world.Service<engine::AudioSystem>().EventSummaries(),
              std::vector<std::string>{"OneShot General click"});
    // The load is carried out during the tick, so the recorded index isn't checked until
    // afterwards.
    world.Tick(0.01);
    EXPECT_EQ(levelsSeenByLoads, std::vector<int>{3});
}

TEST_F(LevelSelectionTest, WithoutTheSoundPlayerTheButtonStillStoresTheLevel) {
    LevelSelection* screen = Screen();
    // No Main_Audio exists in this world, so the missing click must not keep the index from being
    // stored.
    screen->startLevel(6);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::currentLevel), 6);
}

}  // namespace
}  // namespace game
