// Objective_Counter: which objective the player is on out of how many the level has ("3 / 11").
//
// It sits on the objective panel (the kitchen banner, the story's instructions panel); the
// level script that writes an objective there tells it the number. A level that declares no
// count shows none.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}

namespace game {

class Objective_Counter final : public engine::Behaviour {
public:
    engine::Text* Count_Text = nullptr;
    engine::GameObject* Count_Tab = nullptr;  // shown while counting; unset: the text itself

    // Shows "number / total", or hides the count when `total` is not positive.
    void Show_Count(int number, int total);

    static std::string Format(int number, int total);

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
