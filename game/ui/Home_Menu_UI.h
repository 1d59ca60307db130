// Home_Menu_UI: a menu button drawn in one of three states, one image per state.
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

enum class Button_States : int { Selected = 0, UnSelected = 1, Locked = 2 };

class Home_Menu_UI {
public:
    std::string Name;
    Button_States _Button_State = Button_States::UnSelected;
    std::vector<engine::GameObject*> All_Button_States;  // by state value

    // Stores `state` and shows only its image.
    void Update_Button_State(Button_States state);
    // The same, except that a locked button stays locked.
    void Update_Button_State2(Button_States state);
};

}  // namespace game
