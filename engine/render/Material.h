// Material: how a surface is drawn, shared between renderers.
//
// A material is a shader name plus named properties (floats and colours) and a main texture
// name; the frontend maps shader names ("Standard", "GlowShader", "Unlit"...) to its own
// programs and reads the properties it knows. Materials are handed around as
// std::shared_ptr: changing a shared material changes every renderer that lists it, which is
// how one pulsing glow material animates every glowing object at once. Renderer::material()
// makes a private copy when one object must change alone.
//
// The main colour is the property "_Color" (white unless set). Reading a property that was
// never set gives 0 (or transparent black) and is not an error: HasProperty tells the cases
// apart. Materials in the transparent queue (renderQueue >= 3000) are drawn blended, after
// the opaque ones.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Renderer;

namespace render_queue {
inline constexpr int kGeometry = 2000;
inline constexpr int kTransparent = 3000;
}  // namespace render_queue

class Material {
public:
    std::string name;
    std::string shader;
    std::string mainTexture;  // texture asset name; empty for none
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};
    int renderQueue = render_queue::kGeometry;

    explicit Material(std::string materialName = "Default", std::string shaderName = "Standard");
    // Makes a copy named after the original with " (Instance)" appended.
    static std::shared_ptr<Material> Instantiate(const Material& original);

    // The main colour ("_Color").
    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& c) { SetColor("_Color", c); }

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, const glm::vec4& value);
    glm::vec4 GetColor(std::string_view property) const;
    // True if a float or colour of that name was set.
    bool HasProperty(std::string_view property) const;

    // The renderer whose material() made this copy, or nullptr for a shared original.
    const Renderer* instanceOwner() const { return instanceOwner_; }

private:
    friend class Renderer;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, glm::vec4>> colors_;
    const Renderer* instanceOwner_ = nullptr;
};

// Makes a shared material with a main colour.
std::shared_ptr<Material> MakeMaterial(std::string name, const glm::vec4& color,
                                       std::string shader = "Standard");

}  // namespace engine
