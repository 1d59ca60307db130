// Ads: the advertising network and its consent module, as the game sees them.
//
// A phone's ad SDK loads full-screen ads (interstitials, and rewarded ads that pay out when
// watched to the end), reports each ad's life through callbacks, and asks the player for
// consent first. Here that is one interface; one network is installed at start-up and reached
// through Ads::Get() (until one is installed, Get() installs a LocalAds that asks no consent
// and serves nothing, so tests never meet a dialog or a card they did not ask for). A maker plugs a
// real SDK in by installing another Ads; the game's ads manager does not change.
//
// Callbacks run on the game's thread, from the frame loop, as the SDK is told to raise them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/World.h"

namespace platform {

enum class AdFormat : std::uint8_t { Interstitial, Rewarded };

// What a request carries; `personalised` is false unless the player consented.
struct AdRequest {
    std::vector<std::string> keywords;
    bool personalised = false;
};

// The request configuration of the SDK.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
    bool tagForChildDirectedTreatment = false;
};

// What an ad earned: a paid event's value in micros of `currencyCode`.
struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// One loaded ad. The owner sets the callbacks after the load; Show shows it full screen once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& message)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdClicked;
    std::function<void(const AdValue&)> OnAdPaid;

    AdFormat format() const { return format_; }
    // Whether Show would show it (loaded, not shown yet, not destroyed).
    virtual bool CanShowAd() const = 0;
    // Shows it; a rewarded ad calls `onReward` once it has been watched to the end.
    virtual void Show(std::function<void(const Reward&)> onReward = {}) = 0;
    // Lets it go; it is never shown after this.
    virtual void Destroy() = 0;

protected:
    explicit FullScreenAd(AdFormat format) : format_(format) {}

private:
    AdFormat format_;
};

using AdLoaded =
    std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& loadError)>;

// The screens a local network shows through the game's own interface: the consent question
// and the full-screen cards. Content puts one on a persistent object; the network finds it.
class AdScreens : public engine::Behaviour {
public:
    // Asks the player once; `answered(true)` for yes.
    virtual void AskConsent(std::function<void(bool accepted)> answered) = 0;
    // Shows a full-screen card; `opened` at once, `watched` when a card has been seen to its
    // end (before `closed`, and only then), `closed` when the player closes it.
    virtual void ShowCard(AdFormat format, bool personalised, std::function<void()> opened,
                          std::function<void()> watched, std::function<void()> closed) = 0;
};

class Ads {
public:
    virtual ~Ads() = default;

    // The installed network (installing a LocalAds without consent when there is none).
    static Ads& Get();
    // Makes `ads` the one Get() returns; nullptr uninstalls.
    static void Install(std::unique_ptr<Ads> ads);

    // --- consent module
    // Whether ads may be requested under the consent state.
    virtual bool CanRequestAds() const = 0;
    // Updates the consent state, asking the player when an answer is needed; then calls
    // `done` once, with an error text or nullopt.
    virtual void GatherConsent(std::function<void(std::optional<std::string> error)> done) = 0;
    // The player's stored answer: true accepted, false declined, nullopt not asked.
    virtual std::optional<bool> consent() const = 0;
    // Records a new answer (the settings panel); a decline forgets what was kept.
    virtual void SetConsent(bool accepted) = 0;

    // --- the SDK
    virtual void SetRequestConfiguration(const RequestConfiguration& config) = 0;
    virtual const RequestConfiguration& requestConfiguration() const = 0;
    // Starts the SDK; `done` runs once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    // Loads an ad of `format` from `unitId`; `loaded` gets the ad, or nullptr and the error.
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      AdLoaded loaded) = 0;
};

}  // namespace platform
