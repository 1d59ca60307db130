// Components: the units of behaviour attached to game objects.
//
// `Component` is any part of an object (its transform, a collider, a renderer). `Behaviour` adds
// the enabled flag, the lifecycle hooks, routines and delayed calls by name. The world calls the
// hooks in one fixed order (see World.h); a hook a class does not override costs nothing, since
// only classes that override FixedUpdate / Update / LateUpdate are put on those lists.
//
// Methods that content calls by name (animation marks, `Invoke("CloseDoor", 5)`) are exposed
// in the constructor: `Expose("CloseDoor", &Door::CloseDoor);`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Walks a component's references to other scene objects, for the scene checker: content sets
// these fields, and one left unset stops a level at the step that needs it.
class ReferenceVisitor {
public:
    virtual ~ReferenceVisitor() = default;
    // One reference field: its name, whether it is set, and whether content may leave it unset.
    virtual void Visit(std::string_view field, bool isSet, bool optional) = 0;

    template <class T>
    void Required(std::string_view field, T* const& ref) {
        Visit(field, ref != nullptr, false);
    }
    template <class T>
    void Optional(std::string_view field, T* const& ref) {
        Visit(field, ref != nullptr, true);
    }
    // A list whose entries must all be set (an empty list counts as set).
    template <class T>
    void RequiredAll(std::string_view field, const std::vector<T*>& refs) {
        bool all = true;
        for (T* r : refs)
            all = all && r != nullptr;
        Visit(field, all, false);
    }
};

// The argument of a method called by name: none, an int, a float or a string.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

class Component : public Object {
public:
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

    // The object's name (components share it).
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Reports the component's scene references to `v` (the scene checker); none by default.
    virtual void VisitReferences(ReferenceVisitor& /*v*/) {}

    // Calls an exposed method; false when this component has none of that name.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});
    bool HasMethod(std::string_view method) const;

protected:
    // Makes a member function callable by name; an int passes for a float and back, any other
    // argument that does not fit reads as the type's zero.
    template <class T>
    void Expose(std::string name, void (T::*fn)());
    template <class T, class A>
    void Expose(std::string name, void (T::*fn)(A));

private:
    friend class World;
    friend class GameObject;
    struct Method {
        std::string name;
        std::function<void(const MethodArg&)> call;
    };
    std::vector<Method> methods_;
};

// Bits of the per-frame hooks a behaviour class overrides.
enum HookBits : std::uint8_t { kHookFixed = 1, kHookUpdate = 2, kHookLate = 4 };

class Behaviour : public Component {
public:
    // --- lifecycle hooks, in the order the world calls them
    // Once, when the object is first active in the hierarchy (even if this is disabled).
    virtual void Awake() {}
    // Each time it becomes active and enabled.
    virtual void OnEnable() {}
    // Once, before its first FixedUpdate / Update, and only while enabled.
    virtual void Start() {}
    // Every fixed step (0.02 s of scaled time), before physics and trigger events.
    virtual void FixedUpdate() {}
    // Every frame, after input and UI events.
    virtual void Update() {}
    // Every frame, after animation.
    virtual void LateUpdate() {}
    // Each time it stops being active and enabled.
    virtual void OnDisable() {}
    // Once, when it is freed (only if Awake ran).
    virtual void OnDestroy() {}
    // Trigger volumes, during the fixed step: first contact, every step in contact, parting.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The inverse-kinematics pass after the animation step of this object's animator.
    virtual void OnAnimatorIK(int /*layer*/) {}

    bool enabled() const { return enabled_; }
    // Enables or disables; OnEnable / OnDisable follow when the object is active.
    void SetEnabled(bool on);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // --- routines
    // Runs `routine` up to its first wait and hands it to the scheduler.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // --- delayed calls by name (scaled time; they keep running while disabled)
    void Invoke(const std::string& method, double delay);
    void InvokeRepeating(const std::string& method, double delay, double rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    std::uint8_t hooks_ = 0;
    int slots_[3] = {-1, -1, -1};  // positions in the world's fixed / update / late lists
    std::vector<Routine::promise_type*> routines_;
};

template <class T>
void Component::Expose(std::string name, void (T::*fn)()) {
    T* self = static_cast<T*>(this);
    methods_.push_back({std::move(name), [self, fn](const MethodArg&) { (self->*fn)(); }});
}

template <class T, class A>
void Component::Expose(std::string name, void (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    T* self = static_cast<T*>(this);
    methods_.push_back({std::move(name), [self, fn](const MethodArg& arg) {
                            if (const Arg* v = std::get_if<Arg>(&arg)) {
                                (self->*fn)(*v);
                                return;
                            }
                            // Content writes numbers loosely: 2 where a float is wanted.
                            if constexpr (std::is_same_v<Arg, float>) {
                                if (const int* i = std::get_if<int>(&arg)) {
                                    (self->*fn)(static_cast<float>(*i));
                                    return;
                                }
                            } else if constexpr (std::is_same_v<Arg, int>) {
                                if (const float* f = std::get_if<float>(&arg)) {
                                    (self->*fn)(static_cast<int>(*f));
                                    return;
                                }
                            }
                            (self->*fn)(Arg{});
                        }});
}

// Hook bits for class T, found at compile time: a class that overrides Update has a
// `&T::Update` of a different class than Behaviour's.
template <class T>
constexpr std::uint8_t HookBitsOf() {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        std::uint8_t bits = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
            bits |= kHookFixed;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>)
            bits |= kHookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
            bits |= kHookLate;
        return bits;
    } else {
        return 0;
    }
}

}  // namespace engine
