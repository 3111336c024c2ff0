#pragma once

/// Whoever throws when the pitch button is pressed.
class Pitcher {
 public:
  /// The button has been pressed.
  virtual void pitchRequested() {}
  /// The lamp has turned red.
  virtual void windUp() {}
  /// The last pitch of a game comes after a drum roll.
  virtual bool isLastPitch() const { return false; }
  virtual void ballPitch() = 0;

 protected:
  ~Pitcher() = default;
};
