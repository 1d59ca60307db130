// AdsRespnseHandle: the game's side of the advertising SDK, reached through Instance().
//
// Only the calls the level flow makes are declared here; the real behaviour comes
// with the ads work. They are virtual so that a scene (or a test) can stand in for the SDK.
#pragma once

#include "game/core/Singleton.h"

namespace game {

class AdsRespnseHandle : public Singleton<AdsRespnseHandle> {
public:
    // Whether an interstitial is believed loaded.
    virtual bool isInsterstitialAdLoaded() const { return false; }
    // Shows the loaded interstitial.
    virtual void ShowInterstitialAd() {}
    // Asks the SDK to load an interstitial.
    virtual void LoadInterstitialAd() {}
    // Shows the loaded rewarded ad.
    virtual void ShowRewardedAd() {}
};

}  // namespace game
