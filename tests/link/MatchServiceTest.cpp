/*
 * Pairs two real match services over loopback and checks what each game hears from the other.
 * Requests go in through ask(), frame() polls and delivers for every party, and the lines heard
 * collect in `heard` until next() takes them. Network traffic runs in real time, but each service
 * reads a clock that a test sets by hand, so time limits are reached without waiting. A Stranger
 * speaks the same transport with bytes of his own choosing, to try what the services refuse.
 */
#include "desktop/MatchService.h"

#include <enet/enet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Loopback.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Role = Endpoint::Role;

namespace {

using Lines = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

/// A service whose game only writes down what it hears. Its clock moves only by hand.
struct Player {
  // The callbacks and the clock hold `this`, so a Player has to stay where it was built and must
  // not be copied or moved.
  explicit Player(const Endpoint& endpoint)
      : service(
            endpoint,
            {.call = [this](std::string_view entryPoint, int number) { hear(entryPoint, number); },
             .explain = [this](const std::string& reason) { heard.push_back(reason); }},
            [this] { return now; }) {}

  // The line is written down before onHearing runs, so a request made from inside the callback
  // comes after it.
  void hear(std::string_view entryPoint, int number) {
    heard.push_back(fmt::format("{} {}", entryPoint, number));
    if (onHearing) onHearing(entryPoint);
  }
  void ask(std::string_view method, int argument = 0) { service.request(method, argument); }
  // In the background the link is still polled and only delivery stops. A frozen player does
  // neither, like a process that hangs.
  void frame() {
    if (frozen) return;
    service.poll();
    if (!inBackground) service.deliver();
  }

  MatchService service;
  double now = 0;
  bool inBackground = false;
  bool frozen = false;
  Lines heard;
  std::function<void(std::string_view entryPoint)> onHearing;
};

/// Somebody who connects properly but then sends what he likes.
class Stranger {
 public:
  explicit Stranger(std::uint16_t port) {
    const ENetAddress address{ENET_HOST_TO_NET_32(INADDR_LOOPBACK), port};
    // This only begins the connection. The handshake goes on in frame(), which has to be called
    // repeatedly before anything can be said.
    line_ = enet_host_connect(socket_.get(), &address, 1, 0);
  }

  /// It is sent once he is connected.
  void say(Bytes bytes) { unsaid_.push_back(std::move(bytes)); }
  bool sentAway() const { return sentAway_; }

  void frame() {
    for (ENetEvent event; enet_host_service(socket_.get(), &event, 0) > 0;) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) sentAway_ = true;
    }
    if (line_->state != ENET_PEER_STATE_CONNECTED) return;
    // The exchange empties the list, so each message is sent once, in the order it was said.
    for (const Bytes& bytes : std::exchange(unsaid_, {})) {
      enet_peer_send(line_, 0,
                     enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    }
  }

 private:
  // The peer in line_ belongs to this host and is valid only as long as the host is.
  std::unique_ptr<ENetHost, void (*)(ENetHost*)> socket_{enet_host_create(nullptr, 1, 1, 0, 0),
                                                         enet_host_destroy};
  ENetPeer* line_;
  std::vector<Bytes> unsaid_;
  bool sentAway_ = false;
};

// One byte for the kind, then the value in four bytes, highest first: kind 0 with value 1. In the
// same way {2, 0, 0, 0, 42} is heard as "randomNumber 42".
const Bytes greeting{0, 0, 0, 0, 1};

struct MatchServiceTest : testing::Test {
  void frame() {
    listener.frame();
    if (caller) caller->frame();
    if (stranger) stranger->frame();
  }
  void frames(int count) {
    // The count is compared before it drops, so frames(3) tests 3, 2, 1 and 0 and runs exactly
    // three frames.
    workUntil([&] { frame(); }, [&] { return count-- == 0; });
  }
  bool runUntil(const std::function<bool()>& condition) {
    return workUntil([&] { frame(); }, condition);
  }

  /// Waits for that many lines, and a little longer for any that should not come.
  Lines next(Player& player, std::size_t count = 1) {
    // A count of 0 holds at once, which leaves just the ten extra frames. Tests use that to show
    // that nothing comes.
    runUntil([&] { return player.heard.size() >= count; });
    frames(10);
    return std::exchange(player.heard, {});
  }

  void openPort() {
    listener.ask("quickMulti");
    // The listener has the port once nobody else can bind it. Going on earlier could let a caller
    // or a datagram arrive before anyone listens.
    runUntil([&] { return !isFree(port); });
  }

  /// The listener leads, and the race has started.
  void startRace() {
    openPort();
    caller->ask("quickMulti");
    ASSERT_THAT(next(listener), ElementsAre("startGame 0"));
    listener.ask("multiStart", 7);
    ASSERT_THAT(next(*caller, 2), ElementsAre("startGame 0", "begin 7"));
  }

  // Declared before the players, because both are built with it.
  std::uint16_t port = freePort();
  Player listener{{Role::listen, loopback, port}};
  std::optional<Player> caller{Endpoint{Role::join, "localhost", port}};
  std::optional<Stranger> stranger;
};

TEST_F(MatchServiceTest, TheCallerMayPressFirstAndARepeatIsIgnored) {
  caller->ask("quickMulti");
  frames(20);
  // Thirty seconds is still within the minute that a search lasts, so the second request finds the
  // first search running.
  caller->now = 30;
  caller->ask("inviteGameStart");
  listener.ask("quickMulti");
  EXPECT_THAT(next(listener), ElementsAre("startGame 0"));
  EXPECT_THAT(next(*caller), ElementsAre("startGame 0"));
  // The search ended with the pairing, so there is nothing left to cancel.
  EXPECT_FALSE(caller->service.cancelSearch());
}

TEST_F(MatchServiceTest, ASearchEndsOnceByLoadingOrAfterAMinuteAndFreesThePort) {
  EXPECT_TRUE(isFree(port));
  openPort();
  listener.ask("loading");
  listener.ask("loading");
  // The answer is not given inside the request but in a later frame, and the two requests bring
  // one line between them.
  EXPECT_THAT(listener.heard, IsEmpty());
  EXPECT_THAT(next(listener), ElementsAre("cancleMulti 0"));
  EXPECT_TRUE(isFree(port));

  openPort();
  listener.now = 59.9;
  // Asking again at 59.9 does not start a new minute: the search still ends at 60, counted from
  // the first request at 0.
  listener.ask("quickMulti");
  EXPECT_THAT(next(listener, 0), IsEmpty());
  listener.now = 60;
  EXPECT_THAT(next(listener), ElementsAre("cancleMulti 0", HasSubstr("No opponent")));
  EXPECT_TRUE(isFree(port));
}

TEST_F(MatchServiceTest, ATakenPortAndAnUnknownHostAreExplained) {
  // Holds the port until the end of the test, so the listener cannot bind it.
  const UdpSocket squatter(port);
  listener.ask("quickMulti");
  EXPECT_THAT(next(listener), ElementsAre("cancleMulti 0", HasSubstr("in use")));

  // The resolver refuses this name without asking anybody.
  caller.emplace(Endpoint{Role::join, "no..host", port});
  caller->ask("quickMulti");
  EXPECT_THAT(next(*caller), ElementsAre("cancleMulti 0", HasSubstr("'no..host' is unknown")));
}

TEST_F(MatchServiceTest, WhatIsSaidWhileStartingWaitsForTheOtherGameToStart) {
  // The listener answers from within its own "startGame", while the caller, in the background, has
  // not been told of the start yet. The 99 has to wait and come after the caller's "startGame".
  listener.onHearing = [&](std::string_view) { listener.ask("multiRandom", 99); };
  caller->inBackground = true;
  openPort();
  caller->ask("quickMulti");
  EXPECT_THAT(next(listener), ElementsAre("startGame 0"));
  EXPECT_THAT(caller->heard, IsEmpty());

  caller->inBackground = false;
  EXPECT_THAT(next(*caller, 2), ElementsAre("startGame 0", "randomNumber 99"));
}

TEST_F(MatchServiceTest, MessagesQueueInOrderThroughALongTimeInTheBackground) {
  startRace();
  listener.inBackground = true;
  caller->ask("multiScore", 70'000);
  caller->ask("multiHomerun");
  caller->ask("loadingstop");
  caller->ask("multiOut");
  // Both clocks pass thirty seconds, three times the silence that counts as leaving. The link
  // holds because both sides keep polling.
  for (int second = 0; second < 30; ++second) {
    ++listener.now;
    ++caller->now;
    frames(3);
  }
  caller->ask("multiRematch", 1);
  caller->ask("multiReject");
  EXPECT_THAT(listener.heard, IsEmpty());

  listener.inBackground = false;
  // Six requests give five lines: "loadingstop" has none for the opponent.
  EXPECT_THAT(next(listener, 5),
              ElementsAre("barMove 70000", "youHomerun 0", "youOut 0", "rematch 1", "noAnswer 0"));
  EXPECT_THAT(caller->heard, IsEmpty());
}

TEST_F(MatchServiceTest, LeavingFlushesAndIsReportedAsOneRefusal) {
  startRace();
  listener.ask("multiRematch", 1);
  listener.ask("multiReject");
  listener.ask("multiLeftRoom");
  listener.ask("multiLeftRoom");
  // Asked after leaving, so it must not reach the caller. The caller hears what was said before,
  // then a single "rematch 0" for the parting, although the room was left twice.
  listener.ask("multiOut");
  caller->ask("multiOut");
  EXPECT_THAT(next(*caller, 3), ElementsAre("rematch 1", "noAnswer 0", "rematch 0"));
  runUntil([&] { return isFree(port); });
  EXPECT_THAT(listener.heard, IsEmpty());
}

TEST_F(MatchServiceTest, AnOpponentsOwnRefusalIsNotRepeated) {
  startRace();
  listener.ask("multiRematch", 0);
  // The refusal has already gone out as "rematch 0", so leaving must not add a second one.
  listener.ask("multiLeftRoom");
  runUntil([&] { return isFree(port); });
  EXPECT_THAT(next(*caller), ElementsAre("rematch 0"));
}

TEST_F(MatchServiceTest, NothingMoreIsDeliveredOnceTheGameHasLeft) {
  startRace();
  // The caller leaves in the middle of a delivery. The score that follows "youOut" must then be
  // dropped, even if it has already arrived.
  caller->onHearing = [&](std::string_view) { caller->ask("multiLeftRoom"); };
  listener.ask("multiOut");
  listener.ask("multiScore", 5);
  EXPECT_THAT(next(listener), ElementsAre("rematch 0"));
  EXPECT_THAT(next(*caller), ElementsAre("youOut 0"));
}

TEST_F(MatchServiceTest, LeavingTheOldRoomDoesNotCancelANewerSearch) {
  startRace();
  listener.ask("inviteGameStart");
  // The new search was asked for before the old room was left, so this call has to end the room
  // and spare the search. The same call further down finds no room left and must spare it too.
  listener.ask("multiLeftRoom");
  EXPECT_THAT(next(*caller), ElementsAre("rematch 0"));
  caller->ask("multiLeftRoom");
  caller->ask("quickMulti");
  listener.ask("multiLeftRoom");
  EXPECT_THAT(next(listener), ElementsAre("startGame 0"));
  EXPECT_THAT(next(*caller), ElementsAre("startGame 0"));
}

TEST_F(MatchServiceTest, TenSecondsOfSilenceCountAsLeaving) {
  startRace();
  caller->frozen = true;
  // Lets anything still under way arrive while the clock reads 0, so that the ten seconds count
  // from there.
  frames(10);
  listener.now = 9.9;
  EXPECT_THAT(next(listener, 0), IsEmpty());
  listener.now = 10;
  EXPECT_THAT(next(listener), ElementsAre("rematch 0"));
  EXPECT_TRUE(isFree(port));
}

TEST_F(MatchServiceTest, AGameThatIsClosedSaysGoodbye) {
  startRace();
  // Destroying the service has to send the parting itself: the listener's clock never moves here,
  // so a time limit cannot explain the line.
  caller.reset();
  EXPECT_THAT(next(listener), ElementsAre("rematch 0"));
}

TEST_F(MatchServiceTest, GarbageAndAThirdPlayerChangeNothing) {
  startRace();
  sendGarbage(port);
  stranger.emplace(port);
  stranger->say(greeting);
  // Well formed, so it would add a line to a player's list if the third party were let in.
  stranger->say({4, 0, 0, 0, 200});
  runUntil([&] { return stranger->sentAway(); });

  caller->ask("multiScore", 3);
  listener.ask("multiScore", 4);
  EXPECT_THAT(next(listener), ElementsAre("barMove 3"));
  EXPECT_THAT(next(*caller), ElementsAre("barMove 4"));
}

TEST_F(MatchServiceTest, OnlyOurVersionIsPairedAndOnlyWellFormedMessagesInTurnAreDelivered) {
  openPort();
  sendGarbage(port);
  stranger.emplace(port);
  // The same greeting with version 2, for which the connection is closed and the listener hears
  // nothing.
  stranger->say({0, 0, 0, 0, 2});
  runUntil([&] { return stranger->sentAway(); });
  EXPECT_THAT(listener.heard, IsEmpty());

  stranger.emplace(port);
  stranger->say(greeting);
  // In order: empty, a byte short, a byte long, far too long, an unknown kind, a value of -1, and
  // a second greeting. None may be delivered or end the connection, since the 42 sent after them
  // has to arrive.
  for (const Bytes& bad : {Bytes{}, Bytes{2, 0, 0, 1}, Bytes{2, 0, 0, 0, 1, 0}, Bytes(5000, 2),
                           Bytes{9, 0, 0, 0, 1}, Bytes{3, 255, 255, 255, 255}, greeting}) {
    stranger->say(bad);
  }
  stranger->say({2, 0, 0, 0, 42});
  EXPECT_THAT(next(listener, 2), ElementsAre("startGame 0", "randomNumber 42"));
}

}  // namespace
