// Renderer: the base of components that put a mesh on screen.
//
// A renderer draws its object's mesh with its material list, at the object's world matrix,
// on the object's layer; it is seen while it is enabled on an active object and its layer is
// in the camera's culling mask. The list `materials` holds shared materials: appending one
// (a glow outline) draws the mesh once more with it. `material()` gives the renderer a private
// copy of its first material the first time it is asked, so that a colour change stays on
// this object; `sharedMaterial()` never copies.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Camera;

class Renderer : public Behaviour {
public:
    Mesh mesh;
    std::vector<std::shared_ptr<Material>> materials;

    // The first material as shared, or nullptr when the list is empty.
    const std::shared_ptr<Material>& sharedMaterial() const;
    // Puts `m` first in the list (replacing the old first one, or as the only one).
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // The first material, copied for this renderer on first use; nullptr when there is none.
    std::shared_ptr<Material> material();
    // Removes the first entry that is `m`; false when the list does not hold it.
    bool RemoveMaterial(const std::shared_ptr<Material>& m);
    // True if a material of this name is in the list.
    bool HasMaterialNamed(std::string_view materialName) const;

    // Drawn this frame: enabled and on an active object.
    bool visible() const { return isActiveAndEnabled(); }
    int layer() const;
    const glm::mat4& localToWorldMatrix() const;
    // The mesh's bounds carried into world space (a box around the turned box).
    Bounds worldBounds() const;

    // Renderers the camera would draw: visible, on a layer in its culling mask and not
    // wholly beyond its far clip plane, in scene order.
    static std::vector<Renderer*> VisibleTo(const Camera& camera);
};

}  // namespace engine
