/*
 * Runs the coffee recipe as a chain of named steps, where finishing one stage offers the object
 * for the next. The powder, water and kettle stages share one pattern: picking shows a dummy
 * target, placing swaps it for the action copy, the pour steps drive the particles, and the
 * closing step puts the item back. Only the brew leaves that pattern, since its end comes from the
 * cooking timer. Helper results are chained, so a failed switch stops the rest of that step.
 */
#include "game/recipes/Americano_Coffee.h"

#include "engine/GameObject.h"
#include "game/recipes/Timer_Scripts.h"

namespace game {

namespace {

// The brew's countdown.
constexpr float kBrewSeconds = 5.0f;

}  // namespace

Americano_Coffee::Americano_Coffee()
    : Recipe_Script(Help_Layer::Hidden,
                    "Pick up the coffee powder and pour it into the coffee machine.") {
    // Seven equals the opening instruction above plus the six Show calls below, so adding or
    // dropping an instruction changes that tally.
    Objective_Count = 7;
    Expose("Step_00_InitializeLevel", &Americano_Coffee::Step_00_InitializeLevel);
    Expose("Coffee_01_Coffee_Powder_Picked", &Americano_Coffee::Coffee_01_Coffee_Powder_Picked);
    Expose("Coffee_011_Coffee_Powder_Add_to_Machine",
           &Americano_Coffee::Coffee_011_Coffee_Powder_Add_to_Machine);
    Expose("Coffee_012_Coffee_Pouring_Strat", &Americano_Coffee::Coffee_012_Coffee_Pouring_Strat);
    Expose("Coffee_013_Coffee_Pouring_End", &Americano_Coffee::Coffee_013_Coffee_Pouring_End);
    Expose("Coffee_014_Done_Coffee_Pouring", &Americano_Coffee::Coffee_014_Done_Coffee_Pouring);
    Expose("Coffee_02_Water_Picked", &Americano_Coffee::Coffee_02_Water_Picked);
    Expose("Coffee_021_Water_Add_to_Machine", &Americano_Coffee::Coffee_021_Water_Add_to_Machine);
    Expose("Coffee_022_Water_Pouring_Strat", &Americano_Coffee::Coffee_022_Water_Pouring_Strat);
    Expose("Coffee_023_Water_Pouring_End", &Americano_Coffee::Coffee_023_Water_Pouring_End);
    Expose("Coffee_024_Done_Water_Pouring", &Americano_Coffee::Coffee_024_Done_Water_Pouring);
    Expose("Coffee_03_MAchine_Turn_ON", &Americano_Coffee::Coffee_03_MAchine_Turn_ON);
    Expose("Coffee_031_Coffee_Ready", &Americano_Coffee::Coffee_031_Coffee_Ready);
    Expose("Coffee_04_Kettle_Picked", &Americano_Coffee::Coffee_04_Kettle_Picked);
    Expose("Coffee_041_Kettle_Add_to_Cup", &Americano_Coffee::Coffee_041_Kettle_Add_to_Cup);
    Expose("Coffee_042_Coffee_Pouring_Strat", &Americano_Coffee::Coffee_042_Coffee_Pouring_Strat);
    Expose("Coffee_043_Coffee_Pouring_End", &Americano_Coffee::Coffee_043_Coffee_Pouring_End);
    Expose("Coffee_044_Done_Coffee_Pouring", &Americano_Coffee::Coffee_044_Done_Coffee_Pouring);
    Expose("Coffee_05_Prepared_Coffee_Picked", &Americano_Coffee::Coffee_05_Prepared_Coffee_Picked);
    Expose("Coffee_051_Place_Delivery", &Americano_Coffee::Coffee_051_Place_Delivery);
}

void Americano_Coffee::Step_00_InitializeLevel() {
    On(Coffee_Powder);
}

// --- the powder

void Americano_Coffee::Coffee_01_Coffee_Powder_Picked() {
    Switch_On(Dummy_Coffee_Powder_Pouring_Effect);
}

void Americano_Coffee::Coffee_011_Coffee_Powder_Add_to_Machine() {
    // The held item and its target go before the action copy appears, so two powder containers are
    // not on view together; if either switch fails, the copy stays off.
    if (Switch_Off(Coffee_Powder) && Switch_Off(Dummy_Coffee_Powder_Pouring_Effect))
        Switch_On(Actual_Coffee_Powder_Pouring_Effect);
}

void Americano_Coffee::Coffee_012_Coffee_Pouring_Strat() {
    Switch_On(Coffee_Powder_Particles);
}

void Americano_Coffee::Coffee_013_Coffee_Pouring_End() {
    Switch_Off(Coffee_Powder_Particles);
}

void Americano_Coffee::Coffee_014_Done_Coffee_Pouring() {
    // The next instruction comes first; when Show fails, the copy stays on and the water is not
    // offered.
    if (!Show("Pick up the water gallon and pour it into the coffee machine."))
        return;
    if (Switch_Off(Actual_Coffee_Powder_Pouring_Effect) && Home(Coffee_Powder))
        On(Water_Gallan);
}

// --- the water

void Americano_Coffee::Coffee_02_Water_Picked() {
    Switch_On(Dummy_Water_Pouring_Effect);
}

void Americano_Coffee::Coffee_021_Water_Add_to_Machine() {
    if (Switch_Off(Water_Gallan) && Switch_Off(Dummy_Water_Pouring_Effect))
        Switch_On(Actual_Water_Pouring_Effect);
}

void Americano_Coffee::Coffee_022_Water_Pouring_Strat() {
    Switch_On(Water_Particles);
}

void Americano_Coffee::Coffee_023_Water_Pouring_End() {
    Switch_Off(Water_Particles);
}

void Americano_Coffee::Coffee_024_Done_Water_Pouring() {
    if (!Show("Turn ON the coffee machine."))
        return;
    // Turning the machine on is the player's next action, so the machine is offered only once the
    // pour copy is off and the gallon is back.
    if (Switch_Off(Actual_Water_Pouring_Effect) && Home(Water_Gallan))
        On(Coffee_Machine);
}

// --- the brew

void Americano_Coffee::Coffee_03_MAchine_Turn_ON() {
    // The conditions run left to right: text, running effect, then the collider, which goes off so
    // that the machine cannot be used again during the brew.
    if (!Show("Wait for the coffee to get done.") || !Switch_On(Coffee_Machine_On_Effect) ||
        !Collider_Off(Coffee_Machine))
        return;
    Timer_Scripts* timer = Cooking_Timer();
    if (!timer)
        return;
    // The listener is in place before the countdown starts, so the completion cannot be missed;
    // its id is kept for Coffee_031_Coffee_Ready to remove.
    brewDone_ = Bind_Step(timer->Timer_Complete_Action_Event, this,
                          &Americano_Coffee::Coffee_031_Coffee_Ready);
    timer->Start_timer(kBrewSeconds);
}

void Americano_Coffee::Coffee_031_Coffee_Ready() {
    // Removal comes before the checks below, so the listener goes even when Show or the effect
    // switch fails.
    if (Timer_Scripts* timer = Cooking_Timer())
        timer->Timer_Complete_Action_Event.RemoveListener(brewDone_);
    if (Show("Pick up the coffee and pour it into the cup.") &&
        Switch_Off(Coffee_Machine_On_Effect))
        On(Kettle);
}

// --- the kettle into the cup

void Americano_Coffee::Coffee_04_Kettle_Picked() {
    Switch_On(Dummy_Coffee_Pouring_Effect);
}

void Americano_Coffee::Coffee_041_Kettle_Add_to_Cup() {
    if (Switch_Off(Kettle) && Switch_Off(Dummy_Coffee_Pouring_Effect))
        Switch_On(Actual_Coffee_Pouring_Effect);
}

void Americano_Coffee::Coffee_042_Coffee_Pouring_Strat() {
    // Cup filling starts only if the stream came on; Coffee_043_Coffee_Pouring_End stops the
    // stream alone, so the fill effect stays on.
    if (Switch_On(Kettle_fluid_Particles))
        Switch_On(Coffee_Cup_Fill_Effect);
}

void Americano_Coffee::Coffee_043_Coffee_Pouring_End() {
    Switch_Off(Kettle_fluid_Particles);
}

void Americano_Coffee::Coffee_044_Done_Coffee_Pouring() {
    if (!Show("Pick up the tray."))
        return;
    // Unlike the powder and the gallon, which go Home, the kettle is set at its own marker,
    // Dummy_Kettle_Pos, before the tray is offered.
    if (Switch_Off(Actual_Coffee_Pouring_Effect) && Put_Down_At(Kettle, Dummy_Kettle_Pos))
        On(Tray);
}

// --- delivery

void Americano_Coffee::Coffee_05_Prepared_Coffee_Picked() {
    if (Show("Deliver the Americano Coffee at the delivery window."))
        Ready_Delivery();
}

void Americano_Coffee::Coffee_051_Place_Delivery() {
    // The tray is the object handed over, since the cup stands on it.
    Place_Delivery(Tray);
}

void Americano_Coffee::VisitReferences(engine::ReferenceVisitor& v) {
    // Base references are visited too; without this call they would be left out.
    Recipe_Script::VisitReferences(v);
    v.Required("Coffee_Powder", Coffee_Powder);
    v.Required("Water_Gallan", Water_Gallan);
    v.Required("Kettle", Kettle);
    v.Required("Tray", Tray);
    v.Required("Coffee_Machine", Coffee_Machine);
    v.Required("Dummy_Coffee_Powder_Pouring_Effect", Dummy_Coffee_Powder_Pouring_Effect);
    v.Required("Dummy_Water_Pouring_Effect", Dummy_Water_Pouring_Effect);
    v.Required("Dummy_Coffee_Pouring_Effect", Dummy_Coffee_Pouring_Effect);
    v.Required("Dummy_Kettle_Pos", Dummy_Kettle_Pos);
    v.Required("Actual_Coffee_Powder_Pouring_Effect", Actual_Coffee_Powder_Pouring_Effect);
    v.Required("Actual_Water_Pouring_Effect", Actual_Water_Pouring_Effect);
    v.Required("Actual_Coffee_Pouring_Effect", Actual_Coffee_Pouring_Effect);
    v.Required("Coffee_Powder_Particles", Coffee_Powder_Particles);
    v.Required("Water_Particles", Water_Particles);
    v.Required("Kettle_fluid_Particles", Kettle_fluid_Particles);
    v.Required("Coffee_Cup_Fill_Effect", Coffee_Cup_Fill_Effect);
    v.Required("Coffee_Machine_On_Effect", Coffee_Machine_On_Effect);
}

}  // namespace game
