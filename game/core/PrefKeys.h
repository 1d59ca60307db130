// Every key the game keeps in the preference store, letter for letter.
//
// The store outlives scenes and restarts and the game never deletes a key, so a misspelt key
// silently starts a second, empty setting; code names a key through these constants instead
// of retyping it. Beside each key: its type and the value a reader gets while it is missing.
// Several spellings look wrong ("Actiavtion") but are the keys players already have stored.
#pragma once

namespace game::PrefKeys {

// int, 0: 0-based index of the level to play (shown and reported as index + 1).
inline constexpr char currentLevel[] = "currentLevel";
// int, 0: highest unlocked level index.
inline constexpr char unlockedMax[] = "unlockedMax";
// int, 0 when tested for being unset, -1 when tested for being positive: the baby's clothes
// saved while a level shows the baby without them.
inline constexpr char PreviousDress[] = "PreviousDress";
// int, 0: 0 = diaper only, 1 = first shirt, 2 = second shirt. Code reads the name through
// ConstantsClass::babyClothes.
inline constexpr char babyClothes[] = "babyClothes";
// int, 0: index of the dress material the player chose.
inline constexpr char myClothID[] = "myClothID";
// int, no default (written only): id of the last diaper picked.
inline constexpr char DiaperID[] = "DiaperID";
// int, created as 0 on the first check: 0 = cooking tutorial still to play, 1 = played.
inline constexpr char Can_Play_Tutorial[] = "Can_Play_Tutorial";
// int, created as 0 with the next key when missing: recipe tutorial done once
// (the tutorial calls it Is_Recipe_TutorialCompleted_Once).
inline constexpr char Tutorial_Recipe_Actiavtion_Pref[] = "Tutorial_Recipe_Actiavtion_Pref";
// int, created as 0 with the previous key: interface tutorial done once
// (the tutorial calls it Is_UI_TutorialCompleted_Once).
inline constexpr char Tutorial_Actiavtion_Pref[] = "Tutorial_Actiavtion_Pref";
// int, created as 0 by Player_Prefs_Ini: highest recipe id reached.
inline constexpr char Level_Id_String_Pref[] = "Level_Id_String_Pref";
// int, created as 0 by Player_Prefs_Ini: sub-level index, copied into MainCase_ID.
inline constexpr char SubLevel_Id_String_Pref[] = "SubLevel_Id_String_Pref";
// int, written by Player_Prefs_Ini on every start: 0 on the first run, 1 afterwards.
inline constexpr char Seen_Video_once[] = "Seen_Video_once";
// int, created as 0 by Player_Prefs_Ini: 1 once the player rated or declined.
inline constexpr char DontShowMeAgain[] = "DontShowMeAgain";
// string, created as Sound_ON on the first check: background music on or off.
inline constexpr char BG_Sound_Pref[] = "BG_Sound_Pref";
inline constexpr char Sound_ON[] = "Sound_ON";
inline constexpr char Sound_OFF[] = "Sound_OFF";
// int, 0: non-zero turns the highlight glow off.
inline constexpr char GuideLevel[] = "GuideLevel";
// int, 0: 1 stops interstitials from loading.
inline constexpr char No_Ads[] = "No_Ads";
// int, no default (written only): 0 when gathering ad consent failed.
inline constexpr char Consent[] = "Consent";
// int, 0: ad load and show counts for the ad counter display.
inline constexpr char load[] = "load";
inline constexpr char show[] = "show";

// int, missing until asked: 1 the player accepted personalised ads, 0 declined (the desktop ad
// network keeps it; the settings panel changes it).
inline constexpr char Ads_Consent[] = "Ads_Consent";
// int percentages of the settings panel, each missing until first changed.
// Music and effects volume, 0 to 100 (100 as made).
inline constexpr char Music_Volume[] = "Music_Volume";
inline constexpr char Effects_Volume[] = "Effects_Volume";
// How fast a drag turns the view, 50 to 200 (100 as made).
inline constexpr char Look_Sensitivity[] = "Look_Sensitivity";
// How large texts are drawn, 100 to 130 (100 as made).
inline constexpr char Text_Size[] = "Text_Size";

}  // namespace game::PrefKeys
