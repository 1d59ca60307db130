/*
 * Stores blend shapes in a list in which a shape's position is its index. Shapes are only
 * appended, so an index once given out keeps its meaning. The weight calls go through CheckIndex,
 * which logs a bad index, while name and index lookups fail silently.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

int SkinnedMeshRenderer::AddBlendShape(std::string shapeName) {
    shapes_.push_back({std::move(shapeName), 0.0f});
    return blendShapeCount() - 1;
}

// Names are not checked for duplicates when added; the first match wins.
int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view shapeName) const {
    for (size_t i = 0; i < shapes_.size(); ++i)
        if (shapes_[i].name == shapeName)
            return static_cast<int>(i);
    return -1;
}

// The reference points into the list, so a later AddBlendShape may invalidate it.
const std::string& SkinnedMeshRenderer::GetBlendShapeName(int index) const {
    static const std::string none;
    return index >= 0 && index < blendShapeCount() ? shapes_[static_cast<size_t>(index)].name
                                                   : none;
}

bool SkinnedMeshRenderer::CheckIndex(int index) const {
    if (index >= 0 && index < blendShapeCount())
        return true;
    LogError("RENDER: blend shape {} out of range on '{}' ({} shapes)", index, name(),
             blendShapeCount());
    return false;
}

// 130 is stored as 100 and -5 as 0.
void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!CheckIndex(index))
        return;
    // NaN would stick forever; treat it as the plain mesh.
    const float w = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, kMaxBlendShapeWeight);
    shapes_[static_cast<size_t>(index)].weight = w;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!CheckIndex(index))
        return 0.0f;
    return shapes_[static_cast<size_t>(index)].weight;
}

}  // namespace engine
