// GameObject: a named node of a scene with a tag, a layer, an active flag and components.
//
// Every object has a Transform (its first component). An object is active in the hierarchy
// when it and all its parents are active; only then do its behaviours get lifecycle calls.
// Objects are created into the scene being built, or else the active scene, and are freed by
// the world at the end of the frame in which Destroy is called.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an object (active) under `parent`, or at the root of the current scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The first active object of this name in the loaded scenes.
    static GameObject* Find(std::string_view name);

    Transform* transform() { return transform_; }
    const Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Switches the object on or off; components of the subtree get OnEnable / OnDisable.
    void SetActive(bool on);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component of type T (constructed with `args`), which wakes at once if active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // The first T on this object or its descendants (active ones unless includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every component that exposes it; false when none does.
    bool SendMessage(std::string_view method, const MethodArg& arg = {});

    // Internal: the transform's parent changed.
    void OnParentChanged();

private:
    friend class World;
    friend class Scene;
    GameObject() = default;
    Component* Attach(std::unique_ptr<Component> c, std::uint8_t hooks);

    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool inConstruction_ = false;
    bool freeing_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has a Transform");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), HookBitsOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroyed())
            continue;
        if (T* t = dynamic_cast<T*>(c.get()))
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (Transform* child : transform_->children())
        if (T* t = child->gameObject->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy())
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transform_->children())
        for (T* t : child->gameObject->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject->GetComponent<T>())
            return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject->GetComponentInParent<T>();
}

}  // namespace engine
