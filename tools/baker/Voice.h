#pragma once

#include <random>
#include <vector>

#include "baker/Element.h"

namespace baker {

inline constexpr int sampleRate = 44100;

/// Mono samples.
using Track = std::vector<float>;

/// One note: when it starts, how long it is held, how high and how loud it is.
struct Note {
  double start = 0;
  double length = 0;
  double hertz = 0;
  double gain = 1;
};

/// One oscillator with its envelope and filter, as a recipe's <voice> describes it.
class Voice {
 public:
  Voice(const Element& element, const Path& file);

  /// Adds the note to the track. What reaches past the track's end comes in at its start.
  void play(const Note& note, Track& track, std::minstd_rand& chance) const;

 private:
  enum class Wave { sine, triangle, square, saw, noise };
  enum class Filter { none, low, band, high };

  void playCopy(const Note& note, Track& track, std::minstd_rand& chance) const;
  double sampleAt(double phase, double phaseStep, std::minstd_rand& chance) const;
  double envelopeAt(double seconds, double length) const;

  Wave wave_;
  double ratio_, glide_, vibrato_, gain_;
  double attack_, decay_, release_;
  Filter filter_;
  double cutoff_, sweep_, resonance_;
  int copies_;
  double detune_, scatter_;
};

/// An optional attribute that holds one number.
double numberOr(double absent, const Element& element, std::string_view attribute,
                const Path& file);

}  // namespace baker
