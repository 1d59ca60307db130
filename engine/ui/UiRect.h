// UiRect: an axis-aligned rectangle (min corner and size) in screen pixels or a widget's
// local units. Points on the edges are inside.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    static UiRect FromMinMax(const glm::vec2& lo, const glm::vec2& hi) { return {lo, hi - lo}; }

    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    // The overlap of two rects (zero size when they do not meet).
    UiRect Intersect(const UiRect& o) const {
        const glm::vec2 lo = glm::max(min, o.min);
        const glm::vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return FromMinMax(lo, hi);
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
