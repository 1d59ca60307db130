// The crowd: people who sit, lie and walk about in the places the mother passes through.
//
// A place's crowd is an NPC_Manager over its spots; which spots get a person, and who, is
// drawn when the scene starts (from the game's seeded generator). The people are the art
// kit's figures in a few colours, holding the pose of the state the game plays on them.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/Build.h"

namespace content {

// The character templates the crowds draw from ("Crowd_Person_0", ...).
std::vector<std::string> CrowdTemplates();
void RegisterCrowdTemplates();

struct CrowdSpot {
    glm::vec3 at{
        0.0f};  // local to the place; a seat's or bed's spot is where the figure's root goes
    float yaw = 0.0f;
};

struct CrowdSpots {
    std::vector<CrowdSpot> seats;
    std::vector<CrowdSpot> walks;
    std::vector<CrowdSpot> beds;
};

// A crowd under `place`, named `name`.
engine::GameObject* BuildCrowd(Build& place, const std::string& name, const CrowdSpots& spots);

// Where a figure's root goes for its seat to be at `seatTop` above the floor.
inline float SeatedRoot(float seatTop) {
    return seatTop - 0.8f;
}

}  // namespace content
