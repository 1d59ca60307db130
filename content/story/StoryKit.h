// StoryKit: the building blocks story levels are made of: usable items that start out of play,
// hand copies, checkpoints, scripted-scene cameras and simple looping motions.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "content/Build.h"
#include "engine/animation/AnimationClip.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {
class IKControl;
}

namespace content::story {

// The colours of the home's food and bathroom things.
namespace colour {
inline constexpr Paint Bread{"Bread", {0.93f, 0.78f, 0.50f, 1.0f}};
inline constexpr Paint Toast{"Toast", {0.72f, 0.45f, 0.20f, 1.0f}};
inline constexpr Paint Jam{"Jam", {0.75f, 0.08f, 0.20f, 1.0f}};
inline constexpr Paint Lid{"Lid", {0.95f, 0.80f, 0.20f, 1.0f}};
inline constexpr Paint Shake{"Shake", {0.98f, 0.62f, 0.72f, 1.0f}};
inline constexpr Paint Brush{"Brush", {0.20f, 0.65f, 0.95f, 1.0f}};
inline constexpr Paint Paste{"Paste", {0.25f, 0.80f, 0.45f, 1.0f}};
inline constexpr Paint Plate{"ChinaPlate", {0.98f, 0.98f, 1.0f, 1.0f}};
}  // namespace colour

// A glow over every mesh of `b` and below it (the story glow of armed items).
void AddGlow(Build& b);
// A usable item out of play: a box collider of `size` around `center`, switched off, untagged,
// with the glow and its component switched off. An engage item fires once per arming.
void Engage(Build& b, const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));
// A pickable item: into `hand` when picked, the hands reaching for the given targets.
void Pickable(Build& b, const glm::vec3& size, game::IKControl* ik, engine::GameObject* hand,
              engine::Transform* rightTarget, engine::Transform* leftTarget,
              const glm::vec3& center = glm::vec3(0.0f));
// A checkpoint the player walks into: a trigger volume of `size` (its base at the object's
// origin), switched off until a step needs it.
Build Checkpoint(const std::string& name, engine::Transform* parent, const glm::vec3& at,
                 const glm::vec3& size);
// A camera for a scripted scene at `at`, looking at `lookAt` (world points), off at start.
Build SceneCamera(const std::string& name, engine::Transform* parent, const glm::vec3& at,
                  const glm::vec3& lookAt);
// A clip that swings `path`'s local position along `axis` by `amount` and back, every `period`.
engine::AnimationClipPtr Shake(const std::string& name, const std::string& path,
                               const glm::vec3& rest, const glm::vec3& amount, float period,
                               bool loop = true);
// A hinge clip: the object turns about its vertical axis from `from` to `to` degrees.
engine::AnimationClipPtr Swing(const std::string& name, float from, float to, float seconds);
// An animator with a rest state and, while bool `parameter` is set, a state playing `clip`.
void AnimateWhile(Build& b, const std::string& parameter, engine::AnimationClipPtr clip);

}  // namespace content::story
