// UI_Data_Class: one entry of the HUD's panel list; entry i is the panel of UI_Enum value i.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct UI_Data_Class {
    std::string name;
    engine::GameObject* Mian_UI_Panel = nullptr;
};

}  // namespace game
