// Scrambled_Eggs: the recipe script of the scrambled eggs.
//
// Pan on the stove, stove on, butter melted, three eggs cracked into a bowl, beaten, poured
// into the pan, stirred onto a plate, the plate on the middle table, salt then pepper, and the
// plate to the delivery window. The three eggs share one cracking target and one action copy;
// Egg_Added_Counter (1 to 3) says whose turn it is, and steps that see another value do
// nothing. The knob, the salt and the pepper raise different steps at different times, so
// those bindings are added at run time by the step before and removed by the step they call.
#pragma once

#include "engine/Routine.h"
#include "game/recipes/Recipe_Script.h"

namespace engine {
class Animator;
class GameObject;
class Rotator;
class Transform;
}  // namespace engine

namespace game {

class Scrambled_Eggs final : public Recipe_Script {
public:
    // Close-up camera on the stove, off at start.
    engine::GameObject* Stove_Cam = nullptr;

    // Items: pickable, collider off until their step.
    engine::GameObject* Frying_Pan = nullptr;
    engine::GameObject* Butter = nullptr;
    engine::GameObject* Egg_1 = nullptr;
    engine::GameObject* Egg_2 = nullptr;
    engine::GameObject* Egg_3 = nullptr;
    engine::GameObject* Spoon = nullptr;      // the egg mixer
    engine::GameObject* Bowl = nullptr;       // the egg bowl
    engine::GameObject* Big_Spoon = nullptr;  // the spatula
    engine::GameObject* Egg_Plate = nullptr;  // picked twice: seasoning, then delivery
    engine::GameObject* Salt = nullptr;
    engine::GameObject* Pepper = nullptr;

    // The stove knob: Openable_Behavioue and Custom_Animator.
    engine::GameObject* Stove_Button = nullptr;

    // Placement targets, off until their item is in the hand.
    engine::GameObject* Dummy_FryingPan_Place_Pos = nullptr;
    engine::GameObject* Dummy_Butter_Place_Effect = nullptr;
    engine::GameObject* Dummy_Egg_Breaking_Effect = nullptr;  // serves all three eggs
    engine::GameObject* Dummy_Spoon_Stirring_Effect = nullptr;
    engine::GameObject* Dummy_Egg_Pan_Adding_Effect = nullptr;
    engine::GameObject* Dummy_BigSpoon_Stirring_Effect = nullptr;
    engine::GameObject* Dummy_Plate_Receiver = nullptr;
    engine::GameObject* Dummy_Salt_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Pepper_Pouring_Effect = nullptr;

    // Action copies, off until their action plays.
    engine::GameObject* Actual_Butter_Place_Effect = nullptr;  // started by the scene
    engine::GameObject* Actual_Egg_Breaking_Effect = nullptr;
    engine::GameObject* Actual_Spoon_Stirring_Effect = nullptr;
    engine::GameObject* Actual_Egg_Pan_Adding_Effect = nullptr;
    engine::GameObject* Actual_BigSpoon_Stirring_Effect = nullptr;
    engine::GameObject* Actual_Salt_Pouring_Effect = nullptr;
    engine::GameObject* Actual_Pepper_Pouring_Effect = nullptr;

    // Food states, off at start.
    engine::GameObject* Frying_Pan_Melted_Butter = nullptr;
    engine::GameObject* Frying_Pan_Scrumbled_Egg_UnCoocked = nullptr;
    engine::GameObject* Frying_Pan_Scrumbled_Egg_Coocked = nullptr;
    engine::GameObject* Bowl_Egg_1 = nullptr;
    engine::GameObject* Bowl_Egg_2 = nullptr;
    engine::GameObject* Bowl_Egg_3 = nullptr;
    engine::GameObject* Bowl_Egg_Mixture = nullptr;
    engine::GameObject* Egg_Plate_Prepared_Egg = nullptr;

    // Effects.
    engine::GameObject* Stove_Fire_Effect = nullptr;
    engine::GameObject* Egg_Coocking_particle_Effect = nullptr;
    engine::GameObject* Salt_Particles = nullptr;
    engine::GameObject* Pepper_Particles = nullptr;
    engine::Rotator* Egg_Rotation_Effect = nullptr;             // disabled at start
    engine::Animator* Egg_Mixture_decreasing_Effect = nullptr;  // disabled at start

    // Where the bowl is put down after pouring.
    engine::Transform* Dummy_Bowl_Palce_Pos = nullptr;

    // Which egg is being cracked (1 to 3); only step 12 counts it up.
    int Egg_Added_Counter = 1;

    Scrambled_Eggs();

    // Offers the pan.
    void Step_00_InitializeLevel() override;

    // Pan: picked, on the stove; knob: pressed, turned.
    void Egg_01_FringPan_Picked();
    void Egg_011_FryingPan_Placed_On_Stove();
    void Egg_0111_Interacted_With_Stove_Button();
    void Egg_012_Stove_Button_Activated();
    // Butter: picked, melting starts and ends.
    void Egg_02_Butter_Picked();
    void Egg_021_Butter_melting_Start();
    void Egg_022_Butter_melting_Ended();
    // Eggs, once per egg: picked, dropped on the bowl, cracking starts, ends, is done.
    void Egg_03_Egg_Picked();
    void Egg_031_Add_Egg_to_Bowl();
    void Egg_032_Egg_Adding_Start();
    void Egg_033_Egg_Adding_Ended();
    void Egg_034_Done_Adding_Eggs();
    // Mixer: picked, in the bowl, beating starts, ends, is done.
    void Egg_04_Spoon_Picked();
    void Egg_041_Add_Spoon_To_Bowl();
    void Egg_042_Spoon_Mixing_Start();
    void Egg_043_Spoon_Mixing_Ended();
    void Egg_044_Done_Mixing_Eggs();
    // Bowl: picked, over the pan, pouring starts, ends, is done.
    void Egg_05_Bowl_Egg_Mixtre_Picked();
    void Egg_051_Add_Mixture_To_Pan();
    void Egg_052_Egg_Pourig_Start();
    void Egg_053_Egg_Pourig_End();
    void Egg_054_Done_Pouring_Eggs();
    // Spatula: picked, in the pan, stirring starts, lifts the eggs, lays them down, is done.
    void Egg_06_Big_Spoon_Picked();
    void Egg_061_Big_Spoon_Added_To_Pan();
    void Egg_062_Big_Spoon_Stirring_Start();
    void Egg_0621_Big_Spoon_Picked_Egg();
    void Egg_063_Big_Spoon_Placed_Egg();
    void Egg_064_Done_Big_Spoon_Stirring();
    // Plate: first pick, on the middle table.
    void Egg_07_Plate_Picked();
    void Egg_071_Plate_Placed();
    // Salt: picked, dropped over the plate, salting starts, ends, is done.
    void Egg_072_Salt_Picked();
    void Egg_0721_Salt_Add_To_Plate();
    void Egg_0721_Salt_Adding_Start();
    void Egg_0722_Salt_Adding_Ended();
    void Egg_0723_Done_Adding_Salt();
    // Pepper: picked, dropped over the plate, peppering starts, ends, is done.
    void Egg_073_Pepper_Picked();
    void Egg_0731_Pepper_Add_To_Plate();
    void Egg_0732_Pepper_Adding_Start();
    void Egg_0733_Pepper_Adding_Ended();
    void Egg_0734_Done_Adding_Pepper();
    // Plate: second pick, at the delivery window.
    void Egg_08_Finally_Plate_Picked_For_Delivery();
    void Egg_081_Place_Delivery();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Fire on, the close-up back to the main camera, then the butter objective.
    engine::Routine Stove_Routine();
};

}  // namespace game
