/*
 * Drives the first-time cooking hints and keeps the one shared instance that other code reaches
 * them through. Tutorial_Based_On_Counter steps the static Index_Counter and hands each step to
 * Tutorial_Based_On_Index, which moves the hand, the HUD pieces or the recipe screen's tap hint.
 * Looking_At_Obj and Interacted_With_Obj are the two halves of a step: the first chooses
 * Button_Pos and sends the hand there, the second hides the hand and puts the follow hint on the
 * next object. Two stored keys gate the indexed steps, and Skip_Tutorial sets both.
 */
#include "game/tutorial/Tutorial_Refrences.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/interaction/Controller_Marger.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Hand_Follow_3D_Target.h"
#include "game/interaction/Hand_Movement.h"
#include "game/tutorial/Tutorial_LED_Interaction.h"
#include "game/ui/UI_Handler.h"

namespace game {

namespace {

constexpr char kFallbackName[] = "Ads_Mediator";

void Show(engine::GameObject* obj, bool on) {
    if (obj)
        obj->SetActive(on);
}

UI_Handler* Hud() {
    GameManager* hub = GameManager::Instance();
    return hub ? hub->_UI_Handler : nullptr;
}

// Looked up afresh on each call; null when the hub, its camera or the component is missing, and
// the callers here then leave the camera alone.
engine::ThirdPersonCamera* Look_Camera() {
    GameManager* hub = GameManager::Instance();
    return hub && hub->Main_Camera
               ? hub->Main_Camera->gameObject->GetComponent<engine::ThirdPersonCamera>()
               : nullptr;
}

// Sets only the lock flag and leaves the component enabled, unlike Lerp_To, which disables the
// component itself.
void Lock_Camera(bool locked) {
    if (engine::ThirdPersonCamera* camera = Look_Camera())
        camera->lockCamera = locked;
}

// A key that was never stored reads as 0, so it counts as not done.
bool Key_Done(const char* key) {
    return engine::PlayerPrefs::GetInt(key, 0) == Tutorial_Refrences::Yes;
}

}  // namespace

Tutorial_Refrences::Tutorial_Refrences() {
    Expose("Tutorial_Based_On_Counter", &Tutorial_Refrences::Tutorial_Based_On_Counter);
    Expose("Activate_LED_Tutorial", &Tutorial_Refrences::Activate_LED_Tutorial);
    Expose("Looking_At_Obj", &Tutorial_Refrences::Looking_At_Obj);
    Expose("Do_Nothing", &Tutorial_Refrences::Do_Nothing);
    Expose("Skip_Tutorial", &Tutorial_Refrences::Skip_Tutorial);
}

// Tries the cached instance, then one found in the scene, then makes one. Callers still check for
// null, as the last step can fail.
Tutorial_Refrences* Tutorial_Refrences::Instance() {
    if (instance_)
        return instance_.get();
    if (auto* found = engine::FindObjectOfType<Tutorial_Refrences>()) {
        instance_ = found;
        return found;
    }
    engine::GameObject* copy =
        engine::Resources::Has(kFallbackName) ? engine::Instantiate(kFallbackName) : nullptr;
    if (!copy || !copy->GetComponent<Tutorial_Refrences>()) {
        engine::Log("HINT: Failed to load default BG_Music_Manager prefab...");
        // The returned component is not used: on this path instance_ is filled by Awake, and the
        // check below tells whether that happened.
        engine::GameObject::Create(kFallbackName)->AddComponent<Tutorial_Refrences>();
    }
    if (!instance_)
        engine::LogError("HINT: Problem during the creation of Ads_Mediator_instance");
    return instance_.get();
}

void Tutorial_Refrences::Awake() {
    // An instance already cached by Instance() passes this test, since it is the same object. A
    // true second one leaves before it touches the counter copy or the keys.
    if (instance_ && instance_.get() != this) {
        engine::Destroy(gameObject);
        return;
    }
    instance_ = this;
    ReadOnly_Index_Counter = Index_Counter;
    // The recipe key stands for both: when it is missing, the two are written as 0 together.
    if (!engine::PlayerPrefs::HasKey(Is_Recipe_TutorialCompleted_Once)) {
        engine::PlayerPrefs::SetInt(Is_Recipe_TutorialCompleted_Once, No);
        engine::PlayerPrefs::SetInt(Is_UI_TutorialCompleted_Once, No);
    }
}

bool Tutorial_Refrences::Recipe_Tutorial_Runs() {
    return !Key_Done(Is_Recipe_TutorialCompleted_Once);
}

// Indices are compared exactly, so callers must pass the same float literals, such as 2.1f; a
// computed value that is slightly off matches no branch and does nothing.
void Tutorial_Refrences::Tutorial_Based_On_Index(float index) {
    if (Key_Done(Is_Recipe_TutorialCompleted_Once) || Key_Done(Is_UI_TutorialCompleted_Once))
        return;
    auto* hand = Tutorial_Hand ? Tutorial_Hand->GetComponent<Hand_Movement>() : nullptr;
    if (index == -1.0f) {
        if (UI_Handler* hud = Hud()) {
            Show(hud->Pause_Button, false);
            Show(hud->JoyStick, false);
            Show(hud->DragField, false);
        }
    } else if (index == 0.0f || index == 5.0f) {
        Show(Tutorial_Hand, false);
    } else if (index == 1.0f || index == 2.2f || index == 3.0f || index == 4.0f) {
        // Glides to whatever Button_Pos was last chosen; step 2.2 thus reuses the button that
        // Looking_At_Obj picked in step 2.1.
        if (hand)
            hand->Lerp_To(Button_Pos);
    } else if (index == 2.0f) {
        Show(Tutorial_Hand, false);
        if (UI_Handler* hud = Hud())
            Show(hud->DragField, true);
        Activate_LED_Tutorial();
    } else if (index == 2.1f) {
        if (hand)
            hand->Set_Pos(glm::vec3(0.0f));
        Looking_At_Obj();
    }
}

// From 0, the first call runs step 2.1 and leaves 1, the second runs 2.2 and leaves 2. Further
// calls do nothing until other code sets the counter to 5, where each call points at the looked-at
// object without moving the counter. The counter advances even when a finished key makes the step
// itself return early.
void Tutorial_Refrences::Tutorial_Based_On_Counter() {
    if (Index_Counter == 5) {
        Looking_At_Obj();
    } else if (Index_Counter == 0) {
        Tutorial_Based_On_Index(2.1f);
        Index_Counter = 1;
    } else if (Index_Counter == 1) {
        Tutorial_Based_On_Index(2.2f);
        Index_Counter = 2;
    }
    ReadOnly_Index_Counter = Index_Counter;
}

// Switching the object on is what starts the wait, through that component's OnEnable.
void Tutorial_Refrences::Activate_LED_Tutorial() {
    if (_Tutorial_LED_Interaction)
        _Tutorial_LED_Interaction->gameObject->SetActive(true);
}

void Tutorial_Refrences::Looking_At_Obj() {
    GameManager* hub = GameManager::Instance();
    engine::GameObject* looked = hub ? hub->Current_Hit_Item : nullptr;
    // The hand names the button this object is used with.
    Button_Pos = PickDrop_Button;
    if (looked && looked->CompareTag("Interact_Able"))
        Button_Pos = Interactable_Button;
    else if (looked && looked->CompareTag("Open_Able") && Open_Button)
        Button_Pos = Open_Button;
    else if (looked && looked->CompareTag("Receive_Able") && Place_Button)
        Button_Pos = Place_Button;
    // A non-null looked can only have come from hub, so hub needs no check of its own inside.
    if (looked && looked->name == "Delivery_Object") {
        Lock_Camera(true);
        if (hub->Player)
            hub->Player->SetActive(false);
        if (UI_Handler* hud = Hud())
            Show(hud->JoyStick, false);
    }
    Show(Help_Look_Around_Recipe, false);
    Glide_Hand_To_Button();
}

void Tutorial_Refrences::Glide_Hand_To_Button() {
    auto* hand = Tutorial_Hand ? Tutorial_Hand->GetComponent<Hand_Movement>() : nullptr;
    if (!hand) {
        engine::LogError("HINT: the tutorial has no pointing hand");
        return;
    }
    hand->Reset_Pos();
    hand->Lerp_To(Button_Pos);
}

// A null object or the "Delivery_Object" gets no follow hint, but the hand is still hidden and the
// camera still unlocked.
void Tutorial_Refrences::Interacted_With_Obj(engine::GameObject* Obj_To_Look) {
    if (Obj_To_Look && Obj_To_Look->name != "Delivery_Object") {
        // The target is changed before the hint is shown, so it does not appear over the previous
        // object.
        if (_Hand_Follow_3D_Target)
            _Hand_Follow_3D_Target->WorldObject = Obj_To_Look->transform();
        Show(Help_Look_Around_Recipe, true);
    }
    Show(Tutorial_Hand, false);
    Lock_Camera(false);
}

void Tutorial_Refrences::Do_Nothing() {
    Show(Help_Look_Around_Recipe, false);
    Show(Tutorial_Hand, false);
    Lock_Camera(true);
}

void Tutorial_Refrences::Lerp_To(engine::GameObject* Obj, engine::GameObject* Target) {
    if (!Obj || !Target)
        return;
    // Look input and camera go off before the turn starts; Turn does not switch them on again.
    if (Look_Input)
        Look_Input->SetEnabled(false);
    if (engine::ThirdPersonCamera* camera = Look_Camera())
        camera->SetEnabled(false);
    StartCoroutine(Turn(Obj->transform(), Target->transform()));
}

// Takes Refs because the turn spans many frames and the object may be destroyed meanwhile; the
// loop tests obj each time. The target is read only once, so a target that moves later is not
// followed.
engine::Routine Tutorial_Refrences::Turn(engine::Ref<engine::Transform> obj,
                                         engine::Ref<engine::Transform> target) {
    if (!obj || !target)
        co_return;
    const glm::quat from = obj->rotation();
    const glm::vec3 way = target->position() - obj->position();
    // Normalizing a zero-length vector would give an invalid rotation, so objects at practically
    // the same spot are left as they are.
    if (glm::length(way) < 1e-4f)
        co_return;
    const glm::quat to = glm::quatLookAt(glm::normalize(way), glm::vec3(0, 1, 0));
    float t = 0.0f;
    while (t <= 1.0f && obj) {
        t += engine::Time::deltaTime();
        // The clamp makes the turn end exactly on the goal. With frames of 0.4 s, t runs 0.4, 0.8,
        // 1.2; the last is used as 1.0, and then the loop ends.
        obj->SetRotation(glm::slerp(from, to, glm::min(t, 1.0f)));
        co_await engine::next_frame();
    }
}

void Tutorial_Refrences::Skip_Tutorial() {
    if (Black_Border)
        if (auto* image = Black_Border->GetComponent<engine::Image>())
            image->SetEnabled(false);
    // With both keys at 1, Tutorial_Based_On_Index returns at once and Recipe_Tutorial_Runs gives
    // false.
    engine::PlayerPrefs::SetInt(Is_UI_TutorialCompleted_Once, Yes);
    engine::PlayerPrefs::SetInt(Is_Recipe_TutorialCompleted_Once, Yes);
    for (engine::GameObject* hint :
         {Help_Look_Around, JoyStick_Help, Look_Around_Hand, Help_Look_Around_Recipe,
          JoyStick_Help_Parent, Skip_Tutorial_Button})
        Show(hint, false);
    if (UI_Handler* hud = Hud()) {
        Show(hud->DragField, true);
        Show(hud->JoyStick, true);
        Show(hud->Pause_Button, true);
    }
    GameManager* hub = GameManager::Instance();
    if (hub && hub->Player) {
        // Undoes the switch-off that Looking_At_Obj does for the "Delivery_Object".
        hub->Player->SetActive(true);
        if (auto* controller = hub->Player->GetComponent<engine::ThirdPersonController>()) {
            controller->SetEnabled(true);
            controller->lockMovement = false;
        }
    }
    if (engine::ThirdPersonCamera* camera = Look_Camera()) {
        camera->lockCamera = false;
        camera->Cam_Changing_Pos = false;
    }
    gameObject->SetActive(false);
}

// Optional entries are pieces the hints can do without; a missing Place_Button or Open_Button, for
// example, makes the hand use PickDrop_Button.
void Tutorial_Refrences::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Tutorial_Hand", Tutorial_Hand);
    v.Required("Help_Look_Around_Recipe", Help_Look_Around_Recipe);
    v.Required("Black_Border", Black_Border);
    v.Required("InstRead_Button", InstRead_Button);
    v.Required("InstRead_Hand_Gesture", InstRead_Hand_Gesture);
    v.Required("Skip_Tutorial_Button", Skip_Tutorial_Button);
    v.Required("JoyStick_Help", JoyStick_Help);
    v.Required("JoyStick_Help_Parent", JoyStick_Help_Parent);
    v.Required("Interactable_Button", Interactable_Button);
    v.Required("PickDrop_Button", PickDrop_Button);
    v.Required("LED_Panel", LED_Panel);
    v.Required("_CoffeeRecipe_Tutorial", _CoffeeRecipe_Tutorial);
    v.Required("_Tutorial_LED_Interaction", _Tutorial_LED_Interaction);
    v.Required("_Hand_Follow_3D_Target", _Hand_Follow_3D_Target);
    v.Optional("Look_Around_Hand", Look_Around_Hand);
    v.Optional("Help_Look_Around", Help_Look_Around);
    v.Optional("lookAround_instruction_text", lookAround_instruction_text);
    v.Optional("look_Around_Help_Green_BG", look_Around_Help_Green_BG);
    v.Optional("Place_Button", Place_Button);
    v.Optional("Open_Button", Open_Button);
    v.Optional("Look_Input", Look_Input);
}

}  // namespace game
