/*
 * Starts the real game program as a child process with no display and checks its exit status and
 * what it prints. Bad options must end in status 1 and one line of error text, while help and
 * version succeed.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "cli/TemporaryFolder.h"
#include "support/ChildProcess.h"

using testing::HasSubstr;

namespace {

ProgramResult runWithoutDisplay(const std::vector<std::string>& options) {
  // The env options have to stand before the program, and the game's own options after it. Running
  // from the root folder keeps the result independent of where the tests were started.
  std::vector<std::string> command{"env",
                                   "--unset=SDL_VIDEODRIVER",
                                   "--unset=DISPLAY",
                                   "--unset=WAYLAND_DISPLAY",
                                   "--chdir=/",
                                   GAME_PROGRAM};
  command.insert(command.end(), options.begin(), options.end());
  return runProgram(command);
}

TEST(DesktopProgram, SaysInOneLineWhyItCannotStart) {
  const TemporaryFolder data;
  const std::pair<std::vector<std::string>, const char*> cases[]{
      {{"--colour"}, "unknown option '--colour'"},
      {{"--size", "big"}, "'big' is not a valid WxH"},
      {{"--join", "7777"}, "'7777' is not a valid HOST:PORT"},
      {{"--listen", "7777", "--join", "here:7777"}, "only one --listen or --join"},
      {{"--data", "/dev/null/saves"}, "data folder '/dev/null/saves'"},
      {{"--data", data.path(), "--resources", "/no/such"}, "resource folder '/no/such'"},
      {{"--data", data.path()}, "no display"},
  };
  for (const auto& [options, reason] : cases) {
    const ProgramResult result = runWithoutDisplay(options);
    EXPECT_EQ(result.status, 1) << reason;
    EXPECT_THAT(result.errors, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
  }
}

TEST(DesktopProgram, HelpAndVersionNeedNoDisplay) {
  for (const auto& [option, answer] :
       {std::pair{"--help", "--size WxH"}, std::pair{"--version", "Bramblewicks 1."}}) {
    const ProgramResult result = runWithoutDisplay({option});
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, HasSubstr(answer));
  }
}

}  // namespace
