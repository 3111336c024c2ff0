/*
 * Lays out the rows of mode buttons on the strip and hangs marks on them: gold-bat badges, locks,
 * cups and stars. The constructor notes in buttons_ each button that has a mode number, and
 * showProgress uses that map to add the marks. It therefore has to run once, after the saved
 * progress is loaded. From then on refresh only updates the cups and stars and takes away badges
 * and locks that no longer apply; it adds none.
 */
#include "shell/ModePages.h"

#include "shell/Design.h"
#include "shell/ModeLocks.h"
#include "shell/PageStrip.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "shell/Slot.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

constexpr float buttonGap = 20;
constexpr Slot lockMarkSlot{.z = 38, .tag = 38};
enum CupTag { minorCupTag = 1, majorCupTag };

/// The mode in which each gold-bat piece lies.
constexpr std::array<int, goldBatSlots> modeOfPiece{
    mode::minor,  mode::minor, mode::major, mode::moonStar, mode::moonStar2,
    mode::faster, mode::bunt,  mode::total, mode::giant,    mode::cutter};

// Holds the address of the best count, not its value, so a later refresh can read what the player
// has reached since.
constexpr StarRating::Settings moonStarRating{.bestCount = &moonStarHitNum,
                                              .countForStar = moonStarMedals,
                                              .firstX = 35,
                                              .spacing = 44,
                                              .earnedZ = 44,
                                              .emptyZ = 44};

// These stars stand only 20 apart, against 44 for the other mode, and overlap. Earned ones
// therefore lie one level above the empty ones.
constexpr StarRating::Settings moonStar2Rating{.bestCount = &moonStar2HitNum,
                                               .countForStar = moonStar2Medals,
                                               .firstX = 80,
                                               .spacing = 20,
                                               .leftOverlapsRight = true,
                                               .earnedZ = 46,
                                               .emptyZ = 45};

// A mode can hold several pieces. The first two slots both belong to mode::minor, so its badge
// stays until both are held.
bool pieceLeftIn(int modeNumber) {
  for (int slot = 0; slot < goldBatSlots; ++slot) {
    if (modeOfPiece[slot] == modeNumber && !hasGoldBatPiece(slot)) return true;
  }
  return false;
}

/// A button of a mode page. One with a mode number bears it as its tag, and can carry marks.
struct Tile {
  Frame picture;
  widgets::Callback onPress;
  // Left empty for the online match, the training and the coming-soon button, which therefore
  // never enter buttons_ and get no marks.
  std::optional<int> modeNumber;
};

}  // namespace

ModePages::ModePages(PageStrip& strip, const Targets& targets) {
  const auto frame = [](std::string_view name) { return pictures().frame(name); };
  const auto starter = [&](int modeNumber) {
    // bind_front copies the callback into the button, so the button does not depend on targets,
    // which may be a temporary of the caller.
    return std::bind_front(targets.modeStart, modeNumber);
  };
  const auto tile = [&](Frame picture, int modeNumber) {
    return Tile{std::move(picture), starter(modeNumber), modeNumber};
  };
  const auto addRow = [&](int tag, int z, Point centre, std::initializer_list<Tile> tiles) {
    auto& menu = strip.add<Menu>({.at = design::point(centre), .z = z, .tag = tag});
    for (const auto& [picture, onPress, modeNumber] : tiles) {
      auto& button = menu.add<MenuItem>({.scale = design::hdByHeight(), .tag = modeNumber}, picture,
                                        picture, onPress);
      // Only a pointer is kept here. The menu owns the button, so the strip's menus must outlive
      // any use of this map.
      if (modeNumber) buttons_[*modeNumber] = &button;
    }
    menu.alignInRow(buttonGap);
  };

  addRow(PageStrip::classicUpperMenu, 3, {720, 180},
         {tile(frame("bt_gme1-hd.png"), mode::minor), tile(frame("bt_gmf1-hd.png"), mode::major),
          tile(frame("bt_gmd1-hd.png"), mode::moonStar)});
  addRow(PageStrip::classicLowerMenu, 4, {720, 60},
         {tile(pictures().whole("moonstar_modebutton-hd.png"), mode::moonStar2),
          {frame("bt_gmc1-hd.png"), targets.multiStart}});
  addRow(PageStrip::addedUpperMenu, 3, {1200, 180},
         {tile(frame("cca3-hd.png"), mode::bunt), tile(frame("cca1-hd.png"), mode::total),
          tile(frame("cca2-hd.png"), mode::faster)});
  addRow(PageStrip::addedLowerMenu, 4, {1200, 60},
         {tile(frame("cca4-hd.png"), mode::giant), tile(frame("cca5-hd.png"), mode::cutter)});
  addRow(PageStrip::trainingMenu, 4, {1620, 180},
         {{frame("bt_gma1-hd.png"), starter(mode::training)},
          {pictures().whole("comingsoon-hd.png"), targets.comongsoonStart}});
}

void ModePages::showProgress() {
  for (const auto& [modeNumber, button] : buttons_) {
    if (pieceLeftIn(modeNumber)) {
      badges_[modeNumber] = button->add<Sprite>({.at = {200, 200}}, "goldbatCheck-hd.png");
    }
    // A mode that is open already gets no entry in lockMarks_, so refresh has nothing to do for
    // it.
    if (!isModeOpen(modeNumber)) {
      lockMarks_[modeNumber] =
          button->add<Sprite>(lockMarkSlot.with({.at = {120, 105}}), "modelock-hd.png");
    }
  }
  // The badges just added all have a piece left, so none goes here. The call matters for
  // goldGetCompleteFlag, which must also be set when every piece was already held at the start.
  setGoldBatCheck();

  // Both cups stand on the MAJOR button, the MINOR one reaching over to its own.
  SpriteBatch& cups = StepTrophy::addBatch(*buttons_[mode::major]);
  trophies_.emplace_back(cups, minorCupTag, -280, homerunLevel);
  trophies_.emplace_back(cups, majorCupTag, 10, homerunLevelMajor);

  ratings_.emplace_back(*buttons_[mode::moonStar], moonStarRating);
  ratings_.emplace_back(*buttons_[mode::moonStar2], moonStar2Rating);
}

void ModePages::refresh() {
  for (StepTrophy& trophy : trophies_) trophy.setTropy();
  setGoldBatCheck();
  // Entries stay in the map after their mark has gone, so remove is called on them again at each
  // refresh. Erasing one inside this loop would invalidate the iteration.
  for (const auto& [modeNumber, mark] : lockMarks_) {
    if (isModeOpen(modeNumber)) mark.remove();
  }
  for (StarRating& rating : ratings_) rating.refresh();
}

void ModePages::setGoldBatCheck() {
  // The flag is only ever set here, not cleared.
  if (goldBatPiecesHeld() == goldBatSlots) goldGetCompleteFlag = true;
  for (const auto& [modeNumber, badge] : badges_) {
    // For mode::minor with one of its two pieces held, pieceLeftIn is still true and the badge
    // stays; with the second one it goes.
    if (!pieceLeftIn(modeNumber)) badge.remove();
  }
}
