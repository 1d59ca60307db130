// CoffeeRecipe_Tutorial: the coffee teaches the kitchen to a first-time cook.
//
// Index -2 puts up the instruction screen (black border, the instruction button and a hand
// pointing at it, the controls hidden); -1 sends the player along the footprints to the
// machine with the joystick help; 0, reached once at the machine, stands the player there and
// starts the coffee's first step. From then on every coffee step tells it what comes next and
// the follow hint moves to that object (Next_Obj, from entry 1). Nothing here acts once the
// recipe tutorial's key is 1.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Coffee_Recipie;

class CoffeeRecipe_Tutorial final : public engine::Behaviour {
public:
    engine::GameObject* Tutorial_Obj = nullptr;
    Coffee_Recipie* _Coffee_Recipie = nullptr;
    engine::GameObject* Stand_Pos_Rot = nullptr;
    // The objects to point at, in the order of the coffee's hints; entry 0 is never used.
    std::vector<engine::GameObject*> Next_Obj;
    int Next_Obj_Counter = 0;
    int Index_Counter = 0;  // whether step 0 has run

    CoffeeRecipe_Tutorial();

    // The fixed steps -2, -1 and 0.
    void Tutorial_Based_On_Index(float index);
    // Step 0, once.
    void Tutorial_Based_On_Counter();
    // The follow hint moves to the next object.
    void Interacted_With_item();
    // An action plays: hints off, camera locked.
    void Just_Wait_For_Event_Completion();
    // The walk to the delivery window: controls back, the hint on the window.
    void Take_For_Delivery();
    // The hand goes to the button that uses what the player looks at.
    void Look_For_new_item();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
