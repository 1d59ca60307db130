/*
 * Drives the HUD inside a simulated world and checks which panel shows, which state is recorded
 * and how the time scale follows a pause. The fixture lists ten panels in order, so a panel's
 * index equals the number of the state that shows it and Shown() can be compared with a state
 * directly. The progress fill, the prompt and the typewriter advance as the world runs frames, so
 * their tests alternate calls with RunFrames and then read the widgets. Each test attaches just
 * the widgets its feature writes to.
 */
#include "game/ui/UI_Handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/StaticVariables_Cooking.h"

namespace game {
namespace {

// Each index below this is cast to a UI_Enum in the pause test and must have a panel at that
// position. The tests pin FPS to 0, Pause to 1, None to 4 and Dialog_Panel to 7.
constexpr int kPanelCount = 10;

// The kitchen canvas with one panel per state and the interaction panel.
class UIHandlerTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the world must stay above the canvas and the
    // HUD, whose initialisers already create objects.
    engine::World world;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    UI_Handler* hud = canvas->AddComponent<UI_Handler>();
    // A second list of the same panels. It keeps its ten entries when a test shortens
    // hud->UI_Panels, so panels dropped from the HUD can still be inspected.
    std::vector<engine::GameObject*> panels;

    UIHandlerTest() {
        // The time scale is global and some tests set it to zero, so each test starts by setting
        // normal speed.
        engine::Time::SetTimeScale(1.0f);
        for (int i = 0; i < kPanelCount; ++i) {
            panels.push_back(engine::GameObject::Create("Panel" + std::to_string(i)));
            hud->UI_Panels.push_back({"Panel" + std::to_string(i), panels.back()});
        }
        // Kept out of the panel list, so Shown() does not report it and tests check it separately.
        hud->Intraction_Panel = engine::GameObject::Create("Intraction_Panel");
    }

    engine::Text* MakeText(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }

    // Index of every visible panel.
    std::vector<int> Shown() const {
        // Comparing the whole result with a one-element list checks two things at once: the
        // expected panel is on and the other nine are off.
        std::vector<int> out;
        for (int i = 0; i < kPanelCount; ++i)
            if (panels[static_cast<std::size_t>(i)]->activeSelf())
                out.push_back(i);
        return out;
    }
};

TEST_F(UIHandlerTest, UpdateShowsOnlyThePanelOfTheState) {
    hud->UI_Update(UI_Enum::Dialog_Panel);
    EXPECT_EQ(Shown(), std::vector<int>{7});
    EXPECT_FALSE(hud->Intraction_Panel->activeSelf());
    EXPECT_FALSE(StaticVariables_Cooking::Is_FPS_Enabled);

    // Going back to the default reverses all three effects of the dialog state: panel 0 replaces
    // panel 7, the interaction panel returns and the FPS flag is set again.
    hud->Update_UI_To_Defulat();
    EXPECT_EQ(Shown(), std::vector<int>{0});
    EXPECT_TRUE(hud->Intraction_Panel->activeSelf());
    EXPECT_TRUE(StaticVariables_Cooking::Is_FPS_Enabled);
    EXPECT_EQ(hud->Set_UI, UI_Enum::FPS);
}

TEST_F(UIHandlerTest, ValueBeyondThePanelListHidesEveryPanel) {
    // Panel 0 is switched on first, so the loop below proves that the later update really hides
    // it.
    hud->UI_Update(UI_Enum::FPS);
    // Indices 0 to 2 remain. Level_Info lies past them, so no entry matches and the listed panels
    // go off, yet the state is still recorded.
    hud->UI_Panels.resize(3);
    hud->UI_Update(UI_Enum::Level_Info);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(panels[static_cast<std::size_t>(i)]->activeSelf()) << i;
    EXPECT_EQ(hud->Set_UI, UI_Enum::Level_Info);
}

TEST_F(UIHandlerTest, IntUpdateOnlySwitchesPanels) {
    hud->UI_Update(UI_Enum::FPS);
    // The call by name with an int reaches a lighter update: panel 2 shows, but Set_UI stays FPS
    // and the interaction panel stays on, unlike an update with the enum.
    EXPECT_TRUE(hud->CallMethod("UI_Update", 2));
    EXPECT_EQ(Shown(), std::vector<int>{2});
    EXPECT_EQ(hud->Set_UI, UI_Enum::FPS);
    EXPECT_TRUE(hud->Intraction_Panel->activeSelf());
}

TEST_F(UIHandlerTest, SwitchingTheCanvasOnResetsToNoPanelAtNormalSpeed) {
    // Pausing first leaves the time scale at 0 and panel 1 showing, so the checks below can tell a
    // real reset from values that were already right.
    hud->Pause_Gameplay();
    canvas->SetActive(false);
    canvas->SetActive(true);
    EXPECT_EQ(hud->Set_UI, UI_Enum::None);
    // None has the value 4 and the fixture has a panel at that index, so one panel is reported
    // even for this state.
    EXPECT_EQ(Shown(), std::vector<int>{4});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(UIHandlerTest, PauseFromAnyPanelResumesToIt) {
    // The round with state 1 starts from Pause itself: resuming must then lead back to Pause and
    // panel 1, with time running again.
    for (int state = 0; state < kPanelCount; ++state) {
        const auto before = static_cast<UI_Enum>(state);
        hud->UI_Update(before);
        hud->Pause_Gameplay();
        EXPECT_EQ(hud->Set_UI, UI_Enum::Pause) << state;
        EXPECT_EQ(Shown(), std::vector<int>{1}) << state;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << state;

        hud->Pause_Menu_Resume();
        EXPECT_EQ(hud->Set_UI, before) << state;
        EXPECT_EQ(Shown(), std::vector<int>{state}) << state;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << state;
    }
}

TEST_F(UIHandlerTest, ProgressPanelFillsOnlyWhileTimeRunsAndReturnsToPlay) {
    hud->Xray_delay_Fill_Image = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    hud->Xray_Progress = MakeText("Progress");
    hud->Xray_Discription = MakeText("Description");

    hud->XRay_Delay_Activater("Checking the oven");
    EXPECT_EQ(hud->Set_UI, UI_Enum::XRay_Delay_Panel);
    EXPECT_EQ(hud->Xray_Discription->text, "Checking the oven");
    // The fill takes five seconds, so ten frames of 0.25 s give 2.5 / 5 = 0.5.
    world.RunFrames(10, 0.25);  // 2.5 s: half full
    EXPECT_NEAR(hud->Xray_delay_Fill_Image->fillAmount(), 0.5f, 1e-4f);
    EXPECT_EQ(hud->Xray_Progress->text, "Progress : 50 %");

    hud->Pause_Gameplay();
    // Twenty frames of 0.25 s are five seconds, enough to complete the fill if it ignored the time
    // scale of 0.
    world.RunFrames(20, 0.25);
    EXPECT_NEAR(hud->Xray_delay_Fill_Image->fillAmount(), 0.5f, 1e-4f);
    hud->Pause_Menu_Resume();
    EXPECT_EQ(hud->Set_UI, UI_Enum::XRay_Delay_Panel);

    // Ten of these frames bring the remaining 2.5 s. The eleventh lets the routine move on from
    // the full bar to the None state, which lasts briefly before play returns.
    world.RunFrames(11, 0.25);  // full, then no panel
    EXPECT_EQ(hud->Xray_Progress->text, "Progress : 100 %");
    EXPECT_EQ(hud->Set_UI, UI_Enum::None);
    world.RunFrames(3, 0.25);
    EXPECT_EQ(hud->Set_UI, UI_Enum::FPS);
}

// One short frame gives 0.00615 / 5 = 0.00123, where a text in whole percents would read 0. The
// decimal is left out when it is zero, as in the 50 % and 100 % of the test above.
TEST_F(UIHandlerTest, ProgressTextKeepsOneDecimal) {
    hud->Xray_delay_Fill_Image = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    hud->Xray_Progress = MakeText("Progress");
    hud->XRay_Delay_Activater("");
    world.RunFrames(1, 0.00615);  // fill 0.00123 -> thousandths 1 -> 0.1 %
    EXPECT_EQ(hud->Xray_Progress->text, "Progress : 0.1 %");
}

TEST_F(UIHandlerTest, PromptWhileOneIsVisibleChangesNothing) {
    hud->Prompt_Text = MakeText("Prompt");
    // A visible prompt counts as busy, so it has to be hidden before the first request or that one
    // would be ignored too.
    hud->Prompt_Text->gameObject->SetActive(false);

    hud->StartCoroutine(hud->Show_Prompt_text("Hands full"));
    world.RunFrames(8, 0.25);
    // Comes 2 s after the first prompt. Had it restarted the timer, the text would still be
    // visible at 3.5 s, only 1.5 s after this call.
    hud->StartCoroutine(hud->Show_Prompt_text("Too hot"));
    EXPECT_EQ(hud->Prompt_Text->text, "Hands full");
    world.RunFrames(3, 0.25);
    EXPECT_TRUE(hud->Prompt_Text->gameObject->activeSelf());
    world.RunFrames(3, 0.25);  // 3.5 s after the first: its own timer hid it
    EXPECT_FALSE(hud->Prompt_Text->gameObject->activeSelf());
}

TEST_F(UIHandlerTest, TypewriterTakesAtLeastOneSecondForTwoHundredCharacters) {
    hud->Dialog_Text = MakeText("Dialog");
    hud->Next_Dialog_Button = engine::GameObject::Create("Next");
    const std::string line(200, 'a');

    hud->StartCoroutine(hud->TypeTextReal(line, 0.5f, false));
    // No frame has run yet: starting the coroutine already executes it up to its first wait, and
    // that part hides the button.
    EXPECT_FALSE(hud->Next_Dialog_Button->activeSelf());
    // 990 frames of 1 ms make 0.99 s. Two hundred characters in no less than a second means at
    // least 5 ms per character on average, so some must still be missing.
    world.RunFrames(990, 0.001);  // just under a second of output
    EXPECT_LT(hud->Dialog_Text->text.size(), line.size());
    world.RunFrames(100, 0.01);
    EXPECT_EQ(hud->Dialog_Text->text, line);
    EXPECT_TRUE(hud->Next_Dialog_Button->activeSelf());
}

TEST_F(UIHandlerTest, TypewriterWithSkipNextKeepsTheNextButtonHidden) {
    hud->Dialog_Text = MakeText("Dialog");
    hud->Next_Dialog_Button = engine::GameObject::Create("Next");
    // The last argument is what differs from the test above: with true the button stays hidden
    // even after the text is complete.
    hud->StartCoroutine(hud->TypeTextReal("Hi", 0.0f, true));
    world.RunFrames(10);
    EXPECT_EQ(hud->Dialog_Text->text, "Hi");
    EXPECT_FALSE(hud->Next_Dialog_Button->activeSelf());
}

TEST_F(UIHandlerTest, ObjectiveLineComesFromCaseAndLevel) {
    hud->Objective_Info_Text = MakeText("Objective");
    // Both IDs count from zero: case 1 is the second entry and level 2 its third line, which gives
    // "e".
    hud->All_Objective_Texts = {{"Case", {"a", "b"}}, {"Case", {"c", "d", "e"}}};
    StaticVariables_Cooking::MainCase_ID = 1;
    StaticVariables_Cooking::Level_ID = 2;
    hud->Objective_Update();
    EXPECT_EQ(hud->Objective_Info_Text->text, "e");

    StaticVariables_Cooking::Level_ID = 3;  // past the list: logged, line kept
    engine::LogCapture capture(engine::LogCapture::Quiet);
    hud->Objective_Update();
    EXPECT_EQ(hud->Objective_Info_Text->text, "e");
    // These IDs are static and outlive the fixture, so they go back to zero for the tests that
    // follow.
    StaticVariables_Cooking::MainCase_ID = 0;
    StaticVariables_Cooking::Level_ID = 0;
}

TEST_F(UIHandlerTest, LevelCompleteNextClearsACompletedCaseInsteadOfReloading) {
    StaticVariables_Cooking::IsCaseCompleted = true;
    // Time is frozen beforehand so that the speed check proves Next restores it.
    engine::Time::SetTimeScale(0.0f);
    hud->Lev_Comp_Menu_Next();
    EXPECT_FALSE(StaticVariables_Cooking::IsCaseCompleted);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(UIHandlerTest, StairsIndicatorReplacesTheMinimap) {
    hud->Stairs_Indicator = engine::GameObject::Create("Stairs");
    hud->UpStairs_Image = engine::GameObject::Create("Up");
    hud->DownStairs_Image = engine::GameObject::Create("Down");
    hud->MiniMap_Canvas = engine::GameObject::Create("MiniMap");
    hud->Stairs_Instructions = MakeText("Instructions");

    // The last argument picks the arrow: false shows the down image and hides the up one. The
    // first swaps the indicator with the minimap.
    hud->Stairs_Indicator_Enabler(true, "Go down", false);
    EXPECT_FALSE(hud->UpStairs_Image->activeSelf());
    EXPECT_TRUE(hud->DownStairs_Image->activeSelf());
    EXPECT_TRUE(hud->Stairs_Indicator->activeSelf());
    EXPECT_FALSE(hud->MiniMap_Canvas->activeSelf());

    hud->Stairs_Indicator_Enabler(false, "", true);
    EXPECT_FALSE(hud->Stairs_Indicator->activeSelf());
    EXPECT_TRUE(hud->MiniMap_Canvas->activeSelf());
    EXPECT_EQ(hud->Stairs_Instructions->text, "");
}

}  // namespace
}  // namespace game
