// Pizza_Recipe: the recipe script of the fajita pizza.
//
// The level opens with the tomato already sliced on the cutting board (the knife's steps stay
// for a kitchen that starts at the crate). The slices go into a bowl, the pan onto the middle
// table, the dough into the pan; two spoons of sauce spread over the dough and melt in; six
// toppings are offered one by one a moment after the last lands; the pan bakes fifteen seconds
// in the oven and the pizza goes onto the serving tray and to the delivery window.
#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/recipes/Recipe_Script.h"

namespace game {

class Pizza_Recipe final : public Recipe_Script {
public:
    // Items.
    engine::GameObject* Tomato = nullptr;
    engine::GameObject* Tomato_Mesh = nullptr;
    engine::GameObject* Tomato_Slices = nullptr;
    engine::GameObject* Knife = nullptr;
    engine::GameObject* Pizza_Pan = nullptr;
    engine::GameObject* Pizza_Dough_In_Plate = nullptr;
    engine::GameObject* Bowl_Pizza_Sauce = nullptr;
    engine::GameObject* Sliced_Onions = nullptr;
    engine::GameObject* Sliced_Chicked = nullptr;
    engine::GameObject* Sliced_ShimlaMirch = nullptr;
    engine::GameObject* Sliced_Jelopeno = nullptr;
    engine::GameObject* Sliced_Tomato = nullptr;
    engine::GameObject* Sliced_Cheez = nullptr;
    engine::GameObject* Tray = nullptr;
    engine::GameObject* Tomato_Crates = nullptr;
    engine::GameObject* Oven_Door = nullptr;
    engine::GameObject* Oven_Door_Effect = nullptr;
    // The pizza's states in the pan.
    engine::GameObject* Pizza_Dough = nullptr;
    engine::GameObject* Pizza_Sauce = nullptr;
    engine::GameObject* Pizza_Onion = nullptr;
    engine::GameObject* Pizza_Chicken = nullptr;
    engine::GameObject* Pizza_Shimla = nullptr;
    engine::GameObject* Pizza_Jelopeno = nullptr;
    engine::GameObject* Pizza_Tomato = nullptr;
    engine::GameObject* Pizza_Cheez = nullptr;
    engine::GameObject* Pizza_Coocked = nullptr;
    engine::GameObject* Sauce_On_Pizze = nullptr;
    engine::GameObject* Sauce_Spoon_Fill = nullptr;
    engine::GameObject* Bowl_Tomato = nullptr;
    engine::GameObject* Tomato_Slices_In_Bowl = nullptr;
    // Placement targets.
    engine::GameObject* Dummy_Tomato_Place_Effect = nullptr;
    engine::GameObject* Dummy_Knife_Slicing_Effect = nullptr;
    engine::GameObject* Dummy_Tomato_Bowl_Place_Effect = nullptr;
    engine::GameObject* Dummy_PizzaPan_Place_Effect = nullptr;
    engine::GameObject* Dummy_Pizza_Dough_Place_Effect = nullptr;
    engine::GameObject* Dummy_PizzaSauce_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Topings_Receive_Effect = nullptr;
    engine::GameObject* Dummy_Oven_PizzaPan_Place_Effect = nullptr;
    engine::GameObject* Dummy_Tray_Pizza_PLace_Effect = nullptr;
    // Action copies.
    engine::GameObject* Actual_Knife_Slicing_Effect = nullptr;
    engine::GameObject* Actual_PizzaSauce_Pouring_Effect = nullptr;
    engine::Animator* Sauce_Animator = nullptr;  // the sauce copy's state machine (may be absent)
    // Where the tomato lies on the cutting board at the start.
    engine::Transform* tomatoPlace = nullptr;
    // The table's bottles, turned to face the player while she cooks (may be absent).
    engine::GameObject* Chilli_Sauce_Bottle = nullptr;
    engine::GameObject* Soya_Sauce_Bottle = nullptr;

    int Sauce_Spoon_Count = 0;
    int Sauce_Spoon_Expending = 0;

    Pizza_Recipe();

    void Step_00_InitializeLevel() override;
    void Pizza_01_Tomato_Picked();
    void Pizza_011_Tomato_Placed_On_Cutting_Board();
    void Pizza_012_Picked_Knife();
    void Pizza_012_Place_Knife_On_Tomato();
    void Pizza_015_Done_Tomato_Slicing();
    void Pizza_016_Pick_Tomato_Slicing();
    void Pizza_017_Tomato_Slicing_Placed_In_Bowl();
    void Pizza_02_Pan_Picked();
    void Pizza_020_Pan_Placed();
    void Pizza_03_Dough_Picked();
    void Pizza_031_Dough_Placed_In_Pan();
    void Pizza_04_Pizza_Sauce_Picked();
    void Pizza_041_Pizza_Sauce_Pour();
    void Pizza_042_Pizza_Sauce_Spoon_Filling();
    void Pizza_043_Pizza_Sauce_Spoon_Unfill();
    void Pizza_044_Pizza_Sauce_Expending();
    void Pizza_045_Done_Adding_Pizza_Sauce();
    void Pizza_05_Onions_Picked();
    void Pizza_051_Onions_Droped();
    void Pizza_052_Chicken_Picked();
    void Pizza_053_Chicken_Droped();
    void Pizza_054_Shimla_Picked();
    void Pizza_055_Shimla_Droped();
    void Pizza_056_Jelapeno_Picked();
    void Pizza_056_Jelapeno_Droped();
    void Pizza_057_Tomato_Picked();
    void Pizza_058_Tomato_Droped();
    void Pizza_059_Cheez_Picked();
    void Pizza_0591_Cheez_Droped();
    void Pizza_06_Pan_Picked();
    void Pizza_061_OvenDoor_Open();
    void Pizza_062_Pan_Placed_In_Oven();
    void Pizza_063_Pizza_Coocked();
    void Pizza_064_OvenDoor_Open_After_Pizza_Cocked();
    void Pizza_08_Cocked_Pizza_Picked();
    void Pizza_081_Cocked_Pizza_Placed_In_Tray();
    void Pizza_70_Finally_Plate_Picked_For_Delivery();
    void Pizza_71_Place_Delivery();

    // "Pick " + name + its tail, as each topping's offer reads.
    static std::string Topping_Objective(const std::string& name);

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    // The level opens on the sliced tomato.
    void First_Step() override;

private:
    void Offer_Topping(float seconds, engine::GameObject* item, const std::string& name);
    engine::Routine Melt_Sauce();
};

}  // namespace game
