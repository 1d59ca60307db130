// MenuKit: the look the menu screens share: colours, button styling and the padlock.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace content::menu_kit {

inline constexpr glm::vec4 kBackground{0.12f, 0.16f, 0.26f, 1.0f};
inline constexpr glm::vec4 kCardBack{0.19f, 0.24f, 0.37f, 1.0f};
inline constexpr glm::vec4 kButton{0.96f, 0.62f, 0.22f, 1.0f};
inline constexpr glm::vec4 kCookButton{0.35f, 0.70f, 0.55f, 1.0f};
inline constexpr glm::vec4 kQuietButton{0.80f, 0.82f, 0.86f, 1.0f};
inline constexpr glm::vec4 kGlow{1.0f, 0.84f, 0.30f, 1.0f};
inline constexpr glm::vec4 kLockShade{0.0f, 0.0f, 0.0f, 0.2f};
inline constexpr glm::vec4 kDarkText{0.10f, 0.10f, 0.12f, 1.0f};

// Colours the button and sizes its label.
void Style(engine::Button* button, const glm::vec4& color, int fontSize);
// A padlock drawn from boxes in a dark badge at the top-right corner of `cover`, `scale`
// times its usual size.
void Padlock(engine::RectTransform* cover, float scale = 1.0f);

}  // namespace content::menu_kit
