/*
 * Starts a league's mode, runs one frame and clears the recorded events.
 */
#include "support/LeagueTest.h"

void LeagueTest::enterLeague(int league) {
  startMode(league);
  frames(1);
  forgetEvents();
}
