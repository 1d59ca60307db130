// LocalAds: the desktop's own ad network. Its "ads" are the game's own full-screen cards (shown
// through the AdScreens the scene carries), so nothing is fetched and nothing leaves the
// machine.
//
// Consent, when the network asks for it, is asked once through AdScreens::AskConsent and the
// answer kept in the preference store under "Ads_Consent" (1 yes, 0 no); the settings panel
// changes it. Either answer lets ads be requested; only a yes makes them personalised (the card
// may then be chosen from the player's progress). A no keeps nothing but the answer itself.
// Tests force what a real network does on a bad day: a load error, or no network (the
// installed Device's reachability).
#pragma once

#include <optional>
#include <string>

#include "platform/Ads.h"

namespace platform {

class LocalAds final : public Ads {
public:
    enum class ConsentRule : std::uint8_t {
        NotRequired,  // no question (tests, and places where no consent law applies)
        AskOnce,      // the desktop game: asked on the first start, then remembered
    };
    static constexpr char kConsentKey[] = "Ads_Consent";

    explicit LocalAds(ConsentRule rule = ConsentRule::NotRequired) : rule_(rule) {}

    bool CanRequestAds() const override;
    void GatherConsent(std::function<void(std::optional<std::string> error)> done) override;
    std::optional<bool> consent() const override;
    void SetConsent(bool accepted) override;

    void SetRequestConfiguration(const RequestConfiguration& config) override { config_ = config; }
    const RequestConfiguration& requestConfiguration() const override { return config_; }
    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
              AdLoaded loaded) override;

    // Every load fails with `error` from now on (nullopt: loads succeed again).
    void FailLoads(std::optional<std::string> error) { failLoads_ = std::move(error); }
    // Loads asked for so far, of either format.
    int loads() const { return loads_; }

private:
    ConsentRule rule_;
    RequestConfiguration config_;
    std::optional<std::string> failLoads_;
    int loads_ = 0;
};

}  // namespace platform
