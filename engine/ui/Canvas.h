// Canvas: the root of a screen-space UI tree, drawn over the 3D view.
//
// A root canvas (one with no canvas above it) covers the whole screen. It scales its content
// so that a layout made for `referenceResolution` fits any screen: with ScaleWithScreenSize
// the scale factor blends (in log space) between the width ratio and the height ratio by
// `matchWidthOrHeight` (0 = match width, 1 = match height); with ConstantPixelSize it is
// `constantScaleFactor`. The canvas's own rectangle is the screen in canvas units
// (screen size / scale factor), centred on the screen, so its children's world positions are
// screen pixels. The layout follows Camera::screenSize lazily: the first rectangle query after
// a change (and the pointer router, every input phase) applies it.
//
// Canvases draw in increasing `sortOrder`; an equal order draws the canvas enabled later on
// top. Inside a canvas objects draw in hierarchy order, parents before children and earlier
// siblings before later ones, so later siblings and deeper children are on top; DrawList gives
// exactly that order, with the clip rectangle of any RectMask above. Canvases nested inside
// another canvas are laid out and drawn as part of it; a disabled nested canvas hides its
// subtree. Only enabled canvases on active objects draw, and only those with an enabled
// GraphicRaycaster take touches.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/World.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;
class RectTransform;

enum class CanvasScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

// One graphic to draw, with the screen rectangle it is clipped to (when `clipped`).
struct UiDrawItem {
    Graphic* graphic = nullptr;
    UiRect clip;
    bool clipped = false;
};

class Canvas final : public Behaviour {
public:
    int sortOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.0f;

    // Canvas units to screen pixels, for the current screen size.
    float scaleFactor() const;
    // The canvas's size in canvas units (the screen divided by the scale factor).
    glm::vec2 size() const;
    // True when no canvas is above this one.
    bool isRootCanvas() const;
    RectTransform* rectTransform() const;

    // The scale factor for a screen size under the given settings.
    static float ComputeScaleFactor(CanvasScaleMode mode, const glm::vec2& screen,
                                    const glm::vec2& reference, float match, float constant);

    // Brings the layout up to date with the screen size and settings (cheap when unchanged).
    void RefreshLayout() const;
    // The visible graphics of this canvas in draw order (back to front).
    std::vector<UiDrawItem> DrawList() const;

    // Once, when first active: takes charge of its RectTransform (adding one if missing).
    void Awake() override;
    // Each time it becomes active and enabled: joins the pointer router's canvases.
    void OnEnable() override;
    // Each time it stops being active and enabled: leaves the pointer router's canvases.
    void OnDisable() override;
    // Once, when freed: lets go of its RectTransform.
    void OnDestroy() override;

private:
    void Collect(const Transform& t, UiRect clip, bool clipped, std::vector<UiDrawItem>& out) const;

    RectTransform* rect_ = nullptr;
    bool root_ = false;
    // What the layout was last made from; compared on every query, so kept cheap to test.
    struct LayoutInputs {
        glm::vec2 screen{0.0f};
        CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
        glm::vec2 reference{0.0f};
        float match = 0.0f;
        float constant = 0.0f;
        bool operator==(const LayoutInputs&) const = default;
    };
    mutable bool laidOut_ = false;
    mutable LayoutInputs last_;
};

}  // namespace engine
