/*
 * Turns a mode number into a full description of that mode: its script, course, targets, feature
 * makers, pictures, score table and unlock. The functions name just what differs from the defaults
 * in AddedMode, so a changed default reaches the modes that leave the field out. The unlocks link
 * the modes into a chain, from bunt through total, faster and giant to cutter. The fields have to
 * be named in the order in which AddedMode declares them.
 */
#include "added/AddedMode.h"

#include "added/AddedCourses.h"
#include "added/AddedCycles.h"
#include "added/BatCutter.h"
#include "added/BuntScenery.h"
#include "added/BuntZones.h"
#include "added/CutterScenery.h"
#include "added/DistanceBands.h"
#include "added/FasterScenery.h"
#include "added/GiantScenery.h"
#include "added/HeightBands.h"
#include "added/HomePark.h"
#include "added/Landmarks.h"
#include "hud/HudLayer.h"
#include "shell/Progress.h"
#include "shell/Session.h"

namespace {

/// For a mode whose own sheets hold a landscape to take the place of the skyline.
std::vector<std::string_view> townSheetsAnd(std::initializer_list<std::string_view> own) {
  std::vector<std::string_view> sheets = townSheets();
  // Dropping the skyline keeps the town's other sheets, which the buildings and cars still need. A
  // name that is not in the list is passed over in silence.
  std::erase(sheets, NearTiles::skylineSheet);
  sheets.insert(sheets.end(), own);
  return sheets;
}

// The one mode that scores by zones. It names no course, so its layout stays empty, and its
// targets have no star columns. The landscape repeats one picture for all three tiles and takes it
// from a file of its own, hence fromSheet is false. A score of 5000 opens total.
AddedMode bunt() {
  return {
      .pitches = buntPitchWindow,
      .aim = AddedMode::Aim::zones,
      .targets = buntTargets(),
      .goldPiece = {.slot = goldSlot::bunt, .at = {1400, 1000}, .arrowY = 1300},
      .features = {ModeFeature::make<BuntZones>, ModeFeature::make<BuntScenery>},
      .sheets = {"bunt-hd.plist", "birdAni-hd.plist", "horseAni-hd.plist", "tropyBird-hd.plist",
                 "rabbitAni-hd.plist", "bunt_bloon-hd.plist"},
      .sky = nightSky,
      .rainbow = false,
      .landscape = {.tiles = {"BG_bunt-hd.png", "BG_bunt-hd.png", "BG_bunt-hd.png"},
                    .fromSheet = false,
                    .tileYOffset = 5,
                    .addLandmarks = landmarks::addBigFace},
      .leaderboard = "updateTopBuntScoreLeaderboard",
      .table = HighScoreTable::bunt,
      .unlock = {{5000, &totalScoreLock, totalScoreMarker, "Unlock TOTAL MODE!"}},
  };
}

// The plain town, and the one mode with hasEye set. It takes townSheets() whole, with the skyline
// sheet that the other three town modes replace by a landscape of their own. The next mode costs
// 15000 here, the highest price in the chain.
AddedMode total() {
  return {
      .pitches = totalPitchWindow,
      .hasEye = true,
      .course = totalCourse(),
      .targets = totalTargets(),
      .goldPiece = {.slot = goldSlot::total, .at = {15954, 50}, .batZ = 4},
      .features = {ModeFeature::make<HomePark>},
      .sheets = townSheets(),
      .landscape = {.tiles = {"bg2k1.png", "bg2k2.png", "bg2k3.png"},
                    .tileYOffset = 20,
                    .size = 2,
                    .tint = NearTiles::dayTint},
      .leaderboard = "updateTopTotalScoreLeaderboard",
      .table = HighScoreTable::total,
      .unlock = {{15000, &fasterScoreLock, fasterScoreMarker, "Unlock FASTER MODE!"}},
  };
}

// The features are listed as makers and not as objects, because they can be built only once there
// is a field to build them on.
AddedMode faster() {
  return {
      .pitches = fasterPitchWindow,
      .course = fasterCourse(),
      .targets = fasterTargets(),
      .goldPiece = {.slot = goldSlot::faster, .at = {12210, 50}, .batZ = 4},
      .features = {ModeFeature::make<DistanceBands>, ModeFeature::make<FasterScenery>},
      .sheets = townSheetsAnd({"BG_faster-hd.plist", "Faster_obj-hd.plist", "aniBear-hd.plist",
                               "rabbitRun-hd.plist", "birdMove-hd.plist"}),
      .sky = eveningSky,
      .landscape = {.tiles = {"BG_faster3-hd.png", "BG_faster1-hd.png", "BG_faster2-hd.png"},
                    .tileYOffset = -10,
                    .addLandmarks = landmarks::addPlanes,
                    .volcanoTile = 1},
      .leaderboard = "updateTopFasterScoreLeaderboard",
      .table = HighScoreTable::faster,
      .unlock = {{10000, &giantScoreLock, giantScoreMarker, "Unlock GIANT MODE!"}},
  };
}

// Played for height as well as distance: HeightBands stands where faster has DistanceBands, and
// the gold piece hangs at 2500. Its arrow is 300 higher, at 2800, the same gap as in bunt, so the
// two numbers should move together.
AddedMode giant() {
  return {
      .pitches = giantPitchWindow,
      .course = giantCourse(),
      .targets = giantTargets(),
      .goldPiece = {.slot = goldSlot::giant, .at = {1800, 2500}, .arrowY = 2800},
      .features = {ModeFeature::make<HeightBands>, ModeFeature::make<GiantScenery>},
      .sheets = townSheetsAnd(
          {"bg_giant-hd.plist", "giant_objCopy-hd.plist", "birdAni-hd.plist", "helAni-hd.plist"}),
      .landscape = {.tiles = {"BG_giant1-hd.png", "BG_giant2-hd.png", "BG_giant3-hd.png"},
                    .tileYOffset = 5,
                    .addLandmarks = landmarks::addMonumentAndHelicopter},
      .leaderboard = "updateTopGiantScoreLeaderboard",
      .table = HighScoreTable::giant,
      .unlock = {{10000, &cutterScoreLock, cutterScoreMarker, "Unlock CUTTER MODE!"}},
  };
}

// The targets here are bats, and BatCutter is the feature that shows them breaking, so the two
// belong together. With no unlock named, the optional stays empty and the chain ends.
AddedMode cutter() {
  return {
      .pitches = cutterPitchWindow,
      .course = cutterCourse(),
      .targets = cutterTargets(),
      .goldPiece = {.slot = goldSlot::cutter, .at = {12130, 50}, .arrowY = 500},
      .features = {ModeFeature::make<BatCutter>, ModeFeature::make<CutterScenery>},
      .sheets = townSheetsAnd(
          {"bg_cutter-hd.plist", "cutter_obj-hd.plist", "birdMove-hd.plist", "batAni-hd.plist"}),
      .landscape = {.tiles = {"BG_tresk-hd.png", "BG_tresk-hd.png", "BG_tresk-hd.png"},
                    .tileYOffset = -20},
      .leaderboard = "updateTopCutterScoreLeaderboard",
      .table = HighScoreTable::cutter,
  };
}

}  // namespace

// Each call builds a new description, with its own course and lists, so a caller may change what
// it gets without touching a later game.
AddedMode describeAddedMode(int modeNumber) {
  switch (modeNumber) {
    case mode::bunt: return bunt();
    case mode::faster: return faster();
    case mode::giant: return giant();
    case mode::cutter: return cutter();
    // Serves total's own number and any number that is not an added mode, so a caller gets a
    // playable mode in either case.
    default: return total();
  }
}
