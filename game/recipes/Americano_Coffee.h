// Americano_Coffee: the recipe script of the black coffee.
//
// Powder into the machine, water into the machine, the machine switched on, a five-second
// brew on the cooking timer, the coffee poured from the kettle into the cup on the tray, and
// the tray to the delivery window. The timer's completion is bound only for the brew and
// that listener removes itself, so a later countdown in the kitchen raises nothing here.
#pragma once

#include "engine/EventList.h"
#include "game/recipes/Recipe_Script.h"

namespace game {

class Americano_Coffee final : public Recipe_Script {
public:
    // Items: pickable, collider off until their step.
    engine::GameObject* Coffee_Powder = nullptr;
    engine::GameObject* Water_Gallan = nullptr;
    engine::GameObject* Kettle = nullptr;
    engine::GameObject* Tray = nullptr;  // the tray with the cup: the dish delivered
    // The machine's switch, used by the player.
    engine::GameObject* Coffee_Machine = nullptr;

    // Placement targets, off until their item is in the hand.
    engine::GameObject* Dummy_Coffee_Powder_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Water_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Coffee_Pouring_Effect = nullptr;
    // Where the kettle is put down after pouring.
    engine::Transform* Dummy_Kettle_Pos = nullptr;

    // Action copies, off until their action plays.
    engine::GameObject* Actual_Coffee_Powder_Pouring_Effect = nullptr;
    engine::GameObject* Actual_Water_Pouring_Effect = nullptr;
    engine::GameObject* Actual_Coffee_Pouring_Effect = nullptr;

    // Effects, off at start.
    engine::GameObject* Coffee_Powder_Particles = nullptr;
    engine::GameObject* Water_Particles = nullptr;
    engine::GameObject* Kettle_fluid_Particles = nullptr;
    engine::GameObject* Coffee_Cup_Fill_Effect = nullptr;
    engine::GameObject* Coffee_Machine_On_Effect = nullptr;

    Americano_Coffee();

    // Offers the powder.
    void Step_00_InitializeLevel() override;

    // Powder: picked, in the machine, pour starts, ends, is done.
    void Coffee_01_Coffee_Powder_Picked();
    void Coffee_011_Coffee_Powder_Add_to_Machine();
    void Coffee_012_Coffee_Pouring_Strat();
    void Coffee_013_Coffee_Pouring_End();
    void Coffee_014_Done_Coffee_Pouring();
    // Water: picked, in the machine, pour starts, ends, is done.
    void Coffee_02_Water_Picked();
    void Coffee_021_Water_Add_to_Machine();
    void Coffee_022_Water_Pouring_Strat();
    void Coffee_023_Water_Pouring_End();
    void Coffee_024_Done_Water_Pouring();
    // Machine: switched on; the timer ends the brew.
    void Coffee_03_MAchine_Turn_ON();
    void Coffee_031_Coffee_Ready();
    // Kettle: picked, over the cup, pour starts, ends, is done.
    void Coffee_04_Kettle_Picked();
    void Coffee_041_Kettle_Add_to_Cup();
    void Coffee_042_Coffee_Pouring_Strat();
    void Coffee_043_Coffee_Pouring_End();
    void Coffee_044_Done_Coffee_Pouring();
    // Tray: picked, at the delivery window.
    void Coffee_05_Prepared_Coffee_Picked();
    void Coffee_051_Place_Delivery();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::ListenerId brewDone_ = 0;  // the run-time listener on the timer
};

}  // namespace game
