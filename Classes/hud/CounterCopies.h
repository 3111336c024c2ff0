#pragma once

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
