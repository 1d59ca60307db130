// PickObject: a ready-made set of hand targets for a common pick, kept in referenceManager.
//
// Before arming a pickable item a level script copies it in: the controller, the hand copy
// and the right and/or left target, as the pick needs.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IKControl;
class pickableObject;

class PickObject final : public engine::Behaviour {
public:
    // Which of the two hand targets a pick takes.
    enum class Hands : std::uint8_t { Right, Left, Both };

    IKControl* Ik = nullptr;  // the controller that holds the item (the player's)
    engine::GameObject* handObject = nullptr;
    engine::Transform* IkAnimationLeft = nullptr;
    engine::Transform* IkAnimationRight = nullptr;

    ~PickObject() override;

    // Copies this pick into `item`: Ik, hand copy, and the targets `hands` names.
    void CopyTo(pickableObject& item, Hands hands) const;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
