/*
 * Restores an item's place by copying layer, parent and local pose from a reference transform. The
 * reference is read at the time of the call, so the item goes to wherever that transform is then.
 */
#include "game/story/MyPositions.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace game {

MyPositions::MyPositions() {
    Expose("SetMyInetialPosition", &MyPositions::SetMyInetialPosition);
}

void MyPositions::SetMyInetialPosition() {
    if (!inetialPosition) {
        engine::LogError("STORY: MyPositions on '{}' has no inetialPosition", name());
        return;
    }
    engine::Transform* self = transform;
    gameObject->layer = inetialPosition->gameObject->layer;
    // The parent comes first because the local values set below are measured against it.
    self->SetParent(inetialPosition->parent(), false);
    self->SetLocalPosition(inetialPosition->localPosition());
    self->SetLocalRotation(inetialPosition->localRotation());
    self->SetLocalScale(inetialPosition->localScale());
}

void MyPositions::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("inetialPosition", inetialPosition);
}

}  // namespace game
