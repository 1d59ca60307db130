/*
 * Polls a ray once a frame until it meets the camera's collider, then raises the event and
 * disables the component, which ends the polling.
 */
#include "game/ui/OnBecome_Visible.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

void OnBecome_Visible::Update() {
    if (!OneTime || !_RayStart_Target)
        return;
    if (!engine::Physics::Raycast(_RayStart_Target->position(), _RayStart_Target->forward(),
                                  _raycastHit, 100.0f, _layerMask,
                                  engine::QueryTriggerInteraction::Collide))
        return;
    if (_raycastHit.collider && _raycastHit.collider->gameObject->CompareTag("MainCam")) {
        _event.Invoke();
        // OneTime is not cleared here, so enabling the component again starts the watch again.
        SetEnabled(false);
    }
}

void OnBecome_Visible::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_RayStart_Target", _RayStart_Target);
}

}  // namespace game
