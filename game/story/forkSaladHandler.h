// forkSaladHandler: a bite of salad on the fork while eating: one of the fork's loads shows
// when it is picked up and goes when it is eaten.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class forkSaladHandler final : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> saladFork;
    int a = 0;  // the load on the fork now

    forkSaladHandler();

    // Shows a load chosen at random; the last entry is never chosen.
    void saladPicked();
    // Hides the load shown.
    void saladEaten();
};

}  // namespace game
