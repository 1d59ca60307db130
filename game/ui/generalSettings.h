// generalSettings: the settings panel's buttons: rate the game, close the rating menu, the
// privacy policy and the maker's other apps. The two addresses are settings (content sets
// them); they open in the browser through the device, which opens https addresses only.
#pragma once

#include <string>

#include "engine/World.h"

namespace game {

class generalSettings final : public engine::Behaviour {
public:
    std::string privacyPolicyUrl;
    std::string developerPageUrl;  // the maker's page on the Android store

    generalSettings();

    // Asks the review manager for a review, then reports "RatingDialogue_YES".
    void rateUs();
    // Reports "RatingDialogue_NO".
    void rateMenuClosed();
    void PrivacyPolicyBtn();
    void MoreApps();
};

}  // namespace game
