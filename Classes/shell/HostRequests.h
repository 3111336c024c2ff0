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

// The host's advertising banner.
inline void setAlignJNI(bool align) { engine::host().call("setAlignJNI", align); }
inline void showAdmobJNI() { engine::host().call("showAdmobJNI"); }
inline void hideAdmobJNI() { engine::host().call("hideAdmobJNI"); }

/// Places the banner and shows it.
inline void showAdvert() {
  setAlignJNI(true);
  showAdmobJNI();
}

/// Sends a score to the host's method for its leaderboard, and has the host look over the
/// achievements. Does nothing unless the player is signed in.
void reportToLeaderboard(std::string_view leaderboardMethod, int score);
