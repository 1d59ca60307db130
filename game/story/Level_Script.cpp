/*
 * Gives level scripts the small actions their steps are built from: showing objectives, switching
 * and lighting objects, arming items, and moving the player. Most helpers check what they need,
 * log through Missing and return false, so a step can chain them with || and stop at the first
 * failure. What was done before a failure is not undone. Arm and Checkpoint take the next step as
 * a listener, which is how one step leads to another. The at argument is passed down through
 * nested helpers so that the log names the function it was made for.
 */
#include "game/story/Level_Script.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/audio/Main_Audio.h"
#include "game/core/GamePlayManager.h"
#include "game/core/StepName.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/IKControl.h"
#include "game/story/checkPointScript.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/pickableObject.h"
#include "game/ui/Objective_Counter.h"

namespace game {

namespace {

// Some levels write "pickable", "interactable" and "Untagged" by hand, so a changed string here
// must be changed there too. The last return covers a value outside the enum; with no default
// case, compilers can warn when a new kind is left out.
const char* TagOf(Arm_Kind kind) {
    switch (kind) {
        case Arm_Kind::Engage:
            return "engage";
        case Arm_Kind::Pickable:
            return "pickable";
        case Arm_Kind::Interactable:
            return "interactable";
    }
    return "Untagged";
}

}  // namespace

// Always returns false, so a helper can log and fail in one return statement. It does not throw or
// halt anything itself; stopping is up to the caller.
bool Level_Script::Missing(std::string_view what, Where at) const {
    engine::LogError("STORY: {}.{} stops: {} is not set", name(), StepName(at.function_name()),
                     what);
    return false;
}

referenceManager* Level_Script::Hub(Where at) const {
    referenceManager* hub = referenceManager::Instance();
    if (!hub)
        Missing("the reference hub", at);
    return hub;
}

// The level's own panel and label are used only as a pair; with just one of them set, both come
// from the hub. The outputs are written only on success, so callers must not use them after a
// false result.
bool Level_Script::Objective_Panel(engine::GameObject*& panel, engine::Text*& label, Where at) {
    if (ownPanel && ownText) {
        panel = ownPanel;
        label = ownText;
        return true;
    }
    referenceManager* hub = Hub(at);
    if (!hub)
        return false;
    if (!hub->dialogueText)
        return Missing("referenceManager.dialogueText", at);
    if (!hub->instructionsPanel)
        return Missing("referenceManager.instructionsPanel", at);
    panel = hub->instructionsPanel;
    label = hub->dialogueText;
    return true;
}

// The number goes up only when the text differs from the last one counted. Showing A, A, B adds
// two, not three, while A, B, A adds three because only the previous text is remembered. The
// number is not capped at Objective_Count, so each level must set that total to match its texts.
void Level_Script::Count(std::string_view text, engine::GameObject* panel) {
    if (text != lastObjective_) {
        lastObjective_ = std::string(text);
        ++objectiveNumber_;
    }
    if (auto* counter = panel->GetComponent<Objective_Counter>())
        counter->Show_Count(objectiveNumber_, Objective_Count);
}

bool Level_Script::Text(std::string_view text, Where at) {
    engine::GameObject* panel = nullptr;
    engine::Text* label = nullptr;
    if (!Objective_Panel(panel, label, at))
        return false;
    label->text = std::string(text);
    panel->SetActive(true);
    Count(text, panel);
    return true;
}

// Unlike Text, leaves the panel on or off as it was. A changed wording still counts as a new
// objective.
bool Level_Script::Retext(std::string_view text, Where at) {
    engine::GameObject* panel = nullptr;
    engine::Text* label = nullptr;
    if (!Objective_Panel(panel, label, at))
        return false;
    label->text = std::string(text);
    Count(text, panel);
    return true;
}

bool Level_Script::Panel_Off(Where at) {
    engine::GameObject* panel = nullptr;
    engine::Text* label = nullptr;
    if (!Objective_Panel(panel, label, at))
        return false;
    panel->SetActive(false);
    return true;
}

bool Level_Script::Switch(engine::GameObject* obj, bool on, Where at) {
    if (!obj)
        return Missing("an object to switch", at);
    obj->SetActive(on);
    return true;
}

// The glow component is required even to turn the light off, so an item without one makes the
// calling step stop.
bool Level_Script::Glow(engine::GameObject* item, bool on, Where at) {
    if (!item)
        return Missing("an item to light", at);
    auto* glow = item->GetComponent<GlowingMaterial_Setting_WW>();
    if (!glow)
        return Missing("GlowingMaterial_Setting_WW on '" + item->name + "'", at);
    if (on)
        glow->Add_Glowing();
    else
        glow->Remove_Glowing();
    return true;
}

bool Level_Script::Collider(engine::GameObject* item, bool on, Where at) {
    if (!item)
        return Missing("an item", at);
    auto* collider = item->GetComponent<engine::Collider>();
    if (!collider)
        return Missing("a collider on '" + item->name + "'", at);
    collider->SetEnabled(on);
    return true;
}

// Finds the component and event for the kind, then makes the item usable and attaches the step
// last. The item needs a collider and a glow component as well; if either is missing, the step is
// not attached.
bool Level_Script::Arm(Arm_Kind kind, engine::GameObject* item, Step step, Where at) {
    if (!item)
        return Missing("the item to arm", at);
    engine::Behaviour* component = nullptr;
    engine::EventList* event = nullptr;
    switch (kind) {
        case Arm_Kind::Engage:
            if (auto* c = item->GetComponent<engageScript>()) {
                component = c;
                event = &c->_engageEvent;
            }
            break;
        case Arm_Kind::Pickable:
            if (auto* c = item->GetComponent<pickableObject>()) {
                component = c;
                event = &c->_objEvent;
            }
            break;
        case Arm_Kind::Interactable:
            if (auto* c = item->GetComponent<interactableObject>()) {
                component = c;
                event = &c->_firstEvent;
            }
            break;
    }
    // Each case sets component and event together, so this one test covers both pointers.
    if (!component)
        return Missing(std::string("the ") + TagOf(kind) + " component on '" + item->name + "'",
                       at);
    component->SetEnabled(true);
    if (!Collider(item, true, at))
        return false;
    item->tag = TagOf(kind);
    if (!Glow(item, true, at))
        return false;
    // Adds to the event without clearing it, and Disarm does not remove it either.
    event->AddListener(std::move(step));
    return true;
}

// Fills in the item's pickableObject from the hub's pick but does not arm it; call Arm as well. A
// null item and one without the component give the same message.
bool Level_Script::With(engine::GameObject* item, const PickObject* pick, Hands hands, Where at) {
    if (!pick)
        return Missing("the hub's pick", at);
    auto* pickable = item ? item->GetComponent<pickableObject>() : nullptr;
    if (!pickable)
        return Missing("a pickableObject to copy the pick into", at);
    pick->CopyTo(*pickable, hands);
    return true;
}

bool Level_Script::Disarm(engine::GameObject* item, Where at) {
    if (!item)
        return Missing("the item to disarm", at);
    if (!Glow(item, false, at) || !Collider(item, false, at))
        return false;
    // The kind is not passed in, so all three components are tried and absent ones are skipped.
    // The glow and collider above are not optional: without them the item keeps its tag and
    // components as they were.
    if (auto* c = item->GetComponent<engageScript>())
        c->SetEnabled(false);
    if (auto* c = item->GetComponent<pickableObject>())
        c->SetEnabled(false);
    if (auto* c = item->GetComponent<interactableObject>())
        c->SetEnabled(false);
    item->tag = "Untagged";
    return true;
}

bool Level_Script::Checkpoint(engine::GameObject* checkpoint, Step step, Where at) {
    // Looked up before the object is switched on, so a checkpoint without its script is left as it
    // was.
    auto* script = checkpoint ? checkpoint->GetComponent<checkPointScript>() : nullptr;
    if (!script)
        return Missing("the checkpoint", at);
    checkpoint->SetActive(true);
    script->_checkEvent.AddListener(std::move(step));
    return true;
}

// Sound is optional: with no Main_Audio in the scene the step goes on silently, and nothing is
// logged.
void Level_Script::Sound() {
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->InteractObjSound();
}

// Clears the active flag but keeps the hand targets; a level that wants them gone clears them
// itself, as Level7_Leaving does.
bool Level_Script::IK_Off(Where at) {
    referenceManager* hub = Hub(at);
    if (!hub)
        return false;
    if (!hub->_IK)
        return Missing("referenceManager._IK", at);
    hub->_IK->ikActive = false;
    return true;
}

void Level_Script::Success() {
    if (GamePlayManager* flow = GamePlayManager::Instance())
        flow->success();
    else
        engine::LogError("STORY: {} is done but the scene has no GamePlayManager", name());
}

bool Level_Script::Body_And_Camera(bool on, Where at) {
    referenceManager* hub = Hub(at);
    if (!hub)
        return false;
    // Both objects are checked before either is changed, so a missing camera cannot leave the body
    // switched alone.
    if (!hub->thirdPerson)
        return Missing("referenceManager.thirdPerson", at);
    if (!hub->thirdPersonCam)
        return Missing("referenceManager.thirdPersonCam", at);
    hub->thirdPerson->SetActive(on);
    hub->thirdPersonCam->SetActive(on);
    return true;
}

bool Level_Script::Camera(bool on, Where at) {
    referenceManager* hub = Hub(at);
    if (!hub)
        return false;
    if (!hub->thirdPersonCam)
        return Missing("referenceManager.thirdPersonCam", at);
    hub->thirdPersonCam->SetActive(on);
    return true;
}

// Changes the first material of each renderer found on the item and its children; a renderer with
// three keeps its second and third.
bool Level_Script::Take_Material(engine::GameObject* item,
                                 const std::shared_ptr<engine::Material>& material, Where at) {
    if (!item)
        return Missing("an item to paint", at);
    if (!material)
        return Missing("the material for '" + item->name + "'", at);
    // A part drawn only by its glow (no material of its own) stays that way.
    for (engine::MeshRenderer* r : item->GetComponentsInChildren<engine::MeshRenderer>(true))
        if (!r->materials.empty())
            r->materials.front() = material;
    return true;
}

bool Level_Script::Play_Clip(engine::Animation* player, const engine::AnimationClipPtr& clip,
                             Where at) {
    if (!player)
        return Missing("a clip player", at);
    if (!clip)
        return Missing("the clip for '" + player->name() + "'", at);
    // Play looks the clip up by name, so the clip is first added under that same name. This lets
    // one clip serve several players, as the door clips do in LevelDressChange.
    player->AddClip(clip, clip->name);
    player->Play(clip->name);
    return true;
}

bool Level_Script::Controls(bool on, Where at) {
    referenceManager* hub = Hub(at);
    if (!hub)
        return false;
    if (!hub->fpsController)
        return Missing("referenceManager.fpsController", at);
    hub->fpsController->SetActive(on);
    return true;
}

// Splits the transform in two: the body takes its position and the camera its rotation. The body's
// own rotation and the camera's own position are not set here.
bool Level_Script::Place_At(const engine::Transform* t, Where at) {
    referenceManager* hub = Hub(at);
    if (!hub)
        return false;
    if (!t)
        return Missing("the place to stand", at);
    if (!hub->thirdPerson || !hub->thirdPersonCam)
        return Missing("the player's body and camera", at);
    hub->thirdPerson->transform()->SetPosition(t->position());
    hub->thirdPersonCam->transform()->SetRotation(t->rotation());
    return true;
}

}  // namespace game
