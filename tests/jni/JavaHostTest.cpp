#include <gmock/gmock.h>

#include "cli/Folders.h"
#include "cli/TemporaryFolder.h"
#include "support/ChildProcess.h"

using testing::HasSubstr;

namespace {

/// Has host/bramblewicks.java perform the steps in a real virtual machine, whose complaints about
/// the use of JNI go to standard output among the activity's own lines.
ProgramResult playInJava(const std::vector<std::string>& steps) {
  const TemporaryFolder data;
  std::vector<std::string> command{"env"};
#ifdef SANITIZER_RUNTIME
  // The machine is not built with the sanitizer, handles faults itself and frees nothing at exit.
  command.insert(command.end(),
                 {"LD_PRELOAD=" SANITIZER_RUNTIME, "ASAN_OPTIONS=handle_segv=0:detect_leaks=0"});
#endif
  command.insert(command.end(), {JAVA, "-Xcheck:jni", "-XX:-UsePerfData", "-cp", HOST_JAR,
                                 "com.kestrelbayarts.bramblewicks.bramblewicks", GAME_LIBRARY,
                                 SURFACE_LIBRARY, resourcesBesideProgram(), data.path()});
  command.insert(command.end(), steps.begin(), steps.end());
  return runProgram(command);
}

constexpr const char* tapOnline = "tap 700 580";
constexpr const char* tapAchievements = "tap 90 80";
constexpr const char* tapYes = "tap 410 430";

TEST(JavaHost, PlaysTheGameAndSurvivesMissingAndThrowingMethods) {
  const ProgramResult result =
      playInJava({"surface", "menu", tapOnline, "googleSignOk", tapOnline, "googleSignFailed",
                  tapOnline, "inviteStart", "cancleMulti", tapAchievements, "back", "frame"});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_THAT(result.output, testing::StartsWith("hideAdmobJNI\nhideAdmobJNI\n"
                                                 "showLeaderboards\n"
                                                 "inviteGameStart\n"
                                                 "setAlignJNI true\nshowAdmobJNI\n"));
  EXPECT_THAT(result.output, testing::Not(HasSubstr("WARNING")));
  EXPECT_THAT(result.errors, HasSubstr("no leaderboards"));
}

TEST(JavaHost, ANewSurfaceShowsTheSameGameAndCallsBeforeTheFirstAreHarmless) {
  const ProgramResult result = playInJava({"googleSignOk", "startGame", "frame", "tap 1 1", "back",
                                           "pause", "resume", "surface", "frame", "look", "pause",
                                           "surface", "frame", "look", "resume", "frame", "look"});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, "hideAdmobJNI\nlit\ndark\nlit\n");
}

TEST(JavaHost, AFrameTellsWhenTheGameHasEndedItself) {
  const ProgramResult result = playInJava({"surface", "menu", "back", "frame", tapYes, "frame"});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.output, "hideAdmobJNI\nhideAdmobJNI\nended\n");
}

// The game draws again only on a tie, so only if its number has come out and gone back in unharmed.
TEST(JavaHost, CarriesAMatchsMessagesBothWays) {
  const ProgramResult result = playInJava(
      {"surface", "menu", "startGame", "tie", "tie", "randomNumber -1", "begin 3", "barMove 12",
       "youHomerun", "youOut", "backGround", "noAnswer", "rematch 1", "rematch 0"});
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_THAT(result.output,
              testing::MatchesRegex("(hideAdmobJNI\n)+(multiRandom [0-9]+\n){3}multiStart [0-9]+\n"
                                    "multiLeftRoom\n"));
}

}  // namespace
