/*
 * Trades the item in the scene for its copy in the hand, aiming the arms' IK at whichever targets
 * are set. The references are tested before use, so an item may leave some empty and still fire
 * its event.
 */
#include "game/story/pickableObject.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/story/DiaperID.h"
#include "game/story/IKControl.h"

namespace game {

pickableObject::pickableObject() {
    Expose("activateObject", &pickableObject::activateObject);
}

void pickableObject::Start() {
    if (offAnimator && _IK && _IK->animator)
        _IK->animator->SetEnabled(false);
}

void pickableObject::activateObject() {
    if (handChildObject)
        handChildObject->SetActive(true);
    if (IKObject && _IK) {
        _IK->rightHandObj = IKObject;
        _IK->ikActive = true;
    }
    // An empty target leaves that hand's earlier one in place, and ikActive is only ever switched
    // on here, not off.
    if (leftIKOBJ && _IK) {
        _IK->LeftHandObj = leftIKOBJ;
        _IK->ikActive = true;
    }
    if (ChangeMaterial && handChildObject) {
        auto* own = GetComponent<engine::MeshRenderer>();
        auto* copy = handChildObject->GetComponent<engine::MeshRenderer>();
        if (own && copy && own->sharedMaterial())
            if (auto m = copy->material())
                m->SetColor(own->sharedMaterial()->color());
    }
    _objEvent.Invoke();
    if (auto* diaper = GetComponent<DiaperID>())
        engine::PlayerPrefs::SetInt(PrefKeys::DiaperID, diaper->IDdiaper);
    // Comes last, so the event's listeners are called before the item switches itself off.
    gameObject->SetActive(false);
}

void pickableObject::VisitReferences(engine::ReferenceVisitor& v) {
    // Level scripts fill these from a PickObject before arming, so the scene may leave them.
    v.Optional("_IK", _IK);
    v.Optional("handChildObject", handChildObject);
    v.Optional("IKObject", IKObject);
    v.Optional("leftIKOBJ", leftIKOBJ);
}

}  // namespace game
