/*
 * Guides a player through making coffee by switching hints and controls that belong to two shared
 * objects, Tutorial_Refrences and the hub's UI_Handler. The scripted steps go through
 * Tutorial_Based_On_Index, the last of them also starting the recipe. After that,
 * Interacted_With_item moves the hint along Next_Obj by one entry a call, and Take_For_Delivery
 * ends in the same call once movement is given back. Since a single counter picks the object, the
 * order and number of those calls must match the order of the list.
 */
#include "game/tutorial/CoffeeRecipe_Tutorial.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/interaction/Controller_Marger.h"
#include "game/interaction/GameManager.h"
#include "game/recipes/Coffee_Recipie.h"
#include "game/recipes/Recipe_Manager.h"
#include "game/tutorial/Tutorial_LED_Interaction.h"
#include "game/tutorial/Tutorial_Refrences.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace game {

namespace {

// A null object is skipped here, so callers can pass scene references without testing them first.
void Show(engine::GameObject* obj, bool on) {
    if (obj)
        obj->SetActive(on);
}

// Only the Image component is switched; the object stays active, so its children and other
// components keep working.
void Image_Shown(engine::GameObject* obj, bool on) {
    if (auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr)
        image->SetEnabled(on);
}

// Switches the collider alone, which leaves the object itself active and its other components as
// they were.
void Collider_Shown(engine::GameObject* obj, bool on) {
    if (auto* collider = obj ? obj->GetComponent<engine::Collider>() : nullptr)
        collider->SetEnabled(on);
}

// Each link from the hub to the objective display is tested, so if one is absent the text is
// simply not shown.
void Show_Objective(const char* text) {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->_UI_Handler && hub->_UI_Handler->_Objective_FewSec)
        hub->_UI_Handler->_Objective_FewSec->Show_Objective(text);
}

// Gives null both when there is no hub and when the hub has no handler, so one test by the caller
// covers the two cases.
UI_Handler* Hud() {
    GameManager* hub = GameManager::Instance();
    return hub ? hub->_UI_Handler : nullptr;
}

// Looking around needs both the input and the camera component, so both are enabled together. The
// hints pointer must not be null; the caller has tested it.
void Look_Again(Tutorial_Refrences* hints) {
    if (hints->Look_Input)
        hints->Look_Input->SetEnabled(true);
    GameManager* hub = GameManager::Instance();
    if (hub && hub->Main_Camera)
        if (auto* camera = hub->Main_Camera->gameObject->GetComponent<engine::ThirdPersonCamera>())
            camera->SetEnabled(true);
}

}  // namespace

CoffeeRecipe_Tutorial::CoffeeRecipe_Tutorial() {
    Expose("Tutorial_Based_On_Index", &CoffeeRecipe_Tutorial::Tutorial_Based_On_Index);
    Expose("Tutorial_Based_On_Counter", &CoffeeRecipe_Tutorial::Tutorial_Based_On_Counter);
    Expose("Interacted_With_item", &CoffeeRecipe_Tutorial::Interacted_With_item);
    Expose("Just_Wait_For_Event_Completion",
           &CoffeeRecipe_Tutorial::Just_Wait_For_Event_Completion);
    Expose("Take_For_Delivery", &CoffeeRecipe_Tutorial::Take_For_Delivery);
    Expose("Look_For_new_item", &CoffeeRecipe_Tutorial::Look_For_new_item);
}

void CoffeeRecipe_Tutorial::Tutorial_Based_On_Index(float index) {
    GameManager* hub = GameManager::Instance();
    const bool coffee =
        hub && hub->_Recipe_Manager && hub->_Recipe_Manager->_Current_Recipe == Recipe::Coffee;
    // Both conditions are needed to turn back. Without a hub or recipe manager, or with another
    // recipe selected, coffee is false and the step goes on.
    if (!Tutorial_Refrences::Recipe_Tutorial_Runs() && coffee)
        return;
    Tutorial_Refrences* hints = Tutorial_Refrences::Instance();
    UI_Handler* hud = Hud();
    // Past this test the two pointers are used directly, while the objects they hold may still be
    // null and therefore go through the helpers.
    if (!hints || !hud) {
        engine::LogError("HINT: the coffee tutorial has no hints or no HUD");
        return;
    }
    // The steps are small whole numbers, which a float holds exactly, so comparing with == is
    // reliable. Any other value, such as 1.0, matches no branch and changes nothing.
    if (index == -2.0f) {
        Show_Objective("Read the instruction to know what to do!");
        Show(hints->InstRead_Hand_Gesture, true);
        Image_Shown(hints->Black_Border, true);
        Show(hints->InstRead_Button, true);
        Show(hud->FPS_Control_Panel, false);
        Show(hud->Interation_Panel, false);
    } else if (index == -1.0f) {
        Show_Objective("Use the joystick and move to that location.");
        Show(hints->InstRead_Hand_Gesture, false);
        Image_Shown(hints->Black_Border, false);
        Show(hints->InstRead_Button, false);
        Show(hud->FPS_Control_Panel, true);
        Show(hud->Interation_Panel, true);
        // This is the static counter of Tutorial_Refrences, not this object's own Index_Counter,
        // which guards step 0.
        Tutorial_Refrences::Index_Counter = 5;
        Show(hud->Pause_Button, false);
        Show(hud->JoyStick, true);
        Show(hud->DragField, true);
        if (_Coffee_Recipie)
            Show(_Coffee_Recipie->Foot_Steps_Start, true);
        Show(Tutorial_Obj, true);
        Collider_Shown(hints->LED_Panel, false);
        Show(hints->JoyStick_Help, true);
        Show(hints->JoyStick_Help_Parent, true);
        // The recipe screen's tap held the view still; the walk needs it back.
        Look_Again(hints);
    } else if (index == 0.0f) {
        if (hints->_Tutorial_LED_Interaction)
            hints->_Tutorial_LED_Interaction->gameObject->SetActive(false);
        Show(hints->JoyStick_Help, false);
        Show(hints->JoyStick_Help_Parent, false);
        Show(hud->JoyStick, false);
        Show(hud->DragField, true);
        if (hub && hub->Player) {
            // The controller goes off before the player is placed, so it is not driving the body
            // while the new position and rotation are set.
            if (auto* controller = hub->Player->GetComponent<engine::ThirdPersonController>())
                controller->SetEnabled(false);
            if (Stand_Pos_Rot)
                hub->Player->transform()->SetPositionAndRotation(
                    Stand_Pos_Rot->transform()->position(), Stand_Pos_Rot->transform()->rotation());
        }
        if (_Coffee_Recipie)
            _Coffee_Recipie->Step_00_InitializeLevel();
        Show(Tutorial_Obj, true);
        Collider_Shown(hints->LED_Panel, false);
        engine::PlayerPrefs::SetInt(Tutorial_Refrences::Is_UI_TutorialCompleted_Once,
                                    Tutorial_Refrences::No);
        Show(hints->Tutorial_Hand, false);
        Show(hints->Help_Look_Around_Recipe, true);
        Show(hud->DragField, true);
    }
}

void CoffeeRecipe_Tutorial::Tutorial_Based_On_Counter() {
    // The counter starts at 0 and is 1 after the first call, so a repeated event does not place
    // the player or start the recipe a second time.
    if (Index_Counter != 0)
        return;
    Tutorial_Based_On_Index(0.0f);
    Index_Counter = 1;
}

void CoffeeRecipe_Tutorial::Interacted_With_item() {
    if (!Tutorial_Refrences::Recipe_Tutorial_Runs())
        return;
    Tutorial_Refrences* hints = Tutorial_Refrences::Instance();
    if (!hints)
        return;
    // Counting comes before use, so the first call marks entry 1. With four entries, calls one to
    // three mark entries 1, 2 and 3, and the third also shows the skip button; a fourth makes the
    // counter 4, which is logged and marks nothing.
    ++Next_Obj_Counter;
    if (Next_Obj_Counter >= 1) {
        Show(hints->lookAround_instruction_text, false);
        Show(hints->look_Around_Help_Green_BG, false);
        if (Next_Obj_Counter == 3)
            Show(hints->Skip_Tutorial_Button, true);
    }
    // Both ends are tested as int before the cast to size_t, which would turn a negative counter
    // into a huge index.
    if (Next_Obj_Counter < 0 || Next_Obj_Counter >= static_cast<int>(Next_Obj.size())) {
        engine::LogError("HINT: the coffee tutorial has no object {} to point at",
                         Next_Obj_Counter);
        return;
    }
    hints->Interacted_With_Obj(Next_Obj[static_cast<size_t>(Next_Obj_Counter)]);
}

void CoffeeRecipe_Tutorial::Just_Wait_For_Event_Completion() {
    if (!Tutorial_Refrences::Recipe_Tutorial_Runs())
        return;
    if (Tutorial_Refrences* hints = Tutorial_Refrences::Instance())
        hints->Do_Nothing();
}

void CoffeeRecipe_Tutorial::Take_For_Delivery() {
    if (!Tutorial_Refrences::Recipe_Tutorial_Runs())
        return;
    GameManager* hub = GameManager::Instance();
    if (hub && hub->Player)
        if (auto* controller = hub->Player->GetComponent<engine::ThirdPersonController>())
            controller->SetEnabled(true);
    if (Tutorial_Refrences* hints = Tutorial_Refrences::Instance())
        Show(hints->JoyStick_Help, true);
    if (UI_Handler* hud = Hud())
        Show(hud->JoyStick, true);
    // This advances the counter too, so the delivery target needs its own entry in Next_Obj at
    // that place in the order.
    Interacted_With_item();
}

void CoffeeRecipe_Tutorial::Look_For_new_item() {
    // Look_Hint_Trigger can call this on many frames in a row, so whatever is added here has to
    // bear repetition.
    if (!Tutorial_Refrences::Recipe_Tutorial_Runs())
        return;
    if (Tutorial_Refrences* hints = Tutorial_Refrences::Instance())
        hints->Looking_At_Obj();
}

void CoffeeRecipe_Tutorial::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Tutorial_Obj", Tutorial_Obj);
    v.Required("_Coffee_Recipie", _Coffee_Recipie);
    v.Required("Stand_Pos_Rot", Stand_Pos_Rot);
    v.RequiredAll("Next_Obj", Next_Obj);
}

}  // namespace game
