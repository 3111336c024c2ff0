#include "shell/ModeLocks.h"

#include "shell/Progress.h"
#include "shell/Session.h"

bool isModeOpen(int modeNumber) {
  switch (modeNumber) {
    case mode::major: return homerunLevel >= stepThatOpensMajor;
    case mode::bunt: return homerunLevel >= stepThatOpensBunt;
    case mode::moonStar: return currentPowerLevel >= powerThatOpensMoonStar;
    case mode::moonStar2: return currentPowerLevel >= powerThatOpensMoonStar2;
    case mode::total: return totalScoreLock == totalScoreMarker;
    case mode::faster: return fasterScoreLock == fasterScoreMarker;
    case mode::giant: return giantScoreLock == giantScoreMarker;
    case mode::cutter: return cutterScoreLock == cutterScoreMarker;
    default: return true;
  }
}
