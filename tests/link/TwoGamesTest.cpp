// Two whole games, each in a process and with a data folder of its own, play each other over the
// loopback interface. They start in the same second, so their first handshake numbers tie.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Loopback.h"
#include "desktop/MatchService.h"
#include "shell/Progress.h"
#include "support/MatchTest.h"

using testing::Contains;
using Role = Endpoint::Role;

namespace {

class TwoGames : public MatchTest {
 protected:
  /// Starts the other game, which calls this one and then does `steps`.
  void forkRival(const std::function<void()>& steps) {
    std::fflush(nullptr);
    rival_ = fork();
    ASSERT_GE(rival_, 0);
    if (rival_ != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    settings.data = rivalsData_.path();
    meet(Role::join);
    steps();
    std::fflush(nullptr);
    _exit(HasFailure() ? 1 : 0);
  }

  /// Keeps the link going until the rival's process has ended, and returns how it did.
  int awaitRivalsEnd() {
    int status = -1;
    await([&] { return waitpid(rival_, &status, WNOHANG) == rival_; });
    return status;
  }

  /// From the launch, by the match button, to "GO!".
  void meet(Role role) {
    const auto call = [this](std::string_view name, int number) { callFromHost(name, number); };
    const auto fail = [](const std::string& reason) { ADD_FAILURE() << reason; };
    service_.emplace(Endpoint{role, loopback, port}, MatchService::Game{call, fail},
                     [this] { return linkTime; });
    settings.onRequest = [this](auto method, int argument) { service_->request(method, argument); };
    settings.beforeFrame = [this] { serve(); };

    openMenu();
    callFromHost("googleSignOk");
    experienceMax = 1000;  // No level-up is to come between a result and the rematch question.
    turnToPage(1);
    tap(picture("bt_gmc1-hd.png"));
    awaitStart();
  }

  /// The game stands still meanwhile, so that its own time limits cannot run out on a busy machine.
  bool await(const std::function<bool()>& condition) {
    return workUntil([this] { serve(); }, condition);
  }

  void awaitPost(std::string_view notification) {
    await([&] { return timesPosted(notification) > 0; });
  }

  void awaitStart() {
    await([this] { return !findAll(text("READY!")).empty(); });
    runUntil([this] { return canBat(); });
  }

  void winByBatting() {
    for (int pitch = 0; pitch < 60 && batter.hit(); ++pitch) continue;
    runUntilSeen(text("YOU WIN!"));
    awaitButton("YES");
  }

  void loseByWaiting() {
    await([this] {
      frames(1);
      return timesPosted("gameoverPitch") > 0;
    });
    runUntilSeen(text("YOU LOSE!"));
    awaitButton("YES");
  }

  void answer(std::string_view caption) {
    forgetEvents();
    tap(text(caption));
  }

  void leaveByMainMenu() {
    awaitButton("MAIN MENU");
    dismiss();
    tap(text("MAIN MENU"));
    EXPECT_TRUE(inMenu());
  }

  const std::uint16_t port = freePort();
  double linkTime = 0;

 private:
  void serve() {
    service_->poll();
    service_->deliver();
  }

  TemporaryFolder rivalsData_;
  pid_t rival_ = 0;
  std::optional<MatchService> service_;
};

TEST_F(TwoGames, RaceThenPlayARematchThenRefuseOne) {
  forkRival([&] {
    loseByWaiting();
    answer("YES");
    awaitStart();

    winByBatting();
    EXPECT_EQ(majorMultiScore, 1);
    answer("NO");
    leaveByMainMenu();
    await([this] { return isFree(port); });
  });

  meet(Role::listen);
  EXPECT_THAT(hostCalls(), Contains("multiRandom").Times(testing::Ge(2)));
  sendGarbage(port);
  winByBatting();
  answer("YES");
  awaitStart();

  loseByWaiting();
  EXPECT_EQ(majorMultiScore, 1);
  answer("YES");
  await([this] { return !events(Kind::box).empty(); });
  leaveByMainMenu();
  linkTime += 2;  // The longest that a parting may keep the port.
  EXPECT_EQ(awaitRivalsEnd(), 0);
}

TEST_F(TwoGames, APlayerWhoseRivalIsKilledRacesOnAndGetsOut) {
  forkRival([this] {
    awaitPost("youOut");
    raise(SIGKILL);
  });

  meet(Role::listen);
  batter.miss();
  EXPECT_TRUE(WIFSIGNALED(awaitRivalsEnd()));
  await([this] {
    ++linkTime;
    return timesPosted("rematch") > 0;
  });
  EXPECT_TRUE(isFree(port));

  winByBatting();
  answer("YES");
  EXPECT_THAT(names(Kind::box), testing::ElementsAre("INFO"));
  leaveByMainMenu();
}

}  // namespace
