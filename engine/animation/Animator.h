// Animator: plays an AnimatorController's state machines on this object and its children.
//
// Each frame of the animation phase (see AnimationSystem) every layer moves its state on by the
// frame's time times `speed` times the state's speed, takes the first transition whose
// conditions hold (from-any transitions first, then the current state's, in the order listed),
// writes the pose of its state (or the blend of two while cross-fading) and fires the marks
// passed. Then the IK pass calls OnAnimatorIK(layer) on the enabled behaviours of this object
// for every layer with an IK pass; they set IK goals there, which the frontend reads to pose
// hands and head. Goal weights go back to 0 before each pass, so a goal holds for one pass.
//
// Parameters keep their values while the animator is switched off. Switching it on again
// starts every layer over from its default state. A disabled animator, or one on an inactive
// object, moves nothing and fires no marks. `applyRootMotion` is kept for the game to read;
// clips move the root like any other transform.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/PoseWriter.h"

namespace engine {

enum class AvatarIKGoal : std::uint8_t { LeftHand, RightHand };
inline constexpr int kAvatarIKGoalCount = 2;

// Normal follows the game's scaled time; UnscaledTime keeps playing while the game is paused.
enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

struct IKGoal {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0.0f;  // 0..1
    float rotationWeight = 0.0f;  // 0..1
};

struct LookAtGoal {
    glm::vec3 position{0.0f};
    float weight = 0.0f;  // 0..1
};

struct AnimatorStateInfo {
    std::string name;
    double normalizedTime = 0.0;  // passes done: 2.5 is halfway through the third
    float length = 0.0f;          // seconds of one pass
    float speed = 1.0f;
    bool loop = false;
};

struct AnimatorClipInfo {
    AnimationClipPtr clip;
    float weight = 0.0f;
};

class Animator final : public Behaviour {
public:
    AnimatorControllerPtr controller;
    float speed = 1.0f;  // multiplies every state's speed; 0 or less holds
    bool applyRootMotion = false;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    Animator();

    // --- parameters (an unknown name or a wrong type is logged and ignored)
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    // Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    bool HasParameter(std::string_view parameter) const;

    // --- states
    // Switches to `state` at once, from `normalizedTime` (layer -1: the first layer that has
    // it); false (and a log line) when there is no such state.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    // Cross-fades from the current state to `state` (started over) in `seconds`.
    bool CrossFade(std::string_view state, float seconds, int layer = -1);
    // The current state ("" without one); during a cross-fade, the state being left.
    const std::string& GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    // The state being faded to ("" when not cross-fading).
    const std::string& GetNextStateName(int layer = 0) const;
    // Normalized time of the current state.
    double GetNormalizedTime(int layer = 0) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The clips the current state plays, with their blend weight.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer = 0) const;
    int layerCount() const;
    // The index of the layer called `layerName`, or -1.
    int GetLayerIndex(std::string_view layerName) const;
    bool HasState(int layer, std::string_view state) const;

    // Steps now by `deltaTime` (0 just writes the pose again) and runs the IK pass, as the
    // animation phase does; nothing when switched off.
    void Evaluate(float deltaTime);
    // Resolves the clips' paths again (after children were added, renamed or re-parented).
    void Rebind();

    // --- IK goals (set them in OnAnimatorIK; weights are clamped to 0..1)
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const { return ikGoal(goal).position; }
    glm::quat GetIKRotation(AvatarIKGoal goal) const { return ikGoal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return ikGoal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return ikGoal(goal).rotationWeight; }
    // The head's goal: where it looks and how fully (weight clamped to 0..1, 0 by default).
    void SetLookAtPosition(const glm::vec3& position);
    void SetLookAtWeight(float weight);
    glm::vec3 GetLookAtPosition() const { return lookAt_.position; }
    float GetLookAtWeight() const { return lookAt_.weight; }
    const IKGoal& ikGoal(AvatarIKGoal goal) const { return ik_[static_cast<int>(goal)]; }
    const LookAtGoal& lookAt() const { return lookAt_; }

    // Joins the world's animation system.
    void Awake() override;
    // Switched on: starts every layer from its default state and joins the stepped animators.
    void OnEnable() override;
    // Switched off: leaves the stepped animators.
    void OnDisable() override;

    // Internal (AnimationSystem): one step of the animation phase, then the IK pass.
    void Step(float deltaTime);
    void RunIKPass();

private:
    friend class AnimationSystem;

    struct LayerRun {
        int state = -1;
        Playhead head;
        int next = -1;  // state faded to, or -1
        Playhead nextHead;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Route {
        const AnimatorTransition* def;
        int from;  // -1: any state
        int to;
        std::vector<int> parameters;  // one per condition, -1 when unknown
    };

    void Sync() const;
    void ResetLayers() const;
    void StepLayer(size_t layer, double delta, std::vector<DueMark>& due);
    bool TryRoutes(size_t layer);
    bool ConditionsHold(const Route& route) const;
    bool Switch(std::string_view state, int layer, float fade, float normalizedTime);
    void Begin(size_t layer, int state, float fade);
    void WritePose(size_t layer);
    int ParameterFor(std::string_view parameter, AnimatorParameterType type,
                     const char* what) const;
    const AnimatorState* StateOf(size_t layer, int state) const;
    const LayerRun* RunOf(int layer) const;
    void PlayNamed(const std::string& state) { Play(state); }
    void SetTriggerNamed(const std::string& parameter) { SetTrigger(parameter); }
    void ResetTriggerNamed(const std::string& parameter) { ResetTrigger(parameter); }

    // Built lazily from `controller` so that getters work before the first frame.
    mutable AnimatorControllerPtr bound_;
    mutable std::vector<Value> values_;
    mutable std::vector<LayerRun> layers_;
    mutable std::vector<std::vector<Route>> routes_;

    ClipBinder binder_;
    PoseWriter writer_;
    IKGoal ik_[kAvatarIKGoalCount];
    LookAtGoal lookAt_;
    bool busy_ = false;  // inside Step or the IK pass
    int slot_ = -1;      // position in the animation system's list
};

}  // namespace engine
