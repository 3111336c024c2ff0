#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The three volume sliders and the button that clears the high scores. The menu pushes its scene;
/// a game adds that scene to its HUD and removes it on `notice::removeOption`.
class OptionScene : public engine::Layer {
 public:
  struct Slider;

  static std::unique_ptr<engine::Scene> scene();

  OptionScene();

  void touchBegan(const engine::Touch& touch) override { slide(touch.at); }
  void touchMoved(const engine::Touch& touch) override { slide(touch.at); }

 private:
  void addCaption(std::string_view text, float y, int z, int tag);
  void showFill(const Slider& slider);
  void slide(engine::Point finger);
  void resetScoreGo();
  void closeCallback();

  /// Kept from the building: a match that starts over this screen clears `optionMenuFlag`.
  bool openedFromMenu_;
};
