#pragma once

#include <optional>
#include <vector>

/// A pitch that is ready to be thrown.
struct Pitch {
  int type;
  int goldBallFlag = 0;  ///< What a gold ball multiplies the flight's points by; 0 for any other.
};

/// Remembers the pitch types of one game. Repeats and gold balls have no flight of their own and
/// borrow one that the player has already seen.
class PitchHistory {
 public:
  void clear() { seenTypes_.clear(); }

  /// Replaces the repeat code by a type, and leaves every other code as it is.
  int resolveRepeat(int code) const;

  /// Turns any code into the pitch to throw, and records its type as seen.
  Pitch resolve(int code, bool goldBatOwned);

 private:
  std::optional<int> pickSeenType() const;
  int goldBallFlight() const;

  std::vector<int> seenTypes_;
};
