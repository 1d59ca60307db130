/*
 * Each late update casts the aim ray, projects its end onto the canvas and styles the reticle by
 * the tag of what was hit. onTarget_ holds the outcome for callers of onTarget() and is cleared
 * when the reticle is hidden or the component is disabled.
 */
#include "game/ui/Aim_Reticle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiProjection.h"

namespace game {

void Aim_Reticle::LateUpdate() {
    if (!aim || !view || !canvas || !reticle)
        return;
    const bool shown = !onlyWhile || onlyWhile->activeInHierarchy();
    if (reticle->gameObject->activeSelf() != shown)
        reticle->gameObject->SetActive(shown);
    if (!shown) {
        onTarget_ = false;
        return;
    }
    const glm::vec3 from = aim->position();
    const glm::vec3 dir = aim->forward();
    engine::RaycastHit hit;
    // The fallback for a miss: with a reach of 4 the reticle sits at the point 4 units ahead.
    glm::vec3 end = from + dir * reach;
    onTarget_ = false;
    if (engine::Physics::Raycast(from, dir, hit, reach, layerMask, triggers)) {
        end = hit.point;
        const std::string& tag = hit.gameObject()->tag;
        // Tags must match exactly; with an empty usableTags nothing counts as usable.
        onTarget_ = std::find(usableTags.begin(), usableTags.end(), tag) != usableTags.end();
    }
    const engine::CanvasPoint at = engine::UiProjection::WorldToCanvas(*view, *canvas, end);
    reticle->SetAnchoredPosition(at.position);
    reticle->SetSizeDelta(onTarget_ ? targetSize : idleSize);
    if (dot)
        dot->color = onTarget_ ? targetColor : idleColor;
}

// Clears only the result; the reticle object keeps the state it had.
void Aim_Reticle::OnDisable() {
    onTarget_ = false;
}

void Aim_Reticle::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("aim", aim);
    v.Required("view", view);
    v.Required("canvas", canvas);
    v.Required("reticle", reticle);
    v.Optional("dot", dot);
    v.Optional("onlyWhile", onlyWhile);
}

}  // namespace game
