#pragma once

#include <string_view>

// A game counts its achievements in copies of the lifetime counters. Only the result screen writes
// them back, so a game that is quit keeps none of its counts.

inline int AbloonCounterCopy = 0;
inline int AstarCounterCopy = 0;
inline int AcarCounterCopy = 0;
inline int AniceHomerunCounterCopy = 0;
inline int AlongHomerunCounterCopy = 0;
inline int AbuntCounterCopy = 0;
inline int AmaxDistenceCopy1 = 0;
inline int AmaxDistenceCopy2 = 0;
inline int AmaxDistenceCopy3 = 0;
inline int AmaxHighCopy1 = 0;
inline int AmaxHighCopy2 = 0;
inline int AmaxHighCopy3 = 0;
inline int AconsecutivelyHomerunCopy = 0;

/// Starts a game's counts from the lifetime counters.
void takeCounterCopies();

/// Makes the game's counts the lifetime counters.
void commitCounterCopies();

/// Adds one to `copy`, which is one of the copies above. If that reaches an achievement tier, the
/// tier's key is posted first, as the notification `milestoneNotice`.
void countTowardsMilestones(int& copy, std::string_view milestoneNotice);
