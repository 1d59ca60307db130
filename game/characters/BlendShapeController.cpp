/*
 * Runs a press-driven job on one blend shape. A press sets a target weight, the Motion coroutine
 * moves the mesh towards it frame by frame, and Finish either makes the button pressable again or
 * closes the job and hands over to the next button. Is_Pressed marks a step in progress and
 * Is_Completed the end of the whole job. If the object is disabled during a step, OnDisable stops
 * the coroutine and calls Finish in its place.
 */
#include "game/characters/BlendShapeController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interaction/GameManager.h"
#include "game/ui/Objective_FewSec.h"

namespace game {

namespace {
constexpr float kFull = engine::SkinnedMeshRenderer::kMaxBlendShapeWeight;
}

BlendShapeController::BlendShapeController() {
    Expose("Control_LegSkin_BlendShape", &BlendShapeController::Control_LegSkin_BlendShape);
    Expose("Control_LegSkin_BlendShape_Close",
           &BlendShapeController::Control_LegSkin_BlendShape_Close);
    Expose("Control_BoneSkin_BlendShape", &BlendShapeController::Control_BoneSkin_BlendShape);
}

void BlendShapeController::Start() {
    _GameManager = engine::FindObjectOfType<GameManager>();
}

void BlendShapeController::Control_LegSkin_BlendShape(int index) {
    if (auto* banner = engine::FindObjectOfType<Objective_FewSec>())
        banner->gameObject->SetActive(false);
    if (ProgressPanel)
        ProgressPanel->SetActive(true);
    if (!Skin)
        return;
    const float w = Skin->GetBlendShapeWeight(index);
    if (w >= kFull)
        return;
    Is_Pressed = true;
    // With the default 4 attempts a step is 25, so a weight of 50 aims for 75. The target is
    // counted from the weight the mesh has now, not from the previous target.
    Next_Value = w + kFull / Attampts;
    StartCoroutine(Motion(index, true));
}

void BlendShapeController::Control_LegSkin_BlendShape_Close(int index) {
    TowardsZero(index);
}

void BlendShapeController::Control_BoneSkin_BlendShape(int index) {
    TowardsZero(index);
}

// Shared by both closing operations. A weight already at zero starts no step, so Is_Pressed stays
// as it was.
void BlendShapeController::TowardsZero(int index) {
    if (ProgressPanel)
        ProgressPanel->SetActive(true);
    if (!Skin)
        return;
    const float w = Skin->GetBlendShapeWeight(index);
    if (w <= 0.0f)
        return;
    Is_Pressed = true;
    Next_Value = w - kFull / Attampts;
    StartCoroutine(Motion(index, false));
}

engine::Routine BlendShapeController::Motion(int index, bool forwards) {
    if (auto* animator = gameObject->GetComponent<engine::Animator>())
        animator->SetEnabled(false);
    float w = Skin->GetBlendShapeWeight(index);
    // The mesh clamps the weight: the job ends at the end of the range even when the last
    // step aims past it, or the press would never finish.
    while (!Is_Completed && (forwards ? w < Next_Value : w > Next_Value)) {
        // Scaled by frame time, so at the default Speed of 50 a step of 25 units takes about half
        // a second at any frame rate. The last frame may carry the weight slightly past
        // Next_Value.
        w += (forwards ? 1.0f : -1.0f) * engine::Time::deltaTime() * Speed;
        Skin->SetBlendShapeWeight(index, w);
        w = Skin->GetBlendShapeWeight(index);
        const float bar = forwards ? w / kFull : (kFull - w) / kFull;
        SetBar(bar);
        // Towards full the job ends only at 100, but towards zero it ends once the bar reaches
        // 0.9, that is at a weight of about 10. Reaching Next_Value alone ends the step, not the
        // job.
        if (forwards ? w >= kFull : (w <= 0.0f || bar >= 0.9f))
            Is_Completed = true;
        if (auto* button = gameObject->GetComponent<engine::Button>())
            button->SetInteractable(false);
        if (transform->childCount() > 0)
            transform->GetChild(0)->gameObject->SetActive(false);
        co_await engine::next_frame();
    }
    Finish();
}

void BlendShapeController::OnDisable() {
    // Finish clears Is_Pressed, so being disabled between presses leaves the button as it is.
    if (!Is_Pressed)
        return;
    StopAllCoroutines();
    const float bar = (kFull - Next_Value) / kFull;
    SetBar(bar);
    if (bar >= 1.0f)
        Is_Completed = true;
    if (auto* button = gameObject->GetComponent<engine::Button>())
        button->SetInteractable(false);
    if (transform->childCount() > 0)
        transform->GetChild(0)->gameObject->SetActive(false);
    Finish();
}

void BlendShapeController::Finish() {
    if (Is_Completed) {
        if (Enable_Button) {
            // Off and then on, so that a next button that was already active is still switched on
            // afresh.
            Enable_Button->SetActive(false);
            Enable_Button->SetActive(true);
            SetButtonLive(Enable_Button, true);
        }
        SetButtonLive(gameObject, false);
        if (ProgressPanel)
            ProgressPanel->SetActive(false);
        // Left set, this would make the loop in Motion exit at once on the next press.
        Is_Completed = false;
        SetBar(0.0f);
    } else {
        SetButtonLive(gameObject, true);
    }
    Is_Pressed = false;
}

void BlendShapeController::SetBar(float value) {
    if (ProgressBar)
        ProgressBar->SetFillAmount(value);
}

// Used for this button and for the next one. The object must not be null, but a missing Animator,
// Button or child is simply skipped.
void BlendShapeController::SetButtonLive(engine::GameObject* button, bool live) {
    if (auto* animator = button->GetComponent<engine::Animator>())
        animator->SetEnabled(live);
    if (auto* b = button->GetComponent<engine::Button>())
        b->SetInteractable(live);
    if (button->transform()->childCount() > 0)
        button->transform()->GetChild(0)->gameObject->SetActive(live);
}

void BlendShapeController::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Skin", Skin);
    v.Optional("Enable_Button", Enable_Button);
    v.Required("ProgressPanel", ProgressPanel);
    v.Required("ProgressBar", ProgressBar);
}

}  // namespace game
