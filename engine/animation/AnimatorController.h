// AnimatorController: the shared description of an animator's state machines.
//
// A controller lists parameters (with their defaults) and layers. Each layer is a state
// machine: named states (a clip, a speed, a wrap), a default state and transitions. A
// transition leaves its `from` state, or any state when `from` is empty, for its `to` state
// when all its conditions hold and, with `hasExitTime`, once the state reaches `exitTime`
// (normalized: 1 = one pass of the clip; a looping state offers its exit time once a pass).
// It cross-fades over `duration` seconds (0 = at once); no other transition starts until the
// fade is over. Triggers that a transition's conditions read are consumed when it is taken. Layers
// play at the same time; a later layer overrides what an earlier one animates. Like a clip, a
// controller is built once by content and then shared read-only (AnimatorControllerPtr) by
// animators.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// How a clip repeats: as the clip says, once (holding the last pose) or looping.
enum class WrapMode : std::uint8_t { Default, Once, Loop };

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // may be empty: the state animates nothing (and lasts 0 seconds)
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;

    bool loops() const {
        return wrapMode == WrapMode::Loop || (wrapMode == WrapMode::Default && clip && clip->loop);
    }
    float length() const { return clip ? clip->length() : 0.0f; }
};

// If / IfNot read bools and triggers; Greater / Less read floats and ints; Equals / NotEqual
// read ints.
enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalized time of the state being left
    float duration = 0.0f;             // seconds of cross-fade
    bool canTransitionToSelf = false;  // from-any transitions only

    // Adds a condition (for building content in one expression).
    AnimatorTransition& When(std::string parameterName, ConditionMode mode = ConditionMode::If,
                             float threshold = 0.0f);
    // Waits for the state's normalized time to reach `normalized` before leaving.
    AnimatorTransition& ExitAt(float normalized);
    // Cross-fades over `seconds`.
    AnimatorTransition& Over(float seconds);
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state
    bool ikPass = true;        // OnAnimatorIK runs for this layer

    // The index of the state called `stateName`, or -1.
    int FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorController() = default;
    explicit AnimatorController(std::string controllerName) : name(std::move(controllerName)) {}

    // --- building (layer 0 unless a layer is given; the layer is made when missing)
    AnimatorController& AddParameter(std::string parameterName, AnimatorParameterType type);
    AnimatorController& AddBool(std::string parameterName, bool value = false);
    AnimatorController& AddTrigger(std::string parameterName);
    AnimatorController& AddInt(std::string parameterName, int value = 0);
    AnimatorController& AddFloat(std::string parameterName, float value = 0.0f);
    // Adds a state (the first one added to a layer is its default unless one is set). The
    // references these return last until the next state or transition is added.
    AnimatorState& AddState(std::string stateName, AnimationClipPtr clip, int layer = 0);
    // Adds a transition from `from` (empty: any state) to `to`.
    AnimatorTransition& AddTransition(std::string from, std::string to, int layer = 0);
    void SetDefaultState(std::string stateName, int layer = 0);
    AnimatorLayer& Layer(int index);

    // The index of the parameter called `parameterName`, or -1.
    int FindParameter(std::string_view parameterName) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
