// Strawberry_Shake: the recipe script of the strawberry shake.
//
// Strawberries from the fridge and ice from the freezer into the blender jug, then milk and
// sugar; the lid closes, the blender runs for ten seconds on the cooking timer with its motor
// sound looping, the jug is poured into the glass, cream goes on top, and the plate with the
// glass goes to the delivery window. Each door is offered once: its opening binds the next step
// at run time and removes that binding when it fires; the bowl's pick closes the door again
// and turns its collider back on, so reopening it raises nothing.
#pragma once

#include "engine/EventList.h"
#include "game/recipes/Recipe_Script.h"

namespace engine {
class Animator;
}

namespace game {

class Custom_Animator;

class Strawberry_Shake final : public Recipe_Script {
public:
    // Items: pickable, collider off until their step.
    engine::GameObject* Bowl_Strawberry = nullptr;
    engine::GameObject* Bowl_IceCubes = nullptr;
    engine::GameObject* Milk = nullptr;
    engine::GameObject* Sugar_Container = nullptr;
    engine::GameObject* Blender_Jug = nullptr;
    engine::GameObject* Cone = nullptr;   // the cream cone
    engine::GameObject* Plate = nullptr;  // under the glass: the dish delivered

    // Doors (Openable_Behavioue and Custom_Animator), the blender's switch and its lid.
    engine::GameObject* Fridge_Door_Orignal = nullptr;
    engine::GameObject* Freezer_Door_Orignal = nullptr;
    engine::GameObject* Blender = nullptr;
    engine::GameObject* Blender_Cap = nullptr;  // Custom_Animator only
    // The glass: the jug's target, then part of the dish below Shake_Glass_Parent.
    engine::GameObject* Shake_Glass = nullptr;
    engine::GameObject* Shake_Glass_Parent = nullptr;

    // Contents, off until poured.
    engine::GameObject* Strawberry_Inside_Bowl = nullptr;
    engine::GameObject* Icecubes_Inside_Bowl = nullptr;
    engine::GameObject* Blender_Strawberry = nullptr;
    engine::GameObject* Blender_IceCubes = nullptr;
    engine::GameObject* Blender_Milk = nullptr;
    engine::GameObject* Shake_Glass_Creem = nullptr;

    // Placement targets, off until their item is in the hand.
    engine::GameObject* Dummy_Bowl_Adding_Effect = nullptr;  // both bowls
    engine::GameObject* Dummy_Milk_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Suger_Poring_Effect = nullptr;
    engine::GameObject* Dummy_Creem_Adding_Effect = nullptr;
    // Where the bowls and the jug are put down after pouring.
    engine::Transform* Dummy_Strawberry_Mixture_Pouring_Effect_Pos = nullptr;
    engine::Transform* Dummy_IceCubes_Mixture_Pouring_Effect_Pos = nullptr;
    engine::Transform* Dummy_Jug_Pos = nullptr;

    // Action copies, off until their action plays.
    engine::GameObject* Actual_Strawbery_PouringEffect = nullptr;
    engine::GameObject* Actual_Icecubes_PouringEffect = nullptr;
    engine::GameObject* Actual_Milk_Pouring_Effect = nullptr;
    engine::GameObject* Actual_Sugar_PouringEffect = nullptr;
    engine::GameObject* Actual_Shake_Pouring_Effect = nullptr;
    engine::GameObject* Actual_Creem_Adding_Effect = nullptr;

    // Effects.
    engine::GameObject* Milk_Effect = nullptr;
    engine::GameObject* Sugar_Particle_Effect = nullptr;
    engine::GameObject* Blender_Pouring_Effect = nullptr;
    engine::GameObject* Blender_Jug_Anim_Object = nullptr;
    engine::Animator* _Shake_Reducing_Animation = nullptr;  // disabled at start

    Strawberry_Shake();

    // Offers the fridge door; the strawberry bowl glows behind it.
    void Step_00_InitializeLevel() override;

    // Fridge and strawberries: door opened, bowl picked, into the jug, pour start, end, done.
    void Shake_00_Frigde_Door_Opened();
    void Shake_001_Bowl_Picked_from_Fridge();
    void Shake_002_Add_Strawbarries_To_Blender();
    void Shake_003_Strawbarries_Adding_Effect_Start();
    void Shake_004_Strawbarries_Adding_Effect_Ended();
    void Shake_005_Done_Adding_Strawbarries();
    // Freezer and ice.
    void Shake_01_Freezer_Door_Opened();
    void Shake_011_Bowl_Picked_from_Fridge();
    void Shake_012_Add_IceCubes_To_Blender();
    void Shake_013_IceCubes_Adding_Effect_Start();
    void Shake_014_IceCubes_Adding_Effect_Ended();
    void Shake_015_Done_Adding_IceCubes();
    // Milk.
    void Shake_02_Milk_Picked();
    void Shake_022_Add_Milk_To_Blender();
    void Shake_023_Milk_Adding_Effect_Start();
    void Shake_024_Milk_Adding_Effect_Ended();
    void Shake_025_Done_Adding_Milk();
    // Sugar.
    void Shake_03_Sugar_Picked();
    void Shake_031_Add_Sugar_To_Blender();
    void Shake_032_Sugar_Adding_Effect_Start();
    void Shake_033_Sugar_Adding_Effect_Ended();
    void Shake_034_Done_Adding_Sugar();
    // Blending; the jug into the glass.
    void Shake_04_Turn_ON_Blender();
    void Shake_041_Shake_Prepared();
    void Shake_042_Blender_Jug_Picked();
    void Shake_0421_Shake_Add_to_Glass();
    void Shake_043_Shake_Adding_Effect_Start();
    void Shake_044_Shake_Adding_Effect_Ended();
    void Shake_045_Done_Pouring_Shake();
    // Cream on top.
    void Shake_046_Creem_Cone_Picked();
    void Shake_047_Creem_Add_To_Shake();
    void Shake_048_Creem_Adding_Start();
    void Shake_049_Creem_Adding_Ended();
    void Shake_0491_Done_Adding_Creem();
    // Delivery.
    void Shake_05_Plate_Picked();
    void Shake_051_Place_Delivery();

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    // The freezer stays shut until the strawberries are in.
    void Before_Hand_Slots() override;

private:
    // The door's or lid's Custom_Animator, or nullptr (logged).
    Custom_Animator* Door_Of(engine::GameObject* obj, Where at = Where::current());
};

}  // namespace game
