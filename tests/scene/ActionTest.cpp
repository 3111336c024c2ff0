/*
 * Checks how actions and timers spend the time that frames() hands out in steps of 1/60 s. A test
 * starts them, mostly on node_, advances a counted number of frames, then compares the node's
 * values or the words that callbacks added to the story. Since told() empties the story, a later
 * check sees only newer words, which is how a callback that fired twice would show up.
 */
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timer.h"
#include "scene/SceneFixture.h"

using namespace engine;
using namespace engine::act;

namespace {

class Actions : public SceneFixture {
 protected:
  Node& node_ = scene().add<Node>({.at = {10, 20}});
};

TEST_F(Actions, ASequenceCarriesLeftOverTime) {
  // One delay lasts 1.5 frames. With the remainder passed on, twenty of them take 30 frames;
  // rounded up to whole frames they would take 40.
  const Action manyShortDelays = sequence(std::vector(20, delay(0.025f)));
  node_.run(sequence({manyShortDelays, call(tell("half")), moveBy(1, {60, 0})}));
  frames(29);
  EXPECT_EQ(told(), "");
  frames(1);
  EXPECT_EQ(told(), "half ");
  frames(15);
  EXPECT_NEAR(node_.position().x, 25, 1e-3);
}

TEST_F(Actions, ActionsTogetherLastAsLongAsTheLongestAndCallOnce) {
  node_.run(
      sequence({together({call(tell("begin")), fadeOut(0.1f), delay(0.5f)}), call(tell("end"))}));
  frames(29);
  EXPECT_EQ(told(), "begin ");
  EXPECT_EQ(node_.opacity(), 0);
  frames(1);
  EXPECT_EQ(told(), "end ");
}

TEST_F(Actions, ThoseEndingTogetherFireInStartingOrderAndOneCanBeCancelled) {
  node_.after(0.1f, tell("a"));
  Task cancelled = node_.after(0.1f, tell("b"));
  const Task kept = scene().after(0.1f, tell("c"));
  node_.after(0.1f, tell("d"));
  cancelled.cancel();
  EXPECT_TRUE(kept.pending());
  frames(6);
  EXPECT_EQ(told(), "a c d ");
  EXPECT_FALSE(kept.pending());
}

TEST_F(Actions, OverlappingMovesAddUp) {
  node_.run(moveBy(1, {100, 0}));
  frames(30);
  node_.run(jumpBy(1, {0, 50}, 30, 2));
  frames(15);
  // A quarter of the jump has climbed 50 / 4 = 12.5, and is also the top of the first of its two
  // hops, 30 high.
  EXPECT_NEAR(node_.position().y, 20 + 12.5 + 30, 1e-2);
  frames(45);
  EXPECT_LT(distance(node_.position(), {110, 70}), 1e-3);
}

TEST_F(Actions, EasedMovesSwingAndEndExactlyOnTarget) {
  node_.run(
      sequence({elasticOut(moveTo(1, {110, 20}), 0.2f), elasticIn(moveTo(1, {0.1f, 7}), 0.6f)}));
  frames(6);  // Half a period: the swing has died down to 2^-1.
  // A tenth of the way, half the distance is added on top of the whole: 10 + 1.5 * 100 = 160.
  EXPECT_NEAR(node_.position().x, 160, 1e-2);
  frames(54 + 42);  // Half a period before the end: 2^-3 the wrong way.
  EXPECT_NEAR(node_.position().x, 110 + 109.9 / 8, 1e-2);
  frames(18);
  EXPECT_EQ(node_.position(), (Point{0.1f, 7}));
}

TEST_F(Actions, ChangesStartFromTheRightValues) {
  node_.setScale(0.5f);
  node_.run(together({tintTo(0.01f, {32, 215, 255}), fadeIn(1),
                      bezierTo(1, {10, 100}, {90, 100}, {90, 20}),
                      sequence({scaleBy(0.5f, {4, 1}), scaleBack(0.5f, {4, 1})})}));
  frames(30);
  EXPECT_EQ(node_.color(), (Color{32, 215, 255}));
  EXPECT_EQ(node_.opacity(), 127);
  // The middle of the curve weighs its four points 1, 3, 3, 1 over 8: x is (10 + 30 + 270 + 90) /
  // 8 = 50 and y is (20 + 300 + 300 + 20) / 8 = 80.
  EXPECT_LT(distance(node_.position(), {50, 80}), 1e-3);
  EXPECT_NEAR(node_.scale().x, 2, 1e-4);
  frames(30);
  EXPECT_EQ(node_.scale(), Scale(0.5f));
}

TEST_F(Actions, AnAnimationLoopsThroughItsFrames) {
  const auto frame = [](const char* name) { return Frame{pictures().texture("a.png"), {}, name}; };
  auto& sprite = scene().add<Sprite>({}, frame("rest"));
  // A picture lasts 2.4 frames and a round 4.8. By frame 5 the next round is already 0.003 s old,
  // so the restored "rest" is not seen between rounds.
  sprite.run(forever(animate({frame("1"), frame("2")}, 0.04f, AfterLastFrame::restore)));
  for (int i = 0; i < 6; ++i) {
    frames(1);
    story_ += sprite.frame().name;
  }
  EXPECT_EQ(told(), "112211");
}

TEST_F(Actions, TrailingCallsFireAfterTheNodeIsRemovedButItsOtherActionsEnd) {
  const Handle<> handle = node_;
  node_.run(sequence({delay(0.1f), act::remove(), call(tell("trailing")),
                      call([&] { handle->setRotation(handle ? 1 : 2); })}));
  // This falls due on frame 6 like the removal, but was started later, so the removal ends it
  // first.
  node_.add<Node>({}).after(0.1f, tell("child"));
  frames(10);
  EXPECT_EQ(told(), "trailing ");
  EXPECT_FALSE(handle);
}

TEST_F(Actions, PausesHoldThemWithoutCatchingUpAndTheTimeScaleSpeedsThem) {
  director().pause();
  node_.run(rotateBy(1, 60));
  frames(100);
  director().resume();
  node_.pauseActions();
  frames(100);
  node_.resumeActions();
  director().setTimeScale(3);
  scene().add<Witness>({}, story_, "w").startUpdates();
  frames(2);
  // Only the last two frames count: 2 * 3 / 60 s at 60 degrees a second is 6. The scale lengthens
  // the step and adds no updates.
  EXPECT_NEAR(node_.rotation(), 6, 1e-3);
  EXPECT_EQ(told(), "w.enter w.update w.update ");
}

TEST_F(Actions, ATimerFiresAtMostOnceAFrameIsNeverDoubledAndMayCancelItself) {
  Timer fast, slow;
  int fastTicks = 0, slowTicks = 0;
  for (int twice = 0; twice < 2; ++twice) {
    // The second start replaces the first; two running side by side would give 6 ticks after 3
    // frames.
    fast.start(node_, 0.001f, [&] { ++fastTicks == 5 ? fast.cancel() : void(); });
    slow.start(node_, 0.5f, [&] { ++slowTicks; });
  }
  frames(3);
  EXPECT_EQ(fastTicks, 3);
  frames(56);
  EXPECT_EQ(fastTicks, 5);
  EXPECT_EQ(slowTicks, 1);
  frames(1);
  EXPECT_EQ(slowTicks, 2);
}

TEST_F(Actions, AFrameRunsActionsThenUpdatesInOrderOfAskingThenTimers) {
  auto& hud = scene().add<Witness>({}, story_, "hud");
  hud.add<Witness>({}, story_, "play").startUpdates();
  hud.startUpdates();
  Timer timer;
  timer.start(hud, 0.001f, tell("timer"));
  hud.after(0, tell("action"));
  told();
  frames(1);
  EXPECT_EQ(told(), "action play.update hud.update timer ");
  // Stops the timer and updates of hud itself, while its child goes on updating.
  hud.stopSchedules();
  frames(1);
  EXPECT_EQ(told(), "play.update ");
}

}  // namespace
