/*
 * Publishes the shared walking points, then fills seats, walking spots and beds through one
 * template, Spawn. The three kinds differ only in the component added, the spot list and the
 * threshold.
 */
#include "game/characters/NPC_Manager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/characters/Laying_NPC.h"
#include "game/characters/Sitting_NPC.h"
#include "game/characters/Walking_NPC.h"

namespace game {

void NPC_Manager::Start() {
    // The shared list is filled before anyone is spawned, because Spawn erases used entries from
    // Walking_Des and those points must remain as destinations.
    _NPC_Walking_Waypoints.clear();
    for (engine::Transform* point : Walking_Des)
        _NPC_Walking_Waypoints.emplace_back(point, true);
    Spawn_Sitting_NPCs(Sitting_Pos, Sitting_Parent);
    Spawn_Walking_NPCs(Walking_Des, Walking_Parent);
    Spawn_Laying_NPCs(Laying_Pos, Laying_Parent);
}

void NPC_Manager::Spawn_Sitting_NPCs(std::vector<engine::Transform*>& spots,
                                     engine::Transform* parent) {
    Spawn<Sitting_NPC>(spots, parent, kSitOrWalkFrom);
}

void NPC_Manager::Spawn_Walking_NPCs(std::vector<engine::Transform*>& spots,
                                     engine::Transform* parent) {
    Spawn<Walking_NPC>(spots, parent, kSitOrWalkFrom);
}

void NPC_Manager::Spawn_Laying_NPCs(std::vector<engine::Transform*>& spots,
                                    engine::Transform* parent) {
    Spawn<Laying_NPC>(spots, parent, kLieFrom);
}

int NPC_Manager::GetRandNumber(int max) {
    return engine::Random::Range(max);
}

template <class Kind>
void NPC_Manager::Spawn(std::vector<engine::Transform*>& spots, engine::Transform* parent,
                        int from) {
    // The count is taken once, since the list shrinks inside the loop. A pass removes at most one
    // spot, so there is still one left to draw in the last pass.
    const size_t passes = spots.size();
    for (size_t pass = 0; pass < passes; ++pass) {
        // With 76, the draws 76 to 99 go on, 24 in 100; with 26, the draws 26 to 99 do, 74 in 100.
        if (GetRandNumber(100) < from)
            continue;
        const int spot = GetRandNumber(static_cast<int>(spots.size()));
        if (All_NPCs.empty() || spots.empty())
            return;
        const std::string& kind = All_NPCs[GetRandNumber(static_cast<int>(All_NPCs.size()))];
        engine::Transform* at = spots[spot];
        engine::GameObject* npc = engine::Instantiate(kind, at->position(), at->rotation(), parent);
        // Removed before the result is checked, so a failed template uses up its spot and leaves
        // it empty.
        spots.erase(spots.begin() + spot);
        if (!npc) {
            engine::Log("NPC: no character template \"{}\"", kind);
            continue;
        }
        // The role comes from this component, so one template list serves all three kinds.
        npc->AddComponent<Kind>();
    }
}

void NPC_Manager::VisitReferences(engine::ReferenceVisitor& v) {
    v.Optional("Sitting_Parent", Sitting_Parent);
    v.Optional("Walking_Parent", Walking_Parent);
    v.Optional("Laying_Parent", Laying_Parent);
}

}  // namespace game
