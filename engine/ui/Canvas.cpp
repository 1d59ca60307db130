/*
 * Scales a tree of UI objects to the screen and flattens it into a list of graphics to draw. Awake
 * settles whether this canvas is a root; only a root drives its own rect and registers with the
 * PointerRouter. Layout is lazy: DrawList calls RefreshLayout, which does its work only when its
 * inputs have changed, and then Collect walks the tree depth first. Parents therefore come before
 * their children in the list, and each item carries the clip rect gathered from the masks above
 * it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::ComputeScaleFactor(CanvasScaleMode mode, const glm::vec2& screen,
                                 const glm::vec2& reference, float match, float constant) {
    if (mode == CanvasScaleMode::ConstantPixelSize)
        return constant > 0.0f ? constant : 1.0f;
    // log2 needs positive ratios, so a zero or negative size falls back to scale 1.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    // Blend in log space so that a screen twice as wide and half as tall keeps scale 1.
    const float m = std::clamp(match, 0.0f, 1.0f);
    // With a 1600x600 screen and an 800x600 reference the logs are 1 and 0: match 0 gives scale 2,
    // match 1 gives 1 and match 0.5 gives about 1.41.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

float Canvas::scaleFactor() const {
    return ComputeScaleFactor(scaleMode, Camera::screenSize, referenceResolution,
                              matchWidthOrHeight, constantScaleFactor);
}

// Before Awake has set rect_, the size is worked out from the screen instead.
glm::vec2 Canvas::size() const {
    return rect_ ? rect_->rect().size : Camera::screenSize / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform->parent(); t; t = t->parent())
        if (t->gameObject->GetComponent<Canvas>())
            return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return rect_ ? rect_ : GetComponent<RectTransform>();
}

void Canvas::Awake() {
    rect_ = GetComponent<RectTransform>();
    if (!rect_)
        rect_ = gameObject->AddComponent<RectTransform>();
    // Decided once and kept in root_, which OnEnable and RefreshLayout read, so Awake has to run
    // before them.
    root_ = isRootCanvas();
    if (root_) {
        rect_->driver_ = this;
        RefreshLayout();
    }
}

void Canvas::OnEnable() {
    if (root_)
        World::Get().Service<PointerRouter>().AddCanvas(this);
}

void Canvas::OnDisable() {
    // Nested canvases get here too, although OnEnable never added them, so RemoveCanvas has to
    // accept a canvas it does not hold.
    if (auto* router = World::Get().FindService<PointerRouter>())
        router->RemoveCanvas(this);
}

void Canvas::OnDestroy() {
    // Clears the driver only if it is this canvas, leaving another driver's claim in place.
    if (rect_ && rect_->driver_ == this)
        rect_->driver_ = nullptr;
}

void Canvas::RefreshLayout() const {
    if (!root_ || !rect_)
        return;
    // A new field that affects the scale must also go into these inputs, or changing it would not
    // start a new layout.
    const LayoutInputs inputs{Camera::screenSize, scaleMode, referenceResolution,
                              matchWidthOrHeight, constantScaleFactor};
    if (laidOut_ && inputs == last_)
        return;
    if (scaleMode == CanvasScaleMode::ScaleWithScreenSize &&
        (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f))
        LogError("UI: canvas '{}' has a reference resolution of {}x{}; using scale 1", name(),
                 referenceResolution.x, referenceResolution.y);
    // Mark first: the children's updates below read this rect again.
    laidOut_ = true;
    last_ = inputs;
    const glm::vec2 screen = inputs.screen;
    const float scale = scaleFactor();
    // Taken before the anchors and size change, because ChildrenFollow needs both the old and the
    // new rect.
    const UiRect before = rect_->RectIn({});
    rect_->anchorMin_ = rect_->anchorMax_ = rect_->pivot_ = glm::vec2(0.5f);
    // A 1920x1080 screen at scale 2 makes the canvas 960x540 units.
    rect_->sizeDelta_ = screen / scale;
    // The canvas sits on the screen's centre with one canvas unit = `scale` pixels, so world
    // positions below it are screen pixels.
    transform->SetPosition({screen * 0.5f, 0.0f});
    transform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    glm::vec3 parentScale = transform->parent() ? transform->parent()->lossyScale() : glm::vec3(1);
    // Dividing by the parent's scale cancels it: scale 3 under a parent of 2 gives a local scale
    // of 1.5. The lower bound keeps a parent scaled to zero from causing a division by zero.
    parentScale = glm::max(glm::abs(parentScale), glm::vec3(1e-6f));
    transform->SetLocalScale(glm::vec3(scale) / parentScale);
    rect_->ChildrenFollow(before, rect_->RectIn({}));
}

std::vector<UiDrawItem> Canvas::DrawList() const {
    std::vector<UiDrawItem> out;
    if (!isActiveAndEnabled())
        return out;
    RefreshLayout();
    Collect(*transform, {}, false, out);
    return out;
}

// The clip is passed by value, so a mask narrows it for its own subtree and not for siblings.
void Canvas::Collect(const Transform& t, UiRect clip, bool clipped,
                     std::vector<UiDrawItem>& out) const {
    const GameObject& go = *t.gameObject;
    if (go.IsDestroyed() || !go.activeSelf())
        return;
    // One look at each component (this runs for every hit test).
    const size_t first = out.size();
    const RectMask* mask = nullptr;
    const RectTransform* rect = nullptr;
    for (const auto& owned : go.components()) {
        const Component* c = owned.get();
        if (c->IsDestroyed())
            continue;
        // typeid matches the exact class and avoids a cast for the common components; Graphic is a
        // base class, so it needs dynamic_cast.
        const std::type_info& type = typeid(*c);
        if (type == typeid(Transform))
            continue;
        if (type == typeid(RectTransform)) {
            rect = static_cast<const RectTransform*>(c);
        } else if (type == typeid(RectMask)) {
            mask = static_cast<const RectMask*>(c);
        } else if (type == typeid(Canvas)) {
            // Graphics on the same object may have been added before its canvas was reached, so
            // the list is cut back to where this object began. DrawList has already checked this
            // canvas itself.
            if (c != this && !static_cast<const Canvas*>(c)->enabled()) {
                out.resize(first);  // a switched-off nested canvas hides its subtree
                return;
            }
        } else if (auto* g = dynamic_cast<Graphic*>(owned.get()); g && g->isActiveAndEnabled()) {
            out.push_back({g, clip, clipped});
        }
    }
    // Checked after the loop because the RectTransform may come after the graphic among the
    // components. The flag limits the log to once per graphic, and the children are still visited.
    if (!rect && out.size() > first) {
        for (size_t i = first; i < out.size(); ++i) {
            if (!out[i].graphic->warnedNoRect_)
                LogError("UI: graphic on '{}' has no RectTransform; it is not drawn", go.name);
            out[i].graphic->warnedNoRect_ = true;
        }
        out.resize(first);
    }
    // Applied after this object's own graphics were added, so a mask clips only what is below it.
    // Until a mask is met, clip is just a default rect, so the first one replaces it and deeper
    // ones intersect.
    if (mask && rect && mask->isActiveAndEnabled()) {
        const UiRect own = rect->GetScreenRect();
        clip = clipped ? clip.Intersect(own) : own;
        clipped = true;
    }
    for (const Transform* child : t.children())
        Collect(*child, clip, clipped, out);
}

}  // namespace engine
