// Build: the small fluent layer every scene builder is written in.
//
// A builder says what an object is, one call per fact, in the order a reader would list them:
//
//     Build::Object("Fridge", kitchen).At({2, 0.9f, -1.5f}).Box({0.8f, 1.8f, 0.7f}, paint::White)
//         .Solid();
//
// `At`/`Euler`/`Scale` place the object in its parent; `Box`/`Cylinder`/`Sphere`/... give it a
// primitive mesh painted with a shared colour material; `Solid`/`Trigger` add a collider that
// matches the mesh (or a given size); `Tag`, `Layer`, `Off` set the rest. `Add<T>(setup)` adds
// a component and lets the builder set its fields before anything wakes, since content is built
// inside World::BeginConstruction / EndConstruction. `Bind` wires an event list entry to a step
// method, as the scene editor's event slots would.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

// The surface patterns the renderer draws over a paint (the material's "_Pattern").
enum class Pattern : std::uint8_t { None, WoodGrain, Tiles, Fabric, Planks };

// A named colour; materials are shared per name, so one change recolours every user.
struct Paint {
    const char* name;
    glm::vec4 color;
    Pattern pattern = Pattern::None;
};

namespace paint {
inline constexpr Paint White{"White", {0.95f, 0.95f, 0.93f, 1.0f}};
inline constexpr Paint Wall{"Wall", {0.91f, 0.87f, 0.80f, 1.0f}};
inline constexpr Paint Floor{"Floor", {0.62f, 0.47f, 0.33f, 1.0f}, Pattern::Planks};
inline constexpr Paint Tile{"Tile", {0.80f, 0.86f, 0.90f, 1.0f}, Pattern::Tiles};
inline constexpr Paint Wood{"Wood", {0.55f, 0.36f, 0.20f, 1.0f}, Pattern::WoodGrain};
inline constexpr Paint DarkWood{"DarkWood", {0.35f, 0.22f, 0.12f, 1.0f}, Pattern::WoodGrain};
inline constexpr Paint Fabric{"Fabric", {0.35f, 0.50f, 0.75f, 1.0f}, Pattern::Fabric};
inline constexpr Paint Pink{"Pink", {0.95f, 0.70f, 0.78f, 1.0f}};
inline constexpr Paint Steel{"Steel", {0.70f, 0.72f, 0.75f, 1.0f}};
inline constexpr Paint Black{"Black", {0.08f, 0.08f, 0.09f, 1.0f}};
inline constexpr Paint Glass{"Glass", {0.70f, 0.85f, 0.95f, 0.45f}};
inline constexpr Paint Asphalt{"Asphalt", {0.22f, 0.22f, 0.24f, 1.0f}};
inline constexpr Paint Grass{"Grass", {0.36f, 0.62f, 0.30f, 1.0f}};
inline constexpr Paint Marking{"Marking", {0.97f, 0.90f, 0.35f, 1.0f}};
inline constexpr Paint Brick{"Brick", {0.66f, 0.33f, 0.25f, 1.0f}};
inline constexpr Paint Roof{"Roof", {0.45f, 0.20f, 0.18f, 1.0f}};
inline constexpr Paint Toy{"Toy", {0.98f, 0.78f, 0.25f, 1.0f}};
inline constexpr Paint Hotel{"Hotel", {0.78f, 0.80f, 0.84f, 1.0f}};
// Kitchen worktops: dark enough that white plates, steel and every food colour stand out.
inline constexpr Paint Worktop{"Worktop", {0.29f, 0.39f, 0.46f, 1.0f}, Pattern::Tiles};
inline constexpr Paint Marble{"Marble", {0.90f, 0.90f, 0.88f, 1.0f}, Pattern::Tiles};
inline constexpr Paint CarRed{"CarRed", {0.78f, 0.12f, 0.12f, 1.0f}};
inline constexpr Paint Skin{"Skin", {0.92f, 0.74f, 0.60f, 1.0f}};
inline constexpr Paint Dress{"Dress", {0.30f, 0.30f, 0.55f, 1.0f}, Pattern::Fabric};
// People's faces, hair and shoes.
inline constexpr Paint Eye{"Eye", {0.10f, 0.08f, 0.08f, 1.0f}};
inline constexpr Paint Lips{"Lips", {0.72f, 0.36f, 0.36f, 1.0f}};
inline constexpr Paint Hair{"Hair", {0.24f, 0.15f, 0.09f, 1.0f}};
inline constexpr Paint Blond{"Blond", {0.80f, 0.62f, 0.32f, 1.0f}};
inline constexpr Paint Shirt{"Shirt", {0.85f, 0.33f, 0.30f, 1.0f}, Pattern::Fabric};
inline constexpr Paint Shoe{"Shoe", {0.16f, 0.14f, 0.14f, 1.0f}};
inline constexpr Paint Trousers{"Trousers", {0.22f, 0.25f, 0.32f, 1.0f}, Pattern::Fabric};
inline constexpr Paint Fire{"Fire", {1.00f, 0.45f, 0.10f, 1.0f}};
// The kitchen's recipe screens: the level bootstrap puts the recipe's picture on it.
inline constexpr Paint LED{"LED_Screen", {0.85f, 0.95f, 1.00f, 1.0f}};
inline constexpr Paint Chef{"Chef", {0.98f, 0.98f, 0.98f, 1.0f}};
inline constexpr Paint Uniform{"Uniform", {0.20f, 0.24f, 0.40f, 1.0f}};
}  // namespace paint

// The shared material of a paint (made on first use).
std::shared_ptr<engine::Material> MaterialOf(const Paint& p);

// Whether a collider stops rays or only reports overlaps.
enum class ColliderUse : std::uint8_t { Solid, Trigger };

class Build {
public:
    // Creates an object under `parent` (the scene root when null).
    static Build Object(std::string name, engine::Transform* parent = nullptr);
    static Build Object(std::string name, const Build& parent) {
        return Object(std::move(name), parent.transform());
    }
    static Build Object(std::string name, engine::GameObject* parent) {
        return Object(std::move(name), parent->transform());
    }
    // Wraps an object made elsewhere (a template root).
    explicit Build(engine::GameObject* go) : go_(go) {}

    // Local position, Euler angles (degrees) and scale in the parent.
    Build& At(const glm::vec3& localPosition);
    Build& Euler(const glm::vec3& localDegrees);
    Build& Scale(const glm::vec3& localScale);

    // A primitive mesh (see engine/render/Mesh.h for the sizes) in a paint.
    Build& Shape(const engine::Mesh& mesh, const Paint& p);
    Build& Box(const glm::vec3& size, const Paint& p) { return Shape(engine::Mesh::Box(size), p); }
    Build& Cylinder(float diameter, float height, const Paint& p) {
        return Shape(engine::Mesh::Cylinder(diameter, height), p);
    }
    Build& Sphere(float diameter, const Paint& p) {
        return Shape(engine::Mesh::Sphere(diameter), p);
    }
    Build& Capsule(float diameter, float height, const Paint& p) {
        return Shape(engine::Mesh::Capsule(diameter, height), p);
    }
    Build& Plane(float width, float depth, const Paint& p) {
        return Shape(engine::Mesh::Plane(width, depth), p);
    }
    // A box with rounded edges (`radius` metres), for furniture and appliances.
    Build& RoundedBox(const glm::vec3& size, float radius, const Paint& p) {
        return Shape(engine::Mesh::RoundedBox(size, radius), p);
    }
    // A turned shape (a plate, pan, cup, bottle...) of that diameter and height.
    Build& Lathe(engine::LatheShape shape, float diameter, float height, const Paint& p) {
        return Shape(engine::Mesh::Lathe(shape, diameter, height), p);
    }

    // A box collider of the mesh's bounds (a unit box without a mesh).
    Build& Solid() { return Collide(ColliderUse::Solid); }
    Build& Trigger() { return Collide(ColliderUse::Trigger); }
    Build& Collide(ColliderUse use);
    // A box collider of `size` around `center`.
    Build& BoxCollider(const glm::vec3& size, ColliderUse use,
                       const glm::vec3& center = glm::vec3(0.0f));
    Build& SphereCollider(float radius, ColliderUse use);
    Build& CapsuleCollider(float radius, float height, ColliderUse use,
                           const glm::vec3& center = glm::vec3(0.0f));
    // A kinematic rigidbody (the player, cameras and car carry one so triggers see them).
    Build& Body();

    Build& Tag(std::string tag);
    Build& Layer(int layer);
    // Starts switched off (the object stays in the scene, as scene objects are toggled).
    Build& Off();

    // Adds a component; `setup(T&)` sets its fields before it wakes.
    template <class T, class Setup>
    Build& Add(Setup&& setup) {
        setup(*go_->AddComponent<T>());
        return *this;
    }
    template <class T>
    T* Add() {
        return go_->AddComponent<T>();
    }

    engine::GameObject* go() const { return go_; }
    engine::Transform* transform() const { return go_->transform(); }
    operator engine::GameObject*() const { return go_; }  // NOLINT: reads as the object

private:
    engine::GameObject* go_;
};

// Wires an event list entry (a configured listener) to a step method of `target`.
template <class T>
void Bind(engine::EventList& list, T* target, void (T::*step)()) {
    list.AddConfigured([target, step] { (target->*step)(); });
}
template <class T, class A>
void Bind(engine::EventList& list, T* target, void (T::*step)(A), std::type_identity_t<A> arg) {
    list.AddConfigured([target, step, arg] { (target->*step)(arg); });
}

// The path of an object from its scene root ("Gameplay/House/Kitchen/Fridge").
std::string PathOf(const engine::GameObject& go);

}  // namespace content
