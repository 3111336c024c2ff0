/*
 * Plays games while the data folder cannot be written, once for each Trouble. A Trouble's function
 * switches the condition on and off around the steps given to whileInTrouble(), and files() takes
 * a snapshot of the folder to compare before and after. The game must go on, log the failure, and
 * leave old files as they were.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "support/LeagueTest.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

/// Room for the beginning of a file and no more.
void fillDisk(const fs::path&, bool full) {
  // Writing past the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
  // fail with an error that the game can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit size{};
  getrlimit(RLIMIT_FSIZE, &size);
  // Only the soft limit drops to 200 bytes. The hard limit stays, so the soft one can be raised to
  // it again.
  size.rlim_cur = full ? 200 : size.rlim_max;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &size), 0);
}

/// Permissions bind the superuser only once it has given up the right to override them.
void protectDisk(const fs::path& folder, bool readOnly) {
  __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
  ASSERT_EQ(syscall(SYS_capget, &thisThread, rights), 0);
  // Only the effective set loses the right. The first element holds capabilities 0 to 31, this one
  // among them.
  rights[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
  ASSERT_EQ(syscall(SYS_capset, &thisThread, rights), 0);

  const auto change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
  for (const auto& file : fs::directory_iterator(folder)) {
    fs::permissions(file, fs::perms::owner_write, change);
  }
  // Without write permission on the folder, no file can be created, renamed or removed in it, so
  // replacing a file through a temporary one fails too.
  fs::permissions(folder, fs::perms::owner_write, change);
}

struct Trouble {
  std::string name;
  void (*set)(const fs::path& folder, bool on);
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes.
void PrintTo(const Trouble& trouble, std::ostream* out) { *out << trouble.name; }

class BadDisk : public LeagueTest, public WithParamInterface<Trouble> {
 protected:
  void whileInTrouble(const std::function<void()>& steps) {
    GetParam().set(settings.data, true);
    steps();
    GetParam().set(settings.data, false);
  }

  /// One hit, which gives a high score and some experience, and back to the menu.
  void playAGame() {
    startMode(mode::minor);
    batter.hit();
    while (batter.leave()) continue;
    runUntilSeen(text("MAIN MENU"), 30);
    seconds(1);
    tap(text("MAIN MENU"));
    EXPECT_TRUE(sees(ofClass("MenuLayer")));
  }

  std::map<std::string, std::string> files() const {
    std::map<std::string, std::string> contents;
    for (const auto& file : fs::directory_iterator(settings.data)) {
      contents[file.path().filename()] = readFile(file.path(), 1 << 20).value();
    }
    return contents;
  }

  void expectLoggedFailure(std::string_view file) {
    EXPECT_THAT(names(Kind::log), Contains(AllOf(StartsWith("cannot write"), HasSubstr(file))));
  }
};

TEST_P(BadDisk, TheGameGoesOnWithItsOldFilesWholeAndSavesAgainOnceItCan) {
  inEarlierLaunch([&] { playAGame(); });
  const auto before = files();
  // A map is sorted by key, so the order here is that of the file names.
  ASSERT_THAT(before, ElementsAre(Key("MinorScores"), Key(KeyValueStore::fileName)));

  whileInTrouble([&] { playAGame(); });
  EXPECT_EQ(files(), before);
  expectLoggedFailure(KeyValueStore::fileName);
  expectLoggedFailure("MinorScores");

  back();
  tap(picture("yes01-hd.png"));
  // The disk is writable again, so leaving through the menu must bring the files up to date.
  EXPECT_NE(files(), before);
}

TEST_P(BadDisk, AFirstRunCanBePlayedAndLeavesNothingBehind) {
  whileInTrouble([&] { playAGame(); });
  // Not even the beginning of a file may remain, though a full disk has room for 200 bytes.
  EXPECT_THAT(files(), IsEmpty());
  expectLoggedFailure(KeyValueStore::fileName);
}

INSTANTIATE_TEST_SUITE_P(, BadDisk,
                         Values(Trouble{"Full", fillDisk}, Trouble{"ReadOnly", protectDisk}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
