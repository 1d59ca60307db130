// GlowingMaterial_Setting_Cooking: the highlight glow of a kitchen object.
//
// Glowing means the shared glow material (from the OutlineAnimation on the hub's camera) sits
// at the end of the object's renderers' material lists. Adding stops at the first renderer
// that already lists a "GlowShader" material, so adding twice does not stack. With
// UseIndicator each add also places a mini-map marker on the first renderer; removing leaves
// markers where they are. With Use_Animation the object's animator (a small bob) runs while
// it glows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace game {

class GlowingMaterial_Setting_Cooking final : public engine::Behaviour {
public:
    static constexpr char Glow_Material_Name[] = "GlowShader";
    static constexpr char Marker_Name[] = "MiniMapIndicator";

    std::shared_ptr<engine::Material> _Glow;
    bool UseIndicator = false;
    bool Use_Animation = true;
    std::string Map_Indicator_Instance;                       // marker template name
    engine::GameObject* Map_Indicator_Instance_01 = nullptr;  // the last marker placed
    std::vector<engine::MeshRenderer*> all_Renders;

    GlowingMaterial_Setting_Cooking();

    // Takes the glow material and marker template from the hub's camera, when there is a hub.
    void Start() override;

    // Places a marker when asked and appends the glow to each renderer that lacks it.
    void Add_Glowing();
    // Stops the bob and removes the glow from each renderer.
    void Remove_Glowing();
    // Replaces entry `Material_Index` of `_renderer`'s material list (bad index: logged).
    void Update_Material(engine::Renderer* _renderer, int Material_Index,
                         std::shared_ptr<engine::Material> New_Material);
    // Adds a story-side glow component with the same renderers.
    void script_Correction();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Reads the glow material and marker template from the hub camera's OutlineAnimation.
    void Fetch_From_Hub();
};

}  // namespace game
