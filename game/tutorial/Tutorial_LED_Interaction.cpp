/*
 * Runs the wait for one tap on the interact button. Enabling raises a shared flag, places the
 * hints and subscribes to the button; the tap lowers the flag, holds the look still and
 * unsubscribes. button_ and listener_ form a pair that is valid only while button_ is not null.
 */
#include "game/tutorial/Tutorial_LED_Interaction.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/ui/Button.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/Controller_Marger.h"
#include "game/interaction/GameManager.h"
#include "game/tutorial/Tutorial_Refrences.h"

namespace game {

namespace {

void Instruction_Shown(Tutorial_Refrences* hints, bool shown) {
    for (engine::GameObject* piece : {hints->InstRead_Button, hints->InstRead_Hand_Gesture})
        if (piece)
            piece->SetActive(shown);
}

}  // namespace

Tutorial_LED_Interaction::Tutorial_LED_Interaction() {
    Expose("Interacted_With_LED", &Tutorial_LED_Interaction::Interacted_With_LED);
}

void Tutorial_LED_Interaction::OnEnable() {
    // Set ahead of the early returns, so the wait counts as on even when the hints or the button
    // are missing.
    StaticVariables_Cooking::Enable_LED_Tutorial = true;
    Tutorial_Refrences* hints = Tutorial_Refrences::Instance();
    if (!hints)
        return;
    // Besides placing the hint, this hides the pointing hand and unlocks the camera, so the player
    // can turn to the panel.
    hints->Interacted_With_Obj(hints->LED_Panel);
    // The instruction button waits for the tap: until then it would do nothing.
    Instruction_Shown(hints, false);
    auto* button = hints->Interactable_Button
                       ? hints->Interactable_Button->gameObject->GetComponent<engine::Button>()
                       : nullptr;
    if (!button)
        return;
    // Drops an earlier subscription before the pair is overwritten; its id would otherwise be lost
    // and the old listener could not be removed.
    Stop_Listening();
    button_ = &button->onClick;
    // The listener holds a Ref rather than a bare this, so a click that comes after the component
    // is gone does nothing.
    listener_ = button_->AddListener([self = engine::Ref<Tutorial_LED_Interaction>(this)] {
        if (Tutorial_LED_Interaction* led = self.get())
            led->Interacted_With_LED();
    });
}

void Tutorial_LED_Interaction::OnDisable() {
    Stop_Listening();
}

void Tutorial_LED_Interaction::Interacted_With_LED() {
    StaticVariables_Cooking::Enable_LED_Tutorial = false;
    Tutorial_Refrences* hints = Tutorial_Refrences::Instance();
    if (hints && hints->Help_Look_Around)
        hints->Help_Look_Around->SetActive(false);
    if (hints && hints->Look_Input)
        hints->Look_Input->SetEnabled(false);
    if (hints)
        Instruction_Shown(hints, true);
    GameManager* hub = GameManager::Instance();
    if (hub && hub->Main_Camera)
        if (auto* camera = hub->Main_Camera->gameObject->GetComponent<engine::ThirdPersonCamera>())
            camera->SetEnabled(false);
    Stop_Listening();
}

void Tutorial_LED_Interaction::Stop_Listening() {
    if (button_)
        button_->RemoveListener(listener_);
    // Null marks "not subscribed", which makes repeated calls harmless: the tap and a later
    // OnDisable both come through here.
    button_ = nullptr;
}

}  // namespace game
