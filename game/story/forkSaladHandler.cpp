#include "game/story/forkSaladHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace game {

forkSaladHandler::forkSaladHandler() {
    Expose("saladPicked", &forkSaladHandler::saladPicked);
    Expose("saladEaten", &forkSaladHandler::saladEaten);
}

void forkSaladHandler::saladPicked() {
    if (saladFork.empty())
        return;
    // The last load is kept back; a fork with one load shows that one.
    a = engine::Random::Range(std::max(1, static_cast<int>(saladFork.size()) - 1));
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
