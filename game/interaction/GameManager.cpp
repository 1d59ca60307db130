/*
 * Each frame a ray from the camera finds the object ahead, and its tag decides which HUD buttons
 * are offered. The button handlers then act on that remembered object, Current_Hit_Item, so they
 * rely on the last look check. Item_In_Hand ties pick and place together: a button pick needs it
 * empty and a place needs it filled. Parent and layer change along with it. Ending a level runs in
 * a coroutine that keeps HUD touches off until the panel has been asked for.
 */
#include "game/interaction/GameManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/audio/BG_Music_Manager.h"
#include "game/core/StaticVariables_Cooking.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Items_Behaviour.h"
#include "game/interaction/Openable_Behavioue.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/tutorial/item_Interactable.h"
#include "game/ui/Objective_FewSec.h"
#include "game/ui/UI_Handler.h"

namespace game {

namespace {
constexpr const char* kFallbackName = "Ads_Mediator";

void DisableCollider(engine::GameObject* object) {
    if (auto* collider = object->GetComponent<engine::Collider>())
        collider->SetEnabled(false);
}

// Gives null both for a missing transform and for one without a camera, so callers need a single
// test.
engine::Camera* CameraOn(engine::Transform* t) {
    return t ? t->gameObject->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

GameManager::GameManager() {
    Expose("Check_For_Intractables", &GameManager::Check_For_Intractables);
    Expose("Pick_Object", &GameManager::Pick_Object);
    // The cast selects the overload without arguments; the bare name Drop_Item would be ambiguous.
    Expose("Drop_Item", static_cast<void (GameManager::*)()>(&GameManager::Drop_Item));
    Expose("Place_Item", &GameManager::Place_Item);
    Expose("Level_Complete_Invoking", &GameManager::Level_Complete_Invoking);
    Expose("Level_Fail_Action", &GameManager::Level_Fail_Action);
    Expose("Request_Ads_AtStart", &GameManager::Request_Ads_AtStart);
    Expose("Interacted_with_LCD", &GameManager::Interacted_with_LCD);
}

GameManager* GameManager::Instance() {
    // The reference reads empty once its hub is destroyed, so the flag alone is not enough: after
    // a scene change the search has to run again.
    if (!instantiated || !_GameManager_Instance) {
        GameManager* hub = engine::FindObjectOfType<GameManager>();
        if (!hub)
            if (engine::GameObject* copy = engine::Instantiate(kFallbackName))
                hub = copy->GetComponentInChildren<GameManager>(true);
        // A hub made here has only its default fields. Main_Camera is null, so its look check
        // returns at once until a camera is assigned.
        if (!hub)
            hub = engine::GameObject::Create(kFallbackName)->AddComponent<GameManager>();
        if (!hub) {
            engine::LogError("GAME: Problem during the creation of Ads_Mediator_instance");
            return nullptr;
        }
        _GameManager_Instance = hub;
        instantiated = true;
    }
    return _GameManager_Instance.get();
}

void GameManager::Awake() {
    // The last two tests protect a hub that Instance() registered before its own Awake ran: it
    // finds itself registered and stays. With no live registration, this hub takes over instead of
    // destroying itself.
    if (engine::FindObjectsOfType<GameManager>().size() > 1 && _GameManager_Instance &&
        _GameManager_Instance.get() != this) {
        destroying = true;
        engine::Destroy(gameObject);
        return;
    }
    _GameManager_Instance = this;
}

void GameManager::Start() {
    StaticVariables_Cooking::Is_Level_Complete = false;
    StaticVariables_Cooking::Scene_Loaded_Successfully = true;
    if (_UI_Handler)
        _UI_Handler->_GameManager = this;
    if (BG_Music_Manager* music = BG_Music_Manager::Instance())
        music->Update_Music(BG_All_Audio_Clips::HospitalAmbiance);
}

void GameManager::Update() {
    Check_For_Intractables();
}

void GameManager::Check_For_Intractables() {
    if (!Main_Camera)
        return;
    _ray.origin = Main_Camera->position();
    _ray.direction = Main_Camera->forward();
    // Only layers in the mask can be hit. The default is 1 << 13 = 8192, while a held item on
    // layer 16 has bit 65536; the two share no bit, so the ray passes through what the player
    // carries. Trigger colliders count as hits.
    const bool hit = engine::Physics::Raycast(_ray.origin, _ray.direction, _raycastHit, Ray_length,
                                              _layerMask, engine::QueryTriggerInteraction::Collide);
    engine::GameObject* object = hit ? _raycastHit.gameObject() : nullptr;
    if (!object) {
        Clear_Offers();
        return;
    }
    if (object->CompareTag("Open_Able")) {
        Current_Hit_Item = object;
        _Custom_Animator = object->GetComponent<Custom_Animator>();
        _Openable_Behavioue = object->GetComponent<Openable_Behavioue>();
        if (_UI_Handler)
            _UI_Handler->Open_Button_Activate();
    } else if (object->CompareTag("Pick_Able")) {
        Current_Hit_Item = object;
        if (_UI_Handler)
            _UI_Handler->Pick_Button_Activate(true);
    } else if (object->CompareTag("Receive_Able")) {
        Current_Hit_Item = object;
        if (_UI_Handler)
            _UI_Handler->Throw_Button_Activater(true);
    } else if (object->CompareTag("Interact_Able")) {
        Current_Hit_Item = object;
        if (_UI_Handler)
            _UI_Handler->Open_Button_Activate();
    } else {
        Clear_Offers();
    }
}

void GameManager::Clear_Offers() {
    // The target is forgotten even when there is no HUD, so a later pick or place finds nothing to
    // act on.
    Current_Hit_Item = nullptr;
    _Custom_Animator = nullptr;
    _Openable_Behavioue = nullptr;
    if (!_UI_Handler)
        return;
    _UI_Handler->Throw_Button_Activater(false);
    _UI_Handler->GarbageClean_Buttom_Activate(false);
    _UI_Handler->Pick_Button_Activate(false);
    _UI_Handler->Open_Button_Activate();
}

void GameManager::Pick_Object() {
    // A full hand ignores the press; nothing is swapped.
    if (Item_In_Hand)
        return;
    Pick_New_Item(Current_Hit_Item);
    // An object that could not be picked leaves the hint up.
    if (Item_In_Hand && _UI_Handler && _UI_Handler->Pick_up_prompt_text)
        _UI_Handler->Pick_up_prompt_text->gameObject->SetActive(false);
}

// Does not look at whether the hand is already full. Pick_Object checks that first, but a script
// calling this directly replaces whatever Item_In_Hand pointed to.
void GameManager::Pick_New_Item(engine::GameObject* _this) {
    if (!_this)
        return;
    auto* item = _this->GetComponent<Items_Behaviour>();
    if (!item) {
        engine::Log("GAME: {} has no Items_Behaviour; not picked", _this->name);
        return;
    }
    if (!item->DontDisable_Object)
        _this->SetActive(false);
    DisableCollider(_this);
    // Without an item manager the slot is null and the item ends up with no parent, yet the pick
    // still completes.
    engine::Transform* slot =
        _Item_Manager ? _Item_Manager->Get_Item_Parent(item->_Item_Type) : nullptr;
    _this->transform()->SetParent(slot, true);
    if (auto* flight = _this->GetComponent<Pick_Drop_CustomAnimator>())
        flight->Pick_item_Anim();
    Update_layer(_this, ItemInHand_Layer_index);
    // The pick event runs before the hand counts as full.
    item->ExecuteEvent();
    Item_In_Hand = _this;
    // A kinematic body is not moved by gravity or contacts, so it can follow the hand slot.
    if (auto* body = _this->GetComponent<engine::Rigidbody>())
        body->isKinematic = true;
}

void GameManager::Drop_Item() {
    if (!Item_In_Hand || !Current_Hit_Item)
        return;
    // The receiver is looked up before anything changes, so a press on an object that cannot
    // receive leaves the item in the hand untouched.
    auto* receiver = Current_Hit_Item->GetComponent<Receive_item_Behaviour>();
    if (!receiver)
        return;
    engine::GameObject* held = Item_In_Hand;
    held->transform()->SetParent(nullptr, true);
    if (auto* flight = held->GetComponent<Pick_Drop_CustomAnimator>())
        flight->Drop_item_Anim(receiver->Place_Item_here);
    Update_layer(held, PickAble_Layer_index);
    // The receiver takes one item: with its collider off the ray no longer finds it, until
    // something switches the collider on again.
    DisableCollider(Current_Hit_Item);
    // Runs while Item_In_Hand still names the placed item, so listeners can read it. The hand
    // counts as empty only after they return.
    receiver->ItemReceive_Action_event();
    if (receiver->Can_Disable_Object)
        receiver->gameObject->SetActive(false);
    Item_In_Hand = nullptr;
}

void GameManager::Place_Item() {
    Drop_Item();
}

// Unlike the button path, this needs no object under the ray, raises no receive event and leaves
// colliders as they are.
void GameManager::Drop_Item(engine::GameObject* This_Item, engine::Transform* This_Place) {
    if (!This_Item || !This_Item->GetComponent<Receive_item_Behaviour>())
        return;
    This_Item->transform()->SetParent(nullptr, true);
    if (auto* flight = This_Item->GetComponent<Pick_Drop_CustomAnimator>()) {
        if (This_Place)
            flight->Drop_item_Anim(This_Place);
        else
            flight->Drop_item_Anim();
    }
    Update_layer(This_Item, PickAble_Layer_index);
    Item_In_Hand = nullptr;
}

void GameManager::Unlocking_Door(engine::GameObject* /*this_Button*/) {
    // An "Interact_Able" target ends the press here even when it has no relay to call, so one
    // press never also toggles an openable.
    if (Current_Hit_Item && Current_Hit_Item->CompareTag("Interact_Able")) {
        // The recipe screen ("LED") belongs to the coffee tutorial.
        if (Current_Hit_Item->name != "LED")
            if (auto* relay = Current_Hit_Item->GetComponent<item_Interactable>())
                relay->Call_Item_Event();
        return;
    }
    // A locked openable ignores the press. Otherwise its event runs first, and the animator on its
    // own object, if there is one, toggles afterwards.
    if (_Openable_Behavioue && !_Openable_Behavioue->Is_Locked) {
        _Openable_Behavioue->Call_OpenAbleEvent();
        if (auto* animator = _Openable_Behavioue->gameObject->GetComponent<Custom_Animator>())
            animator->Single_Button_On_OFF();
    }
}

void GameManager::Update_layer(engine::GameObject* _Parent, int Layer_index) {
    if (!_Parent)
        return;
    // The whole subtree has to move, because the ray tests the layer of the object that carries
    // the collider, which may be a child. Changing just the root would leave such a child on its
    // old layer.
    for (engine::Transform* child : _Parent->transform()->children())
        Update_layer(child->gameObject, Layer_index);
    _Parent->layer = Layer_index;
}

void GameManager::Level_Complete_Invoking(float Delay_time) {
    // The flag is set at once while the panel waits. With the 0.25 passed by
    // Event_Trigger_Behaviour, the level counts as complete a quarter of a second before the panel
    // is requested.
    StaticVariables_Cooking::Is_Level_Complete = true;
    if (_UI_Handler && _UI_Handler->_Objective_FewSec)
        _UI_Handler->_Objective_FewSec->gameObject->SetActive(false);
    StartCoroutine(Check_For_Level_Complete(Delay_time));
}

engine::Routine GameManager::Check_For_Level_Complete(float Delay_time) {
    StaticVariables_Cooking::Is_Recipe_Selected_Yet = false;
    // Looked up once before the wait, so the raycaster switched off here is the same one switched
    // on again afterwards. It stays null without a HUD.
    engine::GraphicRaycaster* touches =
        _UI_Handler ? _UI_Handler->gameObject->GetComponent<engine::GraphicRaycaster>() : nullptr;
    if (touches)
        touches->SetEnabled(false);
    co_await engine::wait_seconds(Delay_time);
    if (_UI_Handler)
        _UI_Handler->UI_Update(UI_Enum::Level_Complete);
    // Touches come back only after the panel request, which keeps kitchen buttons from being
    // pressed during the delay.
    if (touches)
        touches->SetEnabled(true);
}

void GameManager::Activate_Seeing_Help(bool Can_See) {
    // Replaces the whole mask instead of toggling bits, so each mask must include every layer the
    // camera should draw. Both default to all bits set, and until one is changed this call makes
    // no visible difference.
    if (auto* camera = CameraOn(Main_Camera))
        camera->cullingMask = Can_See ? Defulat_Cam_Culling_Mask : Without_Help_Cam_Culling_Mask;
}

void GameManager::Show_LED_Cam(bool Activate) {
    if (LED_Cam)
        LED_Cam->SetActive(Activate);
    // Only the camera component is switched. The transform stays in use, so the look ray keeps
    // running from it while the recipe screen is shown.
    if (auto* camera = CameraOn(Main_Camera))
        camera->SetEnabled(!Activate);
}

void GameManager::Lerp_To(engine::Transform* _Target) {
    if (_Target)
        transform->LookAt(_Target->position());
}

void GameManager::Cam_Look_At_InTesting(engine::Transform* /*_target*/) {}
void GameManager::Level_Fail_Action() {}
void GameManager::Request_Ads_AtStart() {}
void GameManager::Interacted_with_LCD() {}

engine::Routine GameManager::Check_For_Level_Fail() {
    co_await engine::wait_seconds(1.0);
}

void GameManager::VisitReferences(engine::ReferenceVisitor& v) {
    // The camera is the one required reference, since no look check can run without it. The HUD,
    // item manager and recipe-screen camera are tested for null where they are used.
    v.Required("Main_Camera", Main_Camera);
    v.Optional("_UI_Handler", _UI_Handler);
    v.Optional("_Item_Manager", _Item_Manager);
    v.Optional("_Recipe_Manager", _Recipe_Manager);
    v.Optional("LED_Cam", LED_Cam);
}

}  // namespace game
