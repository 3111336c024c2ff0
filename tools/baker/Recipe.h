#pragma once

#include "baker/Voice.h"

namespace baker {

/// A sound as its source describes it: voices and the notes that they play.
class Recipe {
 public:
  /// `instruments` is the file of the instruments that recipes share.
  Recipe(const Path& file, const Path& instruments);

  /// The finished sound, in its room and at its loudness.
  Track render() const;

 private:
  struct Performance {
    std::vector<Voice> voices;
    std::vector<Note> notes;
  };

  std::vector<Note> notesOf(const Element& play) const;
  double hertzOf(const std::string& pitch) const;
  void addRoom(Track& track) const;
  void setLoudness(Track& track) const;

  Path file_;
  double seconds_, beat_, loudness_, room_;
  bool loops_;
  std::vector<Performance> performances_;
};

}  // namespace baker
