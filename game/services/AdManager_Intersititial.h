// AdManager_Intersititial: talks to the ad network: consent, start-up, one interstitial and one
// rewarded ad at a time, and every ad event raised through the event lists below (the scene
// binds them to AdsRespnseHandle).
//
// The first manager keeps its object across scene loads; one that comes with a later scene
// destroys its own object. At its first frame it gathers consent and starts the network when
// online, else waits for the network (one wait at a time) and then starts the network without
// the consent step. Every completed start requests an interstitial. "No_Ads" = 1 stops
// interstitial requests, never rewarded ones.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/EventList.h"
#include "engine/Object.h"
#include "game/core/Singleton.h"

namespace platform {
class FullScreenAd;
}

namespace game {

class ConsentController;

class AdManager_Intersititial final : public Singleton<AdManager_Intersititial> {
public:
    // The network's own test units, used while isTestMode is on.
    static constexpr char kTestInterstitialUnit[] = "test/interstitial";
    static constexpr char kTestRewardedUnit[] = "test/rewarded";

    ConsentController* _consentController = nullptr;
    bool isTestMode = true;
    bool isAdManagerInit = false;
    bool isInternetAvailable = false;
    bool isInternetCheckingStart = false;
    bool cannotShowOpenAppAd = false;  // no code reads it
    static bool isAlreadyLoad;
    bool destroying = false;  // a later copy that destroys its object
    // Settings of the build (empty: none).
    std::string appIdAndroid, appIdIOS;
    std::string interstitialAdIdAndroid, interstitialAdIdIOS;
    std::string rewardedAdIdAndroid, rewardedAdIdIOS;
    std::string requestKeyword = "cooking";  // the one keyword of every request
    // The simulator marker and one test device (32 hex digits); settings, empty here.
    static std::vector<std::string> TestDeviceIds;

    std::shared_ptr<platform::FullScreenAd> interstitialAd;
    std::shared_ptr<platform::FullScreenAd> rewardedAd;

    engine::EventList OnInterstitialAdLoadedEvent;
    engine::EventList OnInterstitialAdFailedToLoadEvent;
    engine::EventList OnInterstitialAdOpenEvent;
    engine::EventList OnInterstitialAdCloseEvent;
    engine::EventList OnRewardedAdLoadedEvent;
    engine::EventList OnRewardedAdFailedToLoadEvent;
    engine::EventList OnRewardedAdOpenEvent;
    engine::EventList OnRewardedAdFailedToShowEvent;  // never raised
    engine::EventList OnRewardedAdClosedEvent;
    engine::EventList OnUserEarnedRewardEvent;

    AdManager_Intersititial();

    // When created: the first claims the surviving role, a later copy destroys its object.
    void Awake() override;
    // Before the first frame: consent and start-up when online, else the wait for the network.
    void Start() override;
    void OnDestroy() override;

    void InitializeConsentBasedAds();
    void InitializeGoogleMobileAdsConsent();
    void InitAdManager();
    // The network's start-up is done: on the next frame, mark it and request an interstitial.
    void HandleInitCompleteAction();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    // Whether the device reports any network.
    static bool CheckInternetConnection();
    engine::Routine WaitForInternetConnection();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine InitComplete();
    static inline engine::Ref<AdManager_Intersititial> survivor_;
};

}  // namespace game
