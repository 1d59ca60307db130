// What the crowd's characters share: their animation record and the walkers' shared points.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

enum class NPC_Animation_Enum : int { Idle = 0, Walking = 1, Laying = 2, Sitting = 3 };

// One spawned character's animation.
class NPC_Ani_Beh_Base_Class {
public:
    NPC_Animation_Enum Animation_State = NPC_Animation_Enum::Idle;
    std::vector<std::string> Anim_Bool_Id{"Idle", "Walking", "Laying", "Sitting"};
    engine::Animator* _Animator = nullptr;

    NPC_Ani_Beh_Base_Class() = default;
    explicit NPC_Ani_Beh_Base_Class(engine::Animator* animator) : _Animator(animator) {}

    // An index beyond the names plays nothing.
    void Update_Anim_State(NPC_Animation_Enum state);
};

// A walking destination and whether a walker is already heading for it.
struct NPC_Walking_WayPoints {
    engine::Transform* WayPoint = nullptr;
    bool Is_Avalible = true;

    NPC_Walking_WayPoints(engine::Transform* point, bool available)
        : WayPoint(point), Is_Avalible(available) {}
};

class NPC_Base_Class : public engine::Behaviour {
public:
    NPC_Ani_Beh_Base_Class NPC_Anim_Beh;

    // Shared by every walker of the scene; the next crowd to start clears it.
    static inline std::vector<NPC_Walking_WayPoints> _NPC_Walking_Waypoints;
};

}  // namespace game
