/*
 * Checks two separate parts of the tutorial. Tutorial_Handler writes numbered instructions into
 * four texts, one per call with Steps as its position, and decides from a stored key and its
 * status whether to play at all. Tutorial_Handler1 is a trigger spot that ends a part when the
 * player enters it. Each Home installs an empty preference store, so the key starts out missing.
 */
#include "game/tutorial/Tutorial_Handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/tutorial/Tutorial_Handler1.h"

namespace game {
namespace {

// Written out rather than taken from the class, so a renamed key, which would lose the players'
// saved progress, fails these tests.
constexpr const char* kKey = "Can_Play_Tutorial";

struct Home {
    engine::World world;
    Tutorial_Handler* tutorial = nullptr;
    engine::Text* look = nullptr;
    engine::Text* interact = nullptr;
    engine::Text* interact2 = nullptr;
    engine::Text* stick = nullptr;

    Home() {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        tutorial = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial_Handler>();
        // One assignment fills both the handler's field and the fixture's short name, so the tests
        // read the very text the handler writes.
        look = tutorial->Help_LookAround_Text =
            engine::GameObject::Create("Look")->AddComponent<engine::Text>();
        interact = tutorial->Help_Interact_Text =
            engine::GameObject::Create("Interact")->AddComponent<engine::Text>();
        interact2 = tutorial->Help_Interact_Text_02 =
            engine::GameObject::Create("Interact2")->AddComponent<engine::Text>();
        stick = tutorial->Help_JoyStick_Text =
            engine::GameObject::Create("Stick")->AddComponent<engine::Text>();
    }
};

TEST(Tutorial_Handler, SevenNumberedInstructionsInOrderWithStepFiveSilent) {
    Home h;
    // There are eight calls for seven numbers because call 5, counted from 0, says nothing. So
    // call 4 shows "5/7" and call 6 shows "6/7". The texts are compared whole, so a change of
    // wording in the handler has to be made here too.
    struct Step {
        engine::Text* text;
        std::string says;
    } const steps[] = {
        {h.look, "1/7: Swipe on the screen & look towords the washroom door"},
        {h.interact, "2/7: Tap to open the door"},
        {h.stick, "3/7: Use joy stick & move to the location"},
        {h.look, "4/7: Swipe on the screen & look towords the shower tap"},
        {h.interact2, "5/7: Tap to interact with items"},
        {nullptr, ""},
        {h.look, "6/7: Swipe on the screen & look towords the towel"},
        {h.interact2, "7/7: Tap to interact with items"},
    };
    int k = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(k);
        // The four texts joined together, so that a change in any of them during the silent step
        // is noticed.
        const std::string before =
            h.look->text + h.interact->text + h.interact2->text + h.stick->text;
        h.tutorial->Play_Tutorial_Instruction();
        // Steps goes up on the silent call too, otherwise the tutorial would stick there.
        EXPECT_EQ(h.tutorial->Steps, ++k);
        if (s.text)
            EXPECT_EQ(s.text->text, s.says);
        else
            EXPECT_EQ(h.look->text + h.interact->text + h.interact2->text + h.stick->text, before);
    }
}

TEST(Tutorial_Handler, TheStoredKeyDecidesWhetherItPlays) {
    // A stored 2 is no value of its own: no tutorial, and the status stays as it was.
    struct Case {
        int stored;  // -1: no key yet
        bool plays;
        Tutorial_Status after;
    } cases[] = {{-1, true, Tutorial_Status::Never_Finished},
                 {0, true, Tutorial_Status::Never_Finished},
                 {1, false, Tutorial_Status::Finished_Once},
                 {2, false, Tutorial_Status::Finished_Once}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Home h;
        if (c.stored >= 0)
            engine::PlayerPrefs::SetInt(kKey, c.stored);
        // Set beforehand so that a status left alone can be told from one reset to Never_Finished.
        if (c.stored == 2)
            h.tutorial->Current_Tutorial_Status = Tutorial_Status::Finished_Once;
        EXPECT_EQ(h.tutorial->Check_If_Can_Play_Tutorial(), c.plays);
        // The check creates a missing key with 0 and leaves a stored value as it is.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(kKey, -1), c.stored < 0 ? 0 : c.stored);
        EXPECT_EQ(h.tutorial->Current_Tutorial_Status, c.after);
    }
}

TEST(Tutorial_Handler, CompletingStoresTheKeyAndSkippingDoesNot) {
    Home h;
    h.tutorial->Tutorial_Skiped();
    EXPECT_FALSE(h.tutorial->Check_If_Can_Play_Tutorial());
    // The check writes 0 when it finds no key, so a key still missing here shows that after a skip
    // it answers without touching the store. A skip therefore does not outlast this handler.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kKey));
    h.tutorial->Tutorial_Completed();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kKey, 0), 1);
}

TEST(Tutorial_Handler1, OnlyThePlayerEndsThePartAndOnlyOnce) {
    engine::World world;
    auto* spot = engine::GameObject::Create("Spot")->AddComponent<Tutorial_Handler1>();
    int ended = 0;
    spot->SubTutorial_Event_End.AddConfigured([&] { ++ended; });
    auto* other = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    auto* player = engine::GameObject::Create("Her")->AddComponent<engine::BoxCollider>();
    // The tag makes this the player; the object's name plays no part.
    player->gameObject->tag = "Player";
    spot->OnTriggerEnter(*other);
    EXPECT_EQ(ended, 0);
    spot->OnTriggerEnter(*player);
    // Called directly, so it arrives although the first entry has already switched the spot off.
    // It must not fire the event again.
    spot->OnTriggerEnter(*player);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(spot->gameObject->activeSelf());
}

}  // namespace
}  // namespace game
