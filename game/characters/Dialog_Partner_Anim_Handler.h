// Dialog_Partner_Anim_Handler: the animation of the character the player talks to.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
}

namespace game {

enum class Partner_Animations : int {
    Idle = 0,
    Walking = 1,
    File_Interacting = 2,
    Communicating = 3,
    WriteSitting = 4,
};

class Dialog_Partner_Anim_Handler final : public engine::Behaviour {
public:
    Partner_Animations Animation_State = Partner_Animations::Idle;  // played at start
    engine::Animator* Partner_Animator = nullptr;
    std::vector<std::string> Anim_Bool_Id{"Idle", "Walking", "File_Interacting", "Communicating",
                                          "WriteSitting"};

    Dialog_Partner_Anim_Handler();

    void Start() override;

    void Update_Anim_State(Partner_Animations state);
    // An index beyond the names plays nothing.
    void Update_Anim_State(int state);

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
