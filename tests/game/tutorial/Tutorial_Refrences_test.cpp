/*
 * Checks the hints shared by the recipes: when they may run, where the tutorial hand goes and how
 * a skip ends them. Two stored keys decide whether hints run, and either one at 1 is enough to
 * stop them. Looking_At_Obj picks a button from the tag of the hub's current item and keeps it in
 * Button_Pos, and the counter steps then lead the hand. The step counter is static, so it is
 * shared by all instances and has to be reset between tests.
 */
#include "game/tutorial/Tutorial_Refrences.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Hand_Movement.h"
#include "game/ui/UI_Handler.h"

namespace game {
namespace {

// Both keys are spelled exactly as they are stored, so a change to either in the class shows up
// here.
constexpr const char* kRecipeKey = "Tutorial_Recipe_Actiavtion_Pref";
constexpr const char* kUiKey = "Tutorial_Actiavtion_Pref";

// A hub with a HUD (stick, look area, pause and the action buttons) and the hints.
struct Hints {
    engine::World world;
    engine::LogCapture log{engine::LogCapture::Quiet};
    GameManager* hub = nullptr;
    UI_Handler* ui = nullptr;
    Tutorial_Refrences* refs = nullptr;
    Hand_Movement* hand = nullptr;

    Hints() {
        engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
        world.BeginConstruction();
        ui = engine::GameObject::Create("Canvas")->AddComponent<UI_Handler>();
        ui->JoyStick = engine::GameObject::Create("JoyStick");
        ui->DragField = engine::GameObject::Create("DragField");
        ui->Pause_Button = engine::GameObject::Create("Pause");
        ui->Pick_Button = engine::GameObject::Create("Pick");
        ui->Throw_Button = engine::GameObject::Create("Place");
        ui->Open_Button = engine::GameObject::Create("Open");
        hub = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        hub->_UI_Handler = ui;
        engine::GameObject* handObject = engine::GameObject::Create("Tutorial_Hand");
        hand = handObject->AddComponent<Hand_Movement>();
        // Off at the start, so a test can tell that the hand was brought out.
        handObject->SetActive(false);
        refs = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial_Refrences>();
        refs->Tutorial_Hand = handObject;
        refs->PickDrop_Button = ui->Pick_Button->transform();
        refs->Place_Button = ui->Throw_Button->transform();
        refs->Open_Button = ui->Open_Button->transform();
        // Shares the Open button, so the Open_Able and Interact_Able rows below both expect
        // "Open".
        refs->Interactable_Button = ui->Open_Button->transform();
        refs->Help_Look_Around_Recipe = engine::GameObject::Create("Follow");
        world.EndConstruction();
        // A static outlives the fixture, so without this a test would start from the count the
        // previous one left.
        Tutorial_Refrences::Index_Counter = 0;
    }
    // True only when all three are on, so a false result means that at least one is hidden.
    bool ControlsShown() const {
        return ui->JoyStick->activeSelf() && ui->DragField->activeSelf() &&
               ui->Pause_Button->activeSelf();
    }
};

TEST(Tutorial_Refrences, AFreshStoreGetsBothKeysAtZeroAndALaterWakeKeepsThem) {
    Hints h;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kRecipeKey, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kUiKey, -1), 0);
    engine::PlayerPrefs::SetInt(kRecipeKey, 1);
    // No construction block is open now, so this one wakes at once. It finds the keys present and
    // must not set them back to 0, or each new scene would restart the tutorial.
    engine::GameObject::Create("Later")->AddComponent<Tutorial_Refrences>();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kRecipeKey, -1), 1);
}

TEST(Tutorial_Refrences, HintsRunOnlyWhileNeitherKeySaysDone) {
    struct Case {
        int recipe, ui;
        bool hidden;
    } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}, {1, 1, false}};
    // The two middle rows show that a single finished key is enough to keep the controls on
    // screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recipe << c.ui);
        Hints h;
        // Set after the fixture is built, since waking has just written 0 to both keys.
        engine::PlayerPrefs::SetInt(kRecipeKey, c.recipe);
        engine::PlayerPrefs::SetInt(kUiKey, c.ui);
        h.refs->Tutorial_Based_On_Index(-1.0f);
        EXPECT_EQ(h.ControlsShown(), !c.hidden);
    }
}

TEST(Tutorial_Refrences, TheHandGoesToTheButtonThatUsesWhatIsLookedAt) {
    struct Case {
        const char* tag;
        const char* button;
    } cases[] = {{"Pick_Able", "Pick"},
                 {"Receive_Able", "Place"},
                 {"Open_Able", "Open"},
                 {"Interact_Able", "Open"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Hints h;
        engine::GameObject* thing = engine::GameObject::Create("Thing");
        thing->tag = c.tag;
        h.hub->Current_Hit_Item = thing;
        h.refs->Looking_At_Obj();
        // Stops the test here if no button was chosen, since the next line reads through the
        // pointer.
        ASSERT_NE(h.refs->Button_Pos, nullptr);
        EXPECT_EQ(h.refs->Button_Pos->gameObject->name, c.button);
        EXPECT_TRUE(h.hand->gameObject->activeSelf());
        // The look-around hint makes way once the player is looking at something usable.
        EXPECT_FALSE(h.refs->Help_Look_Around_Recipe->activeSelf());
    }
}

TEST(Tutorial_Refrences, CounterFromZeroLeadsTheHandTwiceThenRests) {
    Hints h;
    // Looking_At_Obj normally fills this in; set by hand, it gives the hand a target without an
    // item in view.
    h.refs->Button_Pos = h.ui->Open_Button->transform();
    // The count goes from 0 to 1 to 2, and the third call leaves it at 2.
    const int expected[] = {1, 2, 2};
    for (int k = 0; k < 3; ++k) {
        h.refs->Tutorial_Based_On_Counter();
        EXPECT_EQ(Tutorial_Refrences::Index_Counter, expected[k]);
        // The instance's copy has to follow the static counter after each call, the resting one
        // included.
        EXPECT_EQ(h.refs->ReadOnly_Index_Counter, expected[k]);
    }
    // Resting stops the count but does not put the hand away.
    EXPECT_TRUE(h.hand->gameObject->activeSelf());
}

TEST(Tutorial_Refrences, SkipMarksBothDoneAndGivesTheControlsBack) {
    Hints h;
    h.refs->Tutorial_Based_On_Index(-1.0f);
    // Makes sure the controls are really hidden first; otherwise the check after the skip would
    // pass without proving anything.
    ASSERT_FALSE(h.ControlsShown());
    h.refs->Skip_Tutorial();
    EXPECT_TRUE(h.ControlsShown());
    // Either key would stop the hints, but a skip sets both.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kRecipeKey, 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kUiKey, 0), 1);
    EXPECT_FALSE(h.refs->gameObject->activeSelf());
}

}  // namespace
}  // namespace game
