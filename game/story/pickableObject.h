// pickableObject: an item the story ray puts into the player's hand.
//
// The pick shows the hand copy, points the hand poses at the item's targets, fires the event
// and switches the item itself off; the level script brings back whatever is needed later.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IKControl;

class pickableObject final : public engine::Behaviour {
public:
    IKControl* _IK = nullptr;                       // the player's arms
    engine::GameObject* handChildObject = nullptr;  // the copy of the item in the hand
    engine::Transform* IKObject = nullptr;          // right-hand target; may be empty
    engine::Transform* leftIKOBJ = nullptr;         // left-hand target; may be empty
    engine::EventList _objEvent;                    // fired at every pick
    bool offAnimator = false;     // switch off the animator of `_IK` when the item starts
    bool ChangeMaterial = false;  // the hand copy takes the item's colour

    pickableObject();

    void Start() override;

    // The ray's press: takes the item into the hand.
    void activateObject();

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
