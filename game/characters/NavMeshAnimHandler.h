// NavMeshAnimHandler: plays a walking story character's state by index.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

enum class NavMeshChar_Animations : int {
    Idle = 0,
    Walking = 1,
    File_Interacting = 2,
    Communicating = 3,
    WriteSitting = 4,
    ByeBye = 5,
    IdleTP = 6,
};

class NavMeshAnimHandler final : public engine::Behaviour {
public:
    NavMeshChar_Animations Animation_State = NavMeshChar_Animations::Idle;  // played at start
    engine::Animator* Char_Animator = nullptr;
    engine::Rigidbody* m_Rigidbody = nullptr;  // taken at start; not used
    std::vector<std::string> Anim_Bool_Id{
        "Idle", "Walking", "File_Interacting", "Communicating", "WriteSitting", "ByeBye", "IdleTP"};

    NavMeshAnimHandler();

    void Start() override;

    // On layer 0.
    void Update_Anim_State(NavMeshChar_Animations state);
    // On whichever layer holds the state.
    void Update_Anim_State(int state);

private:
    void PlayOn(int state, int layer);
};

}  // namespace game
