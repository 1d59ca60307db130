/*
 * Keeps a material's floats and colours in two lists that are searched linearly by name. The
 * setters overwrite an entry or append it, so a name occurs at most once per list, though both
 * lists may hold the same name.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

namespace {

// V deduces to a const vector in the getters and a mutable one in the setters, so one search
// serves both.
template <class V>
auto FindProperty(V& list, std::string_view property) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& entry) { return entry.first == property; });
}

}  // namespace

Material::Material(std::string materialName, std::string shaderName)
    : name(std::move(materialName)), shader(std::move(shaderName)) {
    // With this entry in place, color() reads white and HasProperty("_Color") is true before
    // anything is set.
    colors_.emplace_back("_Color", glm::vec4(1.0f));
}

std::shared_ptr<Material> Material::Instantiate(const Material& original) {
    auto copy = std::make_shared<Material>(original);
    copy->name += " (Instance)";
    // The copy constructor also copies the owner. Without this reset, a copy of a private copy
    // would still name the first renderer.
    copy->instanceOwner_ = nullptr;
    return copy;
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = FindProperty(floats_, property); it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    auto it = FindProperty(floats_, property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetColor(std::string_view property, const glm::vec4& value) {
    if (auto it = FindProperty(colors_, property); it != colors_.end())
        it->second = value;
    else
        colors_.emplace_back(std::string(property), value);
}

glm::vec4 Material::GetColor(std::string_view property) const {
    auto it = FindProperty(colors_, property);
    return it != colors_.end() ? it->second : glm::vec4(0.0f);
}

bool Material::HasProperty(std::string_view property) const {
    return FindProperty(floats_, property) != floats_.end() ||
           FindProperty(colors_, property) != colors_.end();
}

std::shared_ptr<Material> MakeMaterial(std::string name, const glm::vec4& color,
                                       std::string shader) {
    auto m = std::make_shared<Material>(std::move(name), std::move(shader));
    m->SetColor(color);
    // Alpha 0.5 moves the material to queue 3000. The queue is chosen only here; a later SetColor
    // leaves it alone.
    if (color.a < 1.0f)
        m->renderQueue = render_queue::kTransparent;
    return m;
}

}  // namespace engine
