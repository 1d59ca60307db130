/*
 * Gathers consent, starts the ads library, and holds at most one interstitial and one rewarded ad.
 * With a network, Start goes through consent to InitAdManager; without one it starts
 * WaitForInternetConnection. The library's completion callback leads through InitComplete to the
 * first interstitial request, while a rewarded ad is loaded only when RequestAndLoadRewardedAd is
 * called. One manager is kept across worlds, and library callbacks look it up through a Ref, since
 * they can arrive after it is gone.
 */
#include "game/services/AdManager_Intersititial.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/core/PrefKeys.h"
#include "game/services/ConsentController.h"
#include "platform/Ads.h"
#include "platform/Device.h"

namespace game {

namespace {

platform::AdRequest CreateAdRequest(const std::string& keyword) {
    platform::AdRequest request;
    request.keywords = {keyword};
    // No recorded answer counts as a refusal, so the request asks for personalised ads only once
    // consent is true.
    request.personalised = platform::Ads::Get().consent().value_or(false);
    return request;
}

std::string PaidText(const char* what, const platform::AdValue& value) {
    return fmt::format("{} (currency: {}, value: {}", what, value.currencyCode, value.value);
}

}  // namespace

bool AdManager_Intersititial::isAlreadyLoad = false;
std::vector<std::string> AdManager_Intersititial::TestDeviceIds = {"", ""};

AdManager_Intersititial::AdManager_Intersititial() {
    Expose("ShowInterstitialAd", &AdManager_Intersititial::ShowInterstitialAd);
    Expose("ShowRewardedAd", &AdManager_Intersititial::ShowRewardedAd);
    Expose("RequestAndLoadInterstitialAd", &AdManager_Intersititial::RequestAndLoadInterstitialAd);
    Expose("RequestAndLoadRewardedAd", &AdManager_Intersititial::RequestAndLoadRewardedAd);
}

void AdManager_Intersititial::Awake() {
    // The flag outlives a world; it only counts while the manager that set it is alive.
    if (isAlreadyLoad && survivor_ && survivor_.get() != this) {
        // Start tests this flag, so a duplicate that still gets that far before it is removed does
        // not touch the ads library. The early return also keeps survivor_ and instance pointing
        // at the first manager.
        destroying = true;
        engine::Destroy(gameObject);
        return;
    }
    engine::DontDestroyOnLoad(gameObject);
    isAlreadyLoad = true;
    survivor_ = this;
    instance = this;
}

void AdManager_Intersititial::OnDestroy() {
    // A duplicate passes through here too and must not clear the flag on behalf of the manager
    // that stays.
    if (survivor_.get() == this)
        isAlreadyLoad = false;
}

void AdManager_Intersititial::Start() {
    if (destroying)
        return;
    if (CheckInternetConnection()) {
        InitializeConsentBasedAds();
        return;
    }
    isAdManagerInit = false;
    isInternetAvailable = false;
    StartCoroutine(WaitForInternetConnection());
}

void AdManager_Intersititial::InitializeConsentBasedAds() {
    // Consent may already allow requests, in which case ads need not wait for the gathering below.
    // That still runs, to bring the consent up to date.
    if (_consentController && _consentController->CanRequestAds())
        InitAdManager();
    InitializeGoogleMobileAdsConsent();
}

void AdManager_Intersititial::InitializeGoogleMobileAdsConsent() {
    engine::Log("Google Mobile Ads gathering consent.");
    if (!_consentController) {
        engine::LogError("ADS: AdManager_Intersititial has no consent controller");
        return;
    }
    // The answer can come after this object is destroyed. The callback asks the Ref again and
    // drops the answer when it gives null, where a captured `this` would dangle.
    engine::Ref<AdManager_Intersititial> self = this;
    _consentController->GatherConsent([self](std::optional<std::string> error) {
        AdManager_Intersititial* me = self.get();
        if (!me)
            return;
        if (error) {
            engine::LogError("Failed to gather consent with error: {}", *error);
            engine::PlayerPrefs::SetInt(PrefKeys::Consent, 0);
        } else {
            engine::Log("Google Mobile Ads consent updated.");
        }
        // Tested after an error as well: a failed update does not rule out that consent obtained
        // earlier still allows requests.
        if (me->_consentController && me->_consentController->CanRequestAds())
            me->InitAdManager();
    });
}

void AdManager_Intersititial::InitAdManager() {
    platform::Ads& ads = platform::Ads::Get();
    platform::RequestConfiguration withTestDevices;
    withTestDevices.testDeviceIds = TestDeviceIds;
    ads.SetRequestConfiguration(withTestDevices);
    // A new configuration replaces the first one whole: the test devices no longer apply.
    platform::RequestConfiguration childDirected;
    childDirected.tagForChildDirectedTreatment = true;
    ads.SetRequestConfiguration(childDirected);
    engine::Ref<AdManager_Intersititial> self = this;
    ads.Initialize([self] {
        if (AdManager_Intersititial* me = self.get())
            me->HandleInitCompleteAction();
    });
}

void AdManager_Intersititial::HandleInitCompleteAction() {
    StartCoroutine(InitComplete());
}

engine::Routine AdManager_Intersititial::InitComplete() {
    // Moves the state changes and the first request out of the library's callback and into the
    // next frame.
    co_await engine::next_frame();
    // Set before the request, because if the network has gone again the request starts
    // WaitForInternetConnection, which reads this flag to choose between initialising and loading.
    isAdManagerInit = true;
    isInternetAvailable = true;
    RequestAndLoadInterstitialAd();
}

void AdManager_Intersititial::RequestAndLoadInterstitialAd() {
    if (engine::PlayerPrefs::GetInt(PrefKeys::No_Ads, 0) == 1)
        return;
    // An offline request is not queued. The coroutine asks for an interstitial itself once the
    // network is back.
    if (!CheckInternetConnection()) {
        StartCoroutine(WaitForInternetConnection());
        return;
    }
    const std::string unit = isTestMode ? kTestInterstitialUnit : interstitialAdIdAndroid;
    // The old ad is released before the new one is asked for, so after a failed load there is none
    // to show until a later request succeeds.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    engine::Ref<AdManager_Intersititial> self = this;
    platform::Ads::Get().Load(
        platform::AdFormat::Interstitial, unit, CreateAdRequest(requestKeyword),
        [self](std::shared_ptr<platform::FullScreenAd> ad, const std::string& error) {
            AdManager_Intersititial* me = self.get();
            if (!me)
                return;
            // Either sign is enough to refuse the load: no ad object, or an error text beside one.
            if (!ad || !error.empty()) {
                engine::Log("ADS: interstitial failed to load: {}", error);
                me->OnInterstitialAdFailedToLoadEvent.Invoke();
                return;
            }
            me->interstitialAd = ad;
            me->OnInterstitialAdLoadedEvent.Invoke();
            // The handlers stored in the ad capture `self` and not `ad`: a shared_ptr to the ad
            // inside its own handlers would keep it alive for good.
            ad->OnAdFullScreenContentOpened = [self] {
                if (AdManager_Intersititial* m = self.get()) {
                    // Set before the event, so listeners already see it.
                    m->cannotShowOpenAppAd = true;
                    m->OnInterstitialAdOpenEvent.Invoke();
                }
            };
            ad->OnAdFullScreenContentClosed = [self] {
                if (AdManager_Intersititial* m = self.get())
                    m->OnInterstitialAdCloseEvent.Invoke();
            };
            ad->OnAdFullScreenContentFailed = [](const std::string& message) {
                engine::Log("Interstitial ad failed to show with error: {}", message);
            };
            ad->OnAdPaid = [](const platform::AdValue& value) {
                engine::Log("{}", PaidText("Interstitial ad received a paid event.", value));
            };
        });
}

void AdManager_Intersititial::ShowInterstitialAd() {
    // An ad can be held and yet not be showable, so both are tested. When neither branch can show
    // one, the call only logs; it does not start a load.
    if (interstitialAd && interstitialAd->CanShowAd())
        interstitialAd->Show();
    else
        engine::Log("Interstitial ad is not ready yet.");
}

// Follows the same steps as the interstitial request with its own ad, unit and events, but does
// not look at No_Ads, so that setting leaves rewarded ads available.
void AdManager_Intersititial::RequestAndLoadRewardedAd() {
    if (!CheckInternetConnection()) {
        StartCoroutine(WaitForInternetConnection());
        return;
    }
    const std::string unit = isTestMode ? kTestRewardedUnit : rewardedAdIdAndroid;
    // Clearing the pointer makes ShowRewardedAd report "not ready" while the new ad loads.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    engine::Ref<AdManager_Intersititial> self = this;
    platform::Ads::Get().Load(
        platform::AdFormat::Rewarded, unit, CreateAdRequest(requestKeyword),
        [self](std::shared_ptr<platform::FullScreenAd> ad, const std::string& error) {
            AdManager_Intersititial* me = self.get();
            if (!me)
                return;
            if (!ad || !error.empty()) {
                engine::Log("ADS: rewarded ad failed to load: {}", error);
                me->OnRewardedAdFailedToLoadEvent.Invoke();
                return;
            }
            me->rewardedAd = ad;
            me->OnRewardedAdLoadedEvent.Invoke();
            ad->OnAdFullScreenContentOpened = [self] {
                if (AdManager_Intersititial* m = self.get()) {
                    m->cannotShowOpenAppAd = true;
                    m->OnRewardedAdOpenEvent.Invoke();
                }
            };
            ad->OnAdFullScreenContentClosed = [self] {
                if (AdManager_Intersititial* m = self.get())
                    m->OnRewardedAdClosedEvent.Invoke();
            };
            ad->OnAdFullScreenContentFailed = [](const std::string& message) {
                engine::Log("Rewarded ad failed to show with error: {}", message);
            };
            ad->OnAdPaid = [](const platform::AdValue& value) {
                engine::Log("{}", PaidText("Rewarded ad received a paid event.", value));
            };
        });
}

void AdManager_Intersititial::ShowRewardedAd() {
    if (!rewardedAd) {
        engine::Log("Rewarded ad is not ready yet.");
        return;
    }
    engine::Ref<AdManager_Intersititial> self = this;
    // The reward is announced from this callback and not from the close handler, so
    // OnRewardedAdClosedEvent alone does not mean that the user earned anything.
    rewardedAd->Show([self](const platform::Reward&) {
        if (AdManager_Intersititial* me = self.get())
            me->OnUserEarnedRewardEvent.Invoke();
    });
}

// Tells only whether some network is reachable; a load can still fail afterwards, which is why the
// load callbacks handle errors on their own.
bool AdManager_Intersititial::CheckInternetConnection() {
    return platform::Device::Get().internetReachability() !=
           platform::NetworkReachability::NotReachable;
}

engine::Routine AdManager_Intersititial::WaitForInternetConnection() {
    // One waiting coroutine is enough: while it waits, each further call ends after a frame
    // instead of polling as well.
    if (isInternetCheckingStart) {
        co_await engine::next_frame();
        co_return;
    }
    isInternetCheckingStart = true;
    co_await engine::wait_until([] { return CheckInternetConnection(); });
    // If the library has not been initialised yet, InitAdManager leads to the first request by
    // itself. Otherwise an interstitial is requested only when none is held or the held one cannot
    // be shown, so a ready ad is not thrown away.
    if (!isAdManagerInit)
        InitAdManager();
    else if (!interstitialAd || !interstitialAd->CanShowAd())
        RequestAndLoadInterstitialAd();
    isInternetCheckingStart = false;
}

void AdManager_Intersititial::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_consentController", _consentController);
}

}  // namespace game
