// GlowingMaterial_Setting_WW: the highlight glow of a story object with plain meshes.
//
// The glow material comes from the OutlineAnimation on the story camera when the object is
// created. Adding stops at the first renderer already listing "GlowShader" (logged); a marker
// placed on add is taken away one second after the next remove.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class OutlineAnimation;

class GlowingMaterial_Setting_WW final : public engine::Behaviour {
public:
    static constexpr char Glow_Material_Name[] = "GlowShader";
    static constexpr char Marker_Name[] = "MiniMapIndicator";
    static constexpr float Marker_Removal_Delay = 1.0f;

    std::shared_ptr<engine::Material> _Glow;
    bool UseIndicator = false;
    OutlineAnimation* _outAnim = nullptr;
    std::string Map_Indicator_Instance;                       // marker template name
    engine::GameObject* Map_Indicator_Instance_01 = nullptr;  // the last marker placed
    std::vector<engine::MeshRenderer*> all_Renders;
    bool IsGlowing = false;

    // Takes the glow material and marker template from the story camera.
    void Awake() override;

    // Places a marker when asked and appends the glow to each renderer that lacks it.
    void Add_Glowing();
    // Removes the glow; placed markers go one second later.
    void Remove_Glowing();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Destroys every "MiniMapIndicator" child of `host` after the removal delay.
    engine::Routine Remove_Markers_Later(engine::Ref<engine::Transform> host);
};

}  // namespace game
