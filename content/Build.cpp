/*
 * Turns chained builder calls into engine objects, where each call writes straight to the wrapped
 * object, so nothing is queued and there is no final step. The builder holds a plain pointer and
 * destroys nothing when it goes away. Paints go through a material cache that outlives the scenes.
 * Order matters in one place: the mesh has to be set before a collider is fitted to it, because
 * the bounds are read at that moment.
 */
#include "content/Build.h"

#include <map>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// The name alone is the key, so colour and pattern count only on the first call for a name; a
// second paint reusing that name gets the first one's material.
std::shared_ptr<engine::Material> MaterialOf(const Paint& p) {
    // One material per paint for the whole run: scenes are rebuilt on every level, the paints
    // are not, and shared materials are what makes a colour change reach every user.
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> made;
    auto it = made.find(p.name);
    if (it == made.end()) {
        auto m = engine::MakeMaterial(p.name, p.color);
        // Any alpha below 1 moves the material to the transparent queue, as Glass does with 0.45.
        if (p.color.a < 1.0f)
            m->renderQueue = engine::render_queue::kTransparent;
        if (p.pattern != Pattern::None)
            m->SetFloat("_Pattern", static_cast<float>(p.pattern));
        it = made.emplace(p.name, std::move(m)).first;
    }
    return it->second;
}

Build Build::Object(std::string name, engine::Transform* parent) {
    return Build(engine::GameObject::Create(std::move(name), parent));
}

Build& Build::At(const glm::vec3& localPosition) {
    go_->transform()->SetLocalPosition(localPosition);
    return *this;
}

Build& Build::Euler(const glm::vec3& localDegrees) {
    go_->transform()->SetLocalEulerAngles(localDegrees);
    return *this;
}

Build& Build::Scale(const glm::vec3& localScale) {
    go_->transform()->SetLocalScale(localScale);
    return *this;
}

// Reuses an existing renderer, so a second call replaces the mesh and paint instead of adding
// another renderer. A collider already fitted keeps its old size.
Build& Build::Shape(const engine::Mesh& mesh, const Paint& p) {
    auto* r = go_->GetComponent<engine::MeshRenderer>();
    if (!r)
        r = go_->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(MaterialOf(p));
    return *this;
}

Build& Build::Collide(ColliderUse use) {
    glm::vec3 size(1.0f);
    glm::vec3 center(0.0f);
    if (auto* r = go_->GetComponent<engine::MeshRenderer>()) {
        const engine::Bounds b = r->mesh.localBounds();
        size = b.size();
        center = b.center();
        // A plane has no thickness; give the floor a thin slab so rays resting on it hit.
        if (size.y <= 0.0f) {
            // Lowering the centre by half the thickness keeps the top level with the plane: for a
            // plane at y 0 the slab spans -0.05 to 0.
            size.y = 0.05f;
            center.y -= 0.025f;
        }
    }
    return BoxCollider(size, use, center);
}

// Each call adds another collider, so one object can carry several boxes with different centres
// and uses.
Build& Build::BoxCollider(const glm::vec3& size, ColliderUse use, const glm::vec3& center) {
    auto* c = go_->AddComponent<engine::BoxCollider>();
    c->isTrigger = use == ColliderUse::Trigger;
    c->SetSize(size);
    c->SetCenter(center);
    return *this;
}

Build& Build::SphereCollider(float radius, ColliderUse use) {
    auto* c = go_->AddComponent<engine::SphereCollider>();
    c->isTrigger = use == ColliderUse::Trigger;
    c->SetRadius(radius);
    return *this;
}

Build& Build::CapsuleCollider(float radius, float height, ColliderUse use,
                              const glm::vec3& center) {
    auto* c = go_->AddComponent<engine::CapsuleCollider>();
    c->isTrigger = use == ColliderUse::Trigger;
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetCenter(center);
    return *this;
}

Build& Build::Body() {
    auto* b = go_->AddComponent<engine::Rigidbody>();
    b->isKinematic = true;
    b->useGravity = false;
    return *this;
}

Build& Build::Tag(std::string tag) {
    go_->tag = std::move(tag);
    return *this;
}

Build& Build::Layer(int layer) {
    go_->layer = layer;
    return *this;
}

Build& Build::Off() {
    go_->SetActive(false);
    return *this;
}

// Walks up the parents, putting each name in front: "Fridge", then "Kitchen/Fridge", and so on. A
// root gives just its name, without a slash, and siblings with equal names share a path.
std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name;
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent())
        path = t->gameObject->name + "/" + path;
    return path;
}

}  // namespace content
