// Companion_Anim_Handler: a character who walks along with the player.
//
// While idle it follows the player's stick: the state machine's "InputVertical" is the stick's
// length, so the companion walks and stops with her; in any other state it is 0.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
}

namespace game {

enum class Companion_Animations : int {
    Idle = 0,
    Walking = 1,
    File_Interaction = 2,
    Communication = 3,
    Hold_WheelChair = 4,
};

class Companion_Anim_Handler final : public engine::Behaviour {
public:
    Companion_Animations Animation_State = Companion_Animations::Idle;  // played at start
    engine::Animator* Companion_Animator = nullptr;
    std::vector<std::string> Anim_Bool_Id{"Idle", "Walking", "File_Interaction", "Communication",
                                          "Hold_WheelChair"};

    Companion_Anim_Handler();

    void Start() override;
    void Update() override;

    void Update_Anim_State(Companion_Animations state);
    void Update_Anim_State(int state);

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
