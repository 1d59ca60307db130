// Graphic: the base of everything a canvas draws (images, texts).
//
// A graphic fills its RectTransform's rectangle with `color`, multiplied by the tint that a
// Selectable on top of it sets for its state (pressed, disabled). With `raycastTarget` it also
// catches touches: the top-most such graphic under a pointer receives it, and the events go to
// its object or the nearest parent that handles them, so a panel with raycastTarget blocks the
// buttons behind it. A disabled graphic neither draws nor catches touches; its children still
// do.
#pragma once

#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/World.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // The colour to draw: color times the state tint.
    glm::vec4 drawColor() const { return color * tint_; }
    const glm::vec4& tint() const { return tint_; }
    void SetTint(const glm::vec4& t) { tint_ = t; }
    RectTransform* rectTransform() const;

private:
    friend class Canvas;
    glm::vec4 tint_{1.0f};
    mutable Ref<RectTransform> rect_;  // found once; hit tests ask for it all the time
    bool warnedNoRect_ = false;
};

}  // namespace engine
