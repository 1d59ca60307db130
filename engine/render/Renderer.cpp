/*
 * Manages a renderer's material list and picks the renderers a camera should draw. The first list
 * entry is the main material, which sharedMaterial, SetSharedMaterial and material work on without
 * touching later entries. VisibleTo applies the cheap state and layer tests first, then computes
 * world bounds for the distance test.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // The function returns a reference, so the empty case needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials.empty())
        materials.push_back(std::move(m));
    else
        materials.front() = std::move(m);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials.empty() || !materials.front())
        return nullptr;
    std::shared_ptr<Material>& first = materials.front();
    // Comparing with this, not with null, means a copy made by another renderer is copied again.
    // The first call replaces the list entry, so later calls return the same copy.
    if (first->instanceOwner_ != this) {
        first = Material::Instantiate(*first);
        first->instanceOwner_ = this;
    }
    return first;
}

bool Renderer::RemoveMaterial(const std::shared_ptr<Material>& m) {
    // Entries match by pointer, so once material() has replaced the original, searching for that
    // original no longer finds the first entry.
    auto it = std::find(materials.begin(), materials.end(), m);
    if (it == materials.end())
        return false;
    materials.erase(it);
    return true;
}

bool Renderer::HasMaterialNamed(std::string_view materialName) const {
    return std::any_of(materials.begin(), materials.end(),
                       [&](const auto& m) { return m && m->name == materialName; });
}

int Renderer::layer() const {
    return gameObject->layer;
}

const glm::mat4& Renderer::localToWorldMatrix() const {
    return transform->localToWorldMatrix();
}

Bounds Renderer::worldBounds() const {
    const Bounds local = mesh.localBounds();
    const glm::mat4& m = localToWorldMatrix();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first corner sets both min and max.
    Bounds out{glm::vec3(kInf), glm::vec3(-kInf)};
    // The bits of i pick a corner: i = 5 takes max.x, min.y and max.z. A rotation can make any
    // corner the outermost, so all eight are needed.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? local.max.x : local.min.x,
                               (i & 2) ? local.max.y : local.min.y,
                               (i & 4) ? local.max.z : local.min.z);
        const glm::vec3 w(m * glm::vec4(corner, 1.0f));
        out.min = glm::min(out.min, w);
        out.max = glm::max(out.max, w);
    }
    return out;
}

std::vector<Renderer*> Renderer::VisibleTo(const Camera& camera) {
    std::vector<Renderer*> out;
    const glm::vec3 eye = camera.transform->position();
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        if (!r->visible() || !camera.IsLayerVisible(r->layer()))
            continue;
        const Bounds b = r->worldBounds();
        // Half the diagonal is a sphere around the box: a 2x2x2 box gives about 1.73, so with its
        // centre 1001 away and a far plane of 1000 it is kept.
        const float radius = glm::length(b.size()) * 0.5f;
        if (glm::distance(eye, b.center()) - radius > camera.farClipPlane)
            continue;
        out.push_back(r);
    }
    return out;
}

}  // namespace engine
