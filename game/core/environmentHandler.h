// environmentHandler: a trigger volume that shows part of the world while the player is in it.
//
// While the player's body or one of the cameras (tags "Player", "MainCam", "Cam") stays inside,
// handlingObjects are shown and the half-seen guest stand-in is hidden; when it leaves,
// handlingObjects are hidden again and the stand-in stays hidden.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class environmentHandler : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> handlingObjects;
    engine::GameObject* halfGuest = nullptr;  // may be unset

    // A watched body inside: handlingObjects on, halfGuest off.
    void OnTriggerStay(engine::Collider& other) override;
    // A watched body leaving: handlingObjects off, halfGuest off.
    void OnTriggerExit(engine::Collider& other) override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void Show(bool on);
};

}  // namespace game
