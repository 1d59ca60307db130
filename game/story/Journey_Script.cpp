/*
 * Helpers that level scripts call from their steps to place people, pose hands, bake ground and
 * send a walker off. Most return a bool, so a step can chain them and stop at the first failure,
 * and they report what was absent through Missing with the caller's location. Ground and
 * Open_Ground share the world's NavigationSystem, so a call to either replaces what the last one
 * set. Walk goes through Walk_On, which leaves the Keep_Walking coroutine running behind it.
 */
#include "game/story/Journey_Script.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ConstantsClass.h"
#include "game/core/PrefKeys.h"
#include "game/core/referenceManager.h"
#include "game/interaction/Custom_Animator.h"
#include "game/story/IKControl.h"
#include "game/story/Walkable_Area.h"

namespace game {

void Journey_Script::Awake() {
    if (!groundOfItsOwn)
        return;
    for (Walkable_Area* house : engine::FindObjectsOfType<Walkable_Area>())
        house->SetEnabled(false);
}

void Journey_Script::Ground() {
    auto& nav = engine::World::Get().Service<engine::NavigationSystem>();
    // Equal corners span no box, so any matching pair opens the ground, not just the default
    // zeros.
    if (groundCornerA == groundCornerB) {
        Open_Ground();
        return;
    }
    // The area has to be set before Build, which bakes within it.
    nav.SetWalkableArea(groundCornerA, groundCornerB);
    engine::NavBakeSettings settings;
    settings.agentRadius = 0.3f;
    settings.cellSize = groundCell;
    for (engine::GameObject* standIn : bakedStandIns)
        if (standIn)
            standIn->SetActive(true);
    nav.Build(settings);
    for (engine::GameObject* standIn : bakedStandIns)
        if (standIn)
            standIn->SetActive(false);
}

void Journey_Script::Open_Ground() {
    auto& nav = engine::World::Get().Service<engine::NavigationSystem>();
    nav.ClearMesh();
    nav.ClearWalkableArea();
}

void Journey_Script::Baby_In_Second_Shirt() {
    const ConstantsClass* constants = ConstantsClass::Instance();
    // The key's name comes from the ConstantsClass instance when there is one and from PrefKeys
    // otherwise.
    engine::PlayerPrefs::SetInt(constants ? constants->babyClothes : PrefKeys::babyClothes, 2);
}

bool Journey_Script::Place(engine::GameObject* obj, const engine::Transform* t, Where at) {
    if (!obj)
        return Missing("the object to place", at);
    if (!t)
        return Missing("the place for '" + obj->name + "'", at);
    obj->transform()->SetPositionAndRotation(t->position(), t->rotation());
    return true;
}

bool Journey_Script::Set_Bool(engine::GameObject* obj, std::string_view name, bool value,
                              Where at) {
    // Children are searched too, so an animator on a model below obj is found. Root_Motion looks
    // on obj itself only.
    auto* animator = obj ? obj->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (!animator)
        return Missing("an animator on " + (obj ? "'" + obj->name + "'" : std::string("nothing")),
                       at);
    animator->SetBool(name, value);
    return true;
}

bool Journey_Script::Hand_Poses(engine::GameObject* obj, bool on, Where at) {
    auto* ik = obj ? obj->GetComponent<IKControl>() : nullptr;
    if (!ik)
        return Missing("an IKControl on " + (obj ? "'" + obj->name + "'" : std::string("nothing")),
                       at);
    ik->ikActive = on;
    return true;
}

// A null side keeps its earlier target. After Hold(a, b), a call to Hold(c) leaves the left hand
// on b, and IKControl goes on reaching for it. With both sides null the call fails before anything
// is changed.
bool Journey_Script::Hold(engine::Transform* right, engine::Transform* left, Where at) {
    referenceManager* hub = Hub(at);
    if (!hub)
        return false;
    if (!hub->_IK)
        return Missing("referenceManager._IK", at);
    if (!right && !left)
        return Missing("a hand target", at);
    if (right)
        hub->_IK->rightHandObj = right;
    if (left)
        hub->_IK->LeftHandObj = left;
    hub->_IK->ikActive = true;
    return true;
}

void Journey_Script::Detach(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* obj : objects)
        if (obj)
            obj->transform()->SetParent(nullptr, true);
}

// Stops at the first entry that fails. The entries before it stay switched and those after it are
// not touched.
bool Journey_Script::Switch_All(const std::vector<engine::GameObject*>& objects, bool on,
                                Where at) {
    for (engine::GameObject* obj : objects)
        if (!Switch(obj, on, at))
            return false;
    return true;
}

bool Journey_Script::Swing_Door(engine::GameObject* door, bool open, Where at) {
    auto* swing = door ? door->GetComponent<Custom_Animator>() : nullptr;
    if (!swing)
        return Missing("the Custom_Animator of a kitchen door", at);
    if (open)
        swing->Open_Anim();
    else
        swing->Close_Anim();
    return true;
}

bool Journey_Script::Solid_Background(bool solid, Where at) {
    referenceManager* hub = Hub(at);
    // A null hub ends up as a null camera, so one check covers the hub, thirdPersonCam and the
    // component.
    auto* camera =
        hub && hub->thirdPersonCam ? hub->thirdPersonCam->GetComponent<engine::Camera>() : nullptr;
    if (!camera)
        return Missing("the camera on referenceManager.thirdPersonCam", at);
    camera->clearFlags = solid ? engine::CameraClear::SolidColor : engine::CameraClear::Skybox;
    camera->backgroundColor.a = solid ? 1.0f : 0.0f;
    return true;
}

bool Journey_Script::Camera_Height(float height, Where at) {
    referenceManager* hub = Hub(at);
    auto* orbit = hub && hub->thirdPersonCam
                      ? hub->thirdPersonCam->GetComponent<engine::ThirdPersonCamera>()
                      : nullptr;
    if (!orbit)
        return Missing("the ThirdPersonCamera on referenceManager.thirdPersonCam", at);
    orbit->height = height;
    return true;
}

bool Journey_Script::Place_Scaled(engine::GameObject* obj, const engine::Transform* t, float scale,
                                  Where at) {
    if (!Place(obj, t, at))
        return false;
    // This is the local scale, so a scaled parent still multiplies it: 0.5 under a parent scaled
    // by 2 comes out at full size.
    obj->transform()->SetLocalScale(glm::vec3(scale));
    return true;
}

bool Journey_Script::Root_Motion(engine::GameObject* obj, bool on, Where at) {
    auto* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
    if (!animator)
        return Missing("an animator on " + (obj ? "'" + obj->name + "'" : std::string("nothing")),
                       at);
    animator->applyRootMotion = on;
    return true;
}

bool Journey_Script::Mesh_Shown(engine::GameObject* item, bool shown, Where at) {
    if (!item)
        return Missing("the item to show", at);
    engine::Transform* mesh = item->transform()->Find("Mesh");
    // Without a child named "Mesh" the whole item is searched for renderers. Only the renderers
    // are switched, so the object stays active and its collider and scripts keep their own state.
    engine::GameObject* look = mesh ? mesh->gameObject : item;
    for (engine::MeshRenderer* r : look->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->SetEnabled(shown);
    return true;
}

bool Journey_Script::Walk(engine::GameObject* person, const engine::Transform* target, Where at) {
    auto* agent = person ? person->GetComponent<engine::NavMeshAgent>() : nullptr;
    if (!agent)
        return Missing("a navigation agent on the one who walks", at);
    // The animator is tried before the agent is enabled, so a person without one is not sent
    // gliding off unanimated.
    if (!Set_Bool(person, "walk", true, at))
        return false;
    // The agent must be enabled before Walk_On gives it a destination, since a disabled agent
    // cannot take one.
    agent->SetEnabled(true);
    return Walk_On(person, target, at);
}

bool Journey_Script::Walk_On(engine::GameObject* person, const engine::Transform* target,
                             Where at) {
    auto* agent = person ? person->GetComponent<engine::NavMeshAgent>() : nullptr;
    if (!agent)
        return Missing("a navigation agent on the one who walks", at);
    if (!target)
        return Missing("where she walks to", at);
    agent->SetDestination(target->position());
    // The routine gets a copy of the position, so a target that moves later is not followed.
    StartCoroutine(Keep_Walking(agent, target->position()));
    return true;
}

// Asks again at most 20 times, 0.25 s apart, so it gives up after about 5 seconds. It goes on only
// while the path is partial; a complete or invalid path ends it at the first look.
engine::Routine Journey_Script::Keep_Walking(engine::NavMeshAgent* agent, glm::vec3 target) {
    constexpr double kAskEvery = 0.25;
    constexpr int kAsks = 20;
    // Read back from the agent and not taken from target, because the agent may settle on a nearby
    // point of the mesh. Comparing with target itself could then look like a new order and end the
    // routine at once.
    glm::vec3 asked = agent->destination();
    for (int k = 0; k < kAsks; ++k) {
        co_await engine::wait_seconds(kAskEvery);
        // Switched off, sent somewhere else, or on its way all the way: nothing to ask.
        if (!agent->isActiveAndEnabled() || glm::distance(agent->destination(), asked) > 0.01f ||
            agent->pathStatus() != engine::NavMeshPathStatus::Partial)
            co_return;
        agent->SetDestination(target);
        // Refreshed after each request, so the routine's own change is not mistaken for somebody
        // else's at the next look.
        asked = agent->destination();
    }
}

bool Journey_Script::Play(engine::Animation* player, const engine::AnimationClipPtr& clip,
                          Where at) {
    if (!player)
        return Missing("the clip player", at);
    if (!clip)
        return Missing("the clip to play", at);
    // Clips are told apart by name alone. A different clip with a name the player already has is
    // not added, and the earlier one plays.
    if (!player->GetState(clip->name))
        player->AddClip(clip);
    player->Play(clip->name);
    return true;
}

}  // namespace game
