#include "platform/Ads.h"

#include "platform/LocalAds.h"

namespace platform {

namespace {

std::unique_ptr<Ads>& Installed() {
    static std::unique_ptr<Ads> ads;
    return ads;
}

}  // namespace

Ads& Ads::Get() {
    std::unique_ptr<Ads>& ads = Installed();
    if (!ads) {
        // A stand-in that serves nothing, so a test that did not ask for ads never gets a
        // card over its screen.
        auto none = std::make_unique<LocalAds>();
        none->FailLoads("no ad network installed");
        ads = std::move(none);
    }
    return *ads;
}

void Ads::Install(std::unique_ptr<Ads> ads) {
    Installed() = std::move(ads);
}

}  // namespace platform
