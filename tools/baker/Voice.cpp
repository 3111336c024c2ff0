/*
 * Synthesizes notes and mixes them into a track. A voice reads its settings once from its element;
 * each note is then split into copies, and every sample of a copy passes from the oscillator
 * through the optional filter and the envelope into the track. Random numbers come from the
 * caller's generator in a fixed order, so an equal seed and equal calls give equal sound.
 */
#include "baker/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baker {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double vibratoHertz = 6;

/// From -1 to 1, the same with every standard library.
double wobble(std::minstd_rand& chance) { return 2.0 * chance() / std::minstd_rand::max() - 1; }

/// The position of an attribute's value among `names`; the first if it is absent.
int choiceOf(const Element& element, std::string_view attribute,
             std::initializer_list<std::string_view> names, const Path& file) {
  const std::string* value = element.find(attribute);
  if (!value) return 0;
  const auto found = std::ranges::find(names, *value);
  if (found == names.end()) fail(file, "there is no " + std::string(attribute) + " " + *value);
  return static_cast<int>(found - names.begin());
}

/// A saw tooth with its jump rounded off, which would otherwise whistle at high pitches.
double sawAt(double phase, double step) {
  // Phase counts in whole turns and step is the part of a turn that one sample covers, so only the
  // fraction matters here.
  phase -= std::floor(phase);
  // Both corrections are 0 except within one step of the jump. With step 0.1 and phase 0.05, after
  // is 0.5, and the result is -0.9 + 0.25 = -0.65. At the jump itself the two sides meet at 0.
  const double after = std::max(1 - phase / step, 0.0);
  const double before = std::max(1 - (1 - phase) / step, 0.0);
  return 2 * phase - 1 + after * after - before * before;
}

/// A two-pole filter that stays stable while its cut-off moves.
struct TwoPoles {
  double low = 0, band = 0, high = 0;
  double bandMemory = 0, lowMemory = 0;

  void feed(double sample, double hertz, double resonance) {
    // The tangent grows without bound towards half the sample rate, so the cut-off is held at 0.45
    // of the rate, which is 19845 Hz.
    const double g = std::tan(std::numbers::pi * std::min(hertz / sampleRate, 0.45));
    // Solves high = sample - band / resonance - low for the current sample, where band and low
    // themselves depend on high. The memories may change only after the three outputs are known.
    high = (sample - (1 / resonance + g) * bandMemory - lowMemory) / (1 + g / resonance + g * g);
    band = g * high + bandMemory;
    low = g * band + lowMemory;
    bandMemory = g * high + band;
    lowMemory = g * band + low;
  }
};

}  // namespace

double numberOr(double absent, const Element& element, std::string_view attribute,
                const Path& file) {
  return element.find(attribute) ? numberOf(element, attribute, file) : absent;
}

// A name's position is cast to the enum, so these lists must keep the order of Wave and Filter:
// "saw" is at 3, as is Wave::saw. An infinite decay makes the exponent 0, so the note keeps its
// level.
Voice::Voice(const Element& element, const Path& file)
    : wave_(Wave(choiceOf(element, "wave", {"sine", "triangle", "square", "saw", "noise"}, file))),
      ratio_(numberOr(1, element, "ratio", file)),
      glide_(numberOr(1, element, "glide", file)),
      vibrato_(numberOr(0, element, "vibrato", file)),
      gain_(numberOr(1, element, "gain", file)),
      attack_(numberOr(0.002, element, "attack", file)),
      decay_(numberOr(INFINITY, element, "decay", file)),
      release_(numberOr(0.03, element, "release", file)),
      filter_(Filter(choiceOf(element, "filter", {"none", "low", "band", "high"}, file))),
      cutoff_(numberOr(1000, element, "cutoff", file)),
      sweep_(numberOr(1, element, "sweep", file)),
      resonance_(numberOr(0.7, element, "resonance", file)),
      copies_(static_cast<int>(numberOr(1, element, "copies", file))),
      detune_(numberOr(0, element, "detune", file)),
      scatter_(numberOr(0, element, "scatter", file)) {
  // The attack, decay, release and resonance are divisors, the glide and sweep are raised to
  // powers, and the ratio scales the step by which the saw divides.
  if (std::min({ratio_, glide_, attack_, decay_, release_, cutoff_, sweep_, resonance_}) <= 0) {
    fail(file, "a voice's times and frequencies must be above 0");
  }
}

void Voice::play(const Note& note, Track& track, std::minstd_rand& chance) const {
  for (int copy = 0; copy < copies_; ++copy) {
    // Initializers in braces run in order, so the start draws its random number before the pitch
    // does. The scatter only delays a copy. The detuning is in semitones, 12 to the octave.
    // Dividing by the root keeps the power about level: four copies each play at half the gain.
    playCopy({.start = note.start + scatter_ * std::abs(wobble(chance)),
              .length = note.length,
              .hertz = note.hertz * ratio_ * std::exp2(detune_ * wobble(chance) / 12),
              .gain = note.gain * gain_ / std::sqrt(copies_)},
             track, chance);
  }
}

void Voice::playCopy(const Note& note, Track& track, std::minstd_rand& chance) const {
  const auto first = static_cast<size_t>(note.start * sampleRate);
  // The release comes after the held length: 0.5 s held with a release of 0.25 s gives 33075
  // samples.
  const auto count = static_cast<size_t>((note.length + release_) * sampleRate);
  const double vibratoStart = wobble(chance);
  TwoPoles poles;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double seconds = static_cast<double>(i) / sampleRate;
    // Reaches 1 when the held length is over and stays there, so a glide of 2 ends an octave
    // higher and holds that pitch through the release.
    const double progress = std::min(seconds / note.length, 1.0);
    const double semitones = vibrato_ * std::sin(turn * (vibratoStart + vibratoHertz * seconds));
    const double step =
        note.hertz * std::pow(glide_, progress) * std::exp2(semitones / 12) / sampleRate;
    double sample = sampleAt(phase, step, chance);
    // Summing the steps keeps the wave continuous while the pitch moves; a phase worked out from
    // the time and the current pitch would jump.
    phase += step;
    if (filter_ != Filter::none) {
      poles.feed(sample, cutoff_ * std::pow(sweep_, progress), resonance_);
      // At the cut-off the band output is as many times louder as the resonance says, so dividing
      // by it brings the peak back to 1.
      sample = filter_ == Filter::low    ? poles.low
               : filter_ == Filter::band ? poles.band / resonance_
                                         : poles.high;
    }
    // The track needs at least one sample, as its size is the divisor.
    track[(first + i) % track.size()] += sample * envelopeAt(seconds, note.length) * note.gain;
  }
}

double Voice::sampleAt(double phase, double phaseStep, std::minstd_rand& chance) const {
  switch (wave_) {
    case Wave::sine: return std::sin(turn * phase);
    // The arcsine runs between minus and plus a quarter of turn, which the factor stretches to -1
    // and 1.
    case Wave::triangle: return std::asin(std::sin(turn * phase)) * 4 / turn;
    // Two saws half a turn apart cancel each other's slope: at phase 0.25 this is -0.5 - 0.5 = -1,
    // at 0.75 it is 1. Both jumps come out rounded.
    case Wave::square: return sawAt(phase, phaseStep) - sawAt(phase + 0.5, phaseStep);
    case Wave::saw: return sawAt(phase, phaseStep);
    case Wave::noise: return wobble(chance);
  }
  return 0;
}

/// Starts and ends at 0, so that no note clicks.
double Voice::envelopeAt(double seconds, double length) const {
  const double rise = std::min(seconds / attack_, 1.0);
  // Stays 1 while the note is held, then drops to 0 over the release. Its square is used, so
  // halfway through the release a quarter of the level is left.
  const double fall = std::clamp(1 - (seconds - length) / release_, 0.0, 1.0);
  return rise * std::exp(-std::max(seconds - attack_, 0.0) / decay_) * fall * fall;
}

}  // namespace baker
