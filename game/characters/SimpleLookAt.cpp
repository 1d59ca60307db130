/*
 * Levels the aim, when LockY_Axis is set, by giving the target point this object's own height.
 */
#include "game/characters/SimpleLookAt.h"

#include "engine/Transform.h"

namespace game {

void SimpleLookAt::Update() {
    if (!Target)
        return;
    glm::vec3 at = Target->position();
    if (LockY_Axis)
        at.y = transform->position().y;
    transform->LookAt(at);
}

}  // namespace game
