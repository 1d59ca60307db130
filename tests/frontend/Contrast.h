// Contrast: how far apart two colours read, as the accessibility guidelines measure it (the
// ratio of their relative luminances, each plus 0.05): 1 for the same colour, 21 for black on
// white. Text wants at least 4.5, outlines and controls at least 3.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace frontend::test {

// The relative luminance of an sRGB colour with channels in 0..1.
inline float Luminance(const glm::vec3& srgb) {
    auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(srgb.r) + 0.7152f * linear(srgb.g) + 0.0722f * linear(srgb.b);
}

inline float ContrastRatio(const glm::vec3& a, const glm::vec3& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top` laid with its alpha over an opaque `under`.
inline glm::vec3 Over(const glm::vec4& top, const glm::vec3& under) {
    return glm::mix(under, glm::vec3(top), top.a);
}

}  // namespace frontend::test
