#pragma once

// What the layers of a MINOR or MAJOR game share. All of it is set afresh when a game starts.

/// The steps at which the evening and the night fall.
inline constexpr int eveningStep = 6;
inline constexpr int nightStep = 11;

/// MINOR stops a flight at this distance, in design units.
inline constexpr float minorDistanceLimit = 9236;

// The game.

inline int score = 0;
/// The longest flight, in design units.
inline float maxDistance = 0;
/// The life bar has run out: the game ends with the next scored flight or out.
inline bool gameoverFlag = false;

// The steps.

inline int levelStep = 1;
/// The league's best step, this game included.
inline int homerunLevelCopy = 0;
/// Pitches left to the next step.
inline int nextStepBallint = 0;
/// The bonus of a new best step, until the HUD has added it to the score.
inline int newStepScore = 0;
/// What a pitch and an out take from the life bar, in design units of its length.
inline float cyclePitch = 0;
inline float cycleOut = 0;
/// The targets have been rebuilt for the night steps, so the sky may follow.
inline bool starChangeTag = false;

// The pitch and its flight.

/// The type of the latest pitch.
inline int BallType = 0;
/// How far the ball flew, in design units.
inline float distanceBatt = 0;
/// A gold ball's score multiplier, or 0. Scoring the flight uses it up.
inline int goldBallFlag = 0;
/// Bonus points from cars, and from balloons and stars.
inline int carScore = 0;
inline int starScore = 0;
/// This pitch has had its "out" and can have no second one.
inline bool minorOutBugFlag = false;
/// The ball is among the buildings, where the backgrounds slow down.
inline bool scrollerStopFlag = false;
