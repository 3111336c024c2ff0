/*
 * Keeps one line of typed text and shows it through a child label over a stretched background.
 * Whatever changes the text ends in showText, which chooses between text and placeholder and
 * shrinks the label to fit. Focus claims the keyboard for this box; Return, leaving the stage and
 * destruction release it.
 */
#include "engine/ui/EditBox.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Renderer.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/TrueTypeLabel.h"

namespace engine {
namespace {

constexpr float fontSize = 20;
constexpr float margin = 5;
constexpr float lineThickness = 1.5f;
constexpr Size caretSize{lineThickness, fontSize};
constexpr std::uint8_t faintOpacity = 128;

bool isPrintable(char32_t character) {
  constexpr char32_t deleteKey = 0x7f;
  constexpr char32_t lastControl = 0x9f;
  // Shuts out both control ranges, below the space and from 0x7f to 0x9f; 0xa0 is accepted again.
  return character >= ' ' && (character < deleteKey || character > lastControl) &&
         character != brokenCharacter;
}

}  // namespace

// The initialisers read settings_, not the moved-from parameter, which works because settings_ is
// declared before the other members.
EditBox::EditBox(EditBoxSettings settings)
    : Control(Rank::widget),
      settings_(std::move(settings)),
      background_(pictures().texture(settings_.background)),
      label_(add<TrueTypeLabel>({.at = {margin, settings_.size.height / 2},
                                 .anchor = anchors::left,
                                 .color = settings_.textColor},
                                "", standardFace, fontSize)) {
  // Must come before showText, which derives the label's room from the size.
  setSize(settings_.size);
  showText();
}

// Otherwise the keyboard would stay with a box that no longer exists.
EditBox::~EditBox() { keyboard().release(*this); }

void EditBox::setText(std::string_view text) {
  text_.clear();
  type(text);
}

void EditBox::focus() { keyboard().giveTo(*this); }

void EditBox::type(std::string_view utf8) {
  // The limit counts characters, not bytes, so a two-byte "é" takes one place. With the default
  // limit of 0 nothing is accepted.
  auto count = std::ssize(characters(text_));
  for (const Character& character : characters(utf8)) {
    if (count >= settings_.mostCharacters) break;
    const bool refused = std::ranges::count(settings_.refusedCharacters, character.code) > 0;
    // A refused character takes up no place and does not end the input: at a limit of 3, a box
    // holding "a" that is given a line break and "bcd" ends up with "abc".
    if (refused || !isPrintable(character.code)) continue;
    text_ += character.bytes;
    ++count;
  }
  showText();
}

void EditBox::backspace() {
  if (text_.empty()) return;
  // Removes all bytes of the last character, so the text stays valid UTF-8: "aé" shrinks from
  // three bytes to one.
  text_.resize(text_.size() - characters(text_).back().bytes.size());
  showText();
}

void EditBox::pressReturn() {
  // Released before the callback, so that the callback can hand the keyboard on without losing it
  // again here. It gets a copy of the text, which stays intact if it changes this box.
  keyboard().release(*this);
  if (settings_.onReturn) settings_.onReturn(std::string(text_));
}

bool EditBox::takeTouch(const Touch& touch) {
  if (!boxOnScreen().contains(touch.at)) return false;
  focus();
  return true;
}

Content EditBox::content() const { return {.picture = background_->name(), .text = text_}; }

void EditBox::leftStage() { keyboard().release(*this); }

void EditBox::draw(Renderer& renderer, const Transform& toScreen) const {
  drawBackground(renderer, toScreen);
  // The line tells the box from a mere label, whatever its background.
  renderer.drawPlain({size().width - 2 * margin, lineThickness},
                     toScreen * Transform{.origin = {margin, margin}},
                     tintOf(settings_.textColor, faintOpacity));
  if (!keyboard().isWith(*this)) return;

  // The caret follows the label's right edge. Without text the label holds the placeholder, so the
  // caret stands just left of the margin instead, at 5 - 1.5 = 3.5.
  const Point caret{text_.empty() ? margin - caretSize.width : label_.boxInParent().right(),
                    (size().height - caretSize.height) / 2};
  renderer.drawPlain(caretSize, toScreen * Transform{.origin = caret},
                     tintOf(settings_.textColor, opacity()));
}

void EditBox::showText() {
  label_.setText(text_.empty() ? settings_.placeholder : text_);
  label_.setOpacity(text_.empty() ? faintOpacity : 255);
  const float room = size().width - 2 * margin;
  // Only shrinks, never enlarges: a box 200 wide has room for 190, so a label 380 wide is scaled
  // to 0.5.
  label_.setScale(label_.size().width > room ? room / label_.size().width : 1);
}

// Cuts the picture into nine equal parts. The corners keep their size, the edges stretch along one
// axis and the middle along both.
void EditBox::drawBackground(Renderer& renderer, const Transform& toScreen) const {
  const Size slice{background_->size().width / 3, background_->size().height / 3};
  const float across[] = {0, slice.width, size().width - slice.width, size().width};
  // Runs from the top down, because the picture's rows count from its top while the box's heights
  // count from its bottom. So down[row + 1] is a part's lower edge.
  const float down[] = {size().height, size().height - slice.height, slice.height, 0};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // With slices 10 wide and a box of 200, the middle column spans 10 to 190 and is stretched
      // 18 times, the outer ones not at all.
      const Transform stretch{{(across[column + 1] - across[column]) / slice.width, 0},
                              {0, (down[row] - down[row + 1]) / slice.height},
                              {across[column], down[row + 1]}};
      renderer.drawPicture(background_,
                           {slice.width * column, slice.height * row, slice.width, slice.height},
                           toScreen * stretch, tintOf(color(), opacity()));
    }
  }
}

}  // namespace engine
