// SharedStaticState: the class-wide state both state holders carry.
//
// StaticVariables (story side) and StaticVariables_Cooking (kitchen side and recipe menu) each
// have the same list of static fields, but their own copy of it: a flag raised on one holder
// is not raised on the other. Deriving through this template with the holder as `Holder`
// gives every holder its own statics while the list is written once.
//
// The statics live for the whole process; scene loads leave them alone. Only waking a holder
// component (each scene carries one) resets the flags, see ResetOnCreation.
#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "game/core/PrefKeys.h"

namespace game {

template <class Holder>
class SharedStaticState : public engine::Behaviour {
public:
    // Reset to false whenever a holder component wakes. Dialog mode, level complete and level
    // fail freeze the home-side movement input.
    static inline bool Is_Game_Start = false;
    static inline bool Is_Level_Complete = false;
    static inline bool Is_Level_Fail = false;
    static inline bool Is_In_Dialog_Mode = false;
    static inline bool Is_FPS_Enabled = false;
    static inline bool Is_InFixed_Pos = false;
    static inline bool Is_Player_Walking = false;
    static inline bool Is_Player_Crouching = false;
    static inline bool Is_Enemy_Found_Player = false;
    static inline bool IsCaseCompleted = false;

    // Never reset on creation.
    static inline bool Is_In_Enemy_FOV = false;
    static inline int MainCase_ID = 0;
    static inline int Level_ID = 0;
    static inline int Has_Seen_Video = 0;
    static inline int Max_Levels = 0;
    static inline int Max_Cases = 0;
    static inline bool Is_Interstitial_Avalible = false;

    // Movement stick, published every physics step; zeroed on creation.
    static inline glm::vec2 Joy_Stick_Input{0.0f, 0.0f};
    // Look-drag delta, published with the stick.
    static inline glm::vec2 Mouse_Look_Input{0.0f, 0.0f};
    // The object being dragged; reads none once that object is gone.
    static inline engine::Ref<engine::GameObject> Current_Joint_Object;

    // Names of preference keys.
    static inline const std::string Level_Id_String_Pref = PrefKeys::Level_Id_String_Pref;
    static inline const std::string Case_Id_String_Pref = PrefKeys::SubLevel_Id_String_Pref;
    static inline const std::string Has_Seen_Video_Once_pref = PrefKeys::Seen_Video_once;
    static inline const std::string RateUS_NewShow_Pref = PrefKeys::DontShowMeAgain;
    // Kept for its name only: no key of this name is read or written.
    static inline const std::string RateUsdialog_ShowCounter_Pref = "RateUsdialog_ShowCounter";

    // Scene settings: start as if level Testing_id (1-based) had been chosen.
    bool Is_Testing = false;
    int Testing_id = 1;

    // Creates the start-up keys that are missing and loads the ids and the video flag.
    static void Player_Prefs_Ini();

protected:
    // What waking any holder resets (the story holder also resets the time scale).
    static void ResetOnCreation();
};

template <class Holder>
void SharedStaticState<Holder>::Player_Prefs_Ini() {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(RateUS_NewShow_Pref))
        PlayerPrefs::SetInt(RateUS_NewShow_Pref, 0);
    if (!PlayerPrefs::HasKey(Case_Id_String_Pref))
        PlayerPrefs::SetInt(Case_Id_String_Pref, 0);
    MainCase_ID = PlayerPrefs::GetInt(Case_Id_String_Pref);
    if (!PlayerPrefs::HasKey(Level_Id_String_Pref))
        PlayerPrefs::SetInt(Level_Id_String_Pref, 0);
    Level_ID = PlayerPrefs::GetInt(Level_Id_String_Pref);
    // The key's mere presence says an earlier run got this far.
    PlayerPrefs::SetInt(Has_Seen_Video_Once_pref,
                        PlayerPrefs::HasKey(Has_Seen_Video_Once_pref) ? 1 : 0);
    Has_Seen_Video = PlayerPrefs::GetInt(Has_Seen_Video_Once_pref);
}

template <class Holder>
void SharedStaticState<Holder>::ResetOnCreation() {
    Current_Joint_Object = nullptr;
    Is_Game_Start = false;
    Is_Level_Complete = false;
    Is_Level_Fail = false;
    Is_In_Dialog_Mode = false;
    Is_FPS_Enabled = false;
    Is_InFixed_Pos = false;
    Is_Player_Walking = false;
    Is_Player_Crouching = false;
    Is_Enemy_Found_Player = false;
    IsCaseCompleted = false;
    Joy_Stick_Input = glm::vec2(0.0f, 0.0f);
}

}  // namespace game
