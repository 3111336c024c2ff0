/*
 * Changes the list of observers while a notice is being delivered and checks who still hears it.
 * Each observer adds to one string, which shows the order of the calls.
 */
#include "engine/core/NotificationCenter.h"

#include <gtest/gtest.h>

#include "engine/core/Journal.h"

using namespace engine;

TEST(NotificationCenter, PostsNestInOrderAndSkipObserversCancelledMeanwhile) {
  Journal journal;
  NotificationCenter center;
  std::string heard;
  Subscription first, second, late;
  first = center.subscribe("outer", [&](const Notice& notice) {
    // Cancels itself while it runs and still uses its captures afterwards, so the center must keep
    // the callback alive until it returns.
    first.cancel();
    second.cancel();
    // Subscribed during the post, so it first hears the next one.
    late = center.subscribe("outer", [&] { heard += "late "; });
    // Delivered at once, inside the outer post, so "key" comes before "7".
    center.post("inner", "key");
    heard += std::to_string(notice.number) + ' ';
  });
  second = center.subscribe("outer", [&] { heard += "second "; });
  const auto third = center.subscribe("outer", [&] { heard += "third "; });
  const auto inner =
      center.subscribe("inner", [&](const Notice& notice) { (heard += notice.text) += ' '; });

  center.post("outer", 7);
  EXPECT_EQ(heard, "key 7 third ");
  heard.clear();
  center.post("outer");
  EXPECT_EQ(heard, "third late ");
}
