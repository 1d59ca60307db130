/*
 * Checks a button that moves a blend shape one share per press and, once the shape is done, hands
 * over to the next button. LegButton builds the scene and wires the controller, and Press runs
 * frames until the controller reports that the press has ended. The tests then read the weight,
 * the progress bar and which buttons can be pressed. Both directions are covered, towards full and
 * towards zero, as well as a press cut short.
 */
#include "game/characters/BlendShapeController.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/Objective_FewSec.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A "put the leg in" button with its hint, the next button, the bar and the banner.
struct LegButton {
    engine::World world;
    BlendShapeController* press = nullptr;
    engine::SkinnedMeshRenderer* skin = nullptr;
    engine::GameObject* next = nullptr;
    engine::GameObject* hint = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* banner = nullptr;
    engine::Image* bar = nullptr;
    int shape = 0;

    explicit LegButton(float attempts) {
        // All references are set inside this bracket, so the controller does not start up before
        // its skin, bar, panel and next button are in place.
        world.BeginConstruction();
        skin = engine::GameObject::Create("BabyLegs")->AddComponent<engine::SkinnedMeshRenderer>();
        shape = skin->AddBlendShape("Leg_In");
        banner = engine::GameObject::Create("Objective");
        banner->AddComponent<Objective_FewSec>();
        panel = engine::GameObject::Create("ProgressPanel");
        panel->SetActive(false);
        bar = engine::GameObject::Create("Bar", panel->transform())->AddComponent<engine::Image>();
        engine::GameObject* button = engine::GameObject::Create("LegButton");
        button->AddComponent<engine::Button>();
        hint = engine::GameObject::Create("Hint", button->transform());
        next = engine::GameObject::Create("NextButton");
        next->AddComponent<engine::Button>()->SetInteractable(false);
        // The next button starts locked with its hint hidden, so finding both switched on later
        // proves that the hand-over took place.
        engine::GameObject::Create("Hint", next->transform())->SetActive(false);
        press = button->AddComponent<BlendShapeController>();
        press->Skin = skin;
        press->Enable_Button = next;
        press->ProgressPanel = panel;
        press->ProgressBar = bar;
        // One press covers 100 divided by this number: 4 gives steps of 25, 2 gives steps of 50.
        press->Attampts = attempts;
        world.EndConstruction();
        world.RunFrames(1, kFrame);
    }
    float weight() const { return skin->GetBlendShapeWeight(shape); }
    bool pressable() const {
        return press->gameObject->GetComponent<engine::Button>()->interactable();
    }
    // Presses and plays the press out; returns its frames.
    int Press(bool towardsFull = true) {
        if (towardsFull)
            press->Control_LegSkin_BlendShape(shape);
        else
            press->Control_BoneSkin_BlendShape(shape);
        int frames = 0;
        // The limit of 1000 frames, nearly 17 s, turns a press that never ends into a failed check
        // instead of a hang. A press that does not start at all returns 0.
        while (press->Is_Pressed && frames < 1000) {
            world.RunFrames(1, kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST(BlendShapeController, FourPressesOfHalfASecondFillTheShapeThenHandOver) {
    LegButton b(4.0f);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const int frames = b.Press();
        // The last press may end a few frames early: 0.45 give or take 0.05 allows 0.40 to 0.50 s,
        // yet the weight must still finish at 100.
        EXPECT_NEAR(frames * kFrame, i < 4 ? 0.5 : 0.45, 0.05);  // 25 units at 50 a second
        EXPECT_FALSE(b.banner->activeSelf());
        if (i < 4) {
            // At 50 units a second one frame moves about 0.83, so a tolerance of 1 lets a press
            // overshoot its goal by one frame.
            EXPECT_NEAR(b.weight(), 25.0f * i, 1.0f);
            EXPECT_NEAR(b.bar->fillAmount(), b.weight() / 100.0f, 1e-4);
            EXPECT_TRUE(b.panel->activeSelf());
            EXPECT_TRUE(b.pressable());
            EXPECT_TRUE(b.hint->activeSelf());
        }
    }
    EXPECT_FLOAT_EQ(b.weight(), 100.0f);
    EXPECT_FALSE(b.pressable());
    EXPECT_FALSE(b.hint->activeSelf());
    EXPECT_FALSE(b.panel->activeSelf());
    EXPECT_FLOAT_EQ(b.bar->fillAmount(), 0.0f);
    EXPECT_TRUE(b.next->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(b.next->transform()->GetChild(0)->gameObject->activeSelf());

    // Full already: the press only shows the panel.
    b.panel->SetActive(false);
    EXPECT_EQ(b.Press(), 0);
    EXPECT_TRUE(b.panel->activeSelf());
    EXPECT_FLOAT_EQ(b.weight(), 100.0f);
}

TEST(BlendShapeController, ALastStepPastTheEndStillFinishes) {
    // 100 / 3 never lands on 100: the third press aims past it and must end there.
    LegButton b(3.0f);
    for (int i = 0; i < 3; ++i)
        ASSERT_LT(b.Press(), 1000);
    // The weight has to be exactly full, so whatever the last step overshoots must not remain in
    // it.
    EXPECT_FLOAT_EQ(b.weight(), 100.0f);
    EXPECT_TRUE(b.next->GetComponent<engine::Button>()->interactable());
}

TEST(BlendShapeController, TowardsZeroIsDoneAtNineTenthsOfTheBar) {
    LegButton b(2.0f);
    // In this direction the bar shows what has been taken away, (100 - weight) / 100. The first
    // press goes from 100 to 50 and fills half of it.
    b.skin->SetBlendShapeWeight(b.shape, 100.0f);
    b.Press(false);
    EXPECT_NEAR(b.weight(), 50.0f, 1.0f);
    EXPECT_TRUE(b.pressable());
    b.Press(false);
    // Nine tenths of the bar means a weight of 10, so the press may finish anywhere from there
    // down and need not reach zero.
    EXPECT_LE(b.weight(), 10.0f);
    EXPECT_FALSE(b.pressable());
    EXPECT_TRUE(b.next->GetComponent<engine::Button>()->interactable());
}

TEST(BlendShapeController, SwitchedOffMidPressTheButtonComesBackPressable) {
    LegButton b(4.0f);
    b.press->Control_LegSkin_BlendShape(b.shape);
    // Ten frames at 50 units a second move the weight by only about 8 of the 25 units, so the
    // press is well short of its goal when the button goes off.
    b.world.RunFrames(10, kFrame);
    b.press->gameObject->SetActive(false);
    EXPECT_FALSE(b.press->Is_Pressed);
    EXPECT_NEAR(b.bar->fillAmount(), 0.75f, 1e-4);  // (100 - 25) / 100: not complete
    // Coming back must unlock this button, or the player could never press again, and must leave
    // the next one locked because the shape is not done.
    b.press->gameObject->SetActive(true);
    EXPECT_TRUE(b.pressable());
    EXPECT_FALSE(b.next->GetComponent<engine::Button>()->interactable());
}

}  // namespace
}  // namespace game
