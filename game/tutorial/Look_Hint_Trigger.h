// Look_Hint_Trigger: once the look ray rests on what the follow hint marks, the pointing hand
// takes over and goes to the button that uses it.
//
// Scene wiring of the coffee tutorial: it watches the interaction hub's current object while
// the follow hint shows, and tells the coffee tutorial when they match.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class CoffeeRecipe_Tutorial;
class Hand_Follow_3D_Target;

class Look_Hint_Trigger final : public engine::Behaviour {
public:
    Hand_Follow_3D_Target* _Follow = nullptr;  // on the follow hint's object
    CoffeeRecipe_Tutorial* _CoffeeRecipe_Tutorial = nullptr;

    // While the follow hint shows: the look ray on its object sends the hand to the button.
    void Update() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
