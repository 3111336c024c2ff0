#pragma once

#include <functional>
#include <string>

#include "engine/core/HostBridge.h"

/// Answers the game's requests on the desktop, where there is no banner and no online games
/// service. It never answers from inside a request, always between frames.
class DesktopHost : public engine::HostBridge {
 public:
  using Answer = std::function<void()>;

  /// `later` has an answer run at the start of the next frame.
  explicit DesktopHost(std::function<void(Answer)> later) : later_(std::move(later)) {}

 private:
  void invoke(std::string_view method, std::string_view signature, int argument) override;
  void tellPlayer(std::string text, std::string title);

  std::function<void(Answer)> later_;
};
