#pragma once

#include <string_view>

#include "engine/core/HostBridge.h"

/// The host's methods that more than one mode calls, as in `host().call(hostMethod::loading)`.
/// None of them takes an argument.
namespace hostMethod {
inline constexpr std::string_view loading = "loading";
inline constexpr std::string_view loadingstop = "loadingstop";
inline constexpr std::string_view gameServicesSignIn = "gameServicesSignIn";
inline constexpr std::string_view showLeaderboards = "showLeaderboards";
inline constexpr std::string_view showAchievements = "showAchievements";
inline constexpr std::string_view updateAchievementTotal = "updateAchievementTotal";
inline constexpr std::string_view quickMulti = "quickMulti";
inline constexpr std::string_view inviteGameStart = "inviteGameStart";
inline constexpr std::string_view multiLeftRoom = "multiLeftRoom";
}  // namespace hostMethod

// The host's advertising banner. To show it, call `setAlignJNI(true)` and then `showAdmobJNI()`.
inline void setAlignJNI(bool align) { engine::host().call("setAlignJNI", align); }
inline void showAdmobJNI() { engine::host().call("showAdmobJNI"); }
inline void hideAdmobJNI() { engine::host().call("hideAdmobJNI"); }
