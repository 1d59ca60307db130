// Menus: one panel of the cooking menu and the value that shows it.
#pragma once

#include "game/ui/UI_MainMenu_Enum.h"

namespace engine {
class GameObject;
}

namespace game {

struct Menus {
    UI_MainMenu_Enum Menu_Type = UI_MainMenu_Enum::None;
    engine::GameObject* Menu_Obj = nullptr;
};

}  // namespace game
