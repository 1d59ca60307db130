/*
 * Runs the common opening of a recipe and supplies the checked operations its steps are built
 * from. OnEnable and Start prepare the player, camera, utensils and hub, and Start then hands over
 * to the derived class through Step_00_InitializeLevel. The helpers return bool so that a step can
 * chain them with && or || and stop at the first missing reference. The hub is looked up afresh by
 * each function that needs it, and a null hub is handled every time.
 */
#include "game/recipes/Recipe_Script.h"

#include <string_view>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/physics/Collider.h"
#include "game/core/StepName.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Utensils_Refrences.h"
#include "game/recipes/Timer_Scripts.h"
#include "game/ui/Objective_Counter.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace game {

namespace {

// The camera turn at the start of every recipe.
constexpr float kLookTurnSeconds = 0.25f;

}  // namespace

Recipe_Script::Recipe_Script(Help_Layer help, std::string firstObjective)
    : help_(help), firstObjective_(std::move(firstObjective)) {}

// The controller goes off before the player is moved, and it is Start that turns it on again. A
// missing Start_Standing_Pos is logged and leaves the player where it was, with the controller
// already off.
void Recipe_Script::OnEnable() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->Player) {
        Missing("the hub's player");
        return;
    }
    if (auto* controller = hub->Player->GetComponent<engine::ThirdPersonController>())
        controller->SetEnabled(false);
    if (!Start_Standing_Pos) {
        Missing("Start_Standing_Pos");
        return;
    }
    const engine::Transform* stand = Start_Standing_Pos->transform();
    hub->Player->transform()->SetPositionAndRotation(stand->position(), stand->rotation());
}

// Order matters here: control returns after the camera turn has been requested, and the first step
// runs last, once the utensils, the hub's Item_Manager and the banner are ready. Each early return
// skips everything after it, including the ad request.
void Recipe_Script::Start() {
    GameManager* hub = GameManager::Instance();
    if (!hub)
        return;
    if (!Start_look_At) {
        Missing("Start_look_At");
        return;
    }
    // A missing main camera and a camera object without the component take the same path: one log
    // line, and the recipe still starts, just without the turn.
    if (auto* camera = hub->Main_Camera
                           ? hub->Main_Camera->gameObject->GetComponent<engine::ThirdPersonCamera>()
                           : nullptr)
        camera->Lerp_To(Start_look_At->transform(), kLookTurnSeconds, true);
    else
        engine::Log("RECIPE: {} has no third-person camera to turn", name());
    if (hub->Player)
        if (auto* controller = hub->Player->GetComponent<engine::ThirdPersonController>())
            controller->SetEnabled(true);
    hub->Activate_Seeing_Help(help_ == Help_Layer::Shown);
    if (!_Utensils_Refrences) {
        Missing("_Utensils_Refrences");
        return;
    }
    // Stored utensil states go on before the Before_Hand_Slots hook, so an override of the hook
    // can change them without being overwritten here.
    _Utensils_Refrences->_All_Utensils.Update_State_of_Utensils();
    Before_Hand_Slots();
    auto* hand = GetComponentInParent<Item_Manager>();
    if (!hand) {
        Missing("an Item_Manager on the recipe object");
        return;
    }
    // Must be set before Step_00_InitializeLevel, so that the first item is offered with this
    // recipe's Item_Manager already in the hub.
    hub->_Item_Manager = hand;
    if (!Show(firstObjective_))
        return;
    Step_00_InitializeLevel();
    hub->Request_Ads_AtStart();
}

void Recipe_Script::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_Utensils_Refrences", _Utensils_Refrences);
    v.Required("Start_Standing_Pos", Start_Standing_Pos);
    v.Required("Start_look_At", Start_look_At);
    v.Required("Delivery_Taker_Obj", Delivery_Taker_Obj);
}

bool Recipe_Script::Switch_On(engine::GameObject* obj, Where at) {
    if (!obj)
        return Missing("an object to switch on", at);
    obj->SetActive(true);
    return true;
}

bool Recipe_Script::Switch_Off(engine::GameObject* obj, Where at) {
    if (!obj)
        return Missing("an object to switch off", at);
    obj->SetActive(false);
    return true;
}

bool Recipe_Script::Collider_On(engine::GameObject* obj, Where at) {
    // The conditional lets a null object and an object without a collider share one check and one
    // log line.
    engine::Collider* collider = obj ? obj->GetComponent<engine::Collider>() : nullptr;
    if (!collider)
        return Missing("a collider", at);
    collider->SetEnabled(true);
    return true;
}

bool Recipe_Script::Collider_Off(engine::GameObject* obj, Where at) {
    engine::Collider* collider = obj ? obj->GetComponent<engine::Collider>() : nullptr;
    if (!collider)
        return Missing("a collider", at);
    collider->SetEnabled(false);
    return true;
}

// Collider_On also serves as the null check: once it has returned true, `item` can be dereferenced
// for its glow.
bool Recipe_Script::On(engine::GameObject* item, Where at) {
    if (!Collider_On(item, at))
        return false;
    auto* glow = item->GetComponent<GlowingMaterial_Setting_Cooking>();
    if (!glow)
        return Missing("a glow", at);
    glow->Add_Glowing();
    return true;
}

// The item is switched on before its flight is started, because steps often hide it while an
// animated copy does the work.
bool Recipe_Script::Home(engine::GameObject* item, Where at) {
    if (!Switch_On(item, at))
        return false;
    auto* flight = item->GetComponent<Pick_Drop_CustomAnimator>();
    if (!flight)
        return Missing("a pick and drop flight", at);
    flight->Drop_item_Anim();
    return true;
}

// Also numbers the objectives. A text equal to the one shown last keeps its number, so repeating
// it does not advance the count: two different texts and then the second again give 1, 2, 2. A
// banner without an Objective_Counter still shows the text and counts as success.
bool Recipe_Script::Show(const std::string& text, Where at) {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->_UI_Handler || !hub->_UI_Handler->_Objective_FewSec)
        return Missing("the objective banner", at);
    Objective_FewSec* banner = hub->_UI_Handler->_Objective_FewSec;
    banner->Show_Objective(text);
    if (text != lastObjective_) {
        lastObjective_ = text;
        ++objectiveNumber_;
    }
    if (auto* counter = banner->GetComponent<Objective_Counter>())
        counter->Show_Count(objectiveNumber_, Objective_Count);
    return true;
}

// `at` defaults to the place of the call, so a direct call logs its own function. Helpers must
// pass on the `at` they received, or the log would name the helper instead of the step.
bool Recipe_Script::Missing(const char* what, Where at) const {
    engine::LogError("RECIPE: {} stops at {}: {} is missing", name(), StepName(at.function_name()),
                     what);
    return false;
}

bool Recipe_Script::Glow_On(engine::GameObject* obj, Where at) {
    auto* glow = obj ? obj->GetComponent<GlowingMaterial_Setting_Cooking>() : nullptr;
    if (!glow)
        return Missing("a glow", at);
    glow->Add_Glowing();
    return true;
}

bool Recipe_Script::Glow_Off(engine::GameObject* obj, Where at) {
    auto* glow = obj ? obj->GetComponent<GlowingMaterial_Setting_Cooking>() : nullptr;
    if (!glow)
        return Missing("a glow", at);
    glow->Remove_Glowing();
    return true;
}

// The item is switched on before the flight and pose are checked, so a missing pose leaves it
// visible but not moving.
bool Recipe_Script::Put_Down_At(engine::GameObject* item, const engine::Transform* pose, Where at) {
    if (!Switch_On(item, at))
        return false;
    auto* flight = item->GetComponent<Pick_Drop_CustomAnimator>();
    if (!flight || !pose)
        return Missing("a pick and drop flight or the pose to put it down at", at);
    flight->Drop_item_Anim(pose);
    return true;
}

bool Recipe_Script::Return_For_Good(engine::GameObject* item, Where at) {
    if (!Switch_On(item, at))
        return false;
    auto* flight = item->GetComponent<Pick_Drop_CustomAnimator>();
    if (!flight)
        return Missing("a pick and drop flight", at);
    // Flies to the item's own Orignal_Pos as an explicit pose, where Home calls the same method
    // without one. The collider goes off once the flight has been started.
    flight->Drop_item_Anim(flight->Orignal_Pos);
    return Collider_Off(item, at);
}

bool Recipe_Script::Animator_On(engine::Animator* animator, Where at) {
    if (!animator)
        return Missing("an animation state machine", at);
    animator->SetEnabled(true);
    return true;
}

bool Recipe_Script::Ready_Delivery(Where at) {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->_Delivery_Receiver || !Delivery_Taker_Obj)
        return Missing("the delivery window or Delivery_Taker_Obj", at);
    hub->_Delivery_Receiver->Delivery_Ready(Delivery_Taker_Obj);
    return true;
}

bool Recipe_Script::Place_Delivery(engine::GameObject* dish, Where at) {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->_Delivery_Receiver || !dish)
        return Missing("the delivery window or the dish", at);
    hub->_Delivery_Receiver->Delivery_Placed(dish);
    return true;
}

// The log line is already written when this returns nullptr, so a caller has to check the pointer
// but need not report it again.
Timer_Scripts* Recipe_Script::Cooking_Timer(Where at) {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->_UI_Handler || !hub->_UI_Handler->_Timer_Scripts) {
        Missing("the cooking timer", at);
        return nullptr;
    }
    return hub->_UI_Handler->_Timer_Scripts;
}

// `lists` is a pointer to member, so one lookup serves both Picked_Event and Drop_Event. Null
// covers a missing item, a missing flight and an empty list, and nothing is logged; the caller
// decides whether that matters. The result points into the vector, so use it at once and don't
// keep it across a change to that vector.
engine::EventList* Recipe_Script::First_Entry(engine::GameObject* item, Flight_Lists lists) {
    auto* flight = item ? item->GetComponent<Pick_Drop_CustomAnimator>() : nullptr;
    if (!flight || (flight->*lists).empty())
        return nullptr;
    return &(flight->*lists).front();
}

}  // namespace game
