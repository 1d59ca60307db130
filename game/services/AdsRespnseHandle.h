// AdsRespnseHandle: the game's side of the ads manager, reached through Instance().
//
// The scene binds the manager's event lists to the handlers of the same names (BindAdEvents).
// It remembers whether an interstitial and a rewarded ad are loaded, requests the next one
// after each show, pays a reward only once a rewarded ad has been both watched to its end and
// closed (in either order), and can run the time-based interstitial cycle. The level flow
// calls ShowInterstitialAd / LoadInterstitialAd 0.1 s after a level is done. What a reward
// grants is OnReward's (content's) business.
#pragma once

#include <functional>

#include "engine/EventList.h"
#include "game/core/Singleton.h"

namespace game {

class AdManager_Intersititial;

class AdsRespnseHandle : public Singleton<AdsRespnseHandle> {
public:
    // Whole seconds, set in the scene.
    bool isTimeBaseAd = false;
    int timeForAd = 60;
    int durrantionOfLoadAd = 10;
    int nextAdShowTime = 0;  // not used
    bool isInsterstitialAdLoaded = false;
    bool isRewardedAdLoaded = false;
    bool isRewardAdCompleted = false;
    bool isRewardAdClose = false;
    bool canGiveReward = false;  // no code reads it
    bool isAdDue = false;        // not used
    // Raised once for every reward paid.
    engine::EventList OnReward;

    AdsRespnseHandle();

    // Before the first frame: the time-based cycle, and the first rewarded ad once the
    // network has started.
    void Start() override;

    virtual void LoadInterstitialAd();
    // Shows the loaded interstitial, or asks for one when none is believed loaded.
    virtual void ShowInterstitialAd();
    virtual void LoadRewardAd();
    virtual void ShowRewardedAd();
    // Pays the reward at once and asks for the next rewarded ad.
    void GiveRewardToUser();

    void InterstitialAdLoadedEvent();
    void InterstitialAdFailToLoadEvent();
    void InterstitialAdOpenEvent();
    void IntersititialAdCloseEvent();
    void RewardedAdLoadedEvent();
    void RewardedAdFailToLoadEvent();
    void RewardedAdFailToShowEvent();
    void RewardedAdOpenEvent();
    void RewardedAdCloseEvent();
    void RewardedAdEarnRewardEvent();

    engine::Routine AdTimer();

private:
    engine::Routine FirstRewardedAd();
    void Reward();
};

// Binds each event list of `manager` to the handler of the matching name on `handler`.
void BindAdEvents(AdManager_Intersititial& manager, AdsRespnseHandle& handler);

}  // namespace game
