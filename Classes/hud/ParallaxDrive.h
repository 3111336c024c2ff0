#pragma once

namespace engine {
class Node;
}
class PagedBackground;

/// Gives the field its depth: it moves and zooms the two backgrounds by shares of what the play
/// layer does.
class ParallaxDrive {
 public:
  /// In percent of the play layer's move and of its zoom.
  struct Shares {
    float move;
    float zoom;
  };

  ParallaxDrive(const engine::Node& gameView, PagedBackground& nearBackground,
                PagedBackground& farBackground, Shares farShares = {.move = 10, .zoom = 30});

  /// Passes on what the play layer has done since the last call. For every frame.
  void follow();

  /// Forgets what the play layer has done since the last call, so that a jump moves no background.
  void skip();

  /// Clears both backgrounds between pitches.
  void removeBackGrounds();

 private:
  const engine::Node& gameView_;
  PagedBackground& nearBackground_;
  PagedBackground& farBackground_;
  Shares farShares_;
  float prePosition_ = 0;
  float preScale_ = 1;
};
