/*
 * Reads the menu by walking the world's objects anew on each call, keeping nothing between calls.
 * Buttons gathers what can be touched with its drawn words, Find picks from that list by the start
 * of a label, and Texts collects words whether or not they sit on a button. The results hold plain
 * object pointers, so they are meant for the frame they were read in.
 */
#include "app/bot/MenuSight.h"

#include "app/bot/Fingers.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

// A graphic faded to an alpha of 0.01 or less, or one under no canvas, counts as not there.
bool Drawn(const engine::Graphic& g) {
    return g.isActiveAndEnabled() && g.drawColor().a > 0.01f &&
           g.gameObject->GetComponentInParent<engine::Canvas>() != nullptr;
}

}  // namespace

std::vector<MenuButton> MenuSight::Buttons(const engine::World& world,
                                           const engine::PointerRouter& router) const {
    std::vector<MenuButton> out;
    world.ForEachObject([&](engine::GameObject& go) {
        if (go.IsDestroyed() || !go.activeInHierarchy())
            return;
        const auto* button = go.GetComponent<engine::Button>();
        // Any free point is enough here, so a half-covered button is listed although Fingers::Tap,
        // which goes for the middle, may still refuse it.
        if (!button || !button->isActiveAndEnabled() || !TouchPoint(router, &go))
            return;
        MenuButton seen;
        seen.object = &go;
        for (const engine::Text* t : go.GetComponentsInChildren<engine::Text>()) {
            const std::string words = t->plainText();
            if (words.empty() || !Drawn(*t))
                continue;
            // Texts "Coffee" and "Level 2" give "Coffee Level 2"; empty ones were skipped above,
            // so no double spaces arise.
            if (!seen.label.empty())
                seen.label += ' ';
            seen.label += words;
        }
        for (const engine::Image* i : go.GetComponentsInChildren<engine::Image>())
            if (i->gameObject->name == names_.padlock && Drawn(*i))
                seen.locked = true;
        out.push_back(std::move(seen));
    });
    return out;
}

const MenuButton* MenuSight::Find(const std::vector<MenuButton>& buttons,
                                  const std::string& words) const {
    // The first match in list order wins, so "Start" would also take an earlier "Starter". The
    // pointer goes into `buttons` and lives no longer than that vector.
    for (const MenuButton& b : buttons)
        if (b.label.rfind(words, 0) == 0)
            return &b;
    return nullptr;
}

std::vector<std::string> MenuSight::Texts(const engine::World& world) const {
    std::vector<std::string> out;
    world.ForEachObject([&](engine::GameObject& go) {
        if (go.IsDestroyed() || !go.activeInHierarchy())
            return;
        const auto* t = go.GetComponent<engine::Text>();
        if (t && Drawn(*t) && !t->plainText().empty())
            out.push_back(t->plainText());
    });
    return out;
}

}  // namespace app
