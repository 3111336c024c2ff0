/*
 * Answers from the saved progress whether a mode may start, and gives the text for one that may
 * not. A number that the switches don't name counts as open and has an empty text.
 */
#include "shell/ModeLocks.h"

#include "shell/Progress.h"
#include "shell/Session.h"

bool isModeOpen(int modeNumber) {
  switch (modeNumber) {
    // Both step locks read homerunLevel, so step 12 opens bunt but not major.
    case mode::major: return homerunLevel >= stepThatOpensMajor;
    case mode::bunt: return homerunLevel >= stepThatOpensBunt;
    case mode::moonStar: return currentPowerLevel >= powerThatOpensMoonStar;
    case mode::moonStar2: return currentPowerLevel >= powerThatOpensMoonStar2;
    // These four open on an exact match only. Any other stored value, higher or lower, leaves the
    // mode locked.
    case mode::total: return totalScoreLock == totalScoreMarker;
    case mode::faster: return fasterScoreLock == fasterScoreMarker;
    case mode::giant: return giantScoreLock == giantScoreMarker;
    case mode::cutter: return cutterScoreLock == cutterScoreMarker;
    default: return true;
  }
}

std::string_view lockMessage(int modeNumber) {
  switch (modeNumber) {
    // The numbers in these texts are written out, so a changed threshold in the header needs its
    // text changed here too.
    case mode::major: return "You Need\n Minor Step 15";
    case mode::bunt: return "You Need \nMinor Step 10";
    case mode::moonStar: return "You Need \nPower LV 15";
    case mode::moonStar2: return "You Need \nPower LV 25";
    case mode::total: return "You Need \nBuntMode Score 5000";
    case mode::faster: return "You Need \nTotalMode Score 15000";
    case mode::giant: return "You Need \nFasterMode Score 10000";
    case mode::cutter: return "You Need \nGiantMode Score 10000";
    default: return {};
  }
}
