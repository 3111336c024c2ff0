#include "desktop/DesktopHost.h"

#include "engine/ui/MessageBoxes.h"
#include "shell/HostRequests.h"

void DesktopHost::invoke(std::string_view method, std::string_view, int) {
  if (method == hostMethod::showLeaderboards || method == hostMethod::showAchievements) {
    tellPlayer("There is no online service here\nfor leaderboards and achievements.", "Online");
  }
}

void DesktopHost::tellPlayer(std::string text, std::string title) {
  later_([text, title] { engine::messageBoxes().show(text, title); });
}
