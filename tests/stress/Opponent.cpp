/*
 * Turns the game's host calls into match messages and hands them back one at a time once their
 * frame has come. `hear` fills the queue through `say`, and `speak` takes from the front alone, so
 * messages arrive in the order they were queued, even where a later one is due sooner. In the
 * room, an empty queue makes `speak` invent the next result at bat.
 */
#include "stress/Opponent.h"

#include "shell/FrameClock.h"
#include "shell/HostRequests.h"
#include "shell/MatchProtocol.h"

void Opponent::hear(const RecordedEvent& call) {
  const int* number = std::get_if<int>(&call.value);
  if (call.name == hostMethod::quickMulti) say("startGame");
  if (call.name == hostMethod::inviteGameStart) say(dice_.oneOf({"startGame", "cancleMulti"}));
  if (call.name == hostMethod::multiRandom) shakeHands(*number);
  if (call.name == hostMethod::multiRematch && *number == rematchYes) answerRematch();
  // Whoever has not started by then is the follower.
  if (call.name == hostMethod::multiStart) {
    std::erase_if(messages_, [](const Message& message) { return message.entryPoint == "begin"; });
  }
  // What is already on its way still arrives.
  if (call.name == hostMethod::multiLeftRoom) inRoom_ = false;
}

void Opponent::speak() {
  if (inRoom_ && messages_.empty()) bat();
  if (messages_.empty() || messages_.front().due > game_.harness().frame()) return;
  const Message message = messages_.front();
  messages_.pop_front();
  game_.callFromHost(message.entryPoint, message.number);
}

void Opponent::say(std::string_view entryPoint, int number, float afterSeconds) {
  const auto delay = static_cast<int>((afterSeconds + dice_.within(0, 1)) * framesPerSecond);
  messages_.push_back({game_.harness().frame() + delay, entryPoint, number});
}

// The number goes by the game's, since after a tie that comes from the system and not from a seed.
void Opponent::shakeHands(int theirNumber) {
  inRoom_ = true;
  longestStep_ = dice_.oneOf({10, 40, 120});
  messages_.clear();
  // A lead of 0 is a tie and queues no `begin`. Any other lead queues one, which `hear` drops
  // again if the game starts first.
  const int lead = dice_.oneOf({-1, -1, 0, 1, 1});
  say("randomNumber", theirNumber + lead);
  if (lead != 0) say("begin", dice_.between(0, pitchTableCount - 1), 1);
}

void Opponent::answerRematch() {
  if (dice_.percent(70)) {
    say("rematch", rematchYes);
    say("begin", dice_.between(0, pitchTableCount - 1), 1);
  } else {
    say("rematch", rematchNo, dice_.oneOf({0.f, 20.f}));
  }
}

void Opponent::bat() {
  const float flight = dice_.within(3, 9);
  if (dice_.percent(20)) return say("youOut", 0, flight);
  say("barMove", dice_.between(0, longestStep_), flight);
  // Due within a second, so before a `barMove` with 5 seconds of flight, yet it waits behind that
  // in the queue.
  if (dice_.percent(30)) say("youHomerun");
}
