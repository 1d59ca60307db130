// Walking_NPC: a crowd character who walks from one shared point to another and waits there.
//
// A walker reserves the point it heads for, so two walkers never aim at the same one; it
// frees the point when it picks the next. With no free point it stays where it is.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/characters/NPC_Base_Class.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class Walking_NPC;

struct NPC_AI {
    engine::Transform* Current_Traget = nullptr;  // the point headed for; empty at first
    // Declared for the scene; nothing reads them.
    std::vector<engine::Transform*> Way_Points;
    float Wait_At_destination = 0.0f;
    float Dis_To_Des = 0.0f;
    Walking_NPC* _Walking_NPC = nullptr;
};

class Walking_NPC final : public NPC_Base_Class {
public:
    static constexpr double kWait = 5.0;     // seconds idle at each point
    static constexpr float kArrived = 0.1f;  // remaining distance that counts as there

    engine::NavMeshAgent* _Agent = nullptr;
    NPC_AI _NPC_AI;
    std::vector<NPC_Walking_WayPoints>* _NPC_Walking_Waypoints_Dummy = nullptr;
    int Current_Way_Point_index = 0;

    Walking_NPC();

    void Start() override;

    void Find_Target();

private:
    engine::Routine Track();
};

}  // namespace game
