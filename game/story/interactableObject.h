// interactableObject: a story item used twice, open then close (car doors, cupboards).
#pragma once

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Animation;
}

namespace game {

class interactableObject : public engine::Behaviour {
public:
    bool triggered = false;  // used at least once since it was last closed
    bool action = false;     // open
    engine::Animation* interactCtrl = nullptr;
    engine::AnimationClipPtr firstAnim;   // opening
    engine::AnimationClipPtr secondAnim;  // closing

    interactableObject();
    ~interactableObject() override;

    // Plays the closing clip and marks the item closed.
    void CloseDoor();
};

}  // namespace game
