// Coffee_Recipie: the recipe script of the coffee, the first recipe, which carries the
// kitchen tutorial.
//
// The kettle into the machine; powder, sugar and milk poured in one after another through the
// same opening and the same pouring copy; the machine switched on for a five-second brew; the
// kettle poured into the cup; the cup to the delivery window. Its counters tell the repeated
// events apart: the kettle's two picks and two placements, the three ingredient landings and
// the four pours; a value a step does not handle makes it do nothing. Every step first tells
// the coffee tutorial what comes next; that does nothing once the tutorial is done.
#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "game/recipes/Recipe_Script.h"

namespace game {

class CoffeeRecipe_Tutorial;

// The banner texts, which the coffee at home words a little differently.
struct Coffee_Texts {
    std::string Pour_Coffee_Into_Cup = "Coffee Pouring....";
    std::string After_Powder = "Great! Now pick up the sugar and add it in the coffee maker.";
    std::string After_Sugar = "Now Pick up the milk and pour it in the coffee maker.";
    std::string After_Milk = "Turn ON the coffee maker.";
    std::string After_Kettle = "Pick up  the cup of coffee.";
    std::string Brewing = "Wait for the coffee to get done.";
    std::string Brewed = "Almost Done! Pick up the kettle & pour some coffee in the cup.";
};

class Coffee_Recipie : public Recipe_Script {
public:
    // The player and the camera, and where the player starts (may be absent).
    engine::GameObject* thirdPeron = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::Transform* PlayerStartPosition = nullptr;
    engine::Transform* Char_Pos = nullptr;

    // Items, and the coffee maker the player switches on.
    engine::GameObject* Coffee_Kettle = nullptr;
    engine::GameObject* Coffee_Powder = nullptr;
    engine::GameObject* Sugar = nullptr;
    engine::GameObject* Milk = nullptr;
    engine::GameObject* Cup = nullptr;
    engine::GameObject* Coffee_Maching = nullptr;
    engine::GameObject* Coffee_kettle_Parent = nullptr;

    // Placement targets, and the action copies.
    engine::GameObject* Dummy_Coffee_Place_Effect = nullptr;
    engine::GameObject* Dummy_Ingredients_Pouring_Effect = nullptr;
    engine::GameObject* Dummy_Prepared_Coffee_Pour_Effect = nullptr;
    engine::GameObject* Actual_ingredients_Poruing_Effect = nullptr;
    engine::GameObject* Actual_Prepared_Coffee_Pour_Effect = nullptr;
    // What the ingredients copy pours: one shown at a time.
    engine::GameObject* dummy_Coffee_Container = nullptr;
    engine::GameObject* dummy_Sugar_Container = nullptr;
    engine::GameObject* dummy_Milk_Container = nullptr;

    // Effects.
    engine::GameObject* Coffee_Preperation_Effect = nullptr;
    engine::GameObject* Cup_Filling_Effect = nullptr;
    engine::GameObject* Cup_Filling_Particle_Effect = nullptr;
    std::vector<engine::GameObject*> All_Effects;

    // Guidance.
    engine::GameObject* Foot_Steps_Start = nullptr;  // to the machine
    engine::GameObject* Foot_Steps_End = nullptr;    // to the delivery window
    engine::GameObject* TutorialHand = nullptr;
    CoffeeRecipe_Tutorial* _CoffeeRecipe_Tutorial = nullptr;

    int Kettle_Picked_Counter = 0;
    int Kettle_Placed_Counter = 0;
    int Interaction_Counter = 0;
    int Pouring_Counter = 0;
    int Effect_Counter = 0;
    bool Is_Activate = true;
    bool IS_true = false;

    Coffee_Recipie();

    // Puts the player at PlayerStartPosition (when set) with the camera raised.
    void OnEnable() override;
    // Help layer, utensils, hand slots; then step 0, or the tutorial's instruction screen.
    void Start() override;

    // Offers the kettle and leads the way to the machine.
    void Step_00_InitializeLevel() override;

    void C_00_Kettle_Picked();
    void C_01_Kettle_Placed_On_Coffee_Machine();
    void C_02_Picked_Coffee_Powder();
    void C_03_Interact_With_Coffee_Powder_Effect();
    void C_05_Done_Pouring_Coffee();
    void C_06_Picked_Sugar();
    void C_07_Picked_Milk();
    void C_08_Coffee_maker_Turned_ON();
    void C_0901_Coffee_Pouring_Start();
    void C_09_Coffee_Pouring_Effect();
    void C_Particle_Effect_Activater();
    void C_91_Prepared_Coffee_Picked();
    void C_10_Place_Delivery();

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    // The texts and the first-frame flow the coffee at home changes.
    explicit Coffee_Recipie(Coffee_Texts texts);
    const Coffee_Texts& Texts() const { return texts_; }
    // The first frame after the common part: step 0 or the tutorial.
    void Begin();

private:
    engine::Routine Brewing_Routine();
    // The tutorial's instruction screen, once the first frame is drawn.
    engine::Routine Instruction_Screen();
    // Tells the tutorial one thing, when there is one.
    void Tutor(void (CoffeeRecipe_Tutorial::*call)());
    // The ingredient landing on the opening: the next glows with its collider on.
    void Offer_Opening();

    Coffee_Texts texts_;
};

}  // namespace game
