/*
 * Moves and scales an object from one place to another over one second, once startToLerp has set
 * the flag that Update polls.
 */
#include "game/story/timerLerping.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

timerLerping::timerLerping() {
    Expose("startToLerp", &timerLerping::startToLerp);
}

void timerLerping::Start() {
    // The start position is taken once, so a later move of startPos does not shift the path.
    if (startPos)
        startingPos = startPos->transform()->position();
}

void timerLerping::startToLerp() {
    nowLerp = true;
}

void timerLerping::Update() {
    if (!nowLerp || !startPos || !endPos)
        return;
    fractionOfJourney += engine::World::Get().time().deltaTime;
    // Accumulated seconds serve directly as the fraction: 0.4 s gives 0.4, and 1.3 s is held at 1.
    const float t = std::clamp(fractionOfJourney, 0.0f, 1.0f);
    const engine::Transform* to = endPos->transform();
    const glm::vec3 fromScale = startPos->transform()->localScale();
    transform->SetPosition(startingPos + (to->position() - startingPos) * t);
    transform->SetLocalScale(fromScale + (to->localScale() - fromScale) * t);
}

}  // namespace game
