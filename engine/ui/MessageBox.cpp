/*
 * Builds a whole dialog in its constructor from a veil, painted boxes and labels. The text is
 * wrapped and measured first, because the card's height follows from it; the parts are then
 * stacked upwards from the button. Each box is painted by a function handed to its texture, which
 * works out every pixel from its depth inside the outline.
 */
#include "engine/ui/MessageBox.h"

#include "engine/core/Utf8.h"
#include "engine/gfx/Fonts.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Viewport.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TrueTypeLabel.h"

namespace engine {
namespace {

constexpr float cardWidth = 250;
constexpr float margin = 14;
constexpr float gap = 10;
constexpr float cornerRadius = 11;
constexpr float outlineWidth = 2;
constexpr Size buttonSize{90, 28};
constexpr float titleSize = 18;
constexpr float textSize = 14;

constexpr std::uint8_t veilOpacity = 140;
constexpr Color ink{38, 44, 74};
constexpr Color paper{255, 249, 232};
constexpr Color buttonColor{255, 203, 71};
constexpr Color pressedButtonColor{232, 152, 40};

/// How far a point lies inside the edge of a rounded box at the origin.
float depthInside(Size box, Point point) {
  // Measured from the box's centre: how far the point lies beyond the part where the sides run
  // straight. Negative values mean that it does not.
  const Point pastStraight{std::abs(point.x - box.width / 2) - (box.width / 2 - cornerRadius),
                           std::abs(point.y - box.height / 2) - (box.height / 2 - cornerRadius)};
  // For a box of 250 by 100, the point (125, 0) gives 11 - 11 = 0, right on the edge, and the
  // corner (0, 0) gives about -4.6, outside the curve. In the middle the depth stops at the corner
  // radius.
  return cornerRadius - length({std::max(pastStraight.x, 0.f), std::max(pastStraight.y, 0.f)});
}

Image paintRoundedBox(Size size, Color fill, float density) {
  Image image(std::lround(size.width * density), std::lround(size.height * density));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Samples the pixel at its centre, converted from pixels back to the box's units.
      const float depth = depthInside(size, Point{x + 0.5f, y + 0.5f} * (1 / density));
      // Both shares ramp over one pixel, which smooths the edges. At density 2, a depth of 0.25 is
      // half covered, and a depth of 2.25 is half fill and half outline.
      const float covered = std::clamp(depth * density, 0.f, 1.f);
      const float filled = std::clamp((depth - outlineWidth) * density, 0.f, 1.f);
      const auto mix = [&](int outline, int inside) {
        // Colour and alpha are both scaled by the coverage, so the result is premultiplied: at
        // half coverage the outline's red of 38 becomes 19, with an alpha of 127.
        return static_cast<std::uint8_t>((outline + (inside - outline) * filled) * covered);
      };
      image.at(x, y) = {mix(ink.red, fill.red), mix(ink.green, fill.green),
                        mix(ink.blue, fill.blue), mix(255, 255)};
    }
  }
  return image;
}

Frame roundedBox(Size size, Color fill) {
  // Asked for here, because the painter runs on another thread while the window may be resized.
  const float density = std::ceil(viewport().pixelsPerUnit());
  // The painter captures copies, since it may run after this function has returned.
  return {std::make_shared<Texture>("", size, [=] { return paintRoundedBox(size, fill, density); }),
          {0, 0, size.width, size.height}};
}

/// Breaks the lines that are too long for the card between their words.
std::string wrapped(std::string_view text) {
  TrueTypeFace& face = fonts().face(standardFace);
  std::string result;
  for (const std::string_view paragraph : split(text, '\n')) {
    std::string line;
    for (const std::string_view word : split(paragraph, ' ')) {
      // Runs of spaces shrink to a single one.
      if (word.empty()) continue;
      const std::string longer = line + (line.empty() ? "" : " ") + std::string(word);
      const bool fits = face.measure(longer, textSize).width <= cardWidth - 2 * margin;
      // A word too wide for the card gets a line to itself and is not broken. The check for an
      // empty line keeps a blank one from appearing before it.
      if (!fits && !line.empty()) result += line + '\n';
      line = fits ? longer : std::string(word);
    }
    result += line + '\n';
  }
  // Each paragraph, even an empty one, ends with a line break, so the last is one too many.
  result.pop_back();
  return result;
}

}  // namespace

MessageBox::MessageBox(std::string_view text, std::string_view title, std::function<void()> onOk)
    : Control(Rank::widget) {
  const Size window = windowSize();
  add<ColorLayer>({}, colors::black, veilOpacity);

  // The labels come before the card because their sizes decide its height; their z of 1 keeps them
  // above it.
  const Placement lettering{.anchor = anchors::bottom, .z = 1, .color = ink};
  Node& heading = add<TrueTypeLabel>(lettering, title, standardFace, titleSize);
  Node& body = add<TrueTypeLabel>(lettering, wrapped(text), standardFace, textSize);
  const float height =
      heading.size().height + body.size().height + buttonSize.height + 2 * gap + 2 * margin;

  const Point centre{window.width / 2, window.height / 2};
  add<Sprite>({.at = centre}, roundedBox({cardWidth, height}, paper));
  // The button's centre. With a height of 120 it lies 60 - 14 - 14 = 32 below the card's centre,
  // and the body then starts 14 + 10 = 24 above it.
  const Point button{centre.x, centre.y - height / 2 + margin + buttonSize.height / 2};
  body.setPosition(button + Point{0, buttonSize.height / 2 + gap});
  heading.setPosition(body.position() + Point{0, body.size().height + gap});

  add<Menu>({.at = button})
      .add<MenuItem>({}, roundedBox(buttonSize, buttonColor),
                     roundedBox(buttonSize, pressedButtonColor), std::move(onOk));
  add<TrueTypeLabel>({.at = button, .color = ink}, "OK", standardFace, textSize);
}

}  // namespace engine
