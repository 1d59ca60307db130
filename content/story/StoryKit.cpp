/*
 * Builds the props story levels share: glowing usable items, walk-in triggers, scene cameras and
 * small looping or hinged motions. Engage and Pickable both go through OutOfPlay for the collider,
 * tag and glow, then add their own script switched off. Checkpoint and SceneCamera create a new
 * object, finish setting it up and return it switched off. Shake and Swing only make clips;
 * AnimateWhile puts a clip on an object behind a bool that other code sets.
 */
#include "content/story/StoryKit.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/checkPointScript.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"

namespace content::story {

namespace {

// The box collider an item is aimed by, off until a step arms it.
void OutOfPlay(Build& b, const glm::vec3& size, const glm::vec3& center) {
    b.BoxCollider(size, ColliderUse::Solid, center);
    // The lookup result is used without a null check, so the collider has to be added first.
    b.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    // "Untagged" is not among the tags the story HUD's aim reticle lists as usable, so arming must
    // set a tag as well as enable the collider.
    b.Tag("Untagged");
    AddGlow(b);
}

}  // namespace

void AddGlow(Build& b) {
    b.Add<game::GlowingMaterial_Setting_WW>([&](game::GlowingMaterial_Setting_WW& g) {
        // The list is gathered at this moment, so build the item's meshes before calling this;
        // ones added below it later are not in the list.
        g.all_Renders = b.go()->GetComponentsInChildren<engine::MeshRenderer>(true);
    });
}

void Engage(Build& b, const glm::vec3& size, const glm::vec3& center) {
    OutOfPlay(b, size, center);
    // The script has its own switch: enabling the collider alone leaves it disabled.
    b.Add<game::engageScript>([](game::engageScript& e) { e.SetEnabled(false); });
}

void Pickable(Build& b, const glm::vec3& size, game::IKControl* ik, engine::GameObject* hand,
              engine::Transform* rightTarget, engine::Transform* leftTarget,
              const glm::vec3& center) {
    OutOfPlay(b, size, center);
    b.Add<game::pickableObject>([&](game::pickableObject& p) {
        p._IK = ik;
        p.handChildObject = hand;
        p.IKObject = rightTarget;
        p.leftIKOBJ = leftTarget;
        p.SetEnabled(false);
    });
}

Build Checkpoint(const std::string& name, engine::Transform* parent, const glm::vec3& at,
                 const glm::vec3& size) {
    Build b = Build::Object(name, parent).At(at);
    // Raising the centre by half the height puts the base at the origin: a height of 2 gives a
    // centre at 1 and a span from 0 to 2.
    b.BoxCollider(size, ColliderUse::Trigger, {0.0f, size.y * 0.5f, 0.0f});
    b.Add<game::checkPointScript>();
    b.Off();
    return b;
}

Build SceneCamera(const std::string& name, engine::Transform* parent, const glm::vec3& at,
                  const glm::vec3& lookAt) {
    Build b = Build::Object(name, parent);
    // The two points must differ, or the look direction has zero length.
    b.transform()->SetPositionAndRotation(at, engine::LookRotation(lookAt - at));
    b.Add<engine::Camera>([](engine::Camera& c) {
        c.depth = 2.0f;
        c.farClipPlane = 50.0f;
    });
    b.Off();
    return b;
}

engine::AnimationClipPtr Shake(const std::string& name, const std::string& path,
                               const glm::vec3& rest, const glm::vec3& amount, float period,
                               bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>(name, loop);
    const float half = period * 0.5f;
    const engine::AnimatedProperty axes[] = {engine::AnimatedProperty::PositionX,
                                             engine::AnimatedProperty::PositionY,
                                             engine::AnimatedProperty::PositionZ};
    // All three axes get keys, even where the amount is 0, so `rest` must be the object's real
    // local position or the clip moves it. With rest 1, amount 0.2 and period 0.5, the value is 1
    // at 0 s, 1.2 at 0.25 s and 1 again at 0.5 s, so a loop joins without a jump.
    for (int a = 0; a < 3; ++a)
        clip->SetCurve(path, axes[a],
                       engine::AnimationCurve({{0.0f, rest[a], 0.0f, 0.0f},
                                               {half, rest[a] + amount[a], 0.0f, 0.0f},
                                               {period, rest[a], 0.0f, 0.0f}}));
    return clip;
}

engine::AnimationClipPtr Swing(const std::string& name, float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("", engine::AnimatedProperty::EulerY,
                   engine::AnimationCurve::EaseInOut(0.0f, from, seconds, to));
    return clip;
}

void AnimateWhile(Build& b, const std::string& parameter, engine::AnimationClipPtr clip) {
    auto controller = std::make_shared<engine::AnimatorController>(b.go()->name + "_Controller");
    controller->AddBool(parameter);
    controller->AddState("Rest", nullptr);
    // The state shares the parameter's name, so a parameter called "Rest" would clash with the
    // idle state. The loop mode is set on the state, whatever the clip was made with.
    controller->AddState(parameter, std::move(clip)).wrapMode = engine::WrapMode::Loop;
    controller->AddTransition("Rest", parameter).When(parameter, engine::ConditionMode::If);
    controller->AddTransition(parameter, "Rest").When(parameter, engine::ConditionMode::IfNot);
    b.Add<engine::Animator>([&](engine::Animator& a) { a.controller = std::move(controller); });
}

}  // namespace content::story
