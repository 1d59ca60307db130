// MenuSight: what the bot reads off a menu screen, as a player reads it.
//
// A button is seen when a tap would land on it (so a card scrolled out of its list, or a
// screen under another, is not), with the words drawn on it and whether a padlock is drawn
// over it. Texts are the words drawn anywhere on a shown canvas. Nothing else is looked at.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class PointerRouter;
class World;
}  // namespace engine

namespace app {

struct MenuButton {
    engine::GameObject* object = nullptr;
    std::string label;  // every word drawn on it, in drawing order, joined by spaces
    bool locked = false;
};

struct MenuNames {
    std::string padlock = "Padlock";
};

class MenuSight {
public:
    explicit MenuSight(MenuNames names = {}) : names_(std::move(names)) {}

    // The buttons a tap would reach now, in drawing order.
    std::vector<MenuButton> Buttons(const engine::World& world,
                                    const engine::PointerRouter& router) const;
    // The first reachable button whose label starts with `words`, or nullptr.
    const MenuButton* Find(const std::vector<MenuButton>& buttons, const std::string& words) const;
    // Every non-empty text drawn on a shown canvas.
    std::vector<std::string> Texts(const engine::World& world) const;

private:
    MenuNames names_;
};

}  // namespace app
