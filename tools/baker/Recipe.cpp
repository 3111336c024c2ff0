/*
 * Synthesises a sound from an XML recipe. The constructor turns beats into seconds and gathers,
 * for each "play" element, its voices and its timed notes. Rendering plays each note with each of
 * its voices into one track, cuts it to length, adds echoes, fades the end and sets the loudness.
 * The fade follows the echoes so that they end in silence too, and loudness comes last because it
 * measures the finished sound.
 */
#include "baker/Recipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace baker {
namespace {

/// Leaves the encoder room to overshoot without clipping.
constexpr float highestPeak = 0.8f;
constexpr size_t loudnessWindow = sampleRate / 10;
constexpr size_t closingFade = sampleRate / 20;
/// The room's walls, as echo times in samples that share no factor.
constexpr size_t echoes[] = {1361, 1657, 1951, 2311, 2707, 3203};

std::vector<Voice> voicesIn(const Element& element, const Path& file) {
  std::vector<Voice> voices;
  for (const Element& child : element.children) {
    if (child.name == "voice") voices.emplace_back(child, file);
  }
  return voices;
}

// A play that names an instrument takes its voices from the shared file, and voices of its own are
// then ignored. Errors in a voice name the file that it came from.
std::vector<Voice> voicesOf(const Element& play, const Path& file, const Path& instruments) {
  const std::string* wanted = play.find("instrument");
  if (!wanted) return voicesIn(play, file);
  for (const Element& instrument : Element::read(instruments).children) {
    const std::string* name = instrument.find("name");
    if (name && *name == *wanted) return voicesIn(instrument, instruments);
  }
  fail(file, "there is no instrument " + *wanted);
}

}  // namespace

Recipe::Recipe(const Path& file, const Path& instruments) : file_(file) {
  const Element sound = Element::read(file);
  // Must be set before the length and the notes, which are given in beats. At tempo 120 a beat is
  // 0.5 s, so a length of 8 is 4 s; without a tempo, beats are seconds.
  beat_ = 60 / numberOr(60, sound, "tempo", file);
  seconds_ = numberOf(sound, "length", file) * beat_;
  loudness_ = numberOf(sound, "loudness", file);
  room_ = numberOr(0, sound, "room", file);
  // Only the presence of the attribute counts, not its value.
  loops_ = sound.find("loop");
  for (const Element& play : sound.children) {
    if (play.name != "play") continue;
    performances_.push_back({voicesOf(play, file, instruments), notesOf(play)});
  }
  // Written as a negation so that a NaN length fails too. It also ensures that the closing fade
  // fits into the track.
  if (!(seconds_ * sampleRate > closingFade) || performances_.empty()) fail(file, "it is silent");
}

// Each word of the score takes one step, except "|", which takes no time. With steps of 0.5 s, "C4
// - . E4" plays C4 from 0 for 1 s, rests, and starts E4 at 1.5 s. Repeats follow on without a gap.
std::vector<Note> Recipe::notesOf(const Element& play) const {
  const std::string* score = play.find("notes");
  const double step = numberOf(play, "step", file_) * beat_;
  const double gain = numberOr(1, play, "gain", file_);
  const double times = numberOr(1, play, "times", file_);
  const double swell = numberOr(1, play, "swell", file_);
  double now = numberOr(0, play, "at", file_) * beat_;
  if (step <= 0 || now < 0) fail(file_, "time must run forwards");

  std::vector<Note> notes;
  for (int time = 0; time < times; ++time) {
    std::istringstream words(score ? *score : "x");
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      // A "-" with no note before it falls through to the next branch, where it fails as an
      // unknown pitch.
      if (word == "-" && !notes.empty()) {
        notes.back().length += step;
      } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string pitch; std::getline(chord, pitch, '+');) {
          // The swell is spread over the repeats: with 4 times and a swell of 16 the gains are 1,
          // 2, 4 and 8.
          notes.push_back({now, step, hertzOf(pitch), gain * std::pow(swell, time / times)});
        }
      }
      now += step;
    }
  }
  return notes;
}

/// "A4", "F#5" or "Bb2". For "x" it is 1, which makes a voice's ratio its frequency.
double Recipe::hertzOf(const std::string& pitch) const {
  if (pitch == "x") return 1;
  // The letter's index is its distance from C in semitones: E is at 4, F at 5, A at 9.
  const size_t letter = std::string_view("C D EF G A B").find(pitch[0]);
  const bool altered = pitch.size() == 3 && (pitch[1] == '#' || pitch[1] == 'b');
  if (letter == std::string_view::npos || (pitch.size() != 2 && !altered) ||
      !std::isdigit(pitch.back())) {
    fail(file_, "there is no note " + pitch);
  }
  const int alteration = !altered ? 0 : pitch[1] == '#' ? 1 : -1;
  // C5 is 12 + 0 - 9 = 3 semitones above A4, about 523 Hz, and Bb2 is -24 + 11 - 1 - 9 = -23.
  const int aboveA4 = 12 * (pitch.back() - '4') + static_cast<int>(letter) + alteration - 9;
  return 440 * std::exp2(aboveA4 / 12.0);
}

Track Recipe::render() const {
  // A loop's last notes ring on into its start. Any other sound gets spare time to cut off.
  const auto count = static_cast<size_t>(seconds_ * sampleRate);
  Track track(loops_ ? count : 2 * count + sampleRate);
  // Starts from the same default seed in each render, so chance does not differ between bakes.
  std::minstd_rand chance;
  for (const auto& [voices, notes] : performances_) {
    for (const Note& note : notes) {
      for (const Voice& voice : voices) voice.play(note, track, chance);
    }
  }
  track.resize(count);
  addRoom(track);
  if (!loops_) {
    // Runs backwards from the last sample, which becomes 0.
    for (size_t i = 0; i < closingFade; ++i) track[count - 1 - i] *= float(i) / closingFade;
  }
  setLoudness(track);
  return track;
}

// Each echo is a ring of `delay` samples, so the slot being read was written `delay` samples ago.
// All of them read the dry copy, so none feeds another.
void Recipe::addRoom(Track& track) const {
  const Track dry = track;
  for (const size_t delay : echoes) {
    Track echo(delay);
    float dulled = 0;
    // A loop is played twice, so that its start holds the echoes of its end.
    const size_t unheard = loops_ ? dry.size() : 0;
    for (size_t i = 0; i < unheard + dry.size(); ++i) {
      float& returning = echo[i % delay];
      if (i >= unheard) track[i - unheard] += returning * room_ / std::size(echoes);
      // A simple low-pass: each return loses some treble, and the factor below 1 makes it die
      // away.
      dulled += 0.5f * (returning - dulled);
      returning = dry[i % dry.size()] + 0.72f * dulled;
    }
  }
}

/// Brings the loudest tenth of a second to the recipe's level, and bends peaks instead of clipping.
void Recipe::setLoudness(Track& track) const {
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < track.size(); ++i) {
    energy += track[i] * track[i];
    // Drops the sample that leaves the window, so `energy` covers at most the last tenth of a
    // second.
    if (i >= loudnessWindow) energy -= track[i - loudnessWindow] * track[i - loudnessWindow];
    most = std::max(most, energy);
  }
  if (most == 0) fail(file_, "it is silent");
  // The level is in decibels: -20 asks for a root mean square of 0.1.
  const double gain = std::pow(10, loudness_ / 20) / std::sqrt(most / loudnessWindow);
  // Quiet samples hardly change, and loud ones stay within the peak: 0.1 becomes about 0.0995 and
  // 1.6 about 0.77.
  for (float& sample : track) sample = highestPeak * std::tanh(sample * gain / highestPeak);
}

}  // namespace baker
