/*
 * Drives the pizza from sliced tomato to delivery as a chain of short steps called by name. As a
 * rule a pick step switches on the target for what is in hand, and the placement step swaps the
 * carried item for its form in the dish and offers the next one. Chained conditions stop a step at
 * the first helper that returns false, so the next item is then not offered. Some work runs
 * outside these calls: the delay between toppings, the coroutine that melts the sauce, and the
 * listeners put on the oven door and the cooking timer along the way.
 */
#include "game/recipes/Pizza_Recipe.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/recipes/Timer_Scripts.h"

namespace game {

namespace {

constexpr float kBakeSeconds = 15.0f;
constexpr float kToppingWait = 1.5f;
constexpr float kPanWait = 2.5f;
// The poured sauce keeps its size for the wait, then shrinks to nothing over the melt time, about
// nine seconds together.
constexpr float kMeltWait = 1.0f;
constexpr float kMeltSeconds = 8.0f;

}  // namespace

Pizza_Recipe::Pizza_Recipe()
    : Recipe_Script(Help_Layer::Hidden,
                    "Go to the vegetable shelf, and pick a tomato and place "
                    "it on the cutting board.") {
    Objective_Count = 17;
    using P = Pizza_Recipe;
    // Steps are looked up by these strings, so a string has to stay the same even if its method is
    // renamed.
    Expose("Step_00_InitializeLevel", &P::Step_00_InitializeLevel);
    Expose("Pizza_01_Tomato_Picked", &P::Pizza_01_Tomato_Picked);
    Expose("Pizza_011_Tomato_Placed_On_Cutting_Board",
           &P::Pizza_011_Tomato_Placed_On_Cutting_Board);
    Expose("Pizza_012_Picked_Knife", &P::Pizza_012_Picked_Knife);
    Expose("Pizza_012_Place_Knife_On_Tomato", &P::Pizza_012_Place_Knife_On_Tomato);
    Expose("Pizza_015_Done_Tomato_Slicing", &P::Pizza_015_Done_Tomato_Slicing);
    Expose("Pizza_016_Pick_Tomato_Slicing", &P::Pizza_016_Pick_Tomato_Slicing);
    Expose("Pizza_017_Tomato_Slicing_Placed_In_Bowl", &P::Pizza_017_Tomato_Slicing_Placed_In_Bowl);
    Expose("Pizza_02_Pan_Picked", &P::Pizza_02_Pan_Picked);
    Expose("Pizza_020_Pan_Placed", &P::Pizza_020_Pan_Placed);
    Expose("Pizza_03_Dough_Picked", &P::Pizza_03_Dough_Picked);
    Expose("Pizza_031_Dough_Placed_In_Pan", &P::Pizza_031_Dough_Placed_In_Pan);
    Expose("Pizza_04_Pizza_Sauce_Picked", &P::Pizza_04_Pizza_Sauce_Picked);
    Expose("Pizza_041_Pizza_Sauce_Pour", &P::Pizza_041_Pizza_Sauce_Pour);
    Expose("Pizza_042_Pizza_Sauce_Spoon_Filling", &P::Pizza_042_Pizza_Sauce_Spoon_Filling);
    Expose("Pizza_043_Pizza_Sauce_Spoon_Unfill", &P::Pizza_043_Pizza_Sauce_Spoon_Unfill);
    Expose("Pizza_044_Pizza_Sauce_Expending", &P::Pizza_044_Pizza_Sauce_Expending);
    Expose("Pizza_045_Done_Adding_Pizza_Sauce", &P::Pizza_045_Done_Adding_Pizza_Sauce);
    Expose("Pizza_05_Onions_Picked", &P::Pizza_05_Onions_Picked);
    Expose("Pizza_051_Onions_Droped", &P::Pizza_051_Onions_Droped);
    Expose("Pizza_052_Chicken_Picked", &P::Pizza_052_Chicken_Picked);
    Expose("Pizza_053_Chicken_Droped", &P::Pizza_053_Chicken_Droped);
    Expose("Pizza_054_Shimla_Picked", &P::Pizza_054_Shimla_Picked);
    Expose("Pizza_055_Shimla_Droped", &P::Pizza_055_Shimla_Droped);
    Expose("Pizza_056_Jelapeno_Picked", &P::Pizza_056_Jelapeno_Picked);
    Expose("Pizza_056_Jelapeno_Droped", &P::Pizza_056_Jelapeno_Droped);
    Expose("Pizza_057_Tomato_Picked", &P::Pizza_057_Tomato_Picked);
    Expose("Pizza_058_Tomato_Droped", &P::Pizza_058_Tomato_Droped);
    Expose("Pizza_059_Cheez_Picked", &P::Pizza_059_Cheez_Picked);
    Expose("Pizza_0591_Cheez_Droped", &P::Pizza_0591_Cheez_Droped);
    Expose("Pizza_06_Pan_Picked", &P::Pizza_06_Pan_Picked);
    Expose("Pizza_061_OvenDoor_Open", &P::Pizza_061_OvenDoor_Open);
    Expose("Pizza_062_Pan_Placed_In_Oven", &P::Pizza_062_Pan_Placed_In_Oven);
    Expose("Pizza_063_Pizza_Coocked", &P::Pizza_063_Pizza_Coocked);
    Expose("Pizza_064_OvenDoor_Open_After_Pizza_Cocked",
           &P::Pizza_064_OvenDoor_Open_After_Pizza_Cocked);
    Expose("Pizza_08_Cocked_Pizza_Picked", &P::Pizza_08_Cocked_Pizza_Picked);
    Expose("Pizza_081_Cocked_Pizza_Placed_In_Tray", &P::Pizza_081_Cocked_Pizza_Placed_In_Tray);
    Expose("Pizza_70_Finally_Plate_Picked_For_Delivery",
           &P::Pizza_70_Finally_Plate_Picked_For_Delivery);
    Expose("Pizza_71_Place_Delivery", &P::Pizza_71_Place_Delivery);
}

// The name is matched exactly, capitals included, and any other name gets the slices wording.
// "chicken chunks" gives "Pick chicken chunks and place them on the pizza dough."
std::string Pizza_Recipe::Topping_Objective(const std::string& name) {
    if (name == "Pizza pan")
        return "Pick " + name + " and place it in the oven";
    if (name == "chicken chunks")
        return "Pick " + name + " and place them on the pizza dough.";
    return "Pick " + name + " slices and place them on the pizza dough.";
}

void Pizza_Recipe::Offer_Topping(float seconds, engine::GameObject* item, const std::string& name) {
    Offer_Later(seconds, item, Topping_Objective(name));
}

// Skips the crate and the knife by entering the chain at the end of slicing. If the tomato, its
// flight or its place is missing, nothing is offered and the level stays at its start.
void Pizza_Recipe::First_Step() {
    auto* flight = Tomato ? Tomato->GetComponent<Pick_Drop_CustomAnimator>() : nullptr;
    if (!flight || !tomatoPlace) {
        Missing("the tomato's flight or tomatoPlace");
        return;
    }
    // Its next pick and drop are the sliced tomato's.
    flight->Picked_Event_Counter = 1;
    flight->Drop_Event_Counter = 1;
    // The tomato has to lie on the board before the next call offers it for picking.
    Tomato->transform()->SetPosition(tomatoPlace->position());
    Pizza_015_Done_Tomato_Slicing();
}

// --- the tomato (the knife's steps run only for a start at the crate)

void Pizza_Recipe::Step_00_InitializeLevel() {
    if (On(Tomato))
        Glow_On(Tomato_Crates);
}

void Pizza_Recipe::Pizza_01_Tomato_Picked() {
    if (Switch_On(Dummy_Tomato_Place_Effect))
        Glow_Off(Tomato_Crates);
}

void Pizza_Recipe::Pizza_011_Tomato_Placed_On_Cutting_Board() {
    if (Show("Pick up the knife and cut the tomato into thin slices."))
        On(Knife);
}

void Pizza_Recipe::Pizza_012_Picked_Knife() {
    Switch_On(Dummy_Knife_Slicing_Effect);
}

// The loose knife goes first, so it and the slicing copy are not on show together.
void Pizza_Recipe::Pizza_012_Place_Knife_On_Tomato() {
    if (Switch_Off(Knife))
        Switch_On(Actual_Knife_Slicing_Effect);
}

// Reached from First_Step as well as by name. The item to pick is still Tomato: its whole mesh is
// swapped for the slices, and the same object is offered again.
void Pizza_Recipe::Pizza_015_Done_Tomato_Slicing() {
    if (!Show("Pick tomato slices and place them in an empty bowl."))
        return;
    if (Switch_Off(Tomato_Mesh) && Switch_On(Tomato_Slices))
        On(Tomato);
}

// Bowl_Tomato goes off here and comes back in Pizza_017 when the slices land, so the two steps
// belong together.
void Pizza_Recipe::Pizza_016_Pick_Tomato_Slicing() {
    if (Switch_Off(Bowl_Tomato) && Switch_On(Tomato_Slices_In_Bowl))
        Switch_On(Dummy_Tomato_Bowl_Place_Effect);
}

void Pizza_Recipe::Pizza_017_Tomato_Slicing_Placed_In_Bowl() {
    if (!Show("Now pick up the pizza pan and place it on the middle table."))
        return;
    if (Switch_Off(Dummy_Tomato_Bowl_Place_Effect) && Switch_Off(Tomato) && Switch_On(Bowl_Tomato))
        On(Pizza_Pan);
}

// --- the pan, the dough and the sauce

void Pizza_Recipe::Pizza_02_Pan_Picked() {
    Switch_On(Dummy_PizzaPan_Place_Effect);
}

void Pizza_Recipe::Pizza_020_Pan_Placed() {
    if (Show("Great, Now pick up pizza bread and place it in the pizza pan."))
        On(Pizza_Dough_In_Plate);
}

void Pizza_Recipe::Pizza_03_Dough_Picked() {
    Switch_On(Dummy_Pizza_Dough_Place_Effect);
}

void Pizza_Recipe::Pizza_031_Dough_Placed_In_Pan() {
    if (!Show("Pick up the pizza sauce and apply it on top of pizza bread."))
        return;
    if (Switch_Off(Pizza_Dough_In_Plate) && Switch_On(Pizza_Dough))
        On(Bowl_Pizza_Sauce);
}

void Pizza_Recipe::Pizza_04_Pizza_Sauce_Picked() {
    Switch_On(Dummy_PizzaSauce_Pouring_Effect);
}

// The pouring copy comes on before the bowl goes off, so a copy that fails to switch on leaves the
// bowl in place. Pizza_045 brings the bowl back.
void Pizza_Recipe::Pizza_041_Pizza_Sauce_Pour() {
    if (Switch_On(Actual_PizzaSauce_Pouring_Effect))
        Switch_Off(Bowl_Pizza_Sauce);
}

void Pizza_Recipe::Pizza_042_Pizza_Sauce_Spoon_Filling() {
    Switch_On(Sauce_Spoon_Fill);
}

void Pizza_Recipe::Pizza_043_Pizza_Sauce_Spoon_Unfill() {
    // Counted before the checks, so a spoon that fails them still counts towards the two.
    ++Sauce_Spoon_Count;
    if (!Switch_Off(Sauce_Spoon_Fill) || !Sauce_On_Pizze) {
        Missing("Sauce_On_Pizze");
        return;
    }
    engine::Transform* sauce = Sauce_On_Pizze->transform();
    // Builds on the current z scale while x and y are set to 1. From a z of 1.0 the first spoon
    // gives 1.75 and the second 2.3125.
    sauce->SetLocalScale({1.0f, 1.0f, 0.75f * sauce->localScale().z + 1.0f});
    Sauce_On_Pizze->SetActive(true);
    // The first spoon just adds sauce; the second sets off the spreading animation, if there is an
    // animator, and the melting.
    if (Sauce_Spoon_Count < 2)
        return;
    if (Sauce_Animator)
        Sauce_Animator->SetTrigger("Strat_Sauce_Expanding");
    StartCoroutine(Melt_Sauce());
}

engine::Routine Pizza_Recipe::Melt_Sauce() {
    Switch_On(Pizza_Sauce);
    if (!Sauce_On_Pizze)
        co_return;
    // The sauce may be destroyed during the waits, so it is held through a Ref and asked for again
    // in each frame.
    engine::Ref<engine::GameObject> sauceRef(Sauce_On_Pizze);
    // Read once, before the loop, so the shrinking runs evenly from a fixed size instead of
    // compounding on the last frame's.
    const glm::vec3 from = Sauce_On_Pizze->transform()->localScale();
    co_await engine::wait_seconds(kMeltWait);
    for (float p = 0.0f; p <= 1.0f;) {
        // Advanced before it is used, so the last pass can go beyond 1 and the clamp below ends
        // the scale at exactly zero. With frames of 0.5 s, p grows by 0.0625, reaches 1.0 on pass
        // 16 and 1.0625 on pass 17.
        p += engine::Time::deltaTime() / kMeltSeconds;
        // Repeated in every frame, so a spoon filled again during the melt does not stay visible.
        Switch_Off(Sauce_Spoon_Fill);
        if (engine::GameObject* sauce = sauceRef.get())
            sauce->transform()->SetLocalScale(
                glm::mix(from, glm::vec3(0.0f), std::clamp(p, 0.0f, 1.0f)));
        co_await engine::next_frame();
    }
    // The dough goes once the sauce has shrunk away. Pizza_063 does not switch it off, so the
    // cooked pizza relies on this line.
    Switch_Off(Pizza_Dough);
}

// Closes the sauce stage at once without waiting for Melt_Sauce, so the onions can be on offer
// while the sauce is still melting.
void Pizza_Recipe::Pizza_044_Pizza_Sauce_Expending() {
    ++Sauce_Spoon_Expending;
    Pizza_045_Done_Adding_Pizza_Sauce();
}

void Pizza_Recipe::Pizza_045_Done_Adding_Pizza_Sauce() {
    if (!Show("Pick onion slices and place them on the pizza dough."))
        return;
    // The onions are held back until the pouring copy is off and the sauce bowl has been dealt
    // with.
    if (Switch_Off(Actual_PizzaSauce_Pouring_Effect) && Home(Bowl_Pizza_Sauce))
        On(Sliced_Onions);
}

// --- the toppings, each offered a moment after the last lands

void Pizza_Recipe::Pizza_05_Onions_Picked() {
    // All six toppings land on this one target, so the other five pick steps call this one. The
    // collider is turned on again for each of them.
    if (Switch_On(Dummy_Topings_Receive_Effect))
        Collider_On(Dummy_Topings_Receive_Effect);
}

void Pizza_Recipe::Pizza_051_Onions_Droped() {
    if (Switch_Off(Sliced_Onions) && Switch_On(Pizza_Onion))
        Offer_Topping(kToppingWait, Sliced_Chicked, "chicken chunks");
}

void Pizza_Recipe::Pizza_052_Chicken_Picked() {
    Pizza_05_Onions_Picked();
}

void Pizza_Recipe::Pizza_053_Chicken_Droped() {
    if (Switch_Off(Sliced_Chicked) && Switch_On(Pizza_Chicken))
        Offer_Topping(kToppingWait, Sliced_ShimlaMirch, "capsicum ");
}

void Pizza_Recipe::Pizza_054_Shimla_Picked() {
    Pizza_05_Onions_Picked();
}

void Pizza_Recipe::Pizza_055_Shimla_Droped() {
    if (Switch_Off(Sliced_ShimlaMirch) && Switch_On(Pizza_Shimla))
        Offer_Topping(kToppingWait, Sliced_Jelopeno, "Jalapenos ");
}

void Pizza_Recipe::Pizza_056_Jelapeno_Picked() {
    Pizza_05_Onions_Picked();
}

void Pizza_Recipe::Pizza_056_Jelapeno_Droped() {
    if (Switch_Off(Sliced_Jelopeno) && Switch_On(Pizza_Jelopeno))
        Offer_Topping(kToppingWait, Sliced_Tomato, "Tomato ");
}

void Pizza_Recipe::Pizza_057_Tomato_Picked() {
    Pizza_05_Onions_Picked();
}

void Pizza_Recipe::Pizza_058_Tomato_Droped() {
    if (Switch_Off(Sliced_Tomato) && Switch_On(Pizza_Tomato))
        Offer_Topping(kToppingWait, Sliced_Cheez, "cheese ");
}

void Pizza_Recipe::Pizza_059_Cheez_Picked() {
    Pizza_05_Onions_Picked();
}

// The last topping hands over to the pan instead, after 2.5 seconds, and the name passed here
// selects the oven wording.
void Pizza_Recipe::Pizza_0591_Cheez_Droped() {
    if (Switch_Off(Sliced_Cheez) && Switch_On(Pizza_Cheez))
        Offer_Topping(kPanWait, Pizza_Pan, "Pizza pan");
}

// --- the oven

void Pizza_Recipe::Pizza_06_Pan_Picked() {
    // The same door serves twice, so its action is bound at the moment it is offered: this time
    // opening it leads to the pan's place inside.
    if (On(Oven_Door))
        Bind_Door(Oven_Door, this, &Pizza_Recipe::Pizza_061_OvenDoor_Open);
}

void Pizza_Recipe::Pizza_061_OvenDoor_Open() {
    Switch_On(Dummy_Oven_PizzaPan_Place_Effect);
    // Taken off after use, or the opening after the bake would run this step again.
    Door_Listeners_Off(Oven_Door);
}

void Pizza_Recipe::Pizza_062_Pan_Placed_In_Oven() {
    if (!Show("Wait for the pizza baking..."))
        return;
    if (Custom_Animator* door = Door_Of(Oven_Door))
        door->Single_Button_On_OFF();
    // The door's collider goes off for the bake, and the door is offered again when Pizza_063
    // runs.
    if (!Collider_Off(Oven_Door) || !Switch_On(Oven_Door_Effect))
        return;
    Timer_Scripts* timer = Cooking_Timer();
    if (!timer)
        return;
    // Bound before the timer starts, so its end cannot come without a listener. Without a timer
    // the step stops above and the bake never finishes.
    Bind_Step(timer->Timer_Complete_Action_Event, this, &Pizza_Recipe::Pizza_063_Pizza_Coocked);
    timer->Start_timer(kBakeSeconds);
}

void Pizza_Recipe::Pizza_063_Pizza_Coocked() {
    if (!Show("Wow! Pizza is ready, take out the pizza from the oven."))
        return;
    // The cooked pizza comes on before the raw layers go off, so the pan does not look empty in
    // between.
    if (!Switch_Off(Oven_Door_Effect) || !Switch_On(Pizza_Coocked))
        return;
    // A layer that cannot be switched off ends the step here, before the door is offered.
    for (engine::GameObject* layer : {Pizza_Onion, Pizza_Sauce, Pizza_Tomato, Pizza_Jelopeno,
                                      Pizza_Chicken, Pizza_Cheez, Pizza_Shimla})
        if (!Switch_Off(layer))
            return;
    if (On(Oven_Door))
        Bind_Door(Oven_Door, this, &Pizza_Recipe::Pizza_064_OvenDoor_Open_After_Pizza_Cocked);
    // Clears the timer's event so that a later countdown does not run this step again.
    if (Timer_Scripts* timer = Cooking_Timer())
        timer->Timer_Complete_Action_Event.RemoveAllListeners();
}

void Pizza_Recipe::Pizza_064_OvenDoor_Open_After_Pizza_Cocked() {
    // The pan that went in is the item to take out, now holding the cooked pizza.
    On(Pizza_Pan);
    Door_Listeners_Off(Oven_Door);
}

// --- the tray and delivery

void Pizza_Recipe::Pizza_08_Cocked_Pizza_Picked() {
    if (Show("Place the pizza in the serving tray."))
        Switch_On(Dummy_Tray_Pizza_PLace_Effect);
}

void Pizza_Recipe::Pizza_081_Cocked_Pizza_Placed_In_Tray() {
    if (!Show("Pick up the tray."))
        return;
    // The pan is attached to the tray's first child, so a tray without children is reported before
    // GetChild is reached.
    if (!Tray || Tray->transform()->childCount() == 0 || !Pizza_Pan) {
        Missing("the tray's first child or Pizza_Pan");
        return;
    }
    // As a child of the tray the pan travels with it, which lets the remaining steps handle the
    // tray alone.
    Pizza_Pan->transform()->SetParent(Tray->transform()->GetChild(0), true);
    On(Tray);
}

void Pizza_Recipe::Pizza_70_Finally_Plate_Picked_For_Delivery() {
    if (!Show("Deliver the Pizza at the delivery window."))
        return;
    // The bottles stop turning after the player and face the table again.
    for (engine::GameObject* bottle : {Chilli_Sauce_Bottle, Soya_Sauce_Bottle})
        if (bottle)
            bottle->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Ready_Delivery();
}

void Pizza_Recipe::Pizza_71_Place_Delivery() {
    // Hands over the tray, with the pan and pizza attached since Pizza_081.
    Place_Delivery(Tray);
}

void Pizza_Recipe::VisitReferences(engine::ReferenceVisitor& v) {
    Recipe_Script::VisitReferences(v);
    v.Required("Tomato", Tomato);
    v.Required("Tomato_Mesh", Tomato_Mesh);
    v.Required("Tomato_Slices", Tomato_Slices);
    v.Required("Pizza_Pan", Pizza_Pan);
    v.Required("Pizza_Dough_In_Plate", Pizza_Dough_In_Plate);
    v.Required("Bowl_Pizza_Sauce", Bowl_Pizza_Sauce);
    v.Required("Tray", Tray);
    v.Required("Oven_Door", Oven_Door);
    v.Required("Sauce_On_Pizze", Sauce_On_Pizze);
    v.Required("Pizza_Coocked", Pizza_Coocked);
    v.Required("tomatoPlace", tomatoPlace);
    v.Required("Dummy_Topings_Receive_Effect", Dummy_Topings_Receive_Effect);
    // Optional because the delivery step skips a bottle that is not set.
    v.Optional("Chilli_Sauce_Bottle", Chilli_Sauce_Bottle);
    v.Optional("Soya_Sauce_Bottle", Soya_Sauce_Bottle);
}

}  // namespace game
