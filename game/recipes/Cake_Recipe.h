// Cake_Recipe: the recipe script of the chocolate cake.
//
// Cocoa, baking powder, corn flour, an egg from the fridge, milk and vanilla go into the bowl;
// the beater mixes them; the batter is poured into the tray, which bakes five seconds in the
// oven. The cake goes onto the plate, the cone lays the creams while the plate turns, a cherry
// crowns it and the plate goes to the delivery window. The doors and the oven's shelf are
// bound at run time, each listener removed by the step it calls.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/recipes/Recipe_Script.h"

namespace game {

class Custom_Animator;

// One place for a topping on the cake.
struct Cake_Toping_Data {
    engine::GameObject* Creem_Adding_Pos = nullptr;    // the slot's cream ghost
    engine::GameObject* Orignal_Creem = nullptr;       // the cream shown in the slot
    engine::GameObject* Orignal_Cherry = nullptr;      // the cherry to pick for the slot
    engine::GameObject* Cherry_Placing_Pos = nullptr;  // where that cherry goes
};

class Cake_Recipe final : public Recipe_Script {
public:
    // Items.
    engine::GameObject* Bowl = nullptr;
    engine::GameObject* Cocoa_Powder = nullptr;
    engine::GameObject* Tin_Baking_Powder = nullptr;
    engine::GameObject* BakingPowder = nullptr;  // the corn-flour pack
    engine::GameObject* Eggs = nullptr;
    engine::GameObject* Liquid_Milk = nullptr;
    engine::GameObject* Vanilla_Extract = nullptr;
    engine::GameObject* Spoon = nullptr;  // the egg beater
    engine::GameObject* Baking_Pan = nullptr;
    engine::GameObject* Plate = nullptr;
    engine::GameObject* Cone = nullptr;
    // Doors and the oven running.
    engine::GameObject* Fridge_Door_Orignal = nullptr;
    engine::GameObject* Over_Door_Orignal = nullptr;
    engine::GameObject* Oven_Door_Effect = nullptr;
    // What the bowl, tray and plate hold.
    engine::GameObject* Bowl_CocoaPowder = nullptr;
    engine::GameObject* Bowl_BakingPowder = nullptr;
    engine::GameObject* Bowl_Egg = nullptr;
    engine::GameObject* Bowl_Milk = nullptr;
    engine::GameObject* Bowl_Mixture = nullptr;
    engine::GameObject* Baking_Pan_Mixture = nullptr;
    engine::GameObject* Baking_Pan_Cake = nullptr;
    engine::GameObject* Cake_Inside_Plate = nullptr;
    engine::GameObject* Baking_Powder_On_Spoon = nullptr;
    engine::GameObject* Cake_Topping_Final = nullptr;
    engine::GameObject* cherry_24 = nullptr;
    // Placement targets.
    engine::GameObject* Dummy_Bowl = nullptr;
    engine::GameObject* Dummy_Cocoa_Powder_PouringEffect = nullptr;
    engine::GameObject* Dummy_Tin_BakingPowder_Stirring_Effect = nullptr;
    engine::GameObject* Dummy_Powder_PouringEffect = nullptr;
    engine::GameObject* Dummy_Egg_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Liquid_Milk_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Vanilla_Extract_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Spoon_Stirring_Effect = nullptr;
    engine::GameObject* Dummy_Baking_Pan = nullptr;
    engine::GameObject* Dummy_Mixture_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Plate = nullptr;
    engine::GameObject* Dummy_Cone_Adding_Effect = nullptr;
    engine::GameObject* Collider_Inside_Oven = nullptr;
    // Put-down poses.
    engine::Transform* Dummy_Cocoa_Powder_Pos = nullptr;
    engine::Transform* Dummy_BakingPowder_Tin_Pos = nullptr;
    engine::Transform* Dummy_BakingPowder_Pos = nullptr;
    engine::Transform* Dummy_Milk_Pos = nullptr;
    engine::Transform* Dummy_Vanilla_Extract_Pos = nullptr;
    engine::Transform* Dummy_Spoon_Pos = nullptr;
    engine::Transform* Dummy_Mixture_Pouring_Effect_Pos = nullptr;
    // Action copies.
    engine::GameObject* Actual_Cocoa_Powder_PouringEffect = nullptr;
    engine::GameObject* Actual_Tin_BakingPowder_Stirring_Effect = nullptr;
    engine::GameObject* Actual_Powder_PouringEffect = nullptr;
    engine::GameObject* Actual_Egg_Pouring_Effect = nullptr;
    engine::GameObject* Actual_Milk_Pouring_Effect = nullptr;
    engine::GameObject* Actual_VanillaExtract_Pouring_Effect = nullptr;
    engine::GameObject* Actual_SpoonStirring_Effect = nullptr;
    engine::GameObject* Actual_Mixture_Pouring_Effect = nullptr;
    engine::GameObject* Actual_Cone_Adding_Effect = nullptr;
    engine::Animator* Cone_Adding_Animator = nullptr;  // the cone copy's state machine
    // Effects.
    engine::GameObject* Cocoa_Powder_Particle_Effect = nullptr;
    engine::GameObject* Baking_Powder_Particle_Effect = nullptr;
    engine::GameObject* Liquid_Milk_Particle_Effect = nullptr;
    engine::GameObject* Vanilla_Particle_Effect = nullptr;
    // The topping slots in order (at least five) and the cherries' shared target.
    std::vector<Cake_Toping_Data> Cake_Toping;
    engine::GameObject* Cherry_Toping_Collider = nullptr;

    int Creem_Counter = 0;
    int Cherry_Counter = 0;

    Cake_Recipe();

    void Step_00_InitializeLevel() override;
    void Cake_00_Bowl_Picked();
    void Cake_01_Bowl_Placed_On_Table();
    void Cake_01_Picked_Cocoa_Powder_Powder();
    void Cake_01_Pour_Cocoa_Powder_Into_the_Bowl();
    void Cake_011_Pour_Cocoa_Powder_Effect_Start();
    void Cake_012_Pour_Cocoa_Powder_Effect_End();
    void Cake_013_Done_Pour_Cocoa_Powder_Into_the_Bowl();
    void Cake_0130_Picked_Baking_Powder();
    void Cake_0131_Pour_Baking_Powder_Into_the_Bowl();
    void Cake_0132_Pour_Baking_Powder_Effect_Start();
    void Cake_0133_Pour_Baking_Powder_Effect_End();
    void Cake_0134_Done_Pour_Baking_Powder_Into_the_Bowl();
    void Cake_02_Picked_Baking_Powder();
    void Cake_03_Pour_Baking_Powder_Into_the_Bowl();
    void Cake_030_Pour_Baking_Powder_Effect_Start();
    void Cake_031_Pour_Baking_Powder_Effect_End();
    void Cake_031_Done_Pour_Baking_Powder_Into_the_Bowl();
    void Cake_04_Fridge_Door_Opened();
    void Cake_05_Egg_Picked_from_Fridge();
    void Cake_051_Egg_Add_To_Bowl();
    void Cake_052_Egg_Added_To_Bowl();
    void Cake_06_Milk_Picked();
    void Cake_061_Adding_Milk_To_Bowl();
    void Cake_062_Milk_Pouring_Start();
    void Cake_063_Milk_Pouring_End();
    void Cake_064_Done_Pouring_Milk();
    void Cake_07_VainallaExtract_Picked();
    void Cake_071_Adding_VainallaExtract_To_Bowl();
    void Cake_072_VainallaExtract_Pouring_Start();
    void Cake_073_VainallaExtract_Pouring_End();
    void Cake_074_Done_Pouring_VainallaExtract();
    void Cake_08_Spoon_Picked();
    void Cake_081_Interacted_With_Spoon_Effect();
    void Cake_082_Mixing_Effect_Starts();
    void Cake_083_Mixing_Effect_Ended();
    void Cake_084_Done_Spoon_Mixing();
    void Cake_09_BakingPan_Picked();
    void Cake_091_BakingPan_Placed();
    void Cake_092_Bowl_Mixture_Picked();
    void Cake_093_Add_Mixture_to_Pan();
    void Cake_094_Mixture_Pouring_Effect_Start();
    void Cake_095_Mixture_Pouring_Effect_End();
    void Cake_096_Done_Pouring_Mixture();
    void Cake_097_Baking_Pan_With_Mixture_Picked();
    void Cake_098_Oven_Door_Open();
    void Cake_099_Baking_Pan_Placed_Inside_Oven();
    void Cake_100_Cake_Is_Ready();
    void Cake_101_OpenOven_Door();
    void Cake_102_Cake_Picked();
    void Cake_103_Cake_Placed_On_Plate();
    void Cake_1031_Cone_Picked();
    void Cake_1032_Add_Creem_To_Cake();
    void Cake_1032_Creem_Adding_Start();
    void Cake_1033_Creem_Adding_End();
    void Cake_1034_Done_Adding_Creem();
    void Cake_1035_Cherry_Picked();
    void Cake_1036_Cherry_Placed();
    void Cake_104_Cake_Plate_Picked();
    void Cake_105_Place_Delivery();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Turns the plate 72 degrees in a second, then lays the next cream or ends the creams.
    engine::Routine Plate_Turn();
};

}  // namespace game
