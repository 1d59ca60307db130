/*
 * Turns ad events into requests, shows and rewards. The manager's event lists call the handlers
 * here through BindAdEvents; the handlers keep a few flags, and the load and show methods pass the
 * work back to the manager when one exists. Closing an interstitial requests the next one, and
 * paying a reward requests the next rewarded ad. Start also launches two coroutines: the timed
 * interstitial cycle, and a single wait for the manager's start-up before the first rewarded
 * request.
 */
#include "game/services/AdsRespnseHandle.h"

#include "engine/Log.h"
#include "game/services/AdManager_Intersititial.h"

namespace game {

AdsRespnseHandle::AdsRespnseHandle() {
    Expose("LoadInterstitialAd", &AdsRespnseHandle::LoadInterstitialAd);
    Expose("ShowInterstitialAd", &AdsRespnseHandle::ShowInterstitialAd);
    Expose("LoadRewardAd", &AdsRespnseHandle::LoadRewardAd);
    Expose("ShowRewardedAd", &AdsRespnseHandle::ShowRewardedAd);
    Expose("GiveRewardToUser", &AdsRespnseHandle::GiveRewardToUser);
}

void AdsRespnseHandle::Start() {
    StartCoroutine(AdTimer());
    StartCoroutine(FirstRewardedAd());
}

void AdsRespnseHandle::LoadInterstitialAd() {
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance())
        ads->RequestAndLoadInterstitialAd();
}

void AdsRespnseHandle::ShowInterstitialAd() {
    if (!isInsterstitialAdLoaded) {
        // The ad requested here is not shown on arrival: its loaded event only sets the flag, and
        // a later call has to show it.
        LoadInterstitialAd();
        return;
    }
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance())
        ads->ShowInterstitialAd();
}

void AdsRespnseHandle::LoadRewardAd() {
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance())
        ads->RequestAndLoadRewardedAd();
    // A finished watch belongs to the ad before this request, so it is dropped here even when no
    // manager exists.
    isRewardAdCompleted = false;
}

void AdsRespnseHandle::ShowRewardedAd() {
    if (AdManager_Intersititial* ads = AdManager_Intersititial::Instance())
        ads->ShowRewardedAd();
}

void AdsRespnseHandle::GiveRewardToUser() {
    Reward();
}

void AdsRespnseHandle::Reward() {
    // Both flags are cleared before the listeners run, and the next ad is requested only after
    // they have returned.
    isRewardAdCompleted = false;
    isRewardAdClose = false;
    canGiveReward = true;
    OnReward.Invoke();
    LoadRewardAd();
}

void AdsRespnseHandle::InterstitialAdLoadedEvent() {
    isInsterstitialAdLoaded = true;
}

void AdsRespnseHandle::InterstitialAdFailToLoadEvent() {
    isInsterstitialAdLoaded = false;
}

void AdsRespnseHandle::InterstitialAdOpenEvent() {}

void AdsRespnseHandle::IntersititialAdCloseEvent() {
    LoadInterstitialAd();
}

void AdsRespnseHandle::RewardedAdLoadedEvent() {
    isRewardedAdLoaded = true;
}

void AdsRespnseHandle::RewardedAdFailToLoadEvent() {
    isRewardedAdLoaded = false;
}

void AdsRespnseHandle::RewardedAdFailToShowEvent() {
    engine::Log("Rewarded Ad fail to show");
}

void AdsRespnseHandle::RewardedAdOpenEvent() {}

void AdsRespnseHandle::RewardedAdCloseEvent() {
    // Whichever event comes second pays. If the earn event came first, it set isRewardAdCompleted
    // and this close calls Reward; if not, isRewardAdClose is left for the earn event to find.
    if (isRewardAdCompleted)
        Reward();
    else
        isRewardAdClose = true;
}

void AdsRespnseHandle::RewardedAdEarnRewardEvent() {
    if (isRewardAdClose)
        Reward();
    else
        isRewardAdCompleted = true;
}

engine::Routine AdsRespnseHandle::AdTimer() {
    // The flag is read here and then after each show. Turning it off in mid-round still lets that
    // round finish with its show.
    if (!isTimeBaseAd) {
        co_await engine::next_frame();
        co_return;
    }
    do {
        // With the defaults 60 and 10, the load check comes after 10 s and the show 50 s later, so
        // one round takes 60 s. Keep timeForAd at least as large as durrantionOfLoadAd, or the
        // second wait turns negative.
        co_await engine::wait_seconds(durrantionOfLoadAd);
        if (!isInsterstitialAdLoaded)
            LoadInterstitialAd();
        co_await engine::wait_seconds(timeForAd - durrantionOfLoadAd);
        ShowInterstitialAd();
    } while (isTimeBaseAd);
}

engine::Routine AdsRespnseHandle::FirstRewardedAd() {
    // The instance is looked up again at each poll, so the manager may appear after this
    // component.
    co_await engine::wait_until([] {
        const AdManager_Intersititial* ads = AdManager_Intersititial::Instance();
        return ads && ads->isAdManagerInit;
    });
    if (!isRewardedAdLoaded)
        LoadRewardAd();
}

void BindAdEvents(AdManager_Intersititial& manager, AdsRespnseHandle& handler) {
    // The bindings hold a reference instead of a raw pointer, so an event raised after the handler
    // is gone finds null and does nothing.
    engine::Ref<AdsRespnseHandle> h = &handler;
    auto bind = [h](engine::EventList& list, void (AdsRespnseHandle::*fn)()) {
        list.AddConfigured([h, fn] {
            if (AdsRespnseHandle* target = h.get())
                (target->*fn)();
        });
    };
    bind(manager.OnInterstitialAdLoadedEvent, &AdsRespnseHandle::InterstitialAdLoadedEvent);
    bind(manager.OnInterstitialAdFailedToLoadEvent,
         &AdsRespnseHandle::InterstitialAdFailToLoadEvent);
    bind(manager.OnInterstitialAdOpenEvent, &AdsRespnseHandle::InterstitialAdOpenEvent);
    bind(manager.OnInterstitialAdCloseEvent, &AdsRespnseHandle::IntersititialAdCloseEvent);
    bind(manager.OnRewardedAdLoadedEvent, &AdsRespnseHandle::RewardedAdLoadedEvent);
    bind(manager.OnRewardedAdFailedToLoadEvent, &AdsRespnseHandle::RewardedAdFailToLoadEvent);
    bind(manager.OnRewardedAdFailedToShowEvent, &AdsRespnseHandle::RewardedAdFailToShowEvent);
    bind(manager.OnRewardedAdOpenEvent, &AdsRespnseHandle::RewardedAdOpenEvent);
    bind(manager.OnRewardedAdClosedEvent, &AdsRespnseHandle::RewardedAdCloseEvent);
    bind(manager.OnUserEarnedRewardEvent, &AdsRespnseHandle::RewardedAdEarnRewardEvent);
}

}  // namespace game
