/*
 * Runs the shake as a chain of short event steps, most of them registered by name in the
 * constructor for calls from outside. Just three are also bound here in code: the two door
 * openings and the end of the blending timer. No variable records progress; it lies in which
 * objects are switched on, which can be touched and which event has a listener. An ingredient
 * passes through pick, drop, pour start, pour end and done, and the done step shows the next
 * instruction and offers the next object. Helpers return false on failure and the step then stops,
 * so the order inside each condition matters.
 */
#include "game/recipes/Strawberry_Shake.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/interaction/Custom_Animator.h"
#include "game/recipes/Timer_Scripts.h"

namespace game {

namespace {

// How long the blender runs.
constexpr float kBlendSeconds = 10.0f;

}  // namespace

// Hands the opening instruction to the base, then registers each step under the same text as its
// method name. The compiler checks the method pointer but not the string, so renaming a step means
// changing both, as well as whatever calls it by name.
Strawberry_Shake::Strawberry_Shake()
    : Recipe_Script(
          Help_Layer::Shown,
          "Open the fridge, pick a bowl full of strawberries and put them in the shaker.") {
    // Agrees with the nine instructions of the recipe: the opening text above plus the eight Show
    // calls in the steps below. Adding or removing a Show changes that tally.
    Objective_Count = 9;
    Expose("Step_00_InitializeLevel", &Strawberry_Shake::Step_00_InitializeLevel);
    Expose("Shake_00_Frigde_Door_Opened", &Strawberry_Shake::Shake_00_Frigde_Door_Opened);
    Expose("Shake_001_Bowl_Picked_from_Fridge",
           &Strawberry_Shake::Shake_001_Bowl_Picked_from_Fridge);
    Expose("Shake_002_Add_Strawbarries_To_Blender",
           &Strawberry_Shake::Shake_002_Add_Strawbarries_To_Blender);
    Expose("Shake_003_Strawbarries_Adding_Effect_Start",
           &Strawberry_Shake::Shake_003_Strawbarries_Adding_Effect_Start);
    Expose("Shake_004_Strawbarries_Adding_Effect_Ended",
           &Strawberry_Shake::Shake_004_Strawbarries_Adding_Effect_Ended);
    Expose("Shake_005_Done_Adding_Strawbarries",
           &Strawberry_Shake::Shake_005_Done_Adding_Strawbarries);
    Expose("Shake_01_Freezer_Door_Opened", &Strawberry_Shake::Shake_01_Freezer_Door_Opened);
    Expose("Shake_011_Bowl_Picked_from_Fridge",
           &Strawberry_Shake::Shake_011_Bowl_Picked_from_Fridge);
    Expose("Shake_012_Add_IceCubes_To_Blender",
           &Strawberry_Shake::Shake_012_Add_IceCubes_To_Blender);
    Expose("Shake_013_IceCubes_Adding_Effect_Start",
           &Strawberry_Shake::Shake_013_IceCubes_Adding_Effect_Start);
    Expose("Shake_014_IceCubes_Adding_Effect_Ended",
           &Strawberry_Shake::Shake_014_IceCubes_Adding_Effect_Ended);
    Expose("Shake_015_Done_Adding_IceCubes", &Strawberry_Shake::Shake_015_Done_Adding_IceCubes);
    Expose("Shake_02_Milk_Picked", &Strawberry_Shake::Shake_02_Milk_Picked);
    Expose("Shake_022_Add_Milk_To_Blender", &Strawberry_Shake::Shake_022_Add_Milk_To_Blender);
    Expose("Shake_023_Milk_Adding_Effect_Start",
           &Strawberry_Shake::Shake_023_Milk_Adding_Effect_Start);
    Expose("Shake_024_Milk_Adding_Effect_Ended",
           &Strawberry_Shake::Shake_024_Milk_Adding_Effect_Ended);
    Expose("Shake_025_Done_Adding_Milk", &Strawberry_Shake::Shake_025_Done_Adding_Milk);
    Expose("Shake_03_Sugar_Picked", &Strawberry_Shake::Shake_03_Sugar_Picked);
    Expose("Shake_031_Add_Sugar_To_Blender", &Strawberry_Shake::Shake_031_Add_Sugar_To_Blender);
    Expose("Shake_032_Sugar_Adding_Effect_Start",
           &Strawberry_Shake::Shake_032_Sugar_Adding_Effect_Start);
    Expose("Shake_033_Sugar_Adding_Effect_Ended",
           &Strawberry_Shake::Shake_033_Sugar_Adding_Effect_Ended);
    Expose("Shake_034_Done_Adding_Sugar", &Strawberry_Shake::Shake_034_Done_Adding_Sugar);
    Expose("Shake_04_Turn_ON_Blender", &Strawberry_Shake::Shake_04_Turn_ON_Blender);
    Expose("Shake_041_Shake_Prepared", &Strawberry_Shake::Shake_041_Shake_Prepared);
    Expose("Shake_042_Blender_Jug_Picked", &Strawberry_Shake::Shake_042_Blender_Jug_Picked);
    Expose("Shake_0421_Shake_Add_to_Glass", &Strawberry_Shake::Shake_0421_Shake_Add_to_Glass);
    Expose("Shake_043_Shake_Adding_Effect_Start",
           &Strawberry_Shake::Shake_043_Shake_Adding_Effect_Start);
    Expose("Shake_044_Shake_Adding_Effect_Ended",
           &Strawberry_Shake::Shake_044_Shake_Adding_Effect_Ended);
    Expose("Shake_045_Done_Pouring_Shake", &Strawberry_Shake::Shake_045_Done_Pouring_Shake);
    Expose("Shake_046_Creem_Cone_Picked", &Strawberry_Shake::Shake_046_Creem_Cone_Picked);
    Expose("Shake_047_Creem_Add_To_Shake", &Strawberry_Shake::Shake_047_Creem_Add_To_Shake);
    Expose("Shake_048_Creem_Adding_Start", &Strawberry_Shake::Shake_048_Creem_Adding_Start);
    Expose("Shake_049_Creem_Adding_Ended", &Strawberry_Shake::Shake_049_Creem_Adding_Ended);
    Expose("Shake_0491_Done_Adding_Creem", &Strawberry_Shake::Shake_0491_Done_Adding_Creem);
    Expose("Shake_05_Plate_Picked", &Strawberry_Shake::Shake_05_Plate_Picked);
    Expose("Shake_051_Place_Delivery", &Strawberry_Shake::Shake_051_Place_Delivery);
}

// Without its collider the freezer cannot be opened out of turn; Shake_005 offers it once the
// strawberries are in.
void Strawberry_Shake::Before_Hand_Slots() {
    Collider_Off(Freezer_Door_Orignal);
}

void Strawberry_Shake::Step_00_InitializeLevel() {
    if (!On(Fridge_Door_Orignal))
        return;
    Custom_Animator* door = Door_Of(Fridge_Door_Orignal);
    if (!door)
        return;
    // Bound at run time so that only the first opening counts; Shake_00 clears the binding again.
    Bind_Step(door->Action_Event, this, &Strawberry_Shake::Shake_00_Frigde_Door_Opened);
    // The bowl is only marked here. Its collider comes on in Shake_00, so it cannot be picked
    // while the door is still closed.
    Glow_On(Bowl_Strawberry);
}

// --- the strawberries from the fridge

void Strawberry_Shake::Shake_00_Frigde_Door_Opened() {
    // The open door stops taking touches until the bowl has been picked, so it cannot be shut in
    // front of the bowl.
    if (!Collider_Off(Fridge_Door_Orignal))
        return;
    // This runs from inside a call made by the same event, and it clears the event as a whole
    // instead of naming this one binding.
    if (Custom_Animator* door = Door_Of(Fridge_Door_Orignal))
        door->Action_Event.RemoveAllListeners();
    Collider_On(Bowl_Strawberry);
}

void Strawberry_Shake::Shake_001_Bowl_Picked_from_Fridge() {
    if (!Collider_On(Fridge_Door_Orignal))
        return;
    // A missing animator is logged but does not end the step: the door stays as it is, and the
    // drop target still appears so the recipe can go on.
    if (Custom_Animator* door = Door_Of(Fridge_Door_Orignal))
        door->Close_Anim();
    Switch_On(Dummy_Bowl_Adding_Effect);
}

void Strawberry_Shake::Shake_002_Add_Strawbarries_To_Blender() {
    // The lid is opened once, here, and stays open for the ice, milk and sugar; Shake_034 closes
    // it.
    if (Custom_Animator* lid = Door_Of(Blender_Cap))
        lid->Open_Anim();
    // The real bowl and its contents must both be gone before the pouring copy appears, or two
    // bowls would be seen at once. If either switch fails, the copy stays off.
    if (Switch_Off(Strawberry_Inside_Bowl) && Switch_Off(Bowl_Strawberry))
        Switch_On(Actual_Strawbery_PouringEffect);
}

void Strawberry_Shake::Shake_003_Strawbarries_Adding_Effect_Start() {
    Switch_On(Blender_Strawberry);
}

// Nothing is left to do at this point: the fruit appeared in the blender when the pour started,
// and Shake_005 removes the copy. The step stays registered, so a call by its name still finds a
// method.
void Strawberry_Shake::Shake_004_Strawbarries_Adding_Effect_Ended() {}

void Strawberry_Shake::Shake_005_Done_Adding_Strawbarries() {
    if (!Show("Now Open the freezer, Pick ice cubes, and put them into the shaker."))
        return;
    // Evaluated left to right, and the first failure skips the rest. If the bowl cannot be put
    // down, for example, the fridge keeps its collider and the freezer is not offered. The fridge
    // collider has to go off again because Shake_001 turned it on.
    if (!Switch_Off(Actual_Strawbery_PouringEffect) ||
        !Put_Down_At(Bowl_Strawberry, Dummy_Strawberry_Mixture_Pouring_Effect_Pos) ||
        !Collider_Off(Fridge_Door_Orignal) || !On(Freezer_Door_Orignal))
        return;
    // Binding this late means the freezer's event can advance the recipe only after the
    // strawberries are done.
    if (Custom_Animator* door = Door_Of(Freezer_Door_Orignal))
        Bind_Step(door->Action_Event, this, &Strawberry_Shake::Shake_01_Freezer_Door_Opened);
}

// --- the ice from the freezer

void Strawberry_Shake::Shake_01_Freezer_Door_Opened() {
    // The ice bowl was not marked in advance, so it gets the full On here, where the strawberry
    // bowl needed only its collider.
    if (!On(Bowl_IceCubes) || !Collider_Off(Freezer_Door_Orignal))
        return;
    if (Custom_Animator* door = Door_Of(Freezer_Door_Orignal))
        door->Action_Event.RemoveAllListeners();
}

void Strawberry_Shake::Shake_011_Bowl_Picked_from_Fridge() {
    if (!Collider_On(Freezer_Door_Orignal))
        return;
    if (Custom_Animator* door = Door_Of(Freezer_Door_Orignal))
        door->Close_Anim();
    // This target already served the strawberry bowl, so for its second use the collider is turned
    // on explicitly before the object is shown.
    if (Collider_On(Dummy_Bowl_Adding_Effect))
        Switch_On(Dummy_Bowl_Adding_Effect);
}

// No lid call is needed, as the lid is still open from Shake_002.
void Strawberry_Shake::Shake_012_Add_IceCubes_To_Blender() {
    if (Switch_Off(Icecubes_Inside_Bowl) && Switch_Off(Bowl_IceCubes))
        Switch_On(Actual_Icecubes_PouringEffect);
}

void Strawberry_Shake::Shake_013_IceCubes_Adding_Effect_Start() {
    Switch_On(Blender_IceCubes);
}

void Strawberry_Shake::Shake_014_IceCubes_Adding_Effect_Ended() {}

void Strawberry_Shake::Shake_015_Done_Adding_IceCubes() {
    if (!Show("Good! Now pick up the milk and pour it in the shaker."))
        return;
    // The milk is offered only after the pouring copy is gone and the real bowl is back in the
    // scene at its marked place.
    if (Switch_Off(Actual_Icecubes_PouringEffect) &&
        Put_Down_At(Bowl_IceCubes, Dummy_IceCubes_Mixture_Pouring_Effect_Pos))
        On(Milk);
}

// --- the milk

void Strawberry_Shake::Shake_02_Milk_Picked() {
    Switch_On(Dummy_Milk_Pouring_Effect);
}

void Strawberry_Shake::Shake_022_Add_Milk_To_Blender() {
    if (Switch_Off(Milk))
        Switch_On(Actual_Milk_Pouring_Effect);
}

// Two objects with different lifetimes: the stream lasts until Shake_024, while the milk in the
// blender stays on.
void Strawberry_Shake::Shake_023_Milk_Adding_Effect_Start() {
    if (Switch_On(Milk_Effect))
        Switch_On(Blender_Milk);
}

void Strawberry_Shake::Shake_024_Milk_Adding_Effect_Ended() {
    Switch_Off(Milk_Effect);
}

void Strawberry_Shake::Shake_025_Done_Adding_Milk() {
    if (!Show("Good! Now pick up the sugar and add it in the shaker."))
        return;
    // Milk, sugar and cone go back through Home and need no marker, unlike the bowls and the jug,
    // which are put down at a given Transform.
    if (Switch_Off(Actual_Milk_Pouring_Effect) && Home(Milk))
        On(Sugar_Container);
}

// --- the sugar

void Strawberry_Shake::Shake_03_Sugar_Picked() {
    Switch_On(Dummy_Suger_Poring_Effect);
}

void Strawberry_Shake::Shake_031_Add_Sugar_To_Blender() {
    // Both the container and its drop target must be off before the pouring copy starts.
    if (Switch_Off(Sugar_Container) && Switch_Off(Dummy_Suger_Poring_Effect))
        Switch_On(Actual_Sugar_PouringEffect);
}

// Sugar shows as particles only; no sugar object is switched on in the blender, so nothing of it
// remains after Shake_033.
void Strawberry_Shake::Shake_032_Sugar_Adding_Effect_Start() {
    Switch_On(Sugar_Particle_Effect);
}

void Strawberry_Shake::Shake_033_Sugar_Adding_Effect_Ended() {
    Switch_Off(Sugar_Particle_Effect);
}

void Strawberry_Shake::Shake_034_Done_Adding_Sugar() {
    if (!Show("Great! Now start the shaker."))
        return;
    // The lid is told to close before the blender is offered, and a missing lid animator does not
    // hold the recipe up.
    if (Custom_Animator* lid = Door_Of(Blender_Cap))
        lid->Close_Anim();
    if (Switch_Off(Actual_Sugar_PouringEffect) && Home(Sugar_Container))
        On(Blender);
}

// --- blending

void Strawberry_Shake::Shake_04_Turn_ON_Blender() {
    // Without a sound instance the blender simply runs silent.
    if (Item_Sound_Behaviour* sounds = Item_Sound_Behaviour::Instance())
        sounds->Play_Sound(All_Intrection_Sounds::Blender_ON, true, false);
    // Takes back the offer made in Shake_034, so a second press cannot start the blending and its
    // timer again.
    if (!Collider_Off(Blender) || !Glow_Off(Blender))
        return;
    // A missing jug or animator becomes nullptr and is left to Animator_On; if that returns false,
    // the timer is never started and the recipe stays at this step.
    auto* shaking = Blender_Jug ? Blender_Jug->GetComponent<engine::Animator>() : nullptr;
    if (!Animator_On(shaking))
        return;
    Timer_Scripts* timer = Cooking_Timer();
    if (!timer)
        return;
    // Left bound: nothing later in the shake starts the timer again.
    Bind_Step(timer->Timer_Complete_Action_Event, this,
              &Strawberry_Shake::Shake_041_Shake_Prepared);
    // Started only after the binding is in place, so the completion event after ten seconds finds
    // Shake_041 listening.
    timer->Start_timer(kBlendSeconds);
}

void Strawberry_Shake::Shake_041_Shake_Prepared() {
    // The counterpart of the looping call in Shake_04. It comes before Show, so the change of
    // sound does not depend on the instruction being shown.
    if (Item_Sound_Behaviour* sounds = Item_Sound_Behaviour::Instance())
        sounds->Play_Sound(All_Intrection_Sounds::None, false, false);
    if (Show("Almost Done! Pick the blender jug and pour shake in the glass."))
        On(Blender_Jug);
}

void Strawberry_Shake::Shake_042_Blender_Jug_Picked() {
    // The glass is the jug's drop target, so it must first be active in the scene and then be
    // offered.
    if (Switch_On(Shake_Glass))
        On(Shake_Glass);
}

void Strawberry_Shake::Shake_0421_Shake_Add_to_Glass() {
    if (Switch_Off(Blender_Jug_Anim_Object) && Switch_Off(Blender_Jug))
        Switch_On(Actual_Shake_Pouring_Effect);
}

void Strawberry_Shake::Shake_043_Shake_Adding_Effect_Start() {
    // The stream and the falling level in the jug come first; if either fails, the glass does not
    // start its own animation.
    if (!Switch_On(Blender_Pouring_Effect) || !Animator_On(_Shake_Reducing_Animation))
        return;
    Animator_On(Shake_Glass ? Shake_Glass->GetComponent<engine::Animator>() : nullptr);
}

void Strawberry_Shake::Shake_044_Shake_Adding_Effect_Ended() {
    Switch_Off(Blender_Pouring_Effect);
}

void Strawberry_Shake::Shake_045_Done_Pouring_Shake() {
    if (!Show("Pick up the cream cone, and add cream topping onto the shake."))
        return;
    // The jug was switched off for the pour in Shake_0421, so it is put down again before the
    // glass changes parent.
    if (!Switch_Off(Actual_Shake_Pouring_Effect) || !Put_Down_At(Blender_Jug, Dummy_Jug_Pos))
        return;
    // Checked by hand because both pointers are dereferenced just below. A missing one is logged
    // and the cone is not offered.
    if (!Shake_Glass || !Shake_Glass_Parent) {
        Missing("Shake_Glass or Shake_Glass_Parent");
        return;
    }
    // From here on the glass follows its new parent, having served as a separate target until now.
    Shake_Glass->transform()->SetParent(Shake_Glass_Parent->transform(), true);
    On(Cone);
}

// --- the cream

void Strawberry_Shake::Shake_046_Creem_Cone_Picked() {
    Switch_On(Dummy_Creem_Adding_Effect);
}

void Strawberry_Shake::Shake_047_Creem_Add_To_Shake() {
    if (Switch_Off(Dummy_Creem_Adding_Effect) && Switch_Off(Cone))
        Switch_On(Actual_Creem_Adding_Effect);
}

// The cream on the glass appears as the action starts and stays on as part of the finished shake.
void Strawberry_Shake::Shake_048_Creem_Adding_Start() {
    Switch_On(Shake_Glass_Creem);
}

void Strawberry_Shake::Shake_049_Creem_Adding_Ended() {}

void Strawberry_Shake::Shake_0491_Done_Adding_Creem() {
    if (!Show("Shake is ready! Pick up the shake glass."))
        return;
    // The instruction speaks of the glass, but the object offered is the plate, which is also the
    // one Shake_051 delivers.
    if (Switch_Off(Actual_Creem_Adding_Effect) && Home(Cone))
        On(Plate);
}

// --- delivery

void Strawberry_Shake::Shake_05_Plate_Picked() {
    // Delivery is made ready only once the plate is in the hand and the instruction has been
    // shown.
    if (Show("Deliver the shake on the delivery window."))
        Ready_Delivery();
}

void Strawberry_Shake::Shake_051_Place_Delivery() {
    Place_Delivery(Plate);
}

// A null object and an object without the component end in the same log entry and nullptr, so
// callers test the result. The default argument is evaluated at the call, so the entry points to
// the calling step and not to this helper.
Custom_Animator* Strawberry_Shake::Door_Of(engine::GameObject* obj, Where at) {
    auto* animator = obj ? obj->GetComponent<Custom_Animator>() : nullptr;
    if (!animator)
        Missing("a Custom_Animator", at);
    return animator;
}

// Reports the base's references first, then each object pointer of this class under its field
// name, all as required. A new pointer field has to be added here too, or the visitor will not see
// it.
void Strawberry_Shake::VisitReferences(engine::ReferenceVisitor& v) {
    Recipe_Script::VisitReferences(v);
    v.Required("Bowl_Strawberry", Bowl_Strawberry);
    v.Required("Bowl_IceCubes", Bowl_IceCubes);
    v.Required("Milk", Milk);
    v.Required("Sugar_Container", Sugar_Container);
    v.Required("Blender_Jug", Blender_Jug);
    v.Required("Cone", Cone);
    v.Required("Plate", Plate);
    v.Required("Fridge_Door_Orignal", Fridge_Door_Orignal);
    v.Required("Freezer_Door_Orignal", Freezer_Door_Orignal);
    v.Required("Blender", Blender);
    v.Required("Blender_Cap", Blender_Cap);
    v.Required("Shake_Glass", Shake_Glass);
    v.Required("Shake_Glass_Parent", Shake_Glass_Parent);
    v.Required("Strawberry_Inside_Bowl", Strawberry_Inside_Bowl);
    v.Required("Icecubes_Inside_Bowl", Icecubes_Inside_Bowl);
    v.Required("Blender_Strawberry", Blender_Strawberry);
    v.Required("Blender_IceCubes", Blender_IceCubes);
    v.Required("Blender_Milk", Blender_Milk);
    v.Required("Shake_Glass_Creem", Shake_Glass_Creem);
    v.Required("Dummy_Bowl_Adding_Effect", Dummy_Bowl_Adding_Effect);
    v.Required("Dummy_Milk_Pouring_Effect", Dummy_Milk_Pouring_Effect);
    v.Required("Dummy_Suger_Poring_Effect", Dummy_Suger_Poring_Effect);
    v.Required("Dummy_Creem_Adding_Effect", Dummy_Creem_Adding_Effect);
    v.Required("Dummy_Strawberry_Mixture_Pouring_Effect_Pos",
               Dummy_Strawberry_Mixture_Pouring_Effect_Pos);
    v.Required("Dummy_IceCubes_Mixture_Pouring_Effect_Pos",
               Dummy_IceCubes_Mixture_Pouring_Effect_Pos);
    v.Required("Dummy_Jug_Pos", Dummy_Jug_Pos);
    v.Required("Actual_Strawbery_PouringEffect", Actual_Strawbery_PouringEffect);
    v.Required("Actual_Icecubes_PouringEffect", Actual_Icecubes_PouringEffect);
    v.Required("Actual_Milk_Pouring_Effect", Actual_Milk_Pouring_Effect);
    v.Required("Actual_Sugar_PouringEffect", Actual_Sugar_PouringEffect);
    v.Required("Actual_Shake_Pouring_Effect", Actual_Shake_Pouring_Effect);
    v.Required("Actual_Creem_Adding_Effect", Actual_Creem_Adding_Effect);
    v.Required("Milk_Effect", Milk_Effect);
    v.Required("Sugar_Particle_Effect", Sugar_Particle_Effect);
    v.Required("Blender_Pouring_Effect", Blender_Pouring_Effect);
    v.Required("Blender_Jug_Anim_Object", Blender_Jug_Anim_Object);
    v.Required("_Shake_Reducing_Animation", _Shake_Reducing_Animation);
}

}  // namespace game
