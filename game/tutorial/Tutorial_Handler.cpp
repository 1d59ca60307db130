/*
 * Runs a numbered series of instructions, with each permitted call of Play_Tutorial_Instruction
 * acting on the current Steps value and then counting on. Check_If_Can_Play_Tutorial decides
 * whether a call may go ahead, from the status in memory together with the stored key. Completion
 * writes that key, whereas skipping changes only the status held by this object. The Disable_
 * methods each switch a control together with its help, and passing true turns them on.
 */
#include "game/tutorial/Tutorial_Handler.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/ui/Text.h"
#include "game/tutorial/Constants.h"

namespace game {

namespace {

void Show(engine::GameObject* obj, bool on) {
    if (obj)
        obj->SetActive(on);
}

// For number 3 the text begins with "3/7: ". The total comes from Constants, so a change there
// reaches every instruction.
void Write(engine::Text* text, int number, const char* instruction) {
    if (text)
        text->text = std::to_string(number) + "/" +
                     std::to_string(Constants::Total_Tutorial_Steps) + ": " + instruction;
}

}  // namespace

Tutorial_Handler::Tutorial_Handler() {
    Expose("Play_Tutorial_Instruction", &Tutorial_Handler::Play_Tutorial_Instruction);
    Expose("Tutorial_Completed", &Tutorial_Handler::Tutorial_Completed);
    Expose("Tutorial_Skiped", &Tutorial_Handler::Tutorial_Skiped);
}

bool Tutorial_Handler::Check_If_Can_Play_Tutorial() {
    // The skip is tested before the key because skipping leaves the key untouched; a stored 0
    // would otherwise let the tutorial go on.
    if (Current_Tutorial_Status == Tutorial_Status::Skiped_Once)
        return false;
    if (!engine::PlayerPrefs::HasKey(Constants::Can_Play_Tutorial_Pref)) {
        engine::PlayerPrefs::SetInt(Constants::Can_Play_Tutorial_Pref,
                                    Constants::Never_Finished_Tutorial);
        Current_Tutorial_Status = Tutorial_Status::Never_Finished;
        return true;
    }
    const int stored = engine::PlayerPrefs::GetInt(Constants::Can_Play_Tutorial_Pref, 0);
    if (stored != 0) {
        // Any value other than 0 blocks the tutorial, but only 1 also updates the status; a stored
        // 2 leaves the status as it was.
        if (stored == Constants::Finished_Tutorial_Once)
            Current_Tutorial_Status = Tutorial_Status::Finished_Once;
        return false;
    }
    Current_Tutorial_Status = Tutorial_Status::Never_Finished;
    return true;
}

void Tutorial_Handler::Play_Tutorial_Instruction() {
    if (!Check_If_Can_Play_Tutorial())
        return;
    // Steps moves on only for calls that pass the check above, so a refused call does not use up
    // an instruction.
    switch (Steps) {
        case 0:
            Write(Help_LookAround_Text, 1, "Swipe on the screen & look towords the washroom door");
            Show(Tutorial_Panal, true);
            // Last among its siblings: drawn over the panel.
            if (Skip_Tutorial_Button)
                if (engine::Transform* parent = Skip_Tutorial_Button->transform()->parent())
                    Skip_Tutorial_Button->transform()->SetSiblingIndex(
                        static_cast<int>(parent->children().size()) - 1);
            // The first step leaves looking around as the one control switched on; the three calls
            // after it pass false and turn the others off.
            Disable_LookAround(true);
            Disable_InteractionButton_01(false);
            Disable_InteractionButton_02(false);
            Disable_Joystick(false);
            break;
        case 1:
            Write(Help_Interact_Text, 2, "Tap to open the door");
            break;
        case 2:
            Write(Help_JoyStick_Text, 3, "Use joy stick & move to the location");
            break;
        case 3:
            Write(Help_LookAround_Text, 4, "Swipe on the screen & look towords the shower tap");
            break;
        case 4:
            Write(Help_Interact_Text_02, 5, "Tap to interact with items");
            break;
        // There is no case for 5: that call writes nothing and only counts on. Instruction 6
        // therefore comes with Steps at 6, on the seventh permitted call.
        case 6:
            Write(Help_LookAround_Text, 6, "Swipe on the screen & look towords the towel");
            break;
        case 7:
            Write(Help_Interact_Text_02, 7, "Tap to interact with items");
            break;
        default:
            break;
    }
    // Once Steps is past 7, further calls land in the default case and write nothing.
    ++Steps;
}

void Tutorial_Handler::Tutorial_Completed() {
    engine::PlayerPrefs::SetInt(Constants::Can_Play_Tutorial_Pref,
                                Constants::Finished_Tutorial_Once);
    // The key and status are settled before the coroutine starts, so the finished state does not
    // depend on the text having been shown.
    Current_Tutorial_Status = Tutorial_Status::Finished_Once;
    StartCoroutine(Flash_Completed());
}

// The text appears 0.5 s after completion and goes 2.5 s later, about 3 s after completion in
// total.
engine::Routine Tutorial_Handler::Flash_Completed() {
    co_await engine::wait_seconds(0.5);
    Show(Tutorial_Completed_Text, true);
    co_await engine::wait_seconds(2.5);
    Show(Tutorial_Completed_Text, false);
}

void Tutorial_Handler::Tutorial_Skiped() {
    // Only the panel and the skip button are hidden here; the new status is what stops later
    // instructions.
    Show(Tutorial_Panal, false);
    Show(Skip_Tutorial_Button, false);
    Current_Tutorial_Status = Tutorial_Status::Skiped_Once;
}

void Tutorial_Handler::Update_Tutorial_Status(Tutorial_Status _Status) {
    Current_Tutorial_Status = _Status;
}

void Tutorial_Handler::Disable_Joystick(bool _Enable) {
    if (FPC)
        if (auto* controller = FPC->GetComponent<engine::ThirdPersonController>())
            controller->lockMovement = !_Enable;
    Show(_JoyStick, _Enable);
    Show(Help_JoyStick, _Enable);
}

void Tutorial_Handler::Disable_LookAround(bool _Enable) {
    // Without a camera, the drag field and its help are still switched.
    if (Cam)
        if (auto* camera = Cam->GetComponent<engine::ThirdPersonCamera>())
            camera->SetEnabled(_Enable);
    Show(_DragField, _Enable);
    Show(Help_LookAround, _Enable);
}

// This pair belongs to the open button, and the 02 variant to the general interact button, so each
// can be offered without the other.
void Tutorial_Handler::Disable_InteractionButton_01(bool _Enable) {
    Show(Open_Button, _Enable);
    Show(Help_Interact, _Enable);
}

void Tutorial_Handler::Disable_InteractionButton_02(bool _Enable) {
    Show(Interact_Button, _Enable);
    Show(Help_Interact_02, _Enable);
}

void Tutorial_Handler::VisitReferences(engine::ReferenceVisitor& v) {
    // These references may be unset, which is why the methods above test each of them for null
    // before using it.
    v.Optional("FPC", FPC);
    v.Optional("Cam", Cam);
    v.Optional("Tutorial_Panal", Tutorial_Panal);
    v.Optional("Help_LookAround_Text", Help_LookAround_Text);
    v.Optional("Help_Interact_Text", Help_Interact_Text);
    v.Optional("Help_JoyStick_Text", Help_JoyStick_Text);
    v.Optional("Help_Interact_Text_02", Help_Interact_Text_02);
}

}  // namespace game
