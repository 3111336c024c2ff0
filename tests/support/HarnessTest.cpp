/*
 * Drives a game frame by frame through one Harness and answers questions about its nodes and
 * recorded events. start must come first, because harness() throws while the optional is empty.
 * Waiting comes down to runUntil, which steps frames between checks, and searches filter the
 * harness's node list by a query and then by areaOnScreen. The event queries read the log since
 * the last forgetEvents, except that missing resources are carried over.
 */
#include "support/HarnessTest.h"

#include <algorithm>
#include <cmath>

#include "cli/Folders.h"
#include "engine/app/Application.h"
#include "engine/gfx/Viewport.h"
#include "engine/scene/Director.h"
#include "shell/FrameClock.h"

using namespace engine;

namespace {

// Rounds to the nearest frame, so that a product just under a whole number doesn't lose one.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds * framesPerSecond)); }

/// The part of a node's box that lies inside the window, if it is visible and has one.
std::optional<Rect> areaOnScreen(const Node& node) {
  const Rect box = node.boxOnScreen();
  const Size window = windowSize();
  // The edges are exclusive: in a window 480 wide, a box at x = 480 is outside, and so is one at x
  // = -10 with width 10. An empty box at x = 0 still counts as inside, because the left and bottom
  // tests also need a negative origin.
  const bool beside = box.x >= window.width || box.y >= window.height ||
                      (box.x < 0 && box.right() <= 0) || (box.y < 0 && box.top() <= 0);
  if (beside || !node.shown()) return std::nullopt;
  // Clips to the window: x = -20 with width 60 becomes x = 0 with width 40.
  const float left = std::max(box.x, 0.f);
  const float bottom = std::max(box.y, 0.f);
  return Rect{left, bottom, std::min(box.right(), window.width) - left,
              std::min(box.top(), window.height) - bottom};
}

}  // namespace

HarnessTest::HarnessTest() {
  settings.resources = resourcesBesideProgram();
  settings.data = data_.path();
}

// Members go in reverse order of declaration, so the harness is destroyed before the data folder
// it works on.
HarnessTest::~HarnessTest() = default;

void HarnessTest::start(std::unique_ptr<Application> application) {
  harness_.emplace(settings, std::move(application));
}

void HarnessTest::frames(int count) {
  for (int i = 0; i < count; ++i) harness().step();
}

void HarnessTest::seconds(float duration) { frames(framesIn(duration)); }

bool HarnessTest::runUntil(const std::function<bool()>& condition, float limitSeconds,
                           std::string_view what) {
  // The condition is checked before the first frame and again after the last, so a limit of 0
  // checks once without stepping. With room for 3 frames there are up to 4 checks.
  for (int left = framesIn(limitSeconds); !condition(); --left) {
    if (left == 0) {
      // This failure doesn't end the test; callers that depend on the condition must look at the
      // result.
      ADD_FAILURE() << "Waited " << limitSeconds << " s in vain for " << what
                    << ". On screen: " << testing::PrintToString(texts());
      return false;
    }
    harness().step();
  }
  return true;
}

bool HarnessTest::runUntil(const std::function<bool()>& condition, float limitSeconds) {
  return runUntil(condition, limitSeconds, "a condition");
}

bool HarnessTest::runUntilSeen(const NodeQuery& query, float limitSeconds) {
  return runUntil([&] { return sees(query); }, limitSeconds, query.description);
}

bool HarnessTest::runUntilPosted(std::string_view notification, float limitSeconds) {
  // Counting from here leaves out earlier posts. The condition must not forget events, or the
  // count would drop below this mark.
  const int before = timesPosted(notification);
  return runUntil([&] { return timesPosted(notification) > before; }, limitSeconds, notification);
}

void HarnessTest::down(Point at) { harness().touch(Touch::Phase::began, at); }
void HarnessTest::move(Point to) { harness().touch(Touch::Phase::moved, to); }
void HarnessTest::up(Point at) { harness().touch(Touch::Phase::ended, at); }

void HarnessTest::tap(Point at) {
  down(at);
  up(at);
}

void HarnessTest::tap(const NodeQuery& query) {
  const Node* node = find(query);
  // A failed assertion leaves only this function, and the calling test goes on.
  ASSERT_TRUE(node) << "Nothing to tap with " << query.description
                    << ". On screen: " << testing::PrintToString(texts());
  // Aiming at the visible part keeps the touch inside the window when the node sticks out. The
  // optional is never empty here, since find returns only nodes that have such an area.
  tap(areaOnScreen(*node)->centre());
}

void HarnessTest::swipe(Point from, Point to, int steps) {
  down(from);
  for (int step = 1; step <= steps; ++step) {
    // From x = 100 to 200 in 4 steps, the moves go to 125, 150, 175 and 200, so the finger is
    // already at the end when it lifts.
    move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    harness().step();
  }
  up(to);
}

void HarnessTest::back() { director().backKey(); }

void HarnessTest::type(std::string_view typed) {
  EXPECT_TRUE(harness().type(typed)) << "No edit box is on screen.";
}

void HarnessTest::dispatch(const std::function<void()>& handler) { director().dispatch(handler); }

void HarnessTest::post(std::string_view notification) {
  dispatch([&] { notifications().post(notification); });
}

void HarnessTest::post(std::string_view notification, int number) {
  dispatch([&] { notifications().post(notification, number); });
}

void HarnessTest::post(std::string_view notification, std::string_view key) {
  dispatch([&] { notifications().post(notification, key); });
}

std::vector<Node*> HarnessTest::findAll(const NodeQuery& query) {
  std::vector<Node*> nodes = harness().nodes();
  std::erase_if(nodes, [&](const Node* node) { return !query.matches(*node); });
  return nodes;
}

Node* HarnessTest::find(const NodeQuery& query) {
  std::vector<Node*> nodes = findAll(query);
  std::erase_if(nodes, [](const Node* node) { return !areaOnScreen(*node); });
  // The nodes are in drawing order and erasing keeps it, so the last one lies on top.
  return nodes.empty() ? nullptr : nodes.back();
}

HarnessTest::Names HarnessTest::texts() {
  Names shown;
  for (const Node* node : findAll(textContaining(""))) {
    // The query matches only nodes that have a text, which makes the dereference valid.
    if (areaOnScreen(*node)) shown.push_back(*node->content().text);
  }
  return shown;
}

void HarnessTest::screenshot(const std::filesystem::path& file) {
  EXPECT_TRUE(harness().screenshot(file)) << "Cannot write " << file;
}

void HarnessTest::forgetEvents() {
  // Must come before the log is cleared. missingResources already includes what was saved earlier,
  // so the assignment extends the list instead of losing its start.
  forgottenMissing_ = missingResources();
  harness().forgetEvents();
}

std::vector<RecordedEvent> HarnessTest::events(Kind kind) {
  std::vector<RecordedEvent> chosen;
  for (const RecordedEvent& event : harness().events()) {
    if (event.kind == kind) chosen.push_back(event);
  }
  return chosen;
}

HarnessTest::Names HarnessTest::names(Kind kind) {
  Names found;
  for (const RecordedEvent& event : events(kind)) found.push_back(event.name);
  return found;
}

int HarnessTest::timesPosted(std::string_view notification) {
  return static_cast<int>(std::ranges::count_if(harness().events(), [&](const Event& event) {
    return event.kind == Kind::post && event.name == notification;
  }));
}

Event::Value HarnessTest::lastValue(Kind kind, std::string_view name) {
  // Later matches overwrite earlier ones. Without a match, the default-constructed value is
  // returned.
  Event::Value value;
  for (const RecordedEvent& event : harness().events()) {
    if (event.kind == kind && event.name == name) value = event.value;
  }
  return value;
}

HarnessTest::Names HarnessTest::missingResources() {
  Names missing = forgottenMissing_;
  for (const std::string& name : names(Kind::missing)) missing.push_back(name);
  return missing;
}
