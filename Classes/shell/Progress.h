#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// Everything that outlives the process. Each variable is saved under its own name. The menu loads
// them when it is built, and whoever changes one posts `notice::saveGameData`.

inline constexpr int maxVolume = 10;
inline constexpr int maxLevel = 99;
inline constexpr int lastStep = 15;
inline constexpr int firstExperienceMax = 100;
inline constexpr int goldBatSlots = 10;
inline constexpr std::size_t maxNameBytes = 19;

/// 1 once a save exists.
inline int saveFlag = 0;

// Settings. A `cur` value is a volume from 0 to `maxVolume`; its `pre` value is the one that the
// options screen last drew.
inline int preEffectVal = 0;
inline int curEffectVal = 0;
inline int preSoundVal = 0;
inline int curSoundVal = 0;
inline int preVoiceVal = 0;
inline int curVoiceVal = 0;
inline int soundOnOffFlag = 0;
inline std::string userName;

// The batter. These are saved scrambled and must never be negative.
inline int experienceMax = 0;
inline int experience = 0;
inline int currentEyeLevel = 0;
inline int currentPowerLevel = 0;
inline int currentContactLevel = 0;

// Bests.
inline int majorMultiScore = 0;    ///< Online wins and draws.
inline int homerunLevel = 0;       ///< Best step in MINOR.
inline int homerunLevelMajor = 0;  ///< Best step in MAJOR.
inline int moonStarHitNum = 0;
inline int moonStar2HitNum = 0;

// Lifetime counters behind the achievements.
inline int AbloonCounter = 0;
inline int AstarCounter = 0;
inline int AcarCounter = 0;
inline int AniceHomerunCounter = 0;
inline int AlongHomerunCounter = 0;
inline int AbuntCounter = 0;
inline int AmaxDistence1 = 0;
inline int AmaxDistence2 = 0;
inline int AmaxDistence3 = 0;
inline int AmaxHigh1 = 0;
inline int AmaxHigh2 = 0;
inline int AmaxHigh3 = 0;
inline int AconsecutivelyHomerun = 0;  ///< Bats cut in CUTTER.

// A mode is unlocked, and a gold-bat piece is held, only while its variable holds its own marker.
inline int totalScoreLock = 0;
inline int fasterScoreLock = 0;
inline int giantScoreLock = 0;
inline int cutterScoreLock = 0;
inline std::array<int, goldBatSlots> goldBatt{};

inline constexpr int totalScoreMarker = 48271;
inline constexpr int fasterScoreMarker = 69623;
inline constexpr int giantScoreMarker = 35317;
inline constexpr int cutterScoreMarker = 82759;
inline constexpr std::array<int, goldBatSlots> goldBatMarkers{7411, 2963, 5849, 9173, 3527,
                                                              6689, 1877, 8231, 4483, 5021};

/// Where each gold-bat piece lies: its index in `goldBatt`.
namespace goldSlot {
enum : int {
  minorFirst,
  minorSecond,
  major,
  moonStar,
  moonStar2,
  faster,
  bunt,
  total,
  giant,
  cutter
};
}

inline bool hasGoldBatPiece(int slot) { return goldBatt[slot] == goldBatMarkers[slot]; }
inline void takeGoldBatPiece(int slot) { goldBatt[slot] = goldBatMarkers[slot]; }
int goldBatPiecesHeld();

/// One saved number: its key, its variable and how it is kept.
struct SavedNumber {
  enum class Storage { flag, integer, scrambled };

  std::string_view key;
  int* variable;
  int firstRunValue = 0;
  Storage storage = Storage::integer;
  int marker = 0;  ///< 0 for all but the unlock keys and the gold-bat slots.
};

/// Every saved key but the player's name.
std::span<const SavedNumber> savedNumbers();

/// The saved number with this key, or null.
const SavedNumber* findSavedNumber(std::string_view key);

/// Sets `userName`, cut to `maxNameBytes` at a character boundary.
void setUserName(std::string_view name);
