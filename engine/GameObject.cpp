/*
 * Connects objects, behaviours and routine handles to the World, which does the scene-wide work.
 * Attach links a new component to its object and then reports it; SetActive and SetEnabled ignore
 * a repeated value, store a new one, and only then report the change. Coroutines and delayed calls
 * are kept by the World under the behaviour or a routine id, so nothing about them is stored here.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Get().FindObject(name);
}

bool GameObject::activeInHierarchy() const {
    // Starts at the object itself and climbs to the root: one inactive ancestor is enough for
    // false.
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject->active_)
            return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (active_ == on)
        return;
    active_ = on;
    World::Get().OnActiveChanged(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c, std::uint8_t hooks) {
    Component* raw = c.get();
    // The back pointers and hooks_ are set before OnAttached, so the world gets a fully linked
    // component.
    raw->gameObject = this;
    raw->transform = transform_;
    if (auto* b = dynamic_cast<Behaviour*>(raw))
        b->hooks_ = hooks;
    components_.push_back(std::move(c));
    if (World* w = World::Current())
        w->OnAttached(*this, *raw);
    return raw;
}

bool GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
    // The call stands left of `|| any`, so components after the first match are still called.
    bool any = false;
    // Index loop: a method may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i)
        any = components_[i]->CallMethod(method, arg) || any;
    return any;
}

void GameObject::OnParentChanged() {
    // Moving under an inactive parent (or out from under one) changes activeInHierarchy.
    World::Get().OnActiveChanged(*this);
}

// gameObject is set by Attach, so this cannot be used in a component's constructor, which runs
// earlier.
const std::string& Component::name() const {
    return gameObject->name;
}
const std::string& Component::tag() const {
    return gameObject->tag;
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject->tag == t;
}

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    for (const Method& m : methods_) {
        if (m.name == method) {
            m.call(arg);
            return true;
        }
    }
    return false;
}

bool Component::HasMethod(std::string_view method) const {
    for (const Method& m : methods_)
        if (m.name == method)
            return true;
    return false;
}

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on)
        return;
    // Before Attach there is no object to report for, so only the flag changes.
    enabled_ = on;
    if (gameObject)
        World::Get().OnEnabledChanged(*this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (handle)
        World::Get().StopRoutine(handle.id());
}

void Behaviour::StopAllCoroutines() {
    World::Get().StopRoutinesOf(*this);
}

void Behaviour::Invoke(const std::string& method, double delay) {
    // The same request as InvokeRepeating with a rate of 0.0.
    World::Get().AddDelayedCall(*this, method, delay, 0.0);
}

void Behaviour::InvokeRepeating(const std::string& method, double delay, double rate) {
    World::Get().AddDelayedCall(*this, method, delay, rate);
}

void Behaviour::CancelInvoke(const std::string& method) {
    World::Get().CancelDelayedCalls(*this, &method);
}

void Behaviour::CancelInvoke() {
    World::Get().CancelDelayedCalls(*this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& method) const {
    return World::Get().HasDelayedCall(*this, method);
}

bool RoutineHandle::IsRunning() const {
    // Id 0 stands for no routine; without a world, nothing counts as running.
    World* w = World::Current();
    return id_ != 0 && w && w->IsRoutineRunning(id_);
}

void RoutineHandle::Stop() const {
    if (World* w = World::Current(); w && id_ != 0)
        w->StopRoutine(id_);
}

}  // namespace engine
