#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

/// The nine local top-ten lists, in the order of the hall of fame's list from the bottom up.
enum class HighScoreTable { moonStar2, cutter, giant, faster, total, bunt, moonStar, major, minor };

inline constexpr int highScoreTableCount = 9;

/// Keeps the top-ten lists. Each is a file of ten 50-byte records, "name:score", best first.
/// The object holds one working copy: the table last loaded, reset or written. Every decision
/// reloads its table first.
class HighScores {
 public:
  static constexpr std::size_t recordCount = 10;
  /// Stands between name and score, so a name must not hold it.
  static constexpr char separator = ':';

  static HighScores& GetHighScores();

  /// A file that cannot be read becomes an empty list and is written at once.
  void loadHighScores(HighScoreTable table);
  void saveHighScores(HighScoreTable table) const;
  void resetScores(HighScoreTable table);

  /// Whether the score beats the tenth record. An equal score does not.
  bool isHighScore(int score, HighScoreTable table);

  /// Records a high score behind all that are as good. Any other score changes nothing.
  void saveNewRecord(std::string_view name, int score, HighScoreTable table);

  std::span<const std::string> records() const { return records_; }

  /// What stands before and after a record's first colon. Without a colon the score is "0".
  static std::string_view getNameFromRecord(std::string_view record);
  static std::string_view getScoreFromRecord(std::string_view record);

 private:
  std::array<std::string, recordCount> records_;
};
