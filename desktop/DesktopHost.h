#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/MatchService.h"
#include "engine/core/HostBridge.h"

/// Answers the game's requests on the desktop, where there is no banner and no online games
/// service. A player who has said where to meet an opponent counts as signed in. It never answers
/// from inside a request, always between frames.
class DesktopHost : public engine::HostBridge {
 public:
  explicit DesktopHost(const std::optional<Endpoint>& meetingPlace);

  /// Keeps the link to an opponent alive. For every frame, also in the background.
  void poll();
  /// Gives the game the answers and messages that are due. For before each frame that runs.
  void answer();

  /// Returns whether there was a search for an opponent to cancel.
  bool cancelSearch() { return matches_ && matches_->cancelSearch(); }

 private:
  void invoke(std::string_view method, std::string_view signature, int argument) override;
  void callLater(std::string_view entryPoint);
  void tellLater(std::string_view text);

  std::optional<MatchService> matches_;
  std::vector<std::function<void()>> answers_;
};
