/*
 * Checks which pages fall due as the scroll offset moves left, for a view 480 wide at several
 * zooms.
 */
#include "hud/PageWalk.h"

#include <gtest/gtest.h>

namespace {

using Pages = std::vector<PageWalk::Page>;

constexpr PageWalk::Rules nearRules{.pageCount = 130, .sparePages = 1};
constexpr PageWalk::Rules farRules{.pageCount = 20};

TEST(PageWalk, LooksFurtherAheadTheMoreItIsZoomedOut) {
  EXPECT_EQ(PageWalk(nearRules, 480).advance(0, 1), (Pages{{1}, {2, true}, {3, true}}));
  EXPECT_EQ(PageWalk(nearRules, 480).advance(0, 0.5f).size(), 4u);
  EXPECT_EQ(PageWalk(farRules, 480).advance(0, 0.6f), (Pages{{1}}));
  EXPECT_EQ(PageWalk(farRules, 480).advance(0, 0.4f), (Pages{{1}, {2, true}, {3, true}}));
}

TEST(PageWalk, EachPageIsDueOnceUntilTheReset) {
  PageWalk walk(farRules, 480);
  EXPECT_EQ(walk.advance(0, 1), (Pages{{1}}));
  // One unit decides it: page 2 is not yet due at -329 but is at -330.
  EXPECT_EQ(walk.advance(-329, 1), Pages{});
  EXPECT_EQ(walk.advance(-330, 1), (Pages{{2}}));
  walk.reset();
  EXPECT_EQ(walk.advance(0, 1), (Pages{{1}}));
}

TEST(PageWalk, BuildsNothingOutsideItsPages) {
  PageWalk walk(farRules, 480);
  EXPECT_EQ(walk.advance(2000, 1), Pages{});
  // Eighteen pages on, the 1, 2, 3 seen at this zoom become 19, 20, 21, and only 19 is below the
  // count of 20.
  EXPECT_EQ(walk.advance(-480 * 18 * 0.4f, 0.4f), (Pages{{19}}));
}

}  // namespace
