/*
 * Serves ads from memory: a load builds a card object, and showing it hands the display to the
 * AdScreens found in the scene. The consent answer lives in PlayerPrefs and gates loading, so
 * unless the rule asks for none, an answer must be stored before Load can succeed. Loads and
 * initialisation answer before the call returns, while the consent question and a shown card
 * answer when the screens call back.
 */
#include "platform/LocalAds.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "platform/Device.h"

namespace platform {

namespace {

// A card of the game's own, shown once through the scene's AdScreens.
class LocalAd final : public FullScreenAd, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(AdFormat format, bool personalised)
        : FullScreenAd(format), personalised_(personalised) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }

    void Show(std::function<void(const Reward&)> onReward) override {
        if (!CanShowAd()) {
            if (OnAdFullScreenContentFailed)
                OnAdFullScreenContentFailed(destroyed_ ? "the ad was destroyed"
                                                       : "the ad was already shown");
            return;
        }
        AdScreens* screens = engine::FindObjectOfType<AdScreens>();
        if (!screens) {
            if (OnAdFullScreenContentFailed)
                OnAdFullScreenContentFailed("no screen to show the ad on");
            return;
        }
        // Set before ShowCard, which raises the opened callback at once, so a Show made from that
        // callback is refused. The early returns above leave it false, so an ad that found no
        // screen can be tried again.
        shown_ = true;
        // The card may outlive the manager's hold on the ad; a gone ad raises nothing.
        std::weak_ptr<LocalAd> self = shared_from_this();
        screens->ShowCard(
            format(), personalised_,
            [self] {
                if (auto ad = self.lock()) {
                    if (ad->OnAdFullScreenContentOpened)
                        ad->OnAdFullScreenContentOpened();
                    if (ad->OnAdImpressionRecorded)
                        ad->OnAdImpressionRecorded();
                }
            },
            [self, onReward = std::move(onReward)] {
                auto ad = self.lock();
                // Pays only while the ad object is alive; an interstitial watched to its end earns
                // nothing.
                if (ad && ad->format() == AdFormat::Rewarded && onReward)
                    onReward(Reward{"coins", 1.0});
            },
            [self] {
                if (auto ad = self.lock(); ad && ad->OnAdFullScreenContentClosed)
                    ad->OnAdFullScreenContentClosed();
            });
    }

    void Destroy() override { destroyed_ = true; }

private:
    bool personalised_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace

// A stored decline counts as an answer too: it rules out personalised ads, not ads as such.
bool LocalAds::CanRequestAds() const {
    return rule_ == ConsentRule::NotRequired || consent().has_value();
}

std::optional<bool> LocalAds::consent() const {
    if (!engine::PlayerPrefs::HasKey(kConsentKey))
        return std::nullopt;
    return engine::PlayerPrefs::GetInt(kConsentKey, 0) == 1;
}

void LocalAds::SetConsent(bool accepted) {
    engine::PlayerPrefs::SetInt(kConsentKey, accepted ? 1 : 0);
    engine::Log("ADS: consent {}", accepted ? "given" : "declined");
}

void LocalAds::GatherConsent(std::function<void(std::optional<std::string> error)> done) {
    if (rule_ == ConsentRule::NotRequired || consent().has_value()) {
        done(std::nullopt);
        return;
    }
    AdScreens* screens = engine::FindObjectOfType<AdScreens>();
    if (!screens) {
        // Nothing is stored on this path, so a later gather asks again.
        done("no consent form to show");
        return;
    }
    screens->AskConsent([this, done = std::move(done)](bool accepted) {
        // Stored before done runs, so a load started from done already passes CanRequestAds.
        SetConsent(accepted);
        done(std::nullopt);
    });
}

void LocalAds::Initialize(std::function<void()> done) {
    done();
}

void LocalAds::Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                    AdLoaded loaded) {
    ++loads_;
    // Until the player has answered, nothing is requested (a start-up without network skips
    // the question; the next start asks).
    if (!CanRequestAds()) {
        loaded(nullptr, "consent has not been gathered");
        return;
    }
    if (failLoads_) {
        loaded(nullptr, *failLoads_);
        return;
    }
    if (Device::Get().internetReachability() == NetworkReachability::NotReachable) {
        loaded(nullptr, "no network connection");
        return;
    }
    if (unitId.empty()) {
        loaded(nullptr, "no ad unit id");
        return;
    }
    // Needs both the request's flag and a stored yes: with the flag set, a decline gives false,
    // and so does a missing answer under NotRequired.
    const bool personalised = request.personalised && consent().value_or(false);
    loaded(std::make_shared<LocalAd>(format, personalised), {});
}

}  // namespace platform
