#pragma once

// What the layers of an added mode share. All of it is set afresh when a game starts.

// The game.
inline int scoreNew = 0;
/// The longest flight, in design units.
inline float maxDistanceNew = 0;

// The pitch and its flight.
/// How far the ball flew, in design units.
inline float distanceBattNew = 0;
/// A gold ball's score multiplier, or 0. Scoring the flight uses it up.
inline int goldBallFlagNew = 0;
/// Bonus points from cars, and from stars, balloons and bats.
inline int carScoreNew = 0;
inline int starScoreNew = 0;
/// This pitch has had its "out" and can have no second one.
inline bool outBugFlag = false;
/// The ball is among the buildings, where the backgrounds slow down.
inline bool scrollerStopFlagNew = false;
