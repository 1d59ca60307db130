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
    if (!ads)
        ads = std::make_unique<LocalAds>();
    return *ads;
}

void Ads::Install(std::unique_ptr<Ads> ads) {
    Installed() = std::move(ads);
}

}  // namespace platform
