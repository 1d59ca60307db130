// Helpers for the state holder tests: the statics outlive every test, so each test starts by
// putting them back to their program-start values.
#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "engine/Prefs.h"
#include "engine/World.h"
#include "game/core/StaticVariables.h"
#include "game/core/StaticVariables_Cooking.h"

namespace game::testkit {

// Sets the ten flags that waking a holder resets.
template <class H>
void SetResetFlags(bool on) {
    H::Is_Game_Start = on;
    H::Is_Level_Complete = on;
    H::Is_Level_Fail = on;
    H::Is_In_Dialog_Mode = on;
    H::Is_FPS_Enabled = on;
    H::Is_InFixed_Pos = on;
    H::Is_Player_Walking = on;
    H::Is_Player_Crouching = on;
    H::Is_Enemy_Found_Player = on;
    H::IsCaseCompleted = on;
}

// True when all ten of those flags equal `on`.
template <class H>
bool ResetFlagsAre(bool on) {
    return H::Is_Game_Start == on && H::Is_Level_Complete == on && H::Is_Level_Fail == on &&
           H::Is_In_Dialog_Mode == on && H::Is_FPS_Enabled == on && H::Is_InFixed_Pos == on &&
           H::Is_Player_Walking == on && H::Is_Player_Crouching == on &&
           H::Is_Enemy_Found_Player == on && H::IsCaseCompleted == on;
}

template <class H>
void ResetShared() {
    SetResetFlags<H>(false);
    H::Is_In_Enemy_FOV = false;
    H::MainCase_ID = 0;
    H::Level_ID = 0;
    H::Has_Seen_Video = 0;
    H::Max_Levels = 0;
    H::Max_Cases = 0;
    H::Is_Interstitial_Avalible = false;
    H::Joy_Stick_Input = glm::vec2(0.0f);
    H::Mouse_Look_Input = glm::vec2(0.0f);
    H::Current_Joint_Object = nullptr;
}

// Both holders back to program start, and a fresh empty preference store.
inline void ResetAll() {
    ResetShared<StaticVariables>();
    ResetShared<StaticVariables_Cooking>();
    StaticVariables_Cooking::Scene_Loaded_Successfully = false;
    StaticVariables_Cooking::Is_Recipe_Selected_Yet = false;
    StaticVariables_Cooking::Is_In_Testing = false;
    StaticVariables_Cooking::MainMenu_UI_Handler_Instances = 0;
    StaticVariables_Cooking::Is_Cooking_Levels = false;
    StaticVariables_Cooking::Enable_LED_Tutorial = false;
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
}

enum class StartMode { Normal, Testing };

// Puts a holder of type H in the scene with its scene settings filled in before it wakes.
template <class H>
H* WakeHolder(engine::World& world, StartMode mode = StartMode::Normal, int testingId = 1) {
    world.BeginConstruction();
    auto* holder = engine::GameObject::Create("StaticVariables")->AddComponent<H>();
    holder->Is_Testing = mode == StartMode::Testing;
    holder->Testing_id = testingId;
    world.EndConstruction();
    return holder;
}

}  // namespace game::testkit
