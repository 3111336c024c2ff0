/*
 * Lets the player set three volumes by touch and ask for a score reset. One table describes the
 * sliders, and the constructor, the touch handling and the closing all loop over it. A touch
 * inside a slider's band becomes a step from 0 to `maxVolume`, redraws the fill if the step
 * differs from the drawn one, and then calls the slider's `GameApp` method. Closing asks for a
 * save and leaves in one of two ways, depending on who opened the screen.
 */
#include "shell/OptionScene.h"

#include "engine/gfx/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBoxes.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/Progress.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

struct OptionScene::Slider {
  std::string_view caption;
  float y;
  /// Where it takes touches, in window units. This fits the picture on a 16:9 window.
  float bandBottom;
  float bandTop;
  int* value;
  int* shownValue;
  void (GameApp::*apply)();
  int frameTag;
  int captionTag;
  int fillTag;  ///< Also the fill's drawing order.
};

namespace {

// The bands don't overlap: the voice band ends at 180.1125 and the effect band begins at 182.7.
// One touch therefore moves one slider at most.
constexpr OptionScene::Slider sliders[] = {
    {"EFFECT VOL", 240, 182.7f, 222.3f, &curEffectVal, &preEffectVal, &GameApp::effect, 12, 6, 2},
    {"VOICE VOL", 190, 140.5125f, 180.1125f, &curVoiceVal, &preVoiceVal, &GameApp::voice, 13, 7, 3},
    {"BGM VOL", 140, 98.325f, 137.925f, &curSoundVal, &preSoundVal, &GameApp::bgm, 14, 8, 4},
};

enum Z { controlZ = 1, sliderCaptionZ = 5, resetCaptionZ = 10, backZ = 11 };
enum Tag { backdropTag = 0, resetTag = 1, gearTag = 9, resetCaptionTag = 10, backTag = 11 };

/// A file of its own, not the sheet's button of the same name.
constexpr std::string_view fillPicture = "bt_mss001-hd.png";

constexpr float columnX = 350;
constexpr float resetY = 90;
constexpr Size sliderSize{396, 88};
constexpr float bandLeft = 260.9f;
constexpr float bandRight = 439.1f;
// A tenth of the band's width, (439.1 - 260.9) / 10, which gives `maxVolume` steps.
constexpr float bandPerStep = 17.82f;

// Turns the slider's centre into its lower left corner. At a scale of 0.5, for example, x is 350 -
// 198 * 0.5 = 251. Frame and fill share this corner, so a narrower fill still starts at the
// frame's left edge.
Placement placeOnSlider(const OptionScene::Slider& slider, int z, int tag) {
  const float scale = design::hdByHeight();
  return {.at = {columnX - sliderSize.width / 2 * scale,
                 design::y(slider.y - sliderSize.height / 2 * scale)},
          .anchor = anchors::bottomLeft,
          .scale = scale,
          .z = z,
          .tag = tag};
}

}  // namespace

std::unique_ptr<Scene> OptionScene::scene() { return sceneOf<OptionScene>(); }

OptionScene::OptionScene() : openedFromMenu_(optionMenuFlag) {
  setTouchEnabled(true);
  widgets::addBackdrop(*this, {.tag = backdropTag});

  for (const Slider& slider : sliders) {
    add<Sprite>(placeOnSlider(slider, controlZ, slider.frameTag),
                pictures().frame("bt_mss002-hd.png"));
    addCaption(slider.caption, slider.y, sliderCaptionZ, slider.captionTag);
    showFill(slider);
  }

  auto& reset = add<Menu>({.at = design::point(columnX, resetY), .z = controlZ, .tag = resetTag});
  widgets::addWideButton(reset, [this] { resetScoreGo(); });
  addCaption("RESET SCORE", resetY, resetCaptionZ, resetCaptionTag);

  widgets::addBackButton(*this, {backZ, backTag}, [this] { closeCallback(); });
  add<Sprite>(
      {.at = design::point(123, 160), .scale = design::hdByHeight(), .z = controlZ, .tag = gearTag},
      "gear.png");
}

void OptionScene::addCaption(std::string_view text, float y, int z, int tag) {
  widgets::addText(
      *this, {.at = design::point(columnX, y), .scale = design::hd() * 0.6f, .z = z, .tag = tag},
      text);
}

void OptionScene::showFill(const Slider& slider) {
  // The picture is cut off, not squeezed: volume 7 shows the left 277.2 of its 396 units.
  const float width = sliderSize.width * static_cast<float>(*slider.value) / maxVolume;
  removeChild(slider.fillTag);
  add<Sprite>(placeOnSlider(slider, slider.fillTag, slider.fillTag), fillPicture,
              Rect{0, 0, width, sliderSize.height});
  *slider.shownValue = *slider.value;
}

void OptionScene::slide(Point finger) {
  if (finger.x < bandLeft || finger.x > bandRight) return;
  for (const Slider& slider : sliders) {
    if (finger.y < slider.bandBottom || finger.y > slider.bandTop) continue;
    *slider.value = static_cast<int>((finger.x - bandLeft) / bandPerStep + 0.5f);
    if (*slider.value != *slider.shownValue) showFill(slider);
    (gameApp().*slider.apply)();
  }
}

void OptionScene::resetScoreGo() {
  gameApp().d1();
  messageBoxes().show("RESET", "RESET");
  // Only asks for the reset. Whoever observes the notice has to clear the scores.
  notifications().post(notice::resetScores);
}

void OptionScene::closeCallback() {
  if (soundOnOffFlag) gameApp().d1();
  notifications().post(notice::saveGameData);
  removeChild(gearTag);
  for (const Slider& slider : sliders) removeChild(slider.fillTag);

  // Inside a game this screen is part of the HUD, so popping the scene would take away the game
  // itself. The game is told to remove the screen instead.
  if (!openedFromMenu_) return notifications().post(notice::removeOption);
  pictures().dropUnusedTextures();
  director().popScene();
}
