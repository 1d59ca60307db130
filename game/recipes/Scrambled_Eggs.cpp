/*
 * Walks the player through scrambled eggs, from the empty pan to the delivery window, as a chain
 * of short steps. Most stages share a pattern: picking an item turns on a Dummy target, placing it
 * swaps the item for an Actual animated copy, and a closing step puts things away and offers the
 * next item. The stove knob, salt and pepper steps are bound at run time and unbound once they
 * have fired. Egg_Added_Counter is the one number that steers the flow; otherwise progress is held
 * by which objects and colliders are on.
 */
#include "game/recipes/Scrambled_Eggs.h"

#include <vector>

#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/controllers/Rotator.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"

namespace game {

namespace {

// The main camera's object, which the stove close-up replaces for a moment.
engine::GameObject* Main_Camera_Object() {
    // Null when either the hub or its camera is missing; the callers log that themselves, so the
    // message names their step.
    GameManager* hub = GameManager::Instance();
    return hub && hub->Main_Camera ? hub->Main_Camera->gameObject : nullptr;
}

}  // namespace

Scrambled_Eggs::Scrambled_Eggs()
    : Recipe_Script(Help_Layer::Shown,
                    "Pick up an empty pan from the shelf and place it on the stove.") {
    // Matches the texts the recipe shows: the opening one passed to the base class plus ten Show
    // calls in the steps below. Adding or removing an objective means changing this number too, or
    // the banner's count will not end at the total.
    Objective_Count = 11;
    // Each step is registered under its own method name, including the six that are also bound
    // from code below.
    Expose("Step_00_InitializeLevel", &Scrambled_Eggs::Step_00_InitializeLevel);
    Expose("Egg_01_FringPan_Picked", &Scrambled_Eggs::Egg_01_FringPan_Picked);
    Expose("Egg_011_FryingPan_Placed_On_Stove", &Scrambled_Eggs::Egg_011_FryingPan_Placed_On_Stove);
    Expose("Egg_0111_Interacted_With_Stove_Button",
           &Scrambled_Eggs::Egg_0111_Interacted_With_Stove_Button);
    Expose("Egg_012_Stove_Button_Activated", &Scrambled_Eggs::Egg_012_Stove_Button_Activated);
    Expose("Egg_02_Butter_Picked", &Scrambled_Eggs::Egg_02_Butter_Picked);
    Expose("Egg_021_Butter_melting_Start", &Scrambled_Eggs::Egg_021_Butter_melting_Start);
    Expose("Egg_022_Butter_melting_Ended", &Scrambled_Eggs::Egg_022_Butter_melting_Ended);
    Expose("Egg_03_Egg_Picked", &Scrambled_Eggs::Egg_03_Egg_Picked);
    Expose("Egg_031_Add_Egg_to_Bowl", &Scrambled_Eggs::Egg_031_Add_Egg_to_Bowl);
    Expose("Egg_032_Egg_Adding_Start", &Scrambled_Eggs::Egg_032_Egg_Adding_Start);
    Expose("Egg_033_Egg_Adding_Ended", &Scrambled_Eggs::Egg_033_Egg_Adding_Ended);
    Expose("Egg_034_Done_Adding_Eggs", &Scrambled_Eggs::Egg_034_Done_Adding_Eggs);
    Expose("Egg_04_Spoon_Picked", &Scrambled_Eggs::Egg_04_Spoon_Picked);
    Expose("Egg_041_Add_Spoon_To_Bowl", &Scrambled_Eggs::Egg_041_Add_Spoon_To_Bowl);
    Expose("Egg_042_Spoon_Mixing_Start", &Scrambled_Eggs::Egg_042_Spoon_Mixing_Start);
    Expose("Egg_043_Spoon_Mixing_Ended", &Scrambled_Eggs::Egg_043_Spoon_Mixing_Ended);
    Expose("Egg_044_Done_Mixing_Eggs", &Scrambled_Eggs::Egg_044_Done_Mixing_Eggs);
    Expose("Egg_05_Bowl_Egg_Mixtre_Picked", &Scrambled_Eggs::Egg_05_Bowl_Egg_Mixtre_Picked);
    Expose("Egg_051_Add_Mixture_To_Pan", &Scrambled_Eggs::Egg_051_Add_Mixture_To_Pan);
    Expose("Egg_052_Egg_Pourig_Start", &Scrambled_Eggs::Egg_052_Egg_Pourig_Start);
    Expose("Egg_053_Egg_Pourig_End", &Scrambled_Eggs::Egg_053_Egg_Pourig_End);
    Expose("Egg_054_Done_Pouring_Eggs", &Scrambled_Eggs::Egg_054_Done_Pouring_Eggs);
    Expose("Egg_06_Big_Spoon_Picked", &Scrambled_Eggs::Egg_06_Big_Spoon_Picked);
    Expose("Egg_061_Big_Spoon_Added_To_Pan", &Scrambled_Eggs::Egg_061_Big_Spoon_Added_To_Pan);
    Expose("Egg_062_Big_Spoon_Stirring_Start", &Scrambled_Eggs::Egg_062_Big_Spoon_Stirring_Start);
    Expose("Egg_0621_Big_Spoon_Picked_Egg", &Scrambled_Eggs::Egg_0621_Big_Spoon_Picked_Egg);
    Expose("Egg_063_Big_Spoon_Placed_Egg", &Scrambled_Eggs::Egg_063_Big_Spoon_Placed_Egg);
    Expose("Egg_064_Done_Big_Spoon_Stirring", &Scrambled_Eggs::Egg_064_Done_Big_Spoon_Stirring);
    Expose("Egg_07_Plate_Picked", &Scrambled_Eggs::Egg_07_Plate_Picked);
    Expose("Egg_071_Plate_Placed", &Scrambled_Eggs::Egg_071_Plate_Placed);
    Expose("Egg_072_Salt_Picked", &Scrambled_Eggs::Egg_072_Salt_Picked);
    Expose("Egg_0721_Salt_Add_To_Plate", &Scrambled_Eggs::Egg_0721_Salt_Add_To_Plate);
    Expose("Egg_0721_Salt_Adding_Start", &Scrambled_Eggs::Egg_0721_Salt_Adding_Start);
    Expose("Egg_0722_Salt_Adding_Ended", &Scrambled_Eggs::Egg_0722_Salt_Adding_Ended);
    Expose("Egg_0723_Done_Adding_Salt", &Scrambled_Eggs::Egg_0723_Done_Adding_Salt);
    Expose("Egg_073_Pepper_Picked", &Scrambled_Eggs::Egg_073_Pepper_Picked);
    Expose("Egg_0731_Pepper_Add_To_Plate", &Scrambled_Eggs::Egg_0731_Pepper_Add_To_Plate);
    Expose("Egg_0732_Pepper_Adding_Start", &Scrambled_Eggs::Egg_0732_Pepper_Adding_Start);
    Expose("Egg_0733_Pepper_Adding_Ended", &Scrambled_Eggs::Egg_0733_Pepper_Adding_Ended);
    Expose("Egg_0734_Done_Adding_Pepper", &Scrambled_Eggs::Egg_0734_Done_Adding_Pepper);
    Expose("Egg_08_Finally_Plate_Picked_For_Delivery",
           &Scrambled_Eggs::Egg_08_Finally_Plate_Picked_For_Delivery);
    Expose("Egg_081_Place_Delivery", &Scrambled_Eggs::Egg_081_Place_Delivery);
}

void Scrambled_Eggs::Step_00_InitializeLevel() {
    // The matching objective is already on the banner, because Start shows it before calling this
    // step.
    On(Frying_Pan);
}

// --- the pan and the stove

void Scrambled_Eggs::Egg_01_FringPan_Picked() {
    // The target on the stove appears once the pan is in hand, so there is nowhere to put it
    // before that.
    Switch_On(Dummy_FryingPan_Place_Pos);
}

// The knob drives two steps through two lists: Open_Behaviour leads to the close-up in Egg_0111,
// Action_Event to the fire in Egg_012. Both components are checked before either list is touched,
// so the knob never ends up with just one of the two bound. On has already proved that
// Stove_Button is not null.
void Scrambled_Eggs::Egg_011_FryingPan_Placed_On_Stove() {
    if (!Show("Turn ON the stove.") || !On(Stove_Button))
        return;
    auto* knob = Stove_Button->GetComponent<Custom_Animator>();
    auto* press = Stove_Button->GetComponent<Openable_Behavioue>();
    if (!knob || !press) {
        Missing("the knob's Custom_Animator or Openable_Behavioue");
        return;
    }
    Bind_Step(knob->Action_Event, this, &Scrambled_Eggs::Egg_012_Stove_Button_Activated);
    Bind_Step(press->Open_Behaviour, this, &Scrambled_Eggs::Egg_0111_Interacted_With_Stove_Button);
}

// The main camera is looked up before anything changes, so a missing one leaves the player's view
// as it was. The close-up lasts until Stove_Routine swaps the cameras back.
void Scrambled_Eggs::Egg_0111_Interacted_With_Stove_Button() {
    engine::GameObject* mainCamera = Main_Camera_Object();
    if (!mainCamera) {
        Missing("the hub's main camera");
        return;
    }
    mainCamera->SetActive(false);
    // With its collider off the knob can't be aimed at again while the close-up runs.
    if (!Switch_On(Stove_Cam) || !Collider_Off(Stove_Button))
        return;
    // Drops the listener that called this step, so opening the knob again would not repeat the
    // camera change.
    if (auto* press = Stove_Button->GetComponent<Openable_Behavioue>())
        press->Open_Behaviour.RemoveAllListeners();
}

void Scrambled_Eggs::Egg_012_Stove_Button_Activated() {
    // The rest needs pauses between its actions, so it runs as a coroutine and this step returns
    // at once.
    StartCoroutine(Stove_Routine());
}

// Counted from the knob's action: the fire comes on at 0 s, the main camera returns at 1 s, and
// the butter is offered at 2 s. A missing reference ends the routine at that point, so the later
// stages don't happen.
engine::Routine Scrambled_Eggs::Stove_Routine() {
    if (!Switch_On(Stove_Fire_Effect))
        co_return;
    // Unbinds Egg_012 before the first wait, so another Action_Event can't start a second routine
    // beside this one.
    if (auto* knob = Stove_Button ? Stove_Button->GetComponent<Custom_Animator>() : nullptr)
        knob->Action_Event.RemoveAllListeners();
    co_await engine::wait_seconds(1.0);
    // Looked up again after the wait instead of being kept from Egg_0111, which ran as a separate
    // call.
    engine::GameObject* mainCamera = Main_Camera_Object();
    if (!mainCamera) {
        Missing("the hub's main camera");
        co_return;
    }
    mainCamera->SetActive(true);
    if (!Switch_Off(Stove_Cam))
        co_return;
    co_await engine::wait_seconds(1.0);
    if (Show("Pick up the butter slice from the plate and place it on the Pan"))
        On(Butter);
}

// --- the butter

void Scrambled_Eggs::Egg_02_Butter_Picked() {
    Switch_On(Dummy_Butter_Place_Effect);
}

// The melted butter has to be in place before the slice is hidden; if it is missing, the slice
// stays visible.
void Scrambled_Eggs::Egg_021_Butter_melting_Start() {
    if (Switch_On(Frying_Pan_Melted_Butter))
        Switch_Off(Butter);
}

void Scrambled_Eggs::Egg_022_Butter_melting_Ended() {
    // Offers the first egg alone. Egg_034 offers the second and third, each after the one before
    // it is done.
    if (Show("Pick eggs from the bowl and crack them into the other bowl."))
        On(Egg_1);
}

// --- the three eggs, one cracking target and one action copy for all

void Scrambled_Eggs::Egg_03_Egg_Picked() {
    // One target serves all three eggs, so its collider is enabled again on each pick, before the
    // target is shown.
    if (Collider_On(Dummy_Egg_Breaking_Effect))
        Switch_On(Dummy_Egg_Breaking_Effect);
}

// Egg_Added_Counter is the one-based number of the egg in hand, so 2 picks eggs[1], which is
// Egg_2. The range check comes first because the value is used as an array index.
void Scrambled_Eggs::Egg_031_Add_Egg_to_Bowl() {
    if (Egg_Added_Counter < 1 || Egg_Added_Counter > 3)
        return;
    engine::GameObject* eggs[] = {Egg_1, Egg_2, Egg_3};
    if (Switch_Off(eggs[Egg_Added_Counter - 1]) && Switch_Off(Dummy_Egg_Breaking_Effect))
        Switch_On(Actual_Egg_Breaking_Effect);
}

void Scrambled_Eggs::Egg_032_Egg_Adding_Start() {}

// Swaps the cracking animation for the egg lying in the bowl. The counter must not move here,
// since Egg_034 still needs the number of the same egg.
void Scrambled_Eggs::Egg_033_Egg_Adding_Ended() {
    if (Egg_Added_Counter < 1 || Egg_Added_Counter > 3)
        return;
    engine::GameObject* cracked[] = {Bowl_Egg_1, Bowl_Egg_2, Bowl_Egg_3};
    if (Switch_Off(Actual_Egg_Breaking_Effect))
        Switch_On(cracked[Egg_Added_Counter - 1]);
}

// Closes one egg and offers what follows. With the counter at 1 it offers Egg_2 and shows
// Bowl_Egg_1; at 2, Egg_3 and Bowl_Egg_2; at 3, Spoon and Bowl_Egg_3.
void Scrambled_Eggs::Egg_034_Done_Adding_Eggs() {
    if (Egg_Added_Counter < 1 || Egg_Added_Counter > 3)
        return;
    // After the third egg the mixer comes next instead of another egg.
    engine::GameObject* next[] = {Egg_2, Egg_3, Spoon};
    engine::GameObject* cracked[] = {Bowl_Egg_1, Bowl_Egg_2, Bowl_Egg_3};
    const int egg = Egg_Added_Counter;
    if (!Switch_Off(Actual_Egg_Breaking_Effect))
        return;
    // The first two eggs add no objective, because the text shown with Egg_1 covers all three.
    if (egg == 3 && !Show("Pick up the egg mixer and beat the eggs"))
        return;
    if (!On(next[egg - 1]) || !Switch_On(cracked[egg - 1]))
        return;
    // Advanced last, so a step stopped by a missing reference leaves the counter on the same egg.
    // After the third egg it is 4, and the range checks turn away further calls to the egg steps.
    ++Egg_Added_Counter;
}

// --- beating

void Scrambled_Eggs::Egg_04_Spoon_Picked() {
    Switch_On(Dummy_Spoon_Stirring_Effect);
}

// From here the animated copy does the beating; the real spoon stays hidden until Egg_044 sends it
// home.
void Scrambled_Eggs::Egg_041_Add_Spoon_To_Bowl() {
    if (Switch_Off(Spoon))
        Switch_On(Actual_Spoon_Stirring_Effect);
}

// The mixture appears while the three cracked eggs are still in the bowl. Egg_043 removes them
// when the beating ends, so the bowl is not empty in between.
void Scrambled_Eggs::Egg_042_Spoon_Mixing_Start() {
    if (!Switch_On(Bowl_Egg_Mixture))
        return;
    if (!Egg_Rotation_Effect) {
        Missing("Egg_Rotation_Effect");
        return;
    }
    Egg_Rotation_Effect->SetEnabled(true);
}

void Scrambled_Eggs::Egg_043_Spoon_Mixing_Ended() {
    if (Switch_Off(Bowl_Egg_1) && Switch_Off(Bowl_Egg_2))
        Switch_Off(Bowl_Egg_3);
}

// Home switches the hidden spoon back on and flies it to its place, then the rotation stops and
// the animated copy goes. The bowl becomes usable last, once all of that has succeeded.
void Scrambled_Eggs::Egg_044_Done_Mixing_Eggs() {
    if (!Show("Pick the bowl and pour all eggs mixture into the hot pan.") || !Home(Spoon))
        return;
    if (!Egg_Rotation_Effect) {
        Missing("Egg_Rotation_Effect");
        return;
    }
    Egg_Rotation_Effect->SetEnabled(false);
    if (Switch_Off(Actual_Spoon_Stirring_Effect))
        On(Bowl);
}

// --- pouring

void Scrambled_Eggs::Egg_05_Bowl_Egg_Mixtre_Picked() {
    Switch_On(Dummy_Egg_Pan_Adding_Effect);
}

// Hides the bowl, its mixture and the target together, then lets the animated copy pour.
// Bowl_Egg_Mixture is not switched on again, so the bowl comes back without it.
void Scrambled_Eggs::Egg_051_Add_Mixture_To_Pan() {
    if (Switch_Off(Bowl) && Switch_Off(Bowl_Egg_Mixture) && Switch_Off(Dummy_Egg_Pan_Adding_Effect))
        Switch_On(Actual_Egg_Pan_Adding_Effect);
}

// The raw eggs show up in the pan as soon as the pour begins, while the melted butter is still
// there; Egg_053 takes the butter away at the end.
void Scrambled_Eggs::Egg_052_Egg_Pourig_Start() {
    if (!Egg_Mixture_decreasing_Effect) {
        Missing("Egg_Mixture_decreasing_Effect");
        return;
    }
    Egg_Mixture_decreasing_Effect->SetEnabled(true);
    Switch_On(Frying_Pan_Scrumbled_Egg_UnCoocked);
}

void Scrambled_Eggs::Egg_053_Egg_Pourig_End() {
    if (Switch_On(Egg_Coocking_particle_Effect))
        Switch_Off(Frying_Pan_Melted_Butter);
}

// Unlike the spoon, the bowl does not fly home: it is put down at Dummy_Bowl_Palce_Pos. Switch_On
// has already ruled out a null Bowl, so its flight can be fetched directly.
void Scrambled_Eggs::Egg_054_Done_Pouring_Eggs() {
    if (!Show("Pick the spatula and keep stirring untill the eggs cook completely") ||
        !Switch_On(Bowl))
        return;
    auto* flight = Bowl->GetComponent<Pick_Drop_CustomAnimator>();
    if (!flight || !Dummy_Bowl_Palce_Pos) {
        Missing("the bowl's flight or Dummy_Bowl_Palce_Pos");
        return;
    }
    flight->Drop_item_Anim(Dummy_Bowl_Palce_Pos);
    if (Switch_Off(Actual_Egg_Pan_Adding_Effect))
        On(Big_Spoon);
}

// --- stirring onto the plate

void Scrambled_Eggs::Egg_06_Big_Spoon_Picked() {
    Switch_On(Dummy_BigSpoon_Stirring_Effect);
}

// The animated spatula comes on before the real one is hidden, so a missing copy leaves Big_Spoon
// in view.
void Scrambled_Eggs::Egg_061_Big_Spoon_Added_To_Pan() {
    if (Switch_On(Actual_BigSpoon_Stirring_Effect))
        Switch_Off(Big_Spoon);
}

// The cooked eggs appear first and Egg_0621 removes the raw ones afterwards, so the pan does not
// look empty during the change.
void Scrambled_Eggs::Egg_062_Big_Spoon_Stirring_Start() {
    Switch_On(Frying_Pan_Scrumbled_Egg_Coocked);
}

void Scrambled_Eggs::Egg_0621_Big_Spoon_Picked_Egg() {
    Switch_Off(Frying_Pan_Scrumbled_Egg_UnCoocked);
}

void Scrambled_Eggs::Egg_063_Big_Spoon_Placed_Egg() {
    Switch_On(Egg_Plate_Prepared_Egg);
}

void Scrambled_Eggs::Egg_064_Done_Big_Spoon_Stirring() {
    // The first of two uses of the plate: here it goes to the table, and Egg_0734 makes it usable
    // again for delivery.
    if (Show("Pick up the plate and place it on the middle table."))
        On(Egg_Plate);
}

// --- the plate and the seasoning

void Scrambled_Eggs::Egg_07_Plate_Picked() {
    Switch_On(Dummy_Plate_Receiver);
}

// Binds the salt's pick at run time, so Egg_072 can't run from this list before the plate is down.
// The objective names both salt and pepper, which is why no new text appears between them.
void Scrambled_Eggs::Egg_071_Plate_Placed() {
    if (!Show("Pick up the salt and pepper and season the eggs") || !On(Salt))
        return;
    engine::EventList* picked = First_Entry(Salt, &Pick_Drop_CustomAnimator::Picked_Event);
    if (!picked) {
        Missing("the salt's first Picked_Event entry");
        return;
    }
    Bind_Step(*picked, this, &Scrambled_Eggs::Egg_072_Salt_Picked);
}

// Moves the salt from its pick to its drop: the listener that fired is removed, the target comes
// on, and the next step is bound to the drop. An empty pick list is harmless by now, but a missing
// drop entry is logged, because the recipe could not go on without it.
void Scrambled_Eggs::Egg_072_Salt_Picked() {
    if (engine::EventList* picked = First_Entry(Salt, &Pick_Drop_CustomAnimator::Picked_Event))
        picked->RemoveAllListeners();
    if (!Switch_On(Dummy_Salt_Pouring_Effect))
        return;
    engine::EventList* dropped = First_Entry(Salt, &Pick_Drop_CustomAnimator::Drop_Event);
    if (!dropped) {
        Missing("the salt's first Drop_Event entry");
        return;
    }
    Bind_Step(*dropped, this, &Scrambled_Eggs::Egg_0721_Salt_Add_To_Plate);
}

// Hides the shaker and starts the pouring copy. The particles are left to the two steps that
// follow, so grains fall just between the start and the end of the shake.
void Scrambled_Eggs::Egg_0721_Salt_Add_To_Plate() {
    if (!Switch_Off(Salt) || !Switch_On(Actual_Salt_Pouring_Effect))
        return;
    // The salt's flight home must not raise this step again.
    if (engine::EventList* dropped = First_Entry(Salt, &Pick_Drop_CustomAnimator::Drop_Event))
        dropped->RemoveAllListeners();
}

void Scrambled_Eggs::Egg_0721_Salt_Adding_Start() {
    Switch_On(Salt_Particles);
}

void Scrambled_Eggs::Egg_0722_Salt_Adding_Ended() {
    Switch_Off(Salt_Particles);
}

// Home has to come first because it switches the salt back on; the collider then goes off, so the
// shaker stands in its place but can't be used again. The pepper is offered without a new
// objective, so the banner stays at 9 of 11.
void Scrambled_Eggs::Egg_0723_Done_Adding_Salt() {
    if (!Home(Salt) || !Collider_Off(Salt) || !Switch_Off(Actual_Salt_Pouring_Effect) ||
        !On(Pepper))
        return;
    // From here the pepper repeats the salt's sequence: pick bound here, drop bound in Egg_073,
    // both unbound after they fire.
    engine::EventList* picked = First_Entry(Pepper, &Pick_Drop_CustomAnimator::Picked_Event);
    if (!picked) {
        Missing("the pepper's first Picked_Event entry");
        return;
    }
    Bind_Step(*picked, this, &Scrambled_Eggs::Egg_073_Pepper_Picked);
}

// Removes its own listener before binding the drop, so a second pick can't add Egg_0731 to the
// drop list twice.
void Scrambled_Eggs::Egg_073_Pepper_Picked() {
    if (engine::EventList* picked = First_Entry(Pepper, &Pick_Drop_CustomAnimator::Picked_Event))
        picked->RemoveAllListeners();
    if (!Switch_On(Dummy_Pepper_Pouring_Effect))
        return;
    engine::EventList* dropped = First_Entry(Pepper, &Pick_Drop_CustomAnimator::Drop_Event);
    if (!dropped) {
        Missing("the pepper's first Drop_Event entry");
        return;
    }
    Bind_Step(*dropped, this, &Scrambled_Eggs::Egg_0731_Pepper_Add_To_Plate);
}

void Scrambled_Eggs::Egg_0731_Pepper_Add_To_Plate() {
    if (!Switch_Off(Pepper) || !Switch_On(Actual_Pepper_Pouring_Effect))
        return;
    // Has to happen before Egg_0734 calls Home, whose flight is also a drop and could call this
    // step again.
    if (engine::EventList* dropped = First_Entry(Pepper, &Pick_Drop_CustomAnimator::Drop_Event))
        dropped->RemoveAllListeners();
}

void Scrambled_Eggs::Egg_0732_Pepper_Adding_Start() {
    Switch_On(Pepper_Particles);
}

void Scrambled_Eggs::Egg_0733_Pepper_Adding_Ended() {
    Switch_Off(Pepper_Particles);
}

// Puts the pepper away for good and makes the plate usable a second time. It calls Collider_On
// instead of On because On would add the glow at once, before Use_Animation is set.
void Scrambled_Eggs::Egg_0734_Done_Adding_Pepper() {
    if (!Show("Pick up the plate.") || !Home(Pepper) || !Collider_Off(Pepper) ||
        !Switch_Off(Actual_Pepper_Pouring_Effect) || !Collider_On(Egg_Plate))
        return;
    auto* glow = Egg_Plate->GetComponent<GlowingMaterial_Setting_Cooking>();
    if (!glow) {
        Missing("the plate's glow");
        return;
    }
    // The finished dish bobs while it glows, so it stands out from the rest.
    glow->Use_Animation = true;
    glow->Add_Glowing();
}

// --- delivery

void Scrambled_Eggs::Egg_08_Finally_Plate_Picked_For_Delivery() {
    // The last objective, 11 of 11. The window is readied after the text, so a missing banner
    // stops the step before the window is told.
    if (Show("Deliver the scrambled eggs to the delivery window."))
        Ready_Delivery();
}

void Scrambled_Eggs::Egg_081_Place_Delivery() {
    // Ends the chain: the plate goes to the window, and no further item is offered.
    Place_Delivery(Egg_Plate);
}

void Scrambled_Eggs::VisitReferences(engine::ReferenceVisitor& v) {
    // This override replaces the base version, so the base has to be called for the utensils, the
    // start poses and the delivery pose to be reported as well.
    Recipe_Script::VisitReferences(v);
    v.Required("Stove_Cam", Stove_Cam);
    v.Required("Frying_Pan", Frying_Pan);
    v.Required("Butter", Butter);
    v.Required("Egg_1", Egg_1);
    v.Required("Egg_2", Egg_2);
    v.Required("Egg_3", Egg_3);
    v.Required("Spoon", Spoon);
    v.Required("Bowl", Bowl);
    v.Required("Big_Spoon", Big_Spoon);
    v.Required("Egg_Plate", Egg_Plate);
    v.Required("Salt", Salt);
    v.Required("Pepper", Pepper);
    v.Required("Stove_Button", Stove_Button);
    v.Required("Dummy_FryingPan_Place_Pos", Dummy_FryingPan_Place_Pos);
    v.Required("Dummy_Butter_Place_Effect", Dummy_Butter_Place_Effect);
    v.Required("Dummy_Egg_Breaking_Effect", Dummy_Egg_Breaking_Effect);
    v.Required("Dummy_Spoon_Stirring_Effect", Dummy_Spoon_Stirring_Effect);
    v.Required("Dummy_Egg_Pan_Adding_Effect", Dummy_Egg_Pan_Adding_Effect);
    v.Required("Dummy_BigSpoon_Stirring_Effect", Dummy_BigSpoon_Stirring_Effect);
    v.Required("Dummy_Plate_Receiver", Dummy_Plate_Receiver);
    v.Required("Dummy_Salt_Pouring_Effect", Dummy_Salt_Pouring_Effect);
    v.Required("Dummy_Pepper_Pouring_Effect", Dummy_Pepper_Pouring_Effect);
    v.Optional("Actual_Butter_Place_Effect", Actual_Butter_Place_Effect);
    v.Required("Actual_Egg_Breaking_Effect", Actual_Egg_Breaking_Effect);
    v.Required("Actual_Spoon_Stirring_Effect", Actual_Spoon_Stirring_Effect);
    v.Required("Actual_Egg_Pan_Adding_Effect", Actual_Egg_Pan_Adding_Effect);
    v.Required("Actual_BigSpoon_Stirring_Effect", Actual_BigSpoon_Stirring_Effect);
    v.Required("Actual_Salt_Pouring_Effect", Actual_Salt_Pouring_Effect);
    v.Required("Actual_Pepper_Pouring_Effect", Actual_Pepper_Pouring_Effect);
    v.Required("Frying_Pan_Melted_Butter", Frying_Pan_Melted_Butter);
    v.Required("Frying_Pan_Scrumbled_Egg_UnCoocked", Frying_Pan_Scrumbled_Egg_UnCoocked);
    v.Required("Frying_Pan_Scrumbled_Egg_Coocked", Frying_Pan_Scrumbled_Egg_Coocked);
    v.Required("Bowl_Egg_1", Bowl_Egg_1);
    v.Required("Bowl_Egg_2", Bowl_Egg_2);
    v.Required("Bowl_Egg_3", Bowl_Egg_3);
    v.Required("Bowl_Egg_Mixture", Bowl_Egg_Mixture);
    v.Required("Egg_Plate_Prepared_Egg", Egg_Plate_Prepared_Egg);
    v.Required("Stove_Fire_Effect", Stove_Fire_Effect);
    v.Required("Egg_Coocking_particle_Effect", Egg_Coocking_particle_Effect);
    v.Required("Salt_Particles", Salt_Particles);
    v.Required("Pepper_Particles", Pepper_Particles);
    // These last three are not objects to switch on and off: the first two are components that
    // steps enable, and the third is the pose the empty bowl flies to.
    v.Required("Egg_Rotation_Effect", Egg_Rotation_Effect);
    v.Required("Egg_Mixture_decreasing_Effect", Egg_Mixture_decreasing_Effect);
    v.Required("Dummy_Bowl_Palce_Pos", Dummy_Bowl_Palce_Pos);
}

}  // namespace game
