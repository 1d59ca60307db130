#include "game/story/interactableObject.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/raycastModule.h"

namespace game {

interactableObject::interactableObject() {
    Expose("performAction", &interactableObject::performAction);
    Expose("CloseDoor", &interactableObject::CloseDoor);
    Expose("closeDoor", &interactableObject::closeDoor);
}

void interactableObject::Start() {
    interactCtrl = GetComponent<engine::Animation>();
}

void interactableObject::performAction() {
    if (interacted || !_rayCast || !_rayCast->clicked)
        return;
    _rayCast->clicked = false;
    if (!triggered) {
        if (auto* glow = GetComponent<GlowingMaterial_Setting_WW>(); glow && glow->IsGlowing)
            glow->Remove_Glowing();
        action = true;
        Play(firstAnim);
        Invoke("CloseDoor", static_cast<double>(doorAutoCloseTime));
        FireOnce(_firstEvent, firstDropped_);
        triggered = true;
    } else {
        action = false;
        Play(secondAnim);
        FireOnce(_secondEvent, secondDropped_);
        triggered = false;
    }
}

void interactableObject::CloseDoor() {
    CancelInvoke("CloseDoor");
    if (triggered) {
        action = false;
        Play(secondAnim);
    }
    triggered = false;
}

void interactableObject::closeDoor() {
    CloseDoor();
}

void interactableObject::Play(const engine::AnimationClipPtr& clip) {
    if (!interactCtrl || !clip)
        return;
    if (!interactCtrl->GetState(clip->name))
        interactCtrl->AddClip(clip);
    interactCtrl->Play(clip->name);
}

void interactableObject::FireOnce(engine::EventList& list, bool& dropped) {
    if (dropped)
        return;
    dropped = true;
    list.Invoke();
    list = engine::EventList{};
}

void interactableObject::VisitReferences(engine::ReferenceVisitor& v) {
    // Without the ray the item never sees a press.
    v.Required("_rayCast", _rayCast);
}

}  // namespace game
