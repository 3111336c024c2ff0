#include "support/LeagueTest.h"

void LeagueTest::enterLeague(int league) {
  startMode(league);
  frames(1);
  forgetEvents();
}

void LeagueTest::pause() { tap(picture("ii-hd.png")); }

void LeagueTest::retryFromPause() {
  pause();
  tap(text("RETRY"));
  tap(picture("yes01-hd.png"));
}
