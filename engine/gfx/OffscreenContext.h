#pragma once

#include <memory>

namespace engine {

/// An OpenGL ES 2 context that draws into memory, for programs with no window. It needs no
/// display, and is current on the thread that made it for as long as it lives.
class OffscreenContext {
 public:
  /// Null on a machine that cannot draw.
  static std::unique_ptr<OffscreenContext> create(int width, int height);

  OffscreenContext() = default;
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  bool open(int width, int height);

  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
