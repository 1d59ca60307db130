/*
 * Drives the cake recipe as a long chain of steps, raised by name or by listeners bound at run
 * time. A typical ingredient stage shows a target, swaps the item for an action copy, changes the
 * bowl's contents and offers the next item. The fridge, oven shelf and timer are bound only when
 * their stage comes, and the topping stage runs on Creem_Counter and a routine that turns the
 * plate. Helper results are chained, so a failure tends to leave the next item unoffered. Apart
 * from the topping counters no progress is recorded here, so content must raise the steps in
 * order.
 */
#include "game/recipes/Cake_Recipe.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/recipes/Timer_Scripts.h"

namespace game {

namespace {

constexpr float kBakeSeconds = 5.0f;
// A fifth of a full circle: five turns, as many as the cream slots in use, add up to 360 degrees.
constexpr float kTurnDegrees = 72.0f;
constexpr float kTurnSeconds = 1.0f;
// The creams are all laid once the counter reaches the last of the five slots.
constexpr int kLastCream = 4;

}  // namespace

Cake_Recipe::Cake_Recipe()
    : Recipe_Script(Help_Layer::Hidden, "Pick up an empty bowl from shelf and place it on table") {
    // Eighteen equals the opening instruction plus the 17 Show calls below; an added or dropped
    // instruction changes that tally.
    Objective_Count = 18;
    using C = Cake_Recipe;
    // Content and clips find a step by its string, so a method can be renamed freely, but changing
    // its string breaks whatever calls it by the old name.
    Expose("Step_00_InitializeLevel", &C::Step_00_InitializeLevel);
    Expose("Cake_00_Bowl_Picked", &C::Cake_00_Bowl_Picked);
    Expose("Cake_01_Bowl_Placed_On_Table", &C::Cake_01_Bowl_Placed_On_Table);
    Expose("Cake_01_Picked_Cocoa_Powder_Powder", &C::Cake_01_Picked_Cocoa_Powder_Powder);
    Expose("Cake_01_Pour_Cocoa_Powder_Into_the_Bowl", &C::Cake_01_Pour_Cocoa_Powder_Into_the_Bowl);
    Expose("Cake_011_Pour_Cocoa_Powder_Effect_Start", &C::Cake_011_Pour_Cocoa_Powder_Effect_Start);
    Expose("Cake_012_Pour_Cocoa_Powder_Effect_End", &C::Cake_012_Pour_Cocoa_Powder_Effect_End);
    Expose("Cake_013_Done_Pour_Cocoa_Powder_Into_the_Bowl",
           &C::Cake_013_Done_Pour_Cocoa_Powder_Into_the_Bowl);
    Expose("Cake_0130_Picked_Baking_Powder", &C::Cake_0130_Picked_Baking_Powder);
    Expose("Cake_0131_Pour_Baking_Powder_Into_the_Bowl",
           &C::Cake_0131_Pour_Baking_Powder_Into_the_Bowl);
    Expose("Cake_0132_Pour_Baking_Powder_Effect_Start",
           &C::Cake_0132_Pour_Baking_Powder_Effect_Start);
    Expose("Cake_0133_Pour_Baking_Powder_Effect_End", &C::Cake_0133_Pour_Baking_Powder_Effect_End);
    Expose("Cake_0134_Done_Pour_Baking_Powder_Into_the_Bowl",
           &C::Cake_0134_Done_Pour_Baking_Powder_Into_the_Bowl);
    Expose("Cake_02_Picked_Baking_Powder", &C::Cake_02_Picked_Baking_Powder);
    Expose("Cake_03_Pour_Baking_Powder_Into_the_Bowl",
           &C::Cake_03_Pour_Baking_Powder_Into_the_Bowl);
    Expose("Cake_030_Pour_Baking_Powder_Effect_Start",
           &C::Cake_030_Pour_Baking_Powder_Effect_Start);
    Expose("Cake_031_Pour_Baking_Powder_Effect_End", &C::Cake_031_Pour_Baking_Powder_Effect_End);
    Expose("Cake_031_Done_Pour_Baking_Powder_Into_the_Bowl",
           &C::Cake_031_Done_Pour_Baking_Powder_Into_the_Bowl);
    Expose("Cake_04_Fridge_Door_Opened", &C::Cake_04_Fridge_Door_Opened);
    Expose("Cake_05_Egg_Picked_from_Fridge", &C::Cake_05_Egg_Picked_from_Fridge);
    Expose("Cake_051_Egg_Add_To_Bowl", &C::Cake_051_Egg_Add_To_Bowl);
    Expose("Cake_052_Egg_Added_To_Bowl", &C::Cake_052_Egg_Added_To_Bowl);
    Expose("Cake_06_Milk_Picked", &C::Cake_06_Milk_Picked);
    Expose("Cake_061_Adding_Milk_To_Bowl", &C::Cake_061_Adding_Milk_To_Bowl);
    Expose("Cake_062_Milk_Pouring_Start", &C::Cake_062_Milk_Pouring_Start);
    Expose("Cake_063_Milk_Pouring_End", &C::Cake_063_Milk_Pouring_End);
    Expose("Cake_064_Done_Pouring_Milk", &C::Cake_064_Done_Pouring_Milk);
    Expose("Cake_07_VainallaExtract_Picked", &C::Cake_07_VainallaExtract_Picked);
    Expose("Cake_071_Adding_VainallaExtract_To_Bowl", &C::Cake_071_Adding_VainallaExtract_To_Bowl);
    Expose("Cake_072_VainallaExtract_Pouring_Start", &C::Cake_072_VainallaExtract_Pouring_Start);
    Expose("Cake_073_VainallaExtract_Pouring_End", &C::Cake_073_VainallaExtract_Pouring_End);
    Expose("Cake_074_Done_Pouring_VainallaExtract", &C::Cake_074_Done_Pouring_VainallaExtract);
    Expose("Cake_08_Spoon_Picked", &C::Cake_08_Spoon_Picked);
    Expose("Cake_081_Interacted_With_Spoon_Effect", &C::Cake_081_Interacted_With_Spoon_Effect);
    Expose("Cake_082_Mixing_Effect_Starts", &C::Cake_082_Mixing_Effect_Starts);
    Expose("Cake_083_Mixing_Effect_Ended", &C::Cake_083_Mixing_Effect_Ended);
    Expose("Cake_084_Done_Spoon_Mixing", &C::Cake_084_Done_Spoon_Mixing);
    Expose("Cake_09_BakingPan_Picked", &C::Cake_09_BakingPan_Picked);
    Expose("Cake_091_BakingPan_Placed", &C::Cake_091_BakingPan_Placed);
    Expose("Cake_092_Bowl_Mixture_Picked", &C::Cake_092_Bowl_Mixture_Picked);
    Expose("Cake_093_Add_Mixture_to_Pan", &C::Cake_093_Add_Mixture_to_Pan);
    Expose("Cake_094_Mixture_Pouring_Effect_Start", &C::Cake_094_Mixture_Pouring_Effect_Start);
    Expose("Cake_095_Mixture_Pouring_Effect_End", &C::Cake_095_Mixture_Pouring_Effect_End);
    Expose("Cake_096_Done_Pouring_Mixture", &C::Cake_096_Done_Pouring_Mixture);
    Expose("Cake_097_Baking_Pan_With_Mixture_Picked", &C::Cake_097_Baking_Pan_With_Mixture_Picked);
    Expose("Cake_098_Oven_Door_Open", &C::Cake_098_Oven_Door_Open);
    Expose("Cake_099_Baking_Pan_Placed_Inside_Oven", &C::Cake_099_Baking_Pan_Placed_Inside_Oven);
    Expose("Cake_100_Cake_Is_Ready", &C::Cake_100_Cake_Is_Ready);
    Expose("Cake_101_OpenOven_Door", &C::Cake_101_OpenOven_Door);
    Expose("Cake_102_Cake_Picked", &C::Cake_102_Cake_Picked);
    Expose("Cake_103_Cake_Placed_On_Plate", &C::Cake_103_Cake_Placed_On_Plate);
    Expose("Cake_1031_Cone_Picked", &C::Cake_1031_Cone_Picked);
    Expose("Cake_1032_Add_Creem_To_Cake", &C::Cake_1032_Add_Creem_To_Cake);
    Expose("Cake_1032_Creem_Adding_Start", &C::Cake_1032_Creem_Adding_Start);
    Expose("Cake_1033_Creem_Adding_End", &C::Cake_1033_Creem_Adding_End);
    Expose("Cake_1034_Done_Adding_Creem", &C::Cake_1034_Done_Adding_Creem);
    Expose("Cake_1035_Cherry_Picked", &C::Cake_1035_Cherry_Picked);
    Expose("Cake_1036_Cherry_Placed", &C::Cake_1036_Cherry_Placed);
    Expose("Cake_104_Cake_Plate_Picked", &C::Cake_104_Cake_Plate_Picked);
    Expose("Cake_105_Place_Delivery", &C::Cake_105_Place_Delivery);
}

void Cake_Recipe::Step_00_InitializeLevel() {
    On(Bowl);
}

// --- the bowl and the dry things

void Cake_Recipe::Cake_00_Bowl_Picked() {
    if (Switch_On(Dummy_Bowl))
        Glow_On(Dummy_Bowl);
}

void Cake_Recipe::Cake_01_Bowl_Placed_On_Table() {
    if (Show("Pick up the cocoa powder and pour it into a bowl."))
        On(Cocoa_Powder);
}

void Cake_Recipe::Cake_01_Picked_Cocoa_Powder_Powder() {
    Switch_On(Dummy_Cocoa_Powder_PouringEffect);
}

void Cake_Recipe::Cake_01_Pour_Cocoa_Powder_Into_the_Bowl() {
    // The action copy comes on before the real container goes off, so if the copy cannot be shown
    // the container stays visible. The stages from the egg on do these two in the opposite order.
    if (Switch_On(Actual_Cocoa_Powder_PouringEffect))
        Switch_Off(Cocoa_Powder);
}

void Cake_Recipe::Cake_011_Pour_Cocoa_Powder_Effect_Start() {
    // The bowl's cocoa appears once the stream is on and stays when
    // Cake_012_Pour_Cocoa_Powder_Effect_End stops the stream; it is cleared only after mixing.
    if (Switch_On(Cocoa_Powder_Particle_Effect))
        Switch_On(Bowl_CocoaPowder);
}

void Cake_Recipe::Cake_012_Pour_Cocoa_Powder_Effect_End() {
    Switch_Off(Cocoa_Powder_Particle_Effect);
}

void Cake_Recipe::Cake_013_Done_Pour_Cocoa_Powder_Into_the_Bowl() {
    if (!Show("Pick up the baking powder and add a teaspoon of baking powder in the bowl."))
        return;
    // Putting the container back, hiding the copy and offering the tin form one chain, so the tin
    // is not offered while the pouring copy is still up.
    if (Put_Down_At(Cocoa_Powder, Dummy_Cocoa_Powder_Pos) &&
        Switch_Off(Actual_Cocoa_Powder_PouringEffect))
        On(Tin_Baking_Powder);
}

void Cake_Recipe::Cake_0130_Picked_Baking_Powder() {
    Switch_On(Dummy_Tin_BakingPowder_Stirring_Effect);
}

void Cake_Recipe::Cake_0131_Pour_Baking_Powder_Into_the_Bowl() {
    if (Switch_On(Actual_Tin_BakingPowder_Stirring_Effect))
        Switch_Off(Tin_Baking_Powder);
}

void Cake_Recipe::Cake_0132_Pour_Baking_Powder_Effect_Start() {
    // The powder shows on the spoon only and no bowl part is switched on. The Bowl_BakingPowder
    // that Cake_083_Mixing_Effect_Ended hides belongs to the stage after this one.
    Switch_On(Baking_Powder_On_Spoon);
}

void Cake_Recipe::Cake_0133_Pour_Baking_Powder_Effect_End() {
    Switch_Off(Baking_Powder_On_Spoon);
}

void Cake_Recipe::Cake_0134_Done_Pour_Baking_Powder_Into_the_Bowl() {
    if (!Show("Now Pickup the corn flour and add it to a bowl."))
        return;
    if (Put_Down_At(Tin_Baking_Powder, Dummy_BakingPowder_Tin_Pos) &&
        Switch_Off(Actual_Tin_BakingPowder_Stirring_Effect))
        On(BakingPowder);
}

void Cake_Recipe::Cake_02_Picked_Baking_Powder() {
    // Despite the name this is the corn flour stage: the instruction just shown asks for corn
    // flour, and the object is BakingPowder, while the tin was handled by the steps Cake_0130 to
    // Cake_0134.
    Switch_On(Dummy_Powder_PouringEffect);
}

void Cake_Recipe::Cake_03_Pour_Baking_Powder_Into_the_Bowl() {
    if (Switch_On(Actual_Powder_PouringEffect))
        Switch_Off(BakingPowder);
}

void Cake_Recipe::Cake_030_Pour_Baking_Powder_Effect_Start() {
    if (Switch_On(Bowl_BakingPowder))
        Switch_On(Baking_Powder_Particle_Effect);
}

void Cake_Recipe::Cake_031_Pour_Baking_Powder_Effect_End() {
    // Shows the bowl's powder again, so it is there even if the start step was not raised; the
    // stream stops only when that succeeds.
    if (Switch_On(Bowl_BakingPowder))
        Switch_Off(Baking_Powder_Particle_Effect);
}

void Cake_Recipe::Cake_031_Done_Pour_Baking_Powder_Into_the_Bowl() {
    if (!Show("Now open the fridge and take out an egg."))
        return;
    // The door is bound last, after it has been offered, so opening the fridge does not advance
    // the recipe until the powder is put away.
    if (Put_Down_At(BakingPowder, Dummy_BakingPowder_Pos) &&
        Switch_Off(Actual_Powder_PouringEffect) && On(Fridge_Door_Orignal))
        Bind_Door(Fridge_Door_Orignal, this, &Cake_Recipe::Cake_04_Fridge_Door_Opened);
}

// --- the egg from the fridge, the milk and the vanilla

void Cake_Recipe::Cake_04_Fridge_Door_Opened() {
    // The fridge door loses its collider while the egg is being taken, so it cannot be used again
    // until Cake_05_Egg_Picked_from_Fridge gives it back.
    if (!Collider_Off(Fridge_Door_Orignal))
        return;
    // Dropping the listener keeps later uses of the fridge from offering the egg again.
    Door_Listeners_Off(Fridge_Door_Orignal);
    On(Eggs);
}

void Cake_Recipe::Cake_05_Egg_Picked_from_Fridge() {
    if (!Show("Add egg into the bowl"))
        return;
    if (Custom_Animator* door = Door_Of(Fridge_Door_Orignal))
        door->Close_Anim();
    if (Collider_On(Fridge_Door_Orignal))
        Switch_On(Dummy_Egg_Pouring_Effect);
}

void Cake_Recipe::Cake_051_Egg_Add_To_Bowl() {
    if (Switch_Off(Eggs) && Switch_Off(Dummy_Egg_Pouring_Effect))
        Switch_On(Actual_Egg_Pouring_Effect);
}

void Cake_Recipe::Cake_052_Egg_Added_To_Bowl() {
    if (!Show("Pick up a milk bottle and pour some milk into the bowl."))
        return;
    if (Switch_Off(Actual_Egg_Pouring_Effect) && Switch_On(Bowl_Egg))
        On(Liquid_Milk);
}

void Cake_Recipe::Cake_06_Milk_Picked() {
    // Collider and glow go off first, so the bottle in the hand cannot be picked again and no
    // longer draws the eye.
    if (Collider_Off(Liquid_Milk) && Glow_Off(Liquid_Milk))
        Switch_On(Dummy_Liquid_Milk_Pouring_Effect);
}

void Cake_Recipe::Cake_061_Adding_Milk_To_Bowl() {
    if (Switch_Off(Liquid_Milk) && Switch_Off(Dummy_Liquid_Milk_Pouring_Effect))
        Switch_On(Actual_Milk_Pouring_Effect);
}

void Cake_Recipe::Cake_062_Milk_Pouring_Start() {
    if (Switch_On(Liquid_Milk_Particle_Effect))
        Switch_On(Bowl_Milk);
}

void Cake_Recipe::Cake_063_Milk_Pouring_End() {
    Switch_Off(Liquid_Milk_Particle_Effect);
}

void Cake_Recipe::Cake_064_Done_Pouring_Milk() {
    if (!Show(" Pick up vanilla extract and pour it into the bowl."))
        return;
    if (Put_Down_At(Liquid_Milk, Dummy_Milk_Pos) && Switch_Off(Actual_Milk_Pouring_Effect))
        On(Vanilla_Extract);
}

void Cake_Recipe::Cake_07_VainallaExtract_Picked() {
    if (Collider_Off(Vanilla_Extract) && Glow_Off(Vanilla_Extract))
        Switch_On(Dummy_Vanilla_Extract_Pouring_Effect);
}

void Cake_Recipe::Cake_071_Adding_VainallaExtract_To_Bowl() {
    if (Switch_Off(Vanilla_Extract) && Switch_Off(Dummy_Vanilla_Extract_Pouring_Effect))
        Switch_On(Actual_VanillaExtract_Pouring_Effect);
}

void Cake_Recipe::Cake_072_VainallaExtract_Pouring_Start() {
    // Vanilla has particles but no part of its own in the bowl, so nothing has to be hidden for it
    // after mixing.
    Switch_On(Vanilla_Particle_Effect);
}

void Cake_Recipe::Cake_073_VainallaExtract_Pouring_End() {
    Switch_Off(Vanilla_Particle_Effect);
}

void Cake_Recipe::Cake_074_Done_Pouring_VainallaExtract() {
    if (!Show("Pick up an egg beater and start mixing all the ingredients."))
        return;
    if (Put_Down_At(Vanilla_Extract, Dummy_Vanilla_Extract_Pos) &&
        Switch_Off(Actual_VanillaExtract_Pouring_Effect))
        On(Spoon);
}

// --- mixing, the batter into the tray

void Cake_Recipe::Cake_08_Spoon_Picked() {
    if (Collider_Off(Spoon) && Glow_Off(Spoon))
        Switch_On(Dummy_Spoon_Stirring_Effect);
}

void Cake_Recipe::Cake_081_Interacted_With_Spoon_Effect() {
    if (Switch_Off(Spoon) && Switch_Off(Dummy_Spoon_Stirring_Effect))
        Switch_On(Actual_SpoonStirring_Effect);
}

void Cake_Recipe::Cake_082_Mixing_Effect_Starts() {
    // The mixture is shown while the loose ingredients are still there; they go only in the end
    // step, so the bowl does not look empty in between.
    Switch_On(Bowl_Mixture);
}

void Cake_Recipe::Cake_083_Mixing_Effect_Ended() {
    // The four parts go in this order and the loop stops at the first failure: if Bowl_Egg fails,
    // the two powders are already off and the milk is still on.
    for (engine::GameObject* part : {Bowl_BakingPowder, Bowl_CocoaPowder, Bowl_Egg, Bowl_Milk})
        if (!Switch_Off(part))
            return;
}

void Cake_Recipe::Cake_084_Done_Spoon_Mixing() {
    if (!Show("Great! Now pick up  baking tray from the shelf and place it on the table."))
        return;
    if (Switch_Off(Actual_SpoonStirring_Effect) && Put_Down_At(Spoon, Dummy_Spoon_Pos))
        On(Baking_Pan);
}

void Cake_Recipe::Cake_09_BakingPan_Picked() {
    if (Collider_Off(Baking_Pan))
        Switch_On(Dummy_Baking_Pan);
}

void Cake_Recipe::Cake_091_BakingPan_Placed() {
    if (!Show("Pick up the bowl and pour the mixture in to the tray."))
        return;
    // Bowl is dereferenced below, so a failed switch must end the step here.
    if (!Collider_On(Bowl))
        return;
    // The flag is cleared before Glow_On, so the glow started below already finds it off; a bowl
    // without the component skips this.
    if (auto* glow = Bowl->GetComponent<GlowingMaterial_Setting_Cooking>())
        glow->Use_Animation = false;
    Glow_On(Bowl);
}

void Cake_Recipe::Cake_092_Bowl_Mixture_Picked() {
    Switch_On(Dummy_Mixture_Pouring_Effect);
}

void Cake_Recipe::Cake_093_Add_Mixture_to_Pan() {
    if (Switch_Off(Bowl) && Switch_Off(Dummy_Mixture_Pouring_Effect))
        Switch_On(Actual_Mixture_Pouring_Effect);
}

void Cake_Recipe::Cake_094_Mixture_Pouring_Effect_Start() {
    // The batter leaves the bowl and appears in the pan in the same step.
    // Cake_096_Done_Pouring_Mixture switches Bowl_Mixture off once more, which covers a run where
    // this step was not raised.
    if (Switch_Off(Bowl_Mixture))
        Switch_On(Baking_Pan_Mixture);
}

// Does nothing, but its name is exposed, so a clip mark or binding that calls it still finds a
// target.
void Cake_Recipe::Cake_095_Mixture_Pouring_Effect_End() {}

void Cake_Recipe::Cake_096_Done_Pouring_Mixture() {
    if (!Show("Now pick the cake tray, open the oven, and place the tray in the oven."))
        return;
    // Baking_Pan is offered at three points: empty, with batter here, and baked in
    // Cake_101_OpenOven_Door. The same object serves all three, so content must raise a different
    // pick step each time.
    if (Put_Down_At(Bowl, Dummy_Mixture_Pouring_Effect_Pos) && Switch_Off(Bowl_Mixture) &&
        Switch_Off(Actual_Mixture_Pouring_Effect))
        On(Baking_Pan);
}

// --- the oven

void Cake_Recipe::Cake_097_Baking_Pan_With_Mixture_Picked() {
    StaticVariables_Cooking::Is_In_Testing = false;
    if (On(Over_Door_Orignal))
        Bind_Door(Over_Door_Orignal, this, &Cake_Recipe::Cake_098_Oven_Door_Open);
}

void Cake_Recipe::Cake_098_Oven_Door_Open() {
    // The door listener goes first, even if the shelf turns out to be missing, so opening the door
    // again does not bind the shelf twice.
    Door_Listeners_Off(Over_Door_Orignal);
    if (!Switch_On(Collider_Inside_Oven))
        return;
    auto* shelf = Collider_Inside_Oven->GetComponent<Receive_item_Behaviour>();
    if (!shelf) {
        Missing("the oven shelf's Receive_item_Behaviour");
        return;
    }
    Bind_Step(shelf->Item_Action_Event, this, &Cake_Recipe::Cake_099_Baking_Pan_Placed_Inside_Oven);
}

void Cake_Recipe::Cake_099_Baking_Pan_Placed_Inside_Oven() {
    if (!Show("Now wait untill cake get fully baked") || !Switch_On(Oven_Door_Effect))
        return;
    if (Custom_Animator* door = Door_Of(Over_Door_Orignal))
        door->Close_Anim();
    Collider_Off(Over_Door_Orignal);
    // When reached through the shelf, this runs inside the very event it clears, so the list is
    // emptied during its own Invoke. Once it is empty, a later placement there does not start a
    // second bake.
    if (auto* shelf = Collider_Inside_Oven
                          ? Collider_Inside_Oven->GetComponent<Receive_item_Behaviour>()
                          : nullptr)
        shelf->Item_Action_Event.RemoveAllListeners();
    Timer_Scripts* timer = Cooking_Timer();
    if (!timer)
        return;
    timer->Start_timer(kBakeSeconds);
    Bind_Step(timer->Timer_Complete_Action_Event, this, &Cake_Recipe::Cake_100_Cake_Is_Ready);
}

void Cake_Recipe::Cake_100_Cake_Is_Ready() {
    if (!Show("Cake is ready! Pick up the cake and place it in on the plate for finishing."))
        return;
    // The pan is kept unpickable and the mixture is swapped for the cake before the door opens, so
    // the change happens out of sight.
    if (Collider_Off(Baking_Pan) && Switch_Off(Oven_Door_Effect) && Switch_On(Baking_Pan_Cake) &&
        Switch_Off(Baking_Pan_Mixture))
        Cake_101_OpenOven_Door();
}

void Cake_Recipe::Cake_101_OpenOven_Door() {
    if (Custom_Animator* door = Door_Of(Over_Door_Orignal))
        door->Open_Anim();
    On(Baking_Pan);
    Door_Listeners_Off(Over_Door_Orignal);
}

// --- onto the plate, the creams and the cherry

void Cake_Recipe::Cake_102_Cake_Picked() {
    if (Custom_Animator* door = Door_Of(Over_Door_Orignal))
        door->Close_Anim();
    // Plate gives way to Dummy_Plate, which gets a collider and a glow to take the cake;
    // Cake_103_Cake_Placed_On_Plate swaps them back.
    if (Switch_Off(Plate) && Switch_On(Dummy_Plate) && Collider_On(Dummy_Plate))
        Glow_On(Dummy_Plate);
}

void Cake_Recipe::Cake_103_Cake_Placed_On_Plate() {
    if (!Show("Now Pick up the cream cone and start adding cream toppings onto the cake."))
        return;
    // The plate is shown, not offered: it is picked only once the cake is topped.
    if (!Switch_Off(Baking_Pan) || !Switch_On(Cake_Inside_Plate) || !Switch_On(Plate) ||
        !Switch_Off(Dummy_Plate))
        return;
    // From here the pan follows the plate, including the turn in Plate_Turn.
    Baking_Pan->transform()->SetParent(Plate->transform(), true);
    On(Cone);
}

void Cake_Recipe::Cake_1031_Cone_Picked() {
    if (Switch_On(Dummy_Cone_Adding_Effect))
        Collider_On(Dummy_Cone_Adding_Effect);
}

void Cake_Recipe::Cake_1032_Add_Creem_To_Cake() {
    if (Switch_Off(Cone) && Switch_On(Actual_Cone_Adding_Effect))
        Animator_On(Cone_Adding_Animator);
}

void Cake_Recipe::Cake_1032_Creem_Adding_Start() {
    // At least five slots are needed: with kLastCream at 4, a size of 4 is refused and 5 passes.
    // The fixed loop below indexes 0 to 4 and depends on this.
    if (Cake_Toping.size() <= static_cast<std::size_t>(kLastCream)) {
        Missing("five topping slots");
        return;
    }
    // The clamp keeps an odd counter inside the list: with five slots, -1 gives slot 0 and 7 gives
    // slot 4.
    const Cake_Toping_Data& slot = Cake_Toping[static_cast<std::size_t>(
        std::clamp(Creem_Counter, 0, static_cast<int>(Cake_Toping.size()) - 1))];
    Switch_Off(slot.Creem_Adding_Pos);
    Switch_On(slot.Orignal_Creem);
    // All five creams come on in this one call, whatever the counter was; only the current slot's
    // position marker is switched off.
    for (int k = 0; k <= kLastCream; ++k)
        Switch_On(Cake_Toping[static_cast<std::size_t>(k)].Orignal_Creem);
    // Set before the call below, since Plate_Turn reads it after turning: at 4 it goes on to the
    // cherries instead of handing the cone back.
    Creem_Counter = kLastCream;
    Cake_1033_Creem_Adding_End();
}

void Cake_Recipe::Cake_1033_Creem_Adding_End() {
    Switch_Off(Cone);
    if (Cone_Adding_Animator)
        Cone_Adding_Animator->SetEnabled(false);
    StartCoroutine(Plate_Turn());
}

engine::Routine Cake_Recipe::Plate_Turn() {
    if (!Plate) {
        Missing("Plate");
        co_return;
    }
    engine::Transform* plate = Plate->transform();
    const glm::vec3 from = plate->eulerAngles();
    const glm::vec3 to = from + glm::vec3(0.0f, kTurnDegrees, 0.0f);
    // Time is added before the pose is set, and the clamp caps the factor at 1, so the last write
    // lands on the full turn. With frames of 0.4 s the factors are 0.4, 0.8 and 1, then t is 1.2
    // and the loop ends. A zero delta only waits.
    for (float t = 0.0f; t <= kTurnSeconds;) {
        t += engine::Time::deltaTime();
        plate->SetLocalEulerAngles(glm::mix(from, to, std::clamp(t / kTurnSeconds, 0.0f, 1.0f)));
        co_await engine::next_frame();
    }
    if (Creem_Counter >= kLastCream) {
        Cake_1034_Done_Adding_Creem();
        co_return;
    }
    // One cream at a time: the cone comes back to the hand for the next slot.
    Switch_Off(Actual_Cone_Adding_Effect);
    Switch_On(Cone);
    if (Creem_Counter >= 0 && static_cast<std::size_t>(Creem_Counter) < Cake_Toping.size()) {
        const Cake_Toping_Data& slot = Cake_Toping[static_cast<std::size_t>(Creem_Counter)];
        Switch_Off(slot.Creem_Adding_Pos);
        Switch_On(slot.Orignal_Creem);
    }
    if (GameManager* hub = GameManager::Instance())
        hub->Pick_New_Item(Cone);
    // With the counter at 2, slot 2 has just been laid and the counter becomes 3; the cone's
    // target is then shown for the next cream.
    ++Creem_Counter;
    Cake_1031_Cone_Picked();
}

void Cake_Recipe::Cake_1034_Done_Adding_Creem() {
    if (!Show("Now pick up cherries and place them on the cake."))
        return;
    if (GameManager* hub = GameManager::Instance())
        hub->Drop_Item(Cone, nullptr);
    if (!Switch_Off(Cone) || !Switch_Off(Actual_Cone_Adding_Effect) ||
        !Switch_Off(Dummy_Cone_Adding_Effect))
        return;
    // Calling front() on an empty list is undefined, so the list is checked here again; this step
    // can be raised by name without the check in Cake_1032_Creem_Adding_Start.
    if (Cake_Toping.empty()) {
        Missing("a topping slot");
        return;
    }
    if (On(Cake_Toping.front().Orignal_Cherry))
        Switch_On(Cherry_Toping_Collider);
}

void Cake_Recipe::Cake_1035_Cherry_Picked() {
    if (Cherry_Counter < 0 || static_cast<std::size_t>(Cherry_Counter) >= Cake_Toping.size()) {
        Missing("the cherry's topping slot");
        return;
    }
    Switch_On(Cake_Toping[static_cast<std::size_t>(Cherry_Counter)].Cherry_Placing_Pos);
}

void Cake_Recipe::Cake_1036_Cherry_Placed() {
    if (!Show("Wow! its looks YUMMY, pickup it up.") || !Switch_On(Cake_Topping_Final))
        return;
    Creem_Counter = kLastCream;
    // One placed cherry completes the topping, as Cake_Topping_Final is already on. With five
    // slots, 5 is one past the last index, so Cake_1035_Cherry_Picked would then report a missing
    // slot.
    Cherry_Counter = 5;
    On(Plate);
}

// --- delivery

void Cake_Recipe::Cake_104_Cake_Plate_Picked() {
    // The switch on cherry_24 must succeed before delivery is opened; if it fails, Ready_Delivery
    // is not called.
    if (Show("Deliver the cake to the delivery window") && Switch_Off(cherry_24))
        Ready_Delivery();
}

void Cake_Recipe::Cake_105_Place_Delivery() {
    // The plate is handed over, and the pan parented to it in Cake_103_Cake_Placed_On_Plate goes
    // along.
    Place_Delivery(Plate);
}

void Cake_Recipe::VisitReferences(engine::ReferenceVisitor& v) {
    Recipe_Script::VisitReferences(v);
    v.Required("Bowl", Bowl);
    v.Required("Cocoa_Powder", Cocoa_Powder);
    v.Required("Tin_Baking_Powder", Tin_Baking_Powder);
    v.Required("BakingPowder", BakingPowder);
    v.Required("Eggs", Eggs);
    v.Required("Liquid_Milk", Liquid_Milk);
    v.Required("Vanilla_Extract", Vanilla_Extract);
    v.Required("Spoon", Spoon);
    v.Required("Baking_Pan", Baking_Pan);
    v.Required("Plate", Plate);
    v.Required("Cone", Cone);
    v.Required("Fridge_Door_Orignal", Fridge_Door_Orignal);
    v.Required("Over_Door_Orignal", Over_Door_Orignal);
    v.Required("Oven_Door_Effect", Oven_Door_Effect);
    v.Required("Collider_Inside_Oven", Collider_Inside_Oven);
    v.Required("Dummy_Plate", Dummy_Plate);
    v.Required("Dummy_Cone_Adding_Effect", Dummy_Cone_Adding_Effect);
    v.Required("Actual_Cone_Adding_Effect", Actual_Cone_Adding_Effect);
    v.Required("Cake_Topping_Final", Cake_Topping_Final);
    v.Required("Cherry_Toping_Collider", Cherry_Toping_Collider);
}

}  // namespace game
