/*
 * Kills a process in the middle of saving, 200 times, and checks that each file is then whole and
 * no older than the last finished save. Every save is a numbered edition: the number is in the
 * saved values and the user name, and each score table gets a new best that is one higher. A
 * mixture of two saves therefore betrays itself. The forked saver reports through a pipe, which
 * tells the parent how many editions to expect.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/KeyValueStore.h"
#include "engine/core/NotificationCenter.h"
#include "shell/DataFolder.h"
#include "shell/HighScores.h"
#include "shell/Progress.h"
#include "shell/SaveFile.h"
#include "shell/Session.h"
#include "stress/Dice.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kills = 200;
// Must be at least 100, since loading raises a smaller experienceMax to 100 and it would no longer
// match its edition.
constexpr int firstEdition = 1000;
constexpr HighScoreTable tables[]{HighScoreTable::minor, HighScoreTable::moonStar2};

/// Every save is an edition with a number of its own, which all of its values tell.
int valueIn(int edition, const SavedNumber& number) {
  if (number.variable == &saveFlag) return 1;
  // Volumes are clamped when loaded, so they carry the remainder, which stays below maxVolume.
  return number.key.ends_with("Val") ? edition % maxVolume : edition;
}

void saveEdition(int edition) {
  for (const SavedNumber& number : savedNumbers()) *number.variable = valueIn(edition, number);
  setUserName(std::to_string(edition));
  saveProgress();
}

int scoreIn(std::string_view record) {
  return std::stoi(std::string(HighScores::getScoreFromRecord(record)));
}

int bestScore(HighScoreTable table) {
  // Reads the table from the disk first, so the result is what was saved.
  HighScores::GetHighScores().loadHighScores(table);
  return scoreIn(HighScores::GetHighScores().records().front());
}

/// What a result screen saves. A table's scores thus count down by one from its best.
void saveNextEdition() {
  for (const HighScoreTable table : tables) {
    HighScores::GetHighScores().saveNewRecord("Ann", bestScore(table) + 1, table);
  }
  saveEdition(experience + 1);
}

class KilledWhileSaving : public testing::Test, protected DataFolder {
 protected:
  void restart() {
    store_.emplace();
    loadProgress();
  }

  /// Has a copy of this process save without end, and kills it. Returns how many saves it finished.
  static int savesBeforeKill(Clock::duration life) {
    int reports[2];
    EXPECT_EQ(pipe(reports), 0);
    const pid_t saver = fork();
    char report = 0;
    if (saver == 0) {
      // The byte goes out before each save: the first says that the saver is running, and each
      // later one that the save before it is finished.
      close(reports[0]);
      while (write(reports[1], &report, 1) == 1) saveNextEdition();
      _exit(EXIT_FAILURE);
    }
    // As long as the parent held this end open, the last read loop would never see the end of the
    // pipe.
    close(reports[1]);
    // Waits for the first byte, so that `life` measures saving and not the start of the process.
    if (read(reports[0], &report, 1) == 1) {
      std::this_thread::sleep_for(life);
      kill(saver, SIGKILL);
    }
    int status = 0;
    waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Bytes written before the kill can still be read. If three arrived in all, one is already
    // taken and two saves are counted; a third may be complete but unreported.
    int saves = 0;
    while (read(reports[0], &report, 1) == 1) ++saves;
    close(reports[0]);
    return saves;
  }

  static void expectWholeProgress() {
    EXPECT_FALSE(firstRunFlag);
    // The experience serves as the edition number against which all else is compared.
    EXPECT_EQ(userName, std::to_string(experience));
    for (const SavedNumber& number : savedNumbers()) {
      EXPECT_EQ(*number.variable, valueIn(experience, number)) << number.key;
    }
  }

  static void expectWholeTable(HighScoreTable table) {
    int score = bestScore(table);
    for (const std::string& record : HighScores::GetHighScores().records()) {
      EXPECT_EQ(record, "Ann:" + std::to_string(score--));
    }
  }

 private:
  std::optional<KeyValueStore> store_;
  NotificationCenter notifications_;
};

TEST_F(KilledWhileSaving, EachFileIsTheOldOrTheNewOneAndWhole) {
  Dice dice(1);
  restart();
  saveEdition(firstEdition);
  const Clock::time_point start = Clock::now();
  // Besides timing a save, this fills both tables with Ann's records, as expectWholeTable()
  // requires.
  for (std::size_t i = 0; i < HighScores::recordCount; ++i) saveNextEdition();
  const Clock::duration oneSave = (Clock::now() - start) / HighScores::recordCount;

  for (int round = 0; round < kills && !HasFailure(); ++round) {
    const int editionBefore = experience;
    const int bestBefore[]{bestScore(tables[0]), bestScore(tables[1])};
    // Lives last from zero to two average saves: a throw of 1500 gives one and a half.
    const int saves = savesBeforeKill(oneSave * dice.between(0, 2000) / 1000);
    const auto oldOrNew = testing::AnyOf(saves, saves + 1);

    // The saver changed only its own memory, so the parent has to load its work from the disk.
    restart();
    expectWholeProgress();
    EXPECT_THAT(experience - editionBefore, oldOrNew);
    for (std::size_t i = 0; i < std::size(tables); ++i) {
      expectWholeTable(tables[i]);
      EXPECT_THAT(bestScore(tables[i]) - bestBefore[i], oldOrNew);
    }
  }
  EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
