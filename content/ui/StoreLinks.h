// StoreLinks: the addresses the game opens in the browser: its store page, the maker's
// developer page and the privacy policy. Settings of the build, kept in one place.
#pragma once

namespace content {

inline constexpr char kStorePageUrl[] =
    "https://play.google.com/store/apps/details?id=com.dayshift.game";
inline constexpr char kDeveloperPageUrl[] =
    "https://play.google.com/store/apps/dev?id=dayshift.games";
inline constexpr char kPrivacyPolicyUrl[] = "https://dayshift.example.com/privacy";

}  // namespace content
