/*
 * Disturbs a running game with random input: touches, buttons, typing, calls from the host, and
 * switches to the background and back. meddle() plays a handful of pranks with random pauses
 * between them, then brings the game to the foreground and lifts the fingers. All chance comes
 * from the dice, so a seed repeats the same pranks.
 */
#include "stress/Meddler.h"

#include <fmt/core.h>

#include <climits>

#include "engine/app/Runtime.h"
#include "shell/Design.h"

using namespace engine;

namespace {

constexpr int fingers = 2;

}  // namespace

void Meddler::meddle() {
  for (int pranks = dice_.oneOf({1, 1, 2, 3, 6, 20}); pranks > 0; --pranks) {
    prank();
    // Zero frames let the next prank fall into the same frame.
    game_.frames(dice_.oneOf({0, 0, 1, 1, 2, 5, 12, 40}));
  }
  // A prank may have left the game in the background or a finger down, and the caller must be able
  // to play on.
  game_.harness().runtime().enterForeground();
  for (int finger = 0; finger < fingers; ++finger) {
    director().touch(Touch::Phase::ended, finger, somewhere());
  }
}

void Meddler::prank() {
  struct Prank {
    // Out of 100. The shares must add up to exactly that, or the draw below could run past the
    // table.
    int share;
    std::string_view name;
    void (Meddler::*play)();
  };
  static constexpr Prank pranks[]{
      {11, "tap", &Meddler::tap},
      {13, "tap on a play control", &Meddler::tapPlayControl},
      {12, "swipe", &Meddler::swipe},
      {12, "finger", &Meddler::moveAFinger},
      {18, "any button", &Meddler::pressAnything},
      {5, "pause", &Meddler::pause},
      {7, "retry", &Meddler::retry},
      {3, "back key", &Meddler::back},
      {4, "background", &Meddler::background},
      {1, "typing", &Meddler::type},
      {3, "dismissal", &Meddler::dismiss},
      {10, "host", &Meddler::callFromHost},
      {1, "invitation", &Meddler::invite},
  };
  int lot = dice_.between(0, 99);
  const Prank* drawn = pranks;
  while ((lot -= drawn->share) >= 0) ++drawn;
  tell_(drawn->name);
  (this->*drawn->play)();
}

Point Meddler::somewhere() {
  constexpr float beyondEdge = 10;
  const float x = dice_.within(-beyondEdge, design::width() + beyondEdge);
  return {x, dice_.within(-beyondEdge, design::height() + beyondEdge)};
}

void Meddler::tap() { game_.tap(somewhere()); }

// The pitch button, the eye and the practice's back icon take their touches without being buttons.
void Meddler::tapPlayControl() {
  game_.tap(dice_.oneOf({design::point(57, 55), Point{160, 145}, design::point(390, 40)}));
}

void Meddler::swipe() {
  // Drawn in separate statements, because the order in which arguments are evaluated is not fixed
  // and would change what a seed gives.
  const Point from = somewhere();
  const Point to = somewhere();
  game_.swipe(from, to, dice_.between(1, 8));
}

void Meddler::moveAFinger() {
  using enum Touch::Phase;
  // The phases follow no order, so a finger may move or end without having begun.
  const Touch::Phase phase = dice_.oneOf({began, began, moved, moved, ended});
  const int finger = dice_.between(0, fingers - 1);
  director().touch(phase, finger, somewhere());
}

void Meddler::pressAnything() { pilot_.pressAnything(); }

void Meddler::pause() { pilot_.press({"ii-hd.png"}); }

void Meddler::retry() {
  for (const std::string_view button : {"ii-hd.png", "RETRY", "yes01-hd.png"}) {
    pilot_.press({button});
  }
}

void Meddler::back() { game_.back(); }

void Meddler::background() {
  Runtime& runtime = game_.harness().runtime();
  dice_.percent(50) ? runtime.enterBackground() : runtime.enterForeground();
}

void Meddler::type() {
  // Tries an empty text, the colon that separates name and score in a record, XML markup, two-byte
  // letters, invalid UTF-8 and printf directives.
  game_.harness().type(dice_.oneOf({"", "A:B", "<&>]]>", "ÅÅÅÅÅÅÅÅÅÅÅÅ", "\xff\xc3", "%s%n"}));
}

void Meddler::dismiss() { game_.dismiss(); }

void Meddler::callFromHost() {
  // "rematch" is listed twice and so comes up twice as often as the others.
  const std::string_view entryPoint = dice_.oneOf(
      {"googleSignOk", "googleSignFailed", "startGame", "cancleMulti", "randomNumber", "begin",
       "barMove", "rematch", "rematch", "backGround", "noAnswer", "youHomerun", "youOut"});
  const int number = dice_.oneOf({0, 1, 1, 2, 29, 30, 127, 128, -1, INT_MIN, INT_MAX});
  tell_(fmt::format("{}({})", entryPoint, number));
  game_.callFromHost(entryPoint, number);
}

void Meddler::invite() { game_.callFromHost("inviteStart"); }
