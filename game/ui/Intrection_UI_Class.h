// Intrection_UI_Class: one button of Intrection_UI_Button_Handler and whether it starts shown.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

struct Intrection_UI_Class {
    bool Is_Button_ON = false;
    engine::GameObject* Button_Object = nullptr;
};

}  // namespace game
