/*
 * Restyles finished buttons and builds a padlock out of plain images that ignore touches, so a tap
 * on a locked tile can reach what lies below.
 */
#include "content/menu/MenuKit.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace content::menu_kit {

namespace {
constexpr glm::vec4 kPadlockBadge{0.10f, 0.10f, 0.14f, 0.9f};
constexpr glm::vec4 kPadlock{0.98f, 0.86f, 0.45f, 1.0f};
}  // namespace

// The button must have an Image on its own object and a Text on it or below it: both are
// dereferenced at once.
void Style(engine::Button* button, const glm::vec4& color, int fontSize) {
    button->gameObject->GetComponent<engine::Image>()->color = color;
    button->gameObject->GetComponentInChildren<engine::Text>()->fontSize = fontSize;
}

void Padlock(engine::RectTransform* cover, float scale) {
    using engine::Anchor;
    // Only the size is scaled, not the 8 unit corner offset: at scale 1.6 the badge is 83.2 by 96.
    engine::Image* badge = engine::MakeImage(
        "Padlock", cover, {Anchor::TopRight, glm::vec2(-8, -8), glm::vec2(52, 60) * scale},
        kPadlockBadge);
    badge->raycastTarget = false;
    engine::RectTransform* b = badge->rectTransform();
    // Heights at scale 1, from the badge's bottom: body 8 to 32, side bars 32 to 48, top bar 46 to
    // 52, overlapping them.
    const struct {
        const char* name;
        engine::UiPlace place;
    } parts[] = {
        {"Body", {Anchor::Bottom, {0, 8}, {34, 24}}},
        {"ShackleLeft", {Anchor::Bottom, {-12, 32}, {6, 16}}},
        {"ShackleRight", {Anchor::Bottom, {12, 32}, {6, 16}}},
        {"ShackleTop", {Anchor::Bottom, {0, 46}, {30, 6}}},
    };
    for (const auto& part : parts) {
        const engine::UiPlace place{part.place.anchor, part.place.position * scale,
                                    part.place.size * scale};
        engine::MakeImage(part.name, b, place, kPadlock)->raycastTarget = false;
    }
}

}  // namespace content::menu_kit
