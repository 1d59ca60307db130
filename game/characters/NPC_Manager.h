// NPC_Manager: fills a place with a random crowd when the scene starts.
//
// About one seat in four and one walking spot in four get a character, and three beds in
// four; each spot at most one, each character a random template. Every choice comes from the
// game's one generator, so a seeded run makes the same crowd.
#pragma once

#include <string>
#include <vector>

#include "game/characters/NPC_Base_Class.h"

namespace engine {
class Transform;
}

namespace game {

class NPC_Manager final : public NPC_Base_Class {
public:
    // Draws of 0..99 at or above these make a character.
    static constexpr int kSitOrWalkFrom = 76;
    static constexpr int kLieFrom = 26;

    std::vector<std::string> All_NPCs;  // character templates
    engine::Transform* Sitting_Parent = nullptr;
    engine::Transform* Walking_Parent = nullptr;
    engine::Transform* Laying_Parent = nullptr;
    std::vector<engine::Transform*> Sitting_Pos;
    std::vector<engine::Transform*> Walking_Des;  // destinations, and where walkers appear
    std::vector<engine::Transform*> Laying_Pos;

    void Start() override;

    // Each fills some of `spots` (removing the spots used) under `parent`.
    void Spawn_Sitting_NPCs(std::vector<engine::Transform*>& spots, engine::Transform* parent);
    void Spawn_Walking_NPCs(std::vector<engine::Transform*>& spots, engine::Transform* parent);
    void Spawn_Laying_NPCs(std::vector<engine::Transform*>& spots, engine::Transform* parent);
    // A whole number from 0 to max - 1.
    int GetRandNumber(int max);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    template <class Kind>
    void Spawn(std::vector<engine::Transform*>& spots, engine::Transform* parent, int from);
};

}  // namespace game
