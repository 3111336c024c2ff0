/*
 * Checks when the director changes scenes, how nodes are stacked, found, placed and removed, and
 * who receives a touch. Changes are asked for inside dispatch(), since they take effect when the
 * outermost handler ends. Witness layers write what happens to them into the shared story, so the
 * order of its words is the order of events. The touch tests add controls that take only the left
 * half of the screen.
 */
#include "engine/scene/Group.h"
#include "scene/SceneFixture.h"

using namespace engine;

namespace {

class Scenes : public SceneFixture {};

TEST_F(Scenes, AChangeWaitsForTheOutermostHandlerButNotForTheNextAction) {
  auto& menu = scene().add<Witness>({}, story_, "menu");
  auto game = std::make_unique<Scene>();
  game->add<Witness>({}, story_, "hud").add<Witness>({}, story_, "play");
  menu.after(0, [&] {
    // The frame itself is the outer handler, so this inner dispatch returns with the menu still on
    // stage.
    director().dispatch([&] { director().pushScene(std::move(game)); });
    story_ += "returned ";
  });
  // Due in the same frame, but the scene changes right after the first action, so this one stays
  // with the menu until the menu is back on stage.
  menu.after(0, tell("slept"));
  menu.observe("ping", tell("heard"));
  told();

  frames(5);
  notifications().post("ping");
  // Children enter before their parent, and leave after it. The menu still hears notifications
  // while it is covered.
  EXPECT_EQ(told(), "returned menu.exit play.enter hud.enter heard ");

  // Belongs to the scene about to be popped, and goes with it: the next ping does not add
  // "popped".
  scene().observe("ping", tell("popped"));
  director().dispatch([] { director().popScene(); });
  notifications().post("ping");
  frames(1);
  EXPECT_EQ(told(), "hud.exit play.exit hud.gone play.gone menu.enter heard slept ");
}

TEST_F(Scenes, AGroupsNodesStackAmongItsSiblingsAndLeaveWithIt) {
  const auto tagsFromBackToFront = [&] {
    std::string tags;
    scene().visit([&](Node& node) { tags += node.tag() ? std::to_string(*node.tag()) : ""; });
    return tags;
  };
  scene().add<Node>({.z = 10, .tag = 1});
  scene().add<Node>({.z = 30, .tag = 3});
  auto& group = scene().add<Group>({.z = 10});
  group.add<Node>({.z = 10, .tag = 2});
  group.add<Group>({}).add<Node>({.z = 40, .tag = 4}).add<Node>({.tag = 5});
  // Node 3 comes between 2 and 4, which were both added through the group, so the group is not
  // drawn as one block. Node 5 follows its parent.
  EXPECT_EQ(tagsFromBackToFront(), "12345");

  group.remove();
  EXPECT_EQ(tagsFromBackToFront(), "13");
}

TEST_F(Scenes, ReplacingTheLastSceneGoesOnAndPoppingItEnds) {
  director().dispatch([] { director().replaceScene(std::make_unique<Scene>()); });
  EXPECT_FALSE(director().ended());
  director().dispatch([] { director().popScene(); });
  EXPECT_TRUE(director().ended());
}

TEST_F(Scenes, ARemovedNodeLeavesAtOnceAndIsDestroyedAfterTheHandler) {
  auto& layer = scene().add<Witness>({}, story_, "w");
  layer.observe("ping", tell("heard"));
  told();
  director().dispatch([&] {
    layer.remove();
    // The node is destroyed only after the handler, so the reference still holds, and a second
    // removal adds no second "w.exit".
    layer.remove();
    notifications().post("ping");
    story_ += "returned ";
  });
  EXPECT_EQ(told(), "w.exit returned w.gone ");
}

TEST_F(Scenes, ATagFindsTheLowestThenTheOldestDirectChild) {
  scene().add<Node>({}).add<Node>({.tag = 0});
  // The only node tagged 0 is a grandchild here, and the search does not go that deep.
  EXPECT_EQ(scene().child(0), nullptr);
  Node& high = scene().add<Node>({.z = 2, .tag = 0});
  Node& older = scene().add<Node>({.z = -1, .tag = 0});
  Node& younger = scene().add<Node>({.z = -1, .tag = 0});
  // The cast gives the list one element type, as a bare nullptr has a type of its own.
  for (Node* expected : {&older, &younger, &high, static_cast<Node*>(nullptr)}) {
    EXPECT_EQ(scene().child(0), expected);
    scene().removeChild(0);
  }
}

TEST_F(Scenes, ChildrenStandInUnscaledPixelsAndTurnClockwiseAboutTheAnchor) {
  auto& zoomed = scene().add<Layer>({.at = {10, 0}, .anchor = anchors::bottomLeft, .scale = 0.5f});
  Node& turned = zoomed.add<Node>({.at = {100, 100}, .anchor = anchors::left, .rotation = 90});
  turned.setSize({40, 20});
  // The anchor lands at (10 + 100 / 2, 100 / 2) = (60, 50). The point lies 40 to its right, which
  // the clockwise quarter turn makes 40 down, halved to 20: (60, 30).
  EXPECT_LT(distance(turned.toScreen().apply({40, 10}), {60, 30}), 1e-4);
  EXPECT_LT(distance(turned.toScreen().undo({60, 30}), {40, 10}), 1e-4);
  // Half the width about the centre leaves 120 on either side. The negative scale flips the layer,
  // yet the box keeps a positive height.
  EXPECT_EQ(scene().add<Layer>({.scale = {0.5f, -1}}).boxOnScreen(), (Rect{120, 0, 240, 320}));
}

class Touches : public SceneFixture {
 protected:
  /// Takes the touches on the left half of the screen.
  class Grabber : public Control {
   public:
    Grabber(Rank rank, std::function<void()> released) : Control(rank), released_(released) {}
    bool takeTouch(const Touch& touch) override { return touch.at.x < 240; }
    void dragTouch(const Touch&) override {}
    void releaseTouch(const Touch&) override { released_(); }

   private:
    std::function<void()> released_;
  };

  // Sends one finger's whole touch and returns only the words it caused, as told() first drops the
  // older ones.
  std::string swipe(Point from, Point to) {
    told();
    director().touch(Touch::Phase::began, 0, from);
    director().touch(Touch::Phase::moved, 0, to);
    director().touch(Touch::Phase::ended, 0, to);
    return told();
  }
};

TEST_F(Touches, TheTopmostShownMenuKeepsItsTouchAndLayersGetTheRest) {
  auto& off = scene().add<Witness>({}, story_, "off");
  off.add<Witness>({}, story_, "on").setTouchEnabled(true);
  scene().add<Grabber>({.z = 1}, Control::Rank::menu, tell("low"));
  scene().add<Grabber>({.z = 2}, Control::Rank::menu, tell("high"));
  scene().add<Grabber>({.z = 3}, Control::Rank::widget, tell("widget"));
  scene()
      .add<Node>({.z = 4, .visible = false})
      .add<Grabber>({}, Control::Rank::menu, tell("hidden"));
  director().pause();

  // The widget stands higher, but menus are asked first, and the one under an invisible parent is
  // passed over. The touch stays with "high" after it has left the left half.
  EXPECT_EQ(swipe({10, 10}, {400, 10}), "high ");
  // No control takes the start at 400, so the layer gets the touch and keeps it even over the
  // controls. Its parent "off" never asked for touches.
  EXPECT_EQ(swipe({400, 10}, {10, 10}), "on.down on.move on.up ");
  // This start lies beyond the 480 wide screen.
  EXPECT_EQ(swipe({660, 10}, {400, 10}), "");
  director().overlay().add<Grabber>({}, Control::Rank::widget, tell("overlay"));
  EXPECT_EQ(swipe({10, 10}, {10, 10}), "overlay ");
}

TEST_F(Touches, ATouchWhoseKeeperIsRemovedGoesToNobody) {
  scene().add<Witness>({}, story_, "layer").setTouchEnabled(true);
  auto& menu = scene().add<Grabber>({}, Control::Rank::menu, tell("menu"));
  told();
  director().touch(Touch::Phase::began, 0, {10, 10});
  director().dispatch([&] { menu.remove(); });
  director().touch(Touch::Phase::ended, 0, {10, 10});
  // The end of the touch is not handed on to the layer beneath.
  EXPECT_EQ(told(), "");
}

}  // namespace
