// narrationLevel: a level's conversation, handed to the narration box when the level object
// is first switched on (which also switches the box on and so starts it).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class narrationHandler;

class narrationLevel final : public engine::Behaviour {
public:
    // One line of the conversation.
    struct narratorClass {
        std::string conversationString;  // the line
        std::string narrator;            // the speaker's name
    };

    narrationHandler* _nh = nullptr;                  // the box, from the hub
    engine::GameObject* _narrationHandler = nullptr;  // the box's object
    std::vector<narratorClass> narratorElements;      // the lines, in order
    int stringLength = 0;                             // number of lines

    // Hooks the lines into the hub's box and switches it on.
    void Awake() override;
};

}  // namespace game
