/*
 * Plays the host's part in a match by calling entry points and reading back the recorded host
 * calls. startRace builds on enterMatch and ends once the play layer takes touches.
 */
#include "support/MatchTest.h"

#include "match/MultiGameView.h"

void MatchTest::enterMatch() {
  openMenu();
  callFromHost("googleSignOk");
  // Cleared before startGame, so that the events it causes stay readable.
  forgetEvents();
  callFromHost("startGame");
}

void MatchTest::startRace(Side side, int table) {
  enterMatch();
  // The host's number decides the sides: one below ours makes this side the leader, one above
  // makes it the follower, which then needs "begin" with a table.
  callFromHost("randomNumber", side == Side::leader ? ourRandom - 1 : ourRandom + 1);
  if (side == Side::follower) callFromHost("begin", table);
  runUntil([this] { return canBat(); });
  forgetEvents();
}

void MatchTest::scoreHit(float distance, int code) {
  // Set before the post, which carries only the code.
  distanceBattMulti = distance;
  post("downball", code);
}

bool MatchTest::awaitButton(std::string_view caption) {
  if (!runUntilSeen(text(caption), 15)) return false;
  // The button counts as seen once its edge enters the window, while it is still moving.
  seconds(1);
  return true;
}

void MatchTest::loseRace() {
  callFromHost("barMove", wholeRace);
  awaitButton("YES");
  forgetEvents();
}

MatchTest::Names MatchTest::takeRequests() {
  Names requests;
  for (const RecordedEvent& call : events(Kind::host)) {
    const int* number = std::get_if<int>(&call.value);
    requests.push_back(number ? call.name + " " + std::to_string(*number) : call.name);
  }
  forgetEvents();
  return requests;
}

bool MatchTest::canBat() {
  const auto* view = find<MultiGameView>();
  return view && view->touchEnabled();
}
