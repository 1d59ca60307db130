/*
 * Forwards settings buttons to shared services: the rating handlers call singletons that may be
 * absent, and the link handlers pass a configured address to the device.
 */
#include "game/ui/generalSettings.h"

#include "game/services/Analytics_Mediator.h"
#include "game/services/ReviewManagerHandle.h"
#include "platform/Device.h"

namespace game {

generalSettings::generalSettings() {
    Expose("rateUs", &generalSettings::rateUs);
    Expose("rateMenuClosed", &generalSettings::rateMenuClosed);
    Expose("PrivacyPolicyBtn", &generalSettings::PrivacyPolicyBtn);
    Expose("MoreApps", &generalSettings::MoreApps);
}

void generalSettings::rateUs() {
    // The two singletons are tested separately, so the yes answer is still reported when there is
    // no review manager to ask.
    if (ReviewManagerHandle* review = ReviewManagerHandle::Instance())
        review->ReviewRequest();
    if (Analytics_Mediator* analytics = Analytics_Mediator::Instance())
        analytics->Rated_Yes_Ad_Event();
}

void generalSettings::rateMenuClosed() {
    if (Analytics_Mediator* analytics = Analytics_Mediator::Instance())
        analytics->Rated_No_Ad_Event();
}

void generalSettings::PrivacyPolicyBtn() {
    platform::Device::Get().OpenURL(privacyPolicyUrl);
}

void generalSettings::MoreApps() {
    platform::Device::Get().OpenURL(developerPageUrl);
}

}  // namespace game
