#pragma once

#include "hud/SkyStrip.h"

/// The far background: the night strip in MOON-STAR. MOON-STAR2 has a starry sky instead, which is
/// laid once: the layer moves so little that no flight sees the end of it.
class BackGroundMoon2 : public SkyStrip {
 public:
  /// The sky of the running mode.
  static const Sky& skyOfMode();

  BackGroundMoon2();

 private:
  void addStarrySky();
};
