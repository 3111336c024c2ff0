#include "support/LeagueTest.h"

#include "support/MenuTouches.h"

void LeagueTest::reachMenu() {
  launch();
  menuTouches::reachMenu(*this);
}

void LeagueTest::enterLeague(int league) {
  if (!started()) reachMenu();
  menuTouches::startMode(*this, league);
  frames(1);
  forgetEvents();
}

void LeagueTest::pause() { tap(picture("ii-hd.png")); }

void LeagueTest::retryFromPause() {
  pause();
  tap(text("RETRY"));
  tap(picture("yes01-hd.png"));
}
