/*
 * Checks what a touch and the passing of time do across a trip to the background, and that a
 * damaged store brings up a message box. Game and Recorder write their callbacks into one shared
 * string, so the order of events can be compared as text, while HandClock lets a test choose how
 * much time passes.
 */
#include "engine/app/Runtime.h"

#include <gtest/gtest.h>

#include "cli/TemporaryFolder.h"
#include "engine/core/Clock.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

struct HandClock : Clock {
  double elapsedSeconds() const override { return now; }
  double now = 0;
};

struct Recorder : Layer {
  explicit Recorder(std::string& story) : story(story) {
    setTouchEnabled(true);
    startUpdates();
  }
  void touchBegan(const Touch&) override { story += "touch "; }
  void update(float seconds) override { story += std::to_string(static_cast<int>(seconds)) + "s "; }
  std::string& story;
};

struct Game : Application {
  explicit Game(std::string& story) : story(story) {}
  void launched() override { director().pushScene(sceneOf<Recorder>(story)); }
  void suspended() override { story += "away "; }
  void resumed() override { story += "back "; }
  std::string& story;
};

class Frames : public testing::Test {
 protected:
  Runtime& launch() {
    runtime_.emplace(
        RuntimeSettings{{480, 320}, folder_.path(), folder_.path(), Audio::Output::none});
    runtime_->launch(std::make_unique<Game>(story_));
    return *runtime_;
  }

  std::string story_;
  TemporaryFolder folder_;
  HandClock clock_;
  // Declared last so that it is destroyed first, while the story that Game and Recorder refer to
  // still exists.
  std::optional<Runtime> runtime_;
};

TEST_F(Frames, TouchesWaitOutTheBackgroundAndNoTimeIsMadeUp) {
  Runtime& runtime = launch();
  runtime.queueTouch(Touch::Phase::began, 0, {1, 1});
  runtime.enterBackground();
  clock_.now += 100;
  // This step adds nothing to the story, and the 100 seconds are not made up later: the next
  // update gets 2.
  runtime.step();
  runtime.enterForeground();
  clock_.now += 2;
  runtime.step();
  EXPECT_EQ(story_, "away back touch 2s ");
  EXPECT_FALSE(messageBoxes().showing());
}

TEST_F(Frames, ADamagedStoreIsAnnounced) {
  // Leaves an empty file as the store, which has to be there before launch().
  std::fclose(std::fopen((folder_.path() / KeyValueStore::fileName).c_str(), "w"));
  launch();
  EXPECT_TRUE(messageBoxes().showing());
}

}  // namespace
