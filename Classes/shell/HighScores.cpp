/*
 * Keeps each top-ten table in a file of fixed-size, zero-padded records and edits it through one
 * shared working copy. Loading splits the file's bytes into that copy, and saving joins it back
 * together. The test for a high score starts with a load, and the insertion starts with that test,
 * so both judge the table they were asked about. Saving writes whatever the copy holds under the
 * given table's name, so that table must have been loaded or reset just before.
 */
#include "shell/HighScores.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Folders.h"
#include "engine/core/Journal.h"
#include "shell/LeadingNumber.h"

using namespace engine;

namespace {

constexpr std::size_t recordBytes = 50;
// The last byte of each record stays zero, so even a text of 49 characters ends inside its own
// record.
constexpr std::size_t longestRecord = recordBytes - 1;
constexpr std::size_t fileBytes = recordBytes * HighScores::recordCount;
// Reads as the name "___" with the score 0, so any score above 0 beats an unused place.
constexpr std::string_view emptyRecord = "___:0";

// Must keep the order of HighScoreTable, whose value pathOf uses as the index.
constexpr std::array<std::string_view, highScoreTableCount> fileNames{
    "MoonHighScores2.txt", "CutterScores",   "GiantScores", "FasterScores", "TotalScores",
    "BuntScores",          "MoonHighScores", "MajorScores", "MinorScores"};

/// Empty for a number that names no table.
std::string pathOf(HighScoreTable table) {
  const auto index = static_cast<std::size_t>(table);
  return index < fileNames.size() ? folders().data(fileNames[index]) : std::string();
}

int scoreOf(std::string_view record) {
  return leadingNumber(std::string(HighScores::getScoreFromRecord(record)));
}

}  // namespace

HighScores& HighScores::GetHighScores() {
  static HighScores highScores;
  return highScores;
}

void HighScores::loadHighScores(HighScoreTable table) {
  // A whole file has 10 * 50 = 500 bytes. Asking for 501 lets the size check below notice a file
  // that is too long.
  const auto bytes = readFile(pathOf(table), fileBytes + 1);
  if (!bytes) return resetScores(table);
  if (bytes->size() != fileBytes) journal().log(fmt::format("{} is damaged", pathOf(table)));

  // A file that was cut short still gives the records that it holds whole.
  records_.fill(std::string(emptyRecord));
  // Whole division drops a broken tail: 120 bytes give 2 records, and 501 give 10, which still
  // fits the array.
  for (std::size_t i = 0; i < bytes->size() / recordBytes; ++i) {
    const auto text = std::string_view(*bytes).substr(i * recordBytes, longestRecord);
    records_[i] = text.substr(0, text.find('\0'));
  }
}

void HighScores::saveHighScores(HighScoreTable table) const {
  std::string bytes(fileBytes, '\0');
  for (std::size_t i = 0; i < recordCount; ++i) {
    // copy writes no terminator; the zeros that already fill the buffer end the record. Text
    // beyond 49 characters is cut off.
    records_[i].copy(&bytes[i * recordBytes], longestRecord);
  }
  const std::string path = pathOf(table);
  if (path.empty() || !writeFileSafely(path, bytes)) {
    journal().log(fmt::format("can not create file {}", path));
  }
}

void HighScores::resetScores(HighScoreTable table) {
  records_.fill(std::string(emptyRecord));
  saveHighScores(table);
}

bool HighScores::isHighScore(int score, HighScoreTable table) {
  loadHighScores(table);
  return score > scoreOf(records_.back());
}

void HighScores::saveNewRecord(std::string_view name, int score, HighScoreTable table) {
  if (!isHighScore(score, table)) return;

  // Only a strictly lower score gives way: with 90, 70, 70, 50 a new 70 takes the fourth place.
  // The test above proved that the last record is lower, so a place is always found, and the shift
  // pushes that last record out.
  const auto place = std::ranges::find_if(
      records_, [score](const auto& record) { return scoreOf(record) < score; });
  std::shift_right(place, records_.end(), 1);
  *place = fmt::format("{}{}{}", name, separator, score);
  saveHighScores(table);
}

std::string_view HighScores::getNameFromRecord(std::string_view record) {
  return record.substr(0, record.find(separator));
}

std::string_view HighScores::getScoreFromRecord(std::string_view record) {
  const std::size_t colon = record.find(separator);
  return colon == std::string_view::npos ? "0" : record.substr(colon + 1);
}
