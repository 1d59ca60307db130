#include "game/story/Ik_Updater.h"

#include "game/story/IKControl.h"

namespace game {

void Ik_Updater::OnEnable() {
    if (!_IK_Control || _IK_Control->IsDestroyed())
        return;
    if (RH)
        _IK_Control->rightHandObj = RH;
    if (LH)
        _IK_Control->LeftHandObj = LH;
    if (LookAt)
        _IK_Control->lookObj = LookAt;
    _IK_Control->SetEnabled(true);
}

void Ik_Updater::OnDisable() {
    // On a scene unload the controller may be going in the same teardown.
    if (_IK_Control && !_IK_Control->IsDestroyed())
        _IK_Control->SetEnabled(false);
}

void Ik_Updater::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_IK_Control", _IK_Control);
    v.Optional("RH", RH);
    v.Optional("LH", LH);
    v.Optional("LookAt", LookAt);
}

}  // namespace game
