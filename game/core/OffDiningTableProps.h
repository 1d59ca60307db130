// OffDiningTableProps: a trigger volume that shows or hides the dining area's props.
//
// The level bootstrap hides them in levels without home props; when the player walks into the
// volume they take the state the volume is set to show.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class OffDiningTableProps : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> Objects;
    bool openDiningEnvi = false;  // the state a player entering the volume gives Objects

    // Switches every entry of Objects on or off.
    void ChangeState(bool state);
    // A body tagged "Player" entering: every entry of Objects active = openDiningEnvi.
    void OnTriggerEnter(engine::Collider& other) override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
