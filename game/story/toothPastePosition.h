// toothPastePosition: puts the toothbrush back where it rests (position and rotation).
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class toothPastePosition final : public engine::Behaviour {
public:
    engine::Transform* toothBrushPos = nullptr;
    engine::GameObject* toothBrush = nullptr;

    toothPastePosition();

    void reposition();
};

}  // namespace game
