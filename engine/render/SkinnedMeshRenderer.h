// SkinnedMeshRenderer: a renderer whose shape can be bent by named blend shapes.
//
// Each blend shape has a weight from 0 (the plain mesh) to 100 (the shape fully applied);
// weights set outside that range are clamped, so reading one back tells a caller where the
// mesh really is. Shapes are declared by content with AddBlendShape and found by index or
// name. A bad index is bad content: it logs a "RENDER:" line and changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    static constexpr float kMaxBlendShapeWeight = 100.0f;

    // Declares a blend shape (weight 0) and returns its index.
    int AddBlendShape(std::string shapeName);
    int blendShapeCount() const { return static_cast<int>(shapes_.size()); }
    // The index of the shape of that name, or -1.
    int GetBlendShapeIndex(std::string_view shapeName) const;
    // The shape's name, or an empty string for a bad index.
    const std::string& GetBlendShapeName(int index) const;
    // Sets a shape's weight, clamped to 0..100.
    void SetBlendShapeWeight(int index, float weight);
    // A shape's weight, or 0 for a bad index.
    float GetBlendShapeWeight(int index) const;

private:
    struct Shape {
        std::string name;
        float weight = 0.0f;
    };
    bool CheckIndex(int index) const;
    std::vector<Shape> shapes_;
};

}  // namespace engine
