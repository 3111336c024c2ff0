/*
 * Two host calls in a row, the score first, both skipped while googleSignInfo is unset.
 */
#include "shell/HostRequests.h"

#include "shell/Session.h"

using namespace engine;

void reportToLeaderboard(std::string_view leaderboardMethod, int score) {
  if (!googleSignInfo) return;
  host().call(leaderboardMethod, score);
  host().call(hostMethod::updateAchievementTotal);
}
