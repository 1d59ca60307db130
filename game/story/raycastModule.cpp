#include "game/story/raycastModule.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/Singleton.h"
#include "game/story/doorOpenClose.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/mainDoorOpenClose.h"
#include "game/story/pickableObject.h"
#include "game/tutorial/TutorialReferenceManager.h"

namespace game {

namespace {
void SetActive(engine::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

raycastModule::raycastModule() {
    Expose("actionBool", &raycastModule::actionBool);
    Expose("CastRay", &raycastModule::CastRay);
}

raycastModule* raycastModule::Instance() {
    return LazyInstance(_instance);
}

void raycastModule::Start() {
    Main_Camera = transform;
}

void raycastModule::Update() {
    CastRay();
}

void raycastModule::actionBool() {
    clicked = true;
}

void raycastModule::CastRay() {
    if (!Main_Camera)
        return;
    const bool hit =
        engine::Physics::Raycast(Main_Camera->position(), Main_Camera->forward(), _raycastHit,
                                 Ray_length, _layerMask, engine::QueryTriggerInteraction::Ignore);
    engine::GameObject* object = hit ? _raycastHit.gameObject() : nullptr;
    if (!object) {
        NothingHit();
        return;
    }
    // Components are looked up on the hit collider's own object; the ray never asks whether
    // they are enabled, only the collider and the tag take an item out of play.
    if (object->CompareTag(Door_Tag)) {
        ShowButton(true);
        if (!tutorialCheck) {
            if (TutorialReferenceManager* tutorials = TutorialReferenceManager::Instance()) {
                SetActive(tutorials->lookAroundTutorial, false);
                SetActive(tutorials->joyButtonActionTutorial, true);
            }
            tutorialCheck = true;
        }
        if (auto* door = object->GetComponent<doorOpenClose>(); door && clicked)
            door->doorFunc();
        if (auto* door = object->GetComponent<mainDoorOpenClose>(); door && clicked)
            door->doorFunc();
    } else if (object->CompareTag(Pickable_Tag)) {
        ShowButton(true);
        // The press stays pending: the picked item switches itself off, and the next empty
        // frame drops the press.
        if (auto* item = object->GetComponent<pickableObject>(); item && clicked)
            item->activateObject();
    } else if (object->CompareTag(Interactable_Tag)) {
        ShowButton(true);
        if (auto* item = object->GetComponent<interactableObject>(); item && clicked)
            item->performAction();
    } else if (object->CompareTag(Engage_Tag)) {
        ShowButton(true);
        if (auto* item = object->GetComponent<engageScript>(); item && clicked) {
            ShowButton(false);
            clicked = false;
            item->engageFunc();
        }
    } else {
        NothingHit();
    }
}

void raycastModule::NothingHit() {
    ShowButton(false);
    if (TutorialReferenceManager* tutorials = TutorialReferenceManager::Instance())
        SetActive(tutorials->joyButtonActionTutorial, false);
    clicked = false;
}

void raycastModule::ShowButton(bool on) {
    SetActive(actionButton, on);
}

void raycastModule::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("actionButton", actionButton);
}

}  // namespace game
