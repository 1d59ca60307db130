/*
 * Runs a controller's state machines on one object. Sync turns the controller into run-time
 * tables: values_ per parameter, layers_ and routes_ per layer, all indexed as in the controller.
 * Parameter and state calls run Sync first, so a swapped controller is picked up on the next use.
 * Setters only store values; Step reads them as it goes layer by layer, advancing playheads,
 * trying routes and writing poses, and then fires the marks it gathered. RunIKPass follows and
 * calls the hooks. Step and RunIKPass share busy_, so neither can be entered again from a mark or
 * a hook.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/animation/AnimationSystem.h"

namespace engine {

namespace {

// The name getters return a reference, so the answer for no state has to be an object that
// outlives the call.
const std::string kNoState;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Bools and triggers share their storage, so either setter works on either.
bool Compatible(AnimatorParameterType have, AnimatorParameterType want) {
    auto flag = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    };
    return have == want || (flag(have) && flag(want));
}

// Holds a flag for the length of a scope.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    // Clears the flag rather than restoring its earlier value, so scopes on one flag must not
    // nest; Step and RunIKPass test busy_ before they make one. The destructor covers the early
    // returns too.
    ~BusyScope() { flag_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

Animator::Animator() {
    Expose("Play", &Animator::PlayNamed);
    Expose("SetTrigger", &Animator::SetTriggerNamed);
    Expose("ResetTrigger", &Animator::ResetTriggerNamed);
}

// --------------------------------------------------------------------------------------------
// Binding the controller
// --------------------------------------------------------------------------------------------

void Animator::Sync() const {
    // While bound_ equals the wanted controller nothing is rebuilt, so parameter values and
    // playheads survive. Any change, including to no controller, drops them all first.
    if (bound_ == controller)
        return;
    bound_ = controller;
    values_.clear();
    layers_.clear();
    routes_.clear();
    if (!bound_)
        return;
    // One entry per parameter in the controller's order, so an index from FindParameter fits both
    // values_ and bound_->parameters.
    for (const AnimatorParameter& p : bound_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    layers_.resize(bound_->layers.size());
    routes_.resize(bound_->layers.size());
    for (size_t li = 0; li < bound_->layers.size(); ++li) {
        const AnimatorLayer& layer = bound_->layers[li];
        std::vector<Route> anyState;
        std::vector<Route> fromState;
        for (const AnimatorTransition& t : layer.transitions) {
            // Names are resolved to indices here, so that stepping compares only integers. An
            // empty source name gives from = -1, meaning any state. With states Idle and Run, a
            // transition Idle -> Run becomes from 0, to 1. The route also points into the
            // controller's transitions, which is why routes_ is rebuilt with bound_.
            Route r{&t, t.from.empty() ? -1 : layer.FindState(t.from), layer.FindState(t.to), {}};
            if ((!t.from.empty() && r.from < 0) || r.to < 0) {
                Log("ANIM: controller '{}' has a transition '{}' -> '{}' to or from no state",
                    bound_->name, t.from, t.to);
                continue;
            }
            // An unknown parameter is stored as -1 instead of being left out: parameters must stay
            // parallel to the conditions, and ConditionsHold refuses a route that has a -1.
            for (const AnimatorCondition& c : t.conditions) {
                const int p = bound_->FindParameter(c.parameter);
                if (p < 0)
                    Log("ANIM: controller '{}' has no parameter '{}' (transition '{}' -> '{}')",
                        bound_->name, c.parameter, t.from, t.to);
                r.parameters.push_back(p);
            }
            (r.from < 0 ? anyState : fromState).push_back(std::move(r));
        }
        // From-any transitions are tried first.
        routes_[li] = std::move(anyState);
        // Within each group the controller's order is kept. It matters, because TryRoutes takes
        // the first route that passes.
        for (Route& r : fromState)
            routes_[li].push_back(std::move(r));
    }
    ResetLayers();
}

// Puts every layer back at its start state with a fresh LayerRun. Parameter values are left alone,
// and a layer without states keeps the default LayerRun.
void Animator::ResetLayers() const {
    if (!bound_)
        return;
    for (size_t li = 0; li < layers_.size(); ++li) {
        const AnimatorLayer& layer = bound_->layers[li];
        LayerRun& run = layers_[li];
        run = LayerRun{};
        if (layer.states.empty())
            continue;
        // The first state is the fallback, used when no default is named or the named one is not
        // found.
        run.state = 0;
        if (!layer.defaultState.empty()) {
            const int found = layer.FindState(layer.defaultState);
            if (found < 0)
                Log("ANIM: controller '{}' has no default state '{}'", bound_->name,
                    layer.defaultState);
            else
                run.state = found;
        }
    }
}

void Animator::Rebind() {
    binder_.Clear();
}

// --------------------------------------------------------------------------------------------
// Lifecycle
// --------------------------------------------------------------------------------------------

void Animator::Awake() {
    World::Get().Service<AnimationSystem>();
}

// Switching the object on again restarts the layers from their default states, but parameter
// values carry over as long as the controller is the same. Sync comes first because ResetLayers
// works on the tables it builds.
void Animator::OnEnable() {
    Sync();
    ResetLayers();
    binder_.Clear();
    World::Get().Service<AnimationSystem>().Register(*this);
}

void Animator::OnDisable() {
    // The service may be absent here, and then there is no roster to leave.
    if (AnimationSystem* system = World::Get().FindService<AnimationSystem>())
        system->Unregister(*this);
}

// --------------------------------------------------------------------------------------------
// Parameters
// --------------------------------------------------------------------------------------------

int Animator::ParameterFor(std::string_view parameter, AnimatorParameterType type,
                           const char* what) const {
    // Syncing first makes the returned index fit the current values_. Each refusal is logged and
    // gives -1, on which setters do nothing and getters answer false or 0.
    Sync();
    if (!bound_) {
        Log("ANIM: '{}' has no controller; {}('{}') ignored", name(), what, parameter);
        return -1;
    }
    const int index = bound_->FindParameter(parameter);
    if (index < 0) {
        Log("ANIM: '{}' has no parameter '{}'; {} ignored", name(), parameter, what);
        return -1;
    }
    const AnimatorParameterType have = bound_->parameters[static_cast<size_t>(index)].type;
    // Int and Float do not stand in for each other: SetFloat on an int parameter is ignored, while
    // SetBool on a trigger goes through.
    if (!Compatible(have, type)) {
        Log("ANIM: parameter '{}' of '{}' is a {}; {} ignored", parameter, name(), TypeName(have),
            what);
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    const int i = ParameterFor(parameter, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0)
        values_[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int i = ParameterFor(parameter, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<size_t>(i)].b;
}

// The flag stays up across steps until a route that tests it is taken or a caller clears it, so a
// trigger set during a fade still counts afterwards.
void Animator::SetTrigger(std::string_view parameter) {
    const int i = ParameterFor(parameter, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0)
        values_[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view parameter) {
    const int i = ParameterFor(parameter, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0)
        values_[static_cast<size_t>(i)].b = false;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const int i = ParameterFor(parameter, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0)
        values_[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view parameter) const {
    const int i = ParameterFor(parameter, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int i = ParameterFor(parameter, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0)
        values_[static_cast<size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int i = ParameterFor(parameter, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}

bool Animator::HasParameter(std::string_view parameter) const {
    Sync();
    return bound_ && bound_->FindParameter(parameter) >= 0;
}

// --------------------------------------------------------------------------------------------
// States
// --------------------------------------------------------------------------------------------

const AnimatorState* Animator::StateOf(size_t layer, int state) const {
    // A negative state gives null. StepLayer relies on this to ask in one call whether a fade is
    // running and what it leads to.
    if (!bound_ || layer >= bound_->layers.size() || state < 0)
        return nullptr;
    const auto& states = bound_->layers[layer].states;
    return static_cast<size_t>(state) < states.size() ? &states[static_cast<size_t>(state)]
                                                      : nullptr;
}

const Animator::LayerRun* Animator::RunOf(int layer) const {
    Sync();
    // A negative layer is out of range here, whereas Switch takes it to mean any layer.
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size())
        return nullptr;
    return &layers_[static_cast<size_t>(layer)];
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    return Switch(state, layer, 0.0f, normalizedTime);
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer) {
    return Switch(state, layer, seconds, 0.0f);
}

// Shared by Play (fade 0) and CrossFade. Layers are searched in order and only the first one that
// has the state is switched; a layer of 0 or more limits the search to that one. Returns false,
// with a log line, when nothing matches.
bool Animator::Switch(std::string_view state, int layer, float fade, float normalizedTime) {
    Sync();
    if (!bound_) {
        Log("ANIM: '{}' has no controller; Play('{}') ignored", name(), state);
        return false;
    }
    for (size_t li = 0; li < bound_->layers.size(); ++li) {
        if (layer >= 0 && static_cast<int>(li) != layer)
            continue;
        const int found = bound_->layers[li].FindState(state);
        if (found < 0)
            continue;
        Begin(li, found, fade);
        // The offset applies only to a cut, since a faded-in state plays on nextHead. For a state
        // 2 seconds long, normalizedTime 0.5 restarts the head at 1.0.
        if (normalizedTime != 0.0f && fade <= 0.0f) {
            const float length = bound_->layers[li].states[static_cast<size_t>(found)].length();
            layers_[li].head.Restart(static_cast<double>(normalizedTime) * length);
        }
        return true;
    }
    if (layer >= 0)
        Log("ANIM: '{}' has no state '{}' on layer {}", name(), state, layer);
    else
        Log("ANIM: '{}' has no state '{}'", name(), state);
    return false;
}

// With a fade, the current state goes on playing and the target waits in next; a fade begun during
// another replaces its target and starts counting from 0. Without one, or when the layer has no
// state yet, the target takes over at once and a running fade is dropped. Both indices must be
// valid, as they are not checked here.
void Animator::Begin(size_t layer, int state, float fade) {
    LayerRun& run = layers_[layer];
    if (fade > 0.0f && run.state >= 0) {
        run.next = state;
        run.nextHead.Restart();
        run.fadeElapsed = 0.0f;
        run.fadeDuration = fade;
        return;
    }
    run.state = state;
    run.head.Restart();
    run.next = -1;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    const LayerRun* run = RunOf(layer);
    const AnimatorState* s = run ? StateOf(static_cast<size_t>(layer), run->state) : nullptr;
    return s ? s->name : kNoState;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    const LayerRun* run = RunOf(layer);
    return run && run->state >= 0 && GetCurrentStateName(layer) == state;
}

bool Animator::IsInTransition(int layer) const {
    const LayerRun* run = RunOf(layer);
    return run && run->next >= 0;
}

const std::string& Animator::GetNextStateName(int layer) const {
    const LayerRun* run = RunOf(layer);
    const AnimatorState* s = run ? StateOf(static_cast<size_t>(layer), run->next) : nullptr;
    return s ? s->name : kNoState;
}

double Animator::GetNormalizedTime(int layer) const {
    return GetCurrentAnimatorStateInfo(layer).normalizedTime;
}

// During a fade this still describes the outgoing state; the target takes its place only when
// StepLayer ends the fade. A missing layer or state gives a default info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const LayerRun* run = RunOf(layer);
    const AnimatorState* s = run ? StateOf(static_cast<size_t>(layer), run->state) : nullptr;
    if (!s)
        return info;
    info.name = s->name;
    info.length = s->length();
    info.normalizedTime = run->head.NormalizedTime(info.length);
    info.speed = s->speed;
    info.loop = s->loops();
    return info;
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    const LayerRun* run = RunOf(layer);
    const AnimatorState* s = run ? StateOf(static_cast<size_t>(layer), run->state) : nullptr;
    if (!s || !s->clip)
        return out;
    // Only the outgoing clip is listed, with the share WritePose gives it: 0.1 s into a 0.4 s fade
    // the weight is 0.75.
    float weight = 1.0f;
    if (run->next >= 0 && run->fadeDuration > 0.0f)
        weight = 1.0f - Clamp01(run->fadeElapsed / run->fadeDuration);
    out.push_back({s->clip, weight});
    return out;
}

int Animator::layerCount() const {
    Sync();
    return static_cast<int>(layers_.size());
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    Sync();
    if (!bound_)
        return -1;
    for (size_t li = 0; li < bound_->layers.size(); ++li)
        if (bound_->layers[li].name == layerName)
            return static_cast<int>(li);
    return -1;
}

bool Animator::HasState(int layer, std::string_view state) const {
    Sync();
    return bound_ && layer >= 0 && static_cast<size_t>(layer) < bound_->layers.size() &&
           bound_->layers[static_cast<size_t>(layer)].FindState(state) >= 0;
}

// --------------------------------------------------------------------------------------------
// Stepping
// --------------------------------------------------------------------------------------------

void Animator::Evaluate(float deltaTime) {
    if (!isActiveAndEnabled() || IsDestroyed())
        return;
    if (busy_) {
        Log("ANIM: '{}' evaluated from inside its own step; ignored", name());
        return;
    }
    // Step has released busy_ by the time it returns, so the IK pass is not turned away.
    Step(deltaTime);
    RunIKPass();
}

void Animator::Step(float deltaTime) {
    if (busy_)
        return;
    BusyScope busy(busy_);
    Sync();
    // Negative time or speed counts as 0, so playback never runs backwards. A step of 0.02 s at
    // speed 2 gives 0.04 here; a state of speed 0.5 then advances by 0.02.
    const double delta = static_cast<double>(std::max(deltaTime, 0.0f)) * std::max(speed, 0.0f);
    std::vector<DueMark> due;
    // Re-read the controller each layer: a switched object's OnEnable may have changed it.
    for (size_t li = 0; bound_ && li < layers_.size(); ++li) {
        StepLayer(li, delta, due);
        // Marks gathered so far are dropped as well, since they fire only after the loop.
        if (!isActiveAndEnabled())
            return;  // the pose switched this object off
    }
    // Fired after all layers have written their poses, so a mark sees the finished pose and cannot
    // disturb the layer loop. busy_ is still set, which makes an Evaluate called from a mark a
    // logged no-op, while triggers and Play still work.
    FireMarks(*this, due);
}

void Animator::StepLayer(size_t layer, double delta, std::vector<DueMark>& due) {
    LayerRun& run = layers_[layer];
    const AnimatorState* current = StateOf(layer, run.state);
    if (!current)
        return;
    // The state's own speed scales its playhead only; the fade clock below runs on the unscaled
    // delta.
    auto advance = [&](const AnimatorState& s, Playhead& head) {
        head.Advance(s.clip, s.loops(), delta * std::max(s.speed, 0.0f), due);
    };
    // No routes are tried during a fade, so a transition cannot be interrupted by another one,
    // only by Play or CrossFade. Both states advance, and both add their marks to due.
    if (const AnimatorState* next = StateOf(layer, run.next)) {
        advance(*current, run.head);
        advance(*next, run.nextHead);
        run.fadeElapsed += static_cast<float>(delta);
        // The incoming playhead is carried over, so the new state continues without a jump. With a
        // 0.25 s fade and steps of 0.1 s this happens on the third step, and routes out of the new
        // state are tried from the step after.
        if (run.fadeElapsed >= run.fadeDuration) {
            run.state = run.next;
            run.head = run.nextHead;
            run.next = -1;
        }
    } else {
        // The playhead moves before the routes are tried, so exit times are tested against this
        // step's position. A route taken here already shapes the pose written below.
        advance(*current, run.head);
        TryRoutes(layer);
    }
    WritePose(layer);
}

// All conditions must hold, so a route without conditions passes straight away and depends on its
// exit time alone, if it has one.
bool Animator::ConditionsHold(const Route& route) const {
    for (size_t i = 0; i < route.def->conditions.size(); ++i) {
        const int p = route.parameters[i];
        if (p < 0)
            return false;
        const AnimatorCondition& c = route.def->conditions[i];
        const Value& v = values_[static_cast<size_t>(p)];
        const AnimatorParameterType type = bound_->parameters[static_cast<size_t>(p)].type;
        const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v.b;
                break;
            case ConditionMode::IfNot:
                holds = !v.b;
                break;
            case ConditionMode::Greater:
                // Strict comparison: with threshold 2 an int value of 3 passes and 2 does not.
                holds = number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = number < c.threshold;
                break;
            case ConditionMode::Equals:
                // The threshold is rounded to the nearest whole number, so 1.9999 matches 2.
                holds = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::NotEqual:
                holds = v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Takes at most one route per call. The layer must have a current state, which StepLayer checks
// before calling.
bool Animator::TryRoutes(size_t layer) {
    LayerRun& run = layers_[layer];
    const AnimatorState* current = StateOf(layer, run.state);
    for (const Route& route : routes_[layer]) {
        const AnimatorTransition& t = *route.def;
        // A from-any route skips the state already playing unless it allows a transition to
        // itself; other routes count only when they start from the current state.
        if (route.from < 0 ? (route.to == run.state && !t.canTransitionToSelf)
                           : route.from != run.state)
            continue;
        if (!ConditionsHold(route))
            continue;
        if (t.hasExitTime) {
            const float length = current->length();
            // A looping state asks the playhead whether it crossed the exit time. Otherwise a
            // plain comparison is used, which stays true once reached: exit time 0.9 in a 2 s
            // state passes from 1.8 s on, even if the conditions come to hold later.
            const bool reached = current->loops() && length > 0.0f
                                     ? run.head.Crossed(t.exitTime, length)
                                     : run.head.NormalizedTime(length) >= t.exitTime;
            if (!reached)
                continue;
        }
        // Triggers are used up only once the route is certain, so one whose exit time is not yet
        // reached keeps its trigger. No index is -1 here, since ConditionsHold has refused such
        // routes.
        for (const int p : route.parameters)
            if (bound_->parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger)
                values_[static_cast<size_t>(p)].b = false;
        Begin(layer, route.to, t.duration);
        return true;
    }
    return false;
}

void Animator::WritePose(size_t layer) {
    const LayerRun& run = layers_[layer];
    // The incoming state's share. At 0.1 s into a 0.4 s fade it is 0.25, leaving 0.75 for the
    // outgoing state; with no fade the current state gets the full weight of 1.
    float fade = 0.0f;
    if (run.next >= 0 && run.fadeDuration > 0.0f)
        fade = Clamp01(run.fadeElapsed / run.fadeDuration);
    writer_.Clear();
    auto add = [&](int state, const Playhead& head, float weight) {
        const AnimatorState* s = StateOf(layer, state);
        if (!s || !s->clip)
            return;
        const float local = head.LocalTime(s->length(), s->loops());
        writer_.Add(*s->clip, binder_.Bind(*transform, s->clip), local, weight);
    };
    add(run.state, run.head, 1.0f - fade);
    if (run.next >= 0)
        add(run.next, run.nextHead, fade);
    // Each layer is applied on its own, in index order, before the next one is stepped.
    writer_.Apply();
}

// --------------------------------------------------------------------------------------------
// IK
// --------------------------------------------------------------------------------------------

void Animator::RunIKPass() {
    if (busy_)
        return;
    BusyScope busy(busy_);
    // Weights start from 0 in every pass, so a goal keeps its weight only if a hook sets it again
    // each time. Positions and rotations are kept.
    for (IKGoal& goal : ik_) {
        goal.positionWeight = 0.0f;
        goal.rotationWeight = 0.0f;
    }
    lookAt_.weight = 0.0f;

    std::vector<int> passes;
    Sync();
    if (bound_ && !bound_->layers.empty()) {
        for (size_t li = 0; li < bound_->layers.size(); ++li)
            if (bound_->layers[li].ikPass)
                passes.push_back(static_cast<int>(li));
    } else {
        // Without a controller or layers the hooks still run once, as layer 0. A controller whose
        // layers all have ikPass off runs none.
        passes.push_back(0);
    }
    if (passes.empty())
        return;
    // Snapshot: a hook may add components or switch some off.
    std::vector<Behaviour*> hooks;
    for (const auto& c : gameObject->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b != this)
            hooks.push_back(b);
    for (const int layer : passes) {
        for (Behaviour* b : hooks) {
            // Tested before each call, because the hook before it may have switched off or
            // destroyed this object.
            if (!isActiveAndEnabled() || IsDestroyed())
                return;
            if (b->isActiveAndEnabled() && !b->IsDestroyed())
                b->OnAnimatorIK(layer);
        }
    }
}

void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& position) {
    ik_[static_cast<int>(goal)].position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation) {
    ik_[static_cast<int>(goal)].rotation = rotation;
}

// The weight setters clamp to 0..1 and belong in OnAnimatorIK: a weight set elsewhere is zeroed
// when the next IK pass begins.
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ik_[static_cast<int>(goal)].positionWeight = Clamp01(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    ik_[static_cast<int>(goal)].rotationWeight = Clamp01(weight);
}

void Animator::SetLookAtPosition(const glm::vec3& position) {
    lookAt_.position = position;
}

void Animator::SetLookAtWeight(float weight) {
    lookAt_.weight = Clamp01(weight);
}

}  // namespace engine
