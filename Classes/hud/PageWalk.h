#pragma once

#include <vector>

/// Decides which pages of a scrolling background are due, a page being one window wide. Each page
/// is due once, when the camera reaches it or, zoomed out, is about to.
class PageWalk {
 public:
  struct Rules {
    /// Pages from this one on are never built.
    int pageCount = 0;
    /// Pages to look ahead beyond those that the zoom brings into view.
    int sparePages = 0;
  };

  struct Page {
    int index = 0;
    /// The page lies beyond the one under the camera.
    bool ahead = false;

    bool operator==(const Page&) const = default;
  };

  PageWalk(Rules rules, float pageWidth);

  /// The pages to build, from left to right, now that the layer stands at `x` with `scale`.
  std::vector<Page> advance(float x, float scale);

  /// Forgets every page, so that all are due again.
  void reset();

 private:
  /// Marks a page as built, and tells whether it was still due.
  bool claim(int page);

  int sparePages_;
  float pageWidth_;
  std::vector<bool> mapCreatCheck_;
  /// The farthest page that the last look ahead reached.
  int prePagePosition_ = 0;
};
