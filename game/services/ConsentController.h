// ConsentController: the ads manager's consent step, over the ad network's consent module.
//
// It only passes the two questions on: may ads be requested now, and gather the player's
// consent (asking when an answer is needed), calling back once with an error text or none.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/World.h"

namespace game {

class ConsentController final : public engine::Behaviour {
public:
    // Whether ads may be requested under the consent state.
    bool CanRequestAds() const;
    // Updates the consent state (the question shows when one is needed); `done` gets the error
    // text, or nullopt on success.
    void GatherConsent(std::function<void(std::optional<std::string> error)> done);
};

}  // namespace game
