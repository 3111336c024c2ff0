/*
 * Saves and reloads key-value stores, damaged ones included, and makes a file write fail, inside a
 * temporary folder. The Folders member points the stores at that folder, so a new store reads what
 * an earlier one flushed to storeFile(). The journal appends its events to a list that is declared
 * before it, because its callback uses that list.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "cli/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"
#include "engine/core/KeyValueStore.h"

using namespace engine;

namespace {

class Storage : public testing::Test {
 protected:
  std::string storeFile() const { return folders_.data(KeyValueStore::fileName); }
  static std::string contentsOf(const std::string& path) { return readFile(path, 1 << 22).value(); }

  std::vector<Event> events_;
  Journal journal_{[this](const Event& event) { events_.push_back(event); }};
  TemporaryFolder folder_;
  Folders folders_{"", folder_.path()};
};

TEST_F(Storage, ValuesKeepTheirTypesThroughARestart) {
  // Outer spaces, markup characters, a non-ASCII letter and "]]>", which would end a CDATA
  // section, each break a careless XML writer.
  const std::string awkward = " <a&b> \"é\" ]]> ";
  {
    KeyValueStore before;
    before.setBoolean("flag", true);
    before.setInteger("lowest", INT32_MIN);
    before.setText("name", awkward);
    before.setText("empty", "");
    ASSERT_TRUE(before.flush());
    // Set after the flush, so it must be gone later: destroying a store does not save it.
    before.setInteger("unflushed", 1);
  }
  const KeyValueStore after;
  EXPECT_EQ(after.boolean("flag"), true);
  EXPECT_EQ(after.integer("lowest"), INT32_MIN);
  EXPECT_EQ(after.text("name"), awkward);
  EXPECT_EQ(after.text("empty"), "");
  EXPECT_FALSE(after.integer("name"));
  EXPECT_FALSE(after.integer("unflushed"));
  EXPECT_FALSE(after.damagedFile());
}

TEST_F(Storage, EachDamagedStoreIsSetAsideAndNoneIsOverwritten) {
  // Opens 100000 arrays and closes none, so a parser that calls itself for each level could
  // exhaust the stack.
  std::string bottomless = "<plist><dict><key>a</key>";
  for (int i = 0; i < 100000; ++i) bottomless += "<array>";
  const std::vector<std::string> damaged{"", "nonsense", "<plist><dict><key>a</key><true/>",
                                         "<plist><array/></plist>", bottomless + "</plist>"};
  std::vector<std::string> keptAs;
  for (const std::string& contents : damaged) {
    writeFileSafely(storeFile(), contents);
    KeyValueStore store;
    ASSERT_TRUE(store.damagedFile()) << contents.substr(0, 40);
    keptAs.push_back(*store.damagedFile());
    EXPECT_FALSE(store.boolean("a"));
    EXPECT_TRUE(store.flush());
  }
  // Compared after the loop, so that a later store which took over an earlier one's set-aside name
  // would show.
  for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(contentsOf(keptAs[i]), damaged[i]);
}

TEST_F(Storage, AWriteThatRunsOutOfRoomLeavesTheOldFileAndIsLogged) {
  ASSERT_TRUE(writeFileSafely(storeFile(), "old"));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The hard limit stays as it was, since an unprivileged process could not raise it again
  // afterwards.
  const rlimit tight{100, usual.rlim_max};
  // Past the size limit the default action of this signal ends the process; ignored, the write
  // fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = writeFileSafely(storeFile(), std::string(500, 'n'));
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(written);
  EXPECT_EQ(contentsOf(storeFile()), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
  EXPECT_THAT(events_, testing::ElementsAre(testing::Field(&Event::kind, Event::Kind::log)));
}

}  // namespace
