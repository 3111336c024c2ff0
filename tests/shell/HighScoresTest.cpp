/*
 * Checks the score lists as they are kept on disk: ten records of 50 bytes to a table, with name
 * and score parted by a colon. A test saves scores or writes a damaged file, then loads the table
 * and compares its records or raw bytes. The HighScores object is shared by all tests while the
 * data folder is new for each, so what one table loaded must not show up in another.
 */
#include "shell/HighScores.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "shell/DataFolder.h"

using namespace engine;
using enum HighScoreTable;
using testing::Each;
using testing::ElementsAre;

namespace {

// Fills a record with zero bytes to its full 50, as it stands in the file.
std::string padded(std::string record) {
  record.resize(50, '\0');
  return record;
}

class HighScoreLists : public testing::Test, protected DataFolder {
 protected:
  // Copies the records out, so a later load cannot change what a test compares.
  std::vector<std::string> load(HighScoreTable table) {
    scores.loadHighScores(table);
    return {scores.records().begin(), scores.records().end()};
  }

  // The limit of 1000 leaves room beyond a list's 500 bytes, so a file that grew too long would
  // not match.
  static std::string bytesOf(std::string_view file) {
    return readFile(folders().data(file), 1000).value_or("(absent)");
  }

  HighScores& scores = HighScores::GetHighScores();
};

TEST_F(HighScoreLists, AMissingFileIsMadeAsTenEmptyRecords) {
  std::string emptyList;
  for (int i = 0; i < 10; ++i) emptyList += padded("___:0");

  int table = 0;
  // The names stand in the order of the table numbers 0 to 8, which the counter relies on.
  for (auto file : {"MoonHighScores2.txt", "CutterScores", "GiantScores", "FasterScores",
                    "TotalScores", "BuntScores", "MoonHighScores", "MajorScores", "MinorScores"}) {
    EXPECT_EQ(bytesOf(file), "(absent)");
    // Asking is enough to make the file. A score of 1 beats the empty records' 0.
    EXPECT_TRUE(scores.isHighScore(1, HighScoreTable{table++}));
    EXPECT_EQ(bytesOf(file), emptyList) << file;
  }
}

TEST_F(HighScoreLists, ANewScoreGoesBehindItsEqualsAndMustBeatTheTenth) {
  for (int score : {100, 500, 900, 500, 50, 40, 30, 20, 10, 5})
    scores.saveNewRecord("Al", score, major);
  // Goes behind both older 500s and pushes out the 5, which makes 10 the tenth score.
  scores.saveNewRecord("Bo", 500, major);
  // Only equals the tenth, so it is not entered.
  scores.saveNewRecord("Cy", 10, major);

  EXPECT_THAT(load(major), ElementsAre("Al:900", "Al:500", "Al:500", "Bo:500", "Al:100", "Al:50",
                                       "Al:40", "Al:30", "Al:20", "Al:10"));
  // The fourth record starts at byte 3 * 50 = 150.
  EXPECT_EQ(bytesOf("MajorScores").substr(150, 50), padded("Bo:500"));
}

TEST_F(HighScoreLists, AShortFileGivesItsWholeRecordsAndNoneOfAnotherTable) {
  for (int score = 1; score <= 10; ++score) scores.saveNewRecord("Major", score, major);
  // One whole record and four bytes of a second. The fragment is dropped, so Cy comes second.
  writeFileSafely(folders().data("MinorScores"), padded("Al:70") + "Bo:6");
  scores.saveNewRecord("Cy", 5, minor);

  const auto records = load(minor);
  EXPECT_THAT(std::span(records).first(2), ElementsAre("Al:70", "Cy:5"));
  // The full major list was handled just before; none of its scores may fill these places.
  EXPECT_THAT(std::vector(records.begin() + 2, records.end()), Each("___:0"));
}

TEST_F(HighScoreLists, DamagedRecordsStayWithinTheirBytesAndHaveAScore) {
  writeFileSafely(folders().data("BuntScores"),
                  padded("Big:99999999999999999999999") + std::string(450, 'x'));
  // The largest int still goes behind Big, whose score has too many digits for an int and counts
  // as no less.
  scores.saveNewRecord("Al", 2147483647, bunt);

  const auto records = load(bunt);
  EXPECT_EQ(records[1], "Al:2147483647");
  // The record has neither a colon nor a zero byte, so the name is cut at 49, within the record's
  // 50 bytes.
  EXPECT_EQ(HighScores::getNameFromRecord(records[2]), std::string(49, 'x'));
  EXPECT_EQ(HighScores::getScoreFromRecord(records[2]), "0");
  // The first colon parts name from score; later ones belong to the score.
  EXPECT_EQ(HighScores::getScoreFromRecord("A:7:9"), "7:9");
}

TEST_F(HighScoreLists, AListThatCannotBeWrittenIsLoggedAndReadsAsEmpty) {
  const std::string path = folders().data("GiantScores");
  // A folder with something in it takes the file's place, so the list can be neither read nor
  // written there.
  std::filesystem::create_directories(path + "/in the way");

  EXPECT_THAT(load(giant), Each("___:0"));
  // One past the last table: it has no file name, so the logged message ends after "file ".
  EXPECT_THAT(load(HighScoreTable{9}), Each("___:0"));
  EXPECT_THAT(log,
              testing::IsSupersetOf({"can not create file " + path, {"can not create file "}}));
}

}  // namespace
