// Level_Manager: an old per-level record of keys, tools and their places.
//
// It is filled in some scenes but nothing in the game reads it; it stays so those scenes
// keep their data.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct Level_Data {
    std::string name;
    engine::GameObject* Level_Parent = nullptr;
    std::vector<engine::GameObject*> Actual_Keys;
    std::vector<engine::GameObject*> Actual_Tools;
    std::vector<engine::Transform*> Keys_Dummy_Pos;
    std::vector<engine::Transform*> Tools_Dummy_Pos;
};

class Level_Manager : public engine::Behaviour {
public:
    std::vector<Level_Data> Levels;
};

}  // namespace game
