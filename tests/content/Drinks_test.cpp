// The drinks' levels in the gameplay scene: what a player meets at their start and at the
// steps that wait on something (the recipe screen, the blender's run).
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/core/PrefKeys.h"
#include "game/interaction/Controller_Marger.h"
#include "game/interaction/GameManager.h"
#include "game/recipes/Strawberry_Shake.h"
#include "game/tutorial/CoffeeRecipe_Tutorial.h"
#include "game/tutorial/Tutorial_LED_Interaction.h"
#include "game/tutorial/Tutorial_Refrences.h"
#include "game/ui/UI_Handler.h"

namespace {

using content::testing::SceneTest;

constexpr int kCoffee = 12;
constexpr int kShake = 13;

class DrinkLevel : public SceneTest {
protected:
    void Load(int index) {
        engine::PlayerPrefs::SetInt(game::PrefKeys::currentLevel, index);
        engine::PlayerPrefs::SetInt(game::PrefKeys::unlockedMax, index);
        world.LoadSceneImmediately(content::kGameplayScene);
        world.RunFrames(2);
        hub = game::GameManager::Instance();
    }
    std::string Banner() const {
        engine::GameObject* text = engine::GameObject::Find("Objective_Text");
        return text ? text->GetComponent<engine::Text>()->text : "";
    }
    bool Shown(engine::GameObject* go) const { return go && go->activeInHierarchy(); }
    void Tap(engine::GameObject* widget) {
        ASSERT_TRUE(Shown(widget));
        world.Service<engine::PointerRouter>().Tap(engine::PointerRouter::CenterOf(widget));
        world.RunFrames(2);
    }

    game::GameManager* hub = nullptr;
};

// A new cook's coffee starts with the stick, the look area and pause hidden behind the
// instruction screen; once the tutorial is done they show from the start.
TEST_F(DrinkLevel, NewCooksCoffeeHidesTheControlsUntilTheTutorialShowsThem) {
    struct Case {
        int recipeKey;
        bool controlsShown;
        const char* firstObjective;
    } cases[] = {
        {0, false, "Read the instruction to know what to do!"},
        {1, true, "Pick the kettle & place it in the coffee machine. (follow footsteps)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipeKey);
        engine::PlayerPrefs::SetInt(game::PrefKeys::Tutorial_Recipe_Actiavtion_Pref, c.recipeKey);
        engine::PlayerPrefs::SetInt(game::PrefKeys::Tutorial_Actiavtion_Pref, c.recipeKey);
        Load(kCoffee);
        const game::UI_Handler& ui = *hub->_UI_Handler;
        EXPECT_EQ(Shown(ui.JoyStick), c.controlsShown);
        EXPECT_EQ(Shown(ui.DragField), c.controlsShown);
        EXPECT_EQ(Shown(ui.Pause_Button), c.controlsShown);
        EXPECT_EQ(Banner(), c.firstObjective);
    }
}

// The walk to the machine waits for the recipe screen's tap while its step runs, and gets the
// look back that the tap held still.
TEST_F(DrinkLevel, RecipeScreenIsTappedBeforeTheWalkToTheMachine) {
    Load(kCoffee);
    game::Tutorial_Refrences* hints = game::Tutorial_Refrences::Instance();
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE(Shown(hints->InstRead_Button));
    hints->Tutorial_Based_On_Index(2.0f);  // the manager's last line
    ASSERT_TRUE(Shown(hints->_Tutorial_LED_Interaction->gameObject));
    EXPECT_TRUE(Shown(hints->Help_Look_Around_Recipe));
    EXPECT_FALSE(Shown(hints->InstRead_Button));

    hints->_Tutorial_LED_Interaction->Interacted_With_LED();
    EXPECT_FALSE(hints->Look_Input->enabled());
    Tap(hints->InstRead_Button);
    EXPECT_EQ(Banner(), "Use the joystick and move to that location.");
    EXPECT_TRUE(Shown(hub->_UI_Handler->JoyStick));
    EXPECT_TRUE(hints->Look_Input->enabled());
}

// The blender runs with its motor looping until the ten-second timer ends the step.
TEST_F(DrinkLevel, BlenderLoopsUntilItsTenSecondTimerEndsTheStep) {
    Load(kShake);
    auto* shake = engine::FindObjectOfType<game::Strawberry_Shake>();
    ASSERT_NE(shake, nullptr);
    engine::AudioSource* motor = game::Item_Sound_Behaviour::Instance()->_Source;
    shake->Shake_04_Turn_ON_Blender();
    world.RunFrames(2);
    EXPECT_TRUE(motor->isPlaying());
    EXPECT_TRUE(motor->loop);
    world.RunFrames(60 * 10);  // the timer shows the time for a second before counting
    EXPECT_TRUE(motor->isPlaying());
    world.RunFrames(60 * 1 + 10);
    EXPECT_FALSE(motor->isPlaying());
    EXPECT_EQ(Banner(), "Almost Done! Pick the blender jug and pour shake in the glass.");
}

}  // namespace
