// Analytics_Type: the kinds of analytics events (a list kept for the scenes; no call uses it).
#pragma once

namespace game {

enum class Analytics_Type : int {
    Initialize_FireBase = 0,
    Level_Start_Event = 1,
    Level_Complete_Event = 2,
    Level_Fail_Event = 3,
    Tutorial_Completed_Event = 4,
    Show_Banner_Event = 5,
    Show_Interstitial_Event = 6,
    Show_Interstitial_Event_At_timer = 7,
    Show_RewardedVideo_Event = 8,
};

}  // namespace game
