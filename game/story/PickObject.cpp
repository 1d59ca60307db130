/*
 * Passes a prepared pick's controller, hand copy and chosen hand targets on to a pickableObject.
 */
#include "game/story/PickObject.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/story/IKControl.h"
#include "game/story/pickableObject.h"

namespace game {

PickObject::~PickObject() = default;

void PickObject::CopyTo(pickableObject& item, Hands hands) const {
    item._IK = Ik;
    item.handChildObject = handObject;
    // Each test rules out the opposite hand, so Both passes the two of them. A target that is not
    // asked for keeps the item's earlier value.
    if (hands != Hands::Left)
        item.IKObject = IkAnimationRight;
    if (hands != Hands::Right)
        item.leftIKOBJ = IkAnimationLeft;
}

void PickObject::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Ik", Ik);
    v.Required("handObject", handObject);
    v.Optional("IkAnimationLeft", IkAnimationLeft);
    v.Optional("IkAnimationRight", IkAnimationRight);
}

}  // namespace game
