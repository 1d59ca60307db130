// AnalyticsManager: the older twin of Analytics_Mediator with the smaller set of events (the
// same names and readiness rule, plus "Level" + N + "_Restarted"). Nothing in the game calls
// it; placed in a scene it starts the same dependency check.
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace game {

class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    bool FireBase_ReadyTo_Use = false;

    void Start() override;
    void InitializeFirebase();

    void LevelStart_Event(int level);
    void LevelComplete_Event(int level);
    void LevelRestarted(int level);
    void Rated_Yes_Ad_Event();
    void Rated_No_Ad_Event();
    void InHouseAD_Event();
    void InHouseADClosed_Event();

private:
    void SendReadyOrNot(const std::string& name);
};

}  // namespace game
