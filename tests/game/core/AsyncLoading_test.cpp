/*
 * Runs the loading screen against a two-scene build list whose gameplay scene only counts how
 * often it is loaded. The fixture puts the component on its text object and answers the space bar
 * hook from a flag, so a test decides when the key is down.
 */
#include "game/core/AsyncLoading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

class AsyncLoadingTest : public ::testing::Test {
protected:
    engine::World world;
    bool space = false;
    int gameplayLoads = 0;
    AsyncLoading* loading = nullptr;
    engine::Text* text = nullptr;

    AsyncLoadingTest() {
        engine::SceneManager::SetBuildList(
            {{"Menu", [] {}}, {"Gameplay_2", [this] { ++gameplayLoads; }}});
        text =
            engine::MakeText("LoadingText", engine::RootOf(engine::MakeCanvas("Canvas")), "", {});
        loading = text->gameObject->AddComponent<AsyncLoading>();
        loading->loadingText = text;
        AsyncLoading::spacePressed = [this] { return space; };
    }
    // The hook is static and its lambda holds this fixture, so it must be cleared before the
    // fixture goes away.
    ~AsyncLoadingTest() override { AsyncLoading::spacePressed = nullptr; }

    bool GameplayShown() { return engine::SceneManager::GetActiveScene().buildIndex() == 1; }
};

TEST_F(AsyncLoadingTest, ShowsProgressThenWaitsForTheSpaceBar) {
    loading->LoadButton();
    std::vector<std::string> texts;
    for (int frame = 0; frame < 30; ++frame) {
        world.Tick(1.0 / 60.0);
        // Keeps a text only when it differs from the last one kept, which turns thirty frames into
        // the sequence of messages shown.
        if (texts.empty() || texts.back() != text->text)
            texts.push_back(text->text);
    }
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].rfind("Loading progress: ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[1].back(), '%');
    EXPECT_EQ(texts.back(), "Press the space bar to continue");
    EXPECT_FALSE(GameplayShown()) << "held until the key";

    space = true;
    world.RunFrames(3);
    EXPECT_TRUE(GameplayShown());
    EXPECT_EQ(gameplayLoads, 1);
}

TEST_F(AsyncLoadingTest, WithoutAKeyboardHookTheSceneStaysHeld) {
    // An empty hook has to count as a key that is not pressed.
    AsyncLoading::spacePressed = nullptr;
    loading->LoadButton();
    world.RunFrames(60);
    EXPECT_EQ(text->text, "Press the space bar to continue");
    EXPECT_FALSE(GameplayShown());
}

}  // namespace
}  // namespace game
