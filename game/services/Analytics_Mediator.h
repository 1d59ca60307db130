// Analytics_Mediator: the analytics events the game sends, reached through Instance().
//
// The level number is part of an event's name: "Level_" + N + "_Start" when a level starts,
// "Level" + N + "_Completed" when it is done (N is the stored index + 1). Before its first
// frame, and again whenever an event finds it not ready, it asks the analytics sink to check
// its dependencies; most events are sent whether or not the answer has come yet.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace game {

class Analytics_Mediator : public Singleton<Analytics_Mediator> {
public:
    bool FireBase_ReadyTo_Use = false;

    Analytics_Mediator();

    // Before the first frame: starts the dependency check.
    void Start() override;
    void InitializeFirebase();

    // A level starts; `level` is the stored index + 1.
    virtual void LevelStart_Event(int level);
    // A level is completed; `level` is the stored index + 1.
    virtual void LevelComplete_Event(int level);
    void Rated_Yes_Ad_Event();
    void Rated_No_Ad_Event();
    void InHouseAD_Event();
    void InHouseADClosed_Event();
    void Show_Interstitial_Ad_Event();
    void Show_Interstitial_Ad_Event_Timer();
    void Show_Rewarded_Video_Ad_Event();
    void Show_Banner_Ad_Event();
    void TutorialComplete_Event();
    // Nothing is ever sent; only the readiness check may start.
    void LevelFail_Event(int level);

protected:
    // Sends `name`, starting the check again first when not ready.
    void SendReadyOrNot(const std::string& name);
    void SendReadyOrNot(const std::string& name, const char* parameter, const char* value);
};

}  // namespace game
