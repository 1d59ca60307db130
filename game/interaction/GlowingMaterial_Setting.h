// GlowingMaterial_Setting: the highlight glow of a story object with skinned meshes.
//
// Its glow material ("DecayMaterial") comes from the OutlineAnimation2 on the story camera.
// Skinned renderers get their material list saved before the glow is appended, and get the
// saved list back on remove. The "GuideLevel" preference switches the glow off altogether.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {
class Camera;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class OutlineAnimation2;

class GlowingMaterial_Setting final : public engine::Behaviour {
public:
    static constexpr char Glow_Material_Name[] = "DecayMaterial";

    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    std::shared_ptr<engine::Material> _Glow;
    bool UseIndicator = false;             // kept for content
    engine::Camera* mainCamera = nullptr;  // kept for content
    OutlineAnimation2* _OutlineAnimation = nullptr;
    std::vector<engine::MeshRenderer*> all_Renders;
    std::vector<engine::SkinnedMeshRenderer*> all_skin_Renders;
    // The skinned renderers' lists from before the glow, by renderer index.
    std::vector<MaterialList> p_materials;
    // Working values of the last add or remove.
    int count = 0;
    std::shared_ptr<engine::Material> Current_Mat;
    MaterialList new_Mat;
    MaterialList new_Mat2;
    engine::Renderer* this_rend = nullptr;

    // Takes the glow material from the story camera.
    void Start() override;

    // Appends the glow to every renderer, unless "GuideLevel" is set or it already glows.
    void Add_Glowing();
    // Restores the skinned lists and removes the glow from the mesh renderers.
    void Remove_Glowing();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Reads the glow material from the story camera's OutlineAnimation2.
    void Fetch_Glow();
    // True when some renderer already carries the glow.
    bool Already_Glowing() const;
};

}  // namespace game
