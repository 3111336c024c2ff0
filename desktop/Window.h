#pragma once

#include <optional>
#include <string>

#include "desktop/DesktopOptions.h"
#include "engine/core/Geometry.h"

struct SDL_Window;

/// The game's window and its OpenGL ES 2 context, which is current for as long as it is open.
class Window {
 public:
  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Returns what went wrong, if anything did.
  std::optional<std::string> open(const DesktopOptions& options);

  /// In the units in which the mouse is reported.
  engine::Size size() const;
  /// Larger than `size` on a dense display.
  engine::Size sizeInPixels() const;

  /// Shows what has been drawn, without waiting for the monitor.
  void present();

 private:
  bool create(const DesktopOptions& options);
  void setIcon(const std::filesystem::path& file);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};
