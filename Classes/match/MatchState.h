#pragma once

// What the layers of an online match and the host's entry points share.

// The two players' messages. An entry point stores what arrives before it posts its notification.

/// The numbers that the two sides draw for the handshake. The larger one leads.
inline int ourRandom = 0;
inline int youRandom = 0;
/// The pitch table of the race, which the leader draws for both.
inline int cycleNum = 0;
/// The bar step of the opponent's latest hit.
inline int youScore = 0;
/// The opponent's answer to the rematch question is yes.
inline bool youRematch = false;

// The race.

inline int scoreMulti = 0;
/// The longest flight, in design units.
inline float maxDistanceMulti = 0;
/// The result screen is up.
inline bool resultFlag = false;

// The flight.

/// How far the ball flew, in design units.
inline float distanceBattMulti = 0;
/// A gold ball's score multiplier, or 0. Scoring the flight uses it up.
inline int goldBallFlagMulti = 0;
/// Bonus points from cars, and from balloons and stars.
inline int carScoreMulti = 0;
inline int starScoreMulti = 0;
/// The ball is among the buildings, where the backgrounds slow down.
inline bool multiScrollerStopFlag = false;
