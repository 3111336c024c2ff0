#pragma once

/// The size and strength of the bat, which grow with the player's contact and power levels.
struct BatBuild {
  float battRadius;   ///< Metres.
  float powerFactor;  ///< Multiplies the power of a swing.
  float battReach;    ///< From the ball's centre to the bat's, in design units.
  float swingBand;    ///< How far above or below the swing line a ball can still be struck.

  static BatBuild forLevels(int contactLevel, int powerLevel);
};

/// Turns the finger's speed, in metres a step, into power before any correction.
using PowerCurve = float (*)(float fingerSpeed);

/// Rises quickly and levels off below 4, so that a sure swing counts for more than a wild one.
float fullSwingCurve(float fingerSpeed);

/// The bounciness of a bat. It makes up for the speed and the family of the pitch, so that one
/// swing carries every pitch about equally far. The finger's speed is in design units a step and
/// the ball's in metres a second.
float swingPowerOf(float fingerSpeed, int pitchType, float ballSpeed, float powerFactor,
                   PowerCurve curve = fullSwingCurve);
