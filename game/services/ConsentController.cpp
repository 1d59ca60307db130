/*
 * Forwards both consent questions to the shared ads object of the platform and keeps no state
 * itself.
 */
#include "game/services/ConsentController.h"

#include "platform/Ads.h"

namespace game {

bool ConsentController::CanRequestAds() const {
    return platform::Ads::Get().CanRequestAds();
}

void ConsentController::GatherConsent(std::function<void(std::optional<std::string> error)> done) {
    platform::Ads::Get().GatherConsent(std::move(done));
}

}  // namespace game
