#include "game/story/forkSaladHandler.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace game {

forkSaladHandler::forkSaladHandler() {
    Expose("saladPicked", &forkSaladHandler::saladPicked);
    Expose("saladEaten", &forkSaladHandler::saladEaten);
}

void forkSaladHandler::saladPicked() {
    if (saladFork.empty())
        return;
    // The last load is kept back; a fork with one load shows that one.
    const int last = std::max(0, static_cast<int>(saladFork.size()) - 2);
    a = std::uniform_int_distribution<int>(0, last)(rng_);
    if (engine::GameObject* load = saladFork[static_cast<size_t>(a)])
        load->SetActive(true);
}

void forkSaladHandler::saladEaten() {
    if (a < 0 || a >= static_cast<int>(saladFork.size()))
        return;
    if (engine::GameObject* load = saladFork[static_cast<size_t>(a)])
        load->SetActive(false);
}

}  // namespace game
