/*
 * Builds a controller's lists of parameters, layers, states and transitions, and searches them by
 * name. The builders append to these lists and return a reference to chain on, so one expression
 * can describe a whole transition. States, transitions and default states refer to each other by
 * name, and no name is checked here, so they can be added in any order. Builders that take a layer
 * index go through Layer, which creates the layer on demand.
 */
#include "engine/animation/AnimatorController.h"

#include <cassert>

namespace engine {

AnimatorTransition& AnimatorTransition::When(std::string parameterName, ConditionMode mode,
                                             float threshold) {
    conditions.push_back({mode, std::move(parameterName), threshold});
    return *this;
}

// Sets the flag along with the time, because exitTime counts only while hasExitTime is set.
AnimatorTransition& AnimatorTransition::ExitAt(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
}

AnimatorTransition& AnimatorTransition::Over(float seconds) {
    duration = seconds;
    return *this;
}

// The first match wins, so a second state with the same name is never found through this search.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

AnimatorController& AnimatorController::AddParameter(std::string parameterName,
                                                     AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

// The default goes into parameters.back(), which relies on AddParameter appending the new entry
// last.
AnimatorController& AnimatorController::AddBool(std::string parameterName, bool value) {
    AddParameter(std::move(parameterName), AnimatorParameterType::Bool);
    parameters.back().defaultBool = value;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string parameterName) {
    return AddParameter(std::move(parameterName), AnimatorParameterType::Trigger);
}

AnimatorController& AnimatorController::AddInt(std::string parameterName, int value) {
    AddParameter(std::move(parameterName), AnimatorParameterType::Int);
    parameters.back().defaultInt = value;
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string parameterName, float value) {
    AddParameter(std::move(parameterName), AnimatorParameterType::Float);
    parameters.back().defaultFloat = value;
    return *this;
}

AnimatorLayer& AnimatorController::Layer(int index) {
    assert(index >= 0 && "layer indexes start at 0");
    // Fills every gap up to the index: Layer(2) on an empty controller makes three layers, of
    // which just the first gets a name. Growing the vector can move the layers, so a layer
    // reference from an earlier call may dangle afterwards.
    while (static_cast<int>(layers.size()) <= index) {
        layers.emplace_back();
        if (layers.size() == 1)
            layers.back().name = "Base Layer";
    }
    return layers[static_cast<size_t>(index)];
}

AnimatorState& AnimatorController::AddState(std::string stateName, AnimationClipPtr clip,
                                            int layer) {
    AnimatorLayer& l = Layer(layer);
    AnimatorState s;
    s.name = std::move(stateName);
    s.clip = std::move(clip);
    l.states.push_back(std::move(s));
    return l.states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to, int layer) {
    AnimatorLayer& l = Layer(layer);
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    l.transitions.push_back(std::move(t));
    return l.transitions.back();
}

void AnimatorController::SetDefaultState(std::string stateName, int layer) {
    Layer(layer).defaultState = std::move(stateName);
}

// AddParameter accepts duplicate names; this search returns the earliest one.
int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName)
            return static_cast<int>(i);
    return -1;
}

}  // namespace engine
