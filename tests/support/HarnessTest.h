#pragma once

#include <gmock/gmock.h>

#include "cli/TemporaryFolder.h"
#include "support/NodeQuery.h"
#include "tools/harness/Harness.h"

/// What `StageTest` and `PlayTest` share: a game on the baked resources and a fresh data folder,
/// with a finger to play it and eyes and ears to follow it. Points are in window units.
class HarnessTest : public testing::Test {
 public:
  using Names = std::vector<std::string>;
  using Kind = engine::Event::Kind;

  // Time.

  void frames(int count);
  void seconds(float duration);
  /// Runs frames until the condition holds. False, and a failed test, if it never does.
  bool runUntil(const std::function<bool()>& condition, float limitSeconds = 10);
  bool runUntilSeen(const NodeQuery& query, float limitSeconds = 10);
  /// Waits for a new post of the notification; earlier ones don't count.
  bool runUntilPosted(std::string_view notification, float limitSeconds = 10);

  // Input. Only `swipe` lets time pass.

  void down(engine::Point at);
  void move(engine::Point to);
  void up(engine::Point at);
  void tap(engine::Point at);
  /// Taps the centre of the topmost match on screen. The test fails if there is none.
  void tap(const NodeQuery& query);
  /// Comes down, moves in equal steps with a frame after each, and lifts.
  void swipe(engine::Point from, engine::Point to, int steps = 4);
  void back();
  void type(std::string_view typed);
  void dismiss() { harness().dismissMessageBox(); }
  /// Runs game code as a handler would: scene changes and removals take effect at its end.
  void dispatch(const std::function<void()>& handler);
  /// Posts a notification as a handler would.
  void post(std::string_view notification);
  void post(std::string_view notification, int number);
  void post(std::string_view notification, std::string_view key);

  // The running scene. "On screen" means visible and at least partly inside the window.

  /// Every match, on screen or not, in drawing order.
  std::vector<engine::Node*> findAll(const NodeQuery& query);
  /// The topmost match on screen, or null.
  engine::Node* find(const NodeQuery& query);
  bool sees(const NodeQuery& query) { return find(query) != nullptr; }
  /// The first node of that class, on screen or not, or null.
  template <class T>
  T* find() {
    const auto all = findAll({"", [](auto& node) { return dynamic_cast<const T*>(&node); }});
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  }
  /// All texts on screen, in drawing order.
  Names texts();
  void screenshot(const std::filesystem::path& file);

  // What has happened since launch, or since `forgetEvents`.

  void forgetEvents();
  std::vector<RecordedEvent> events(Kind kind);
  Names names(Kind kind);
  Names effects() { return names(Kind::effect); }
  Names music() { return names(Kind::music); }
  Names hostCalls() { return names(Kind::host); }
  Names posts() { return names(Kind::post); }
  int timesPosted(std::string_view notification);
  /// The value of the latest event of that kind and name: `lastValue(Kind::post, "downball")`.
  engine::Event::Value lastValue(Kind kind, std::string_view name);

  Harness& harness() { return harness_.value(); }

  /// Change these before the game starts for another size, seed or folder.
  HarnessSettings settings;

 protected:
  HarnessTest();
  ~HarnessTest() override;

  void start(std::unique_ptr<engine::Application> application);
  bool started() const { return harness_.has_value(); }
  /// Every resource that was missing or broken since launch, whatever has been forgotten.
  Names missingResources();

 private:
  bool runUntil(const std::function<bool()>& condition, float limitSeconds, std::string_view what);

  TemporaryFolder data_;
  std::optional<Harness> harness_;
  Names forgottenMissing_;
};
