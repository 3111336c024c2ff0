#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

class SelectionScreen;

/// Three pictures that teach how to call a pitch and how to swing, with arrows to turn them. Opened
/// from the selection screen, the tutorial returns there; on a first run its end is the scene's.
class Tutorial {
 public:
  /// `onRead` is called when the last page has been turned.
  Tutorial(engine::Node& layer, SelectionScreen& selection, std::function<void()> onRead);
  Tutorial(const Tutorial&) = delete;
  Tutorial& operator=(const Tutorial&) = delete;

  /// Opens it from the selection screen, unless it is open.
  void beginerStart();
  void firstRun();

  /// Calls off a tutorial that was asked for from the selection screen and has not yet appeared.
  void callOff();

  /// From the moment the selection screen starts to make way until that is back in place.
  bool isOpen() const { return open_; }
  bool tutorialShowing() const { return static_cast<bool>(nextMenu_); }

 private:
  void open();
  void goTutorial();
  void nextTutorial();
  void preTutorial();
  void turnTo(int page);
  void step_7();
  void step_8();
  void goTranningMenu();
  void removeTuto();

  engine::Node& layer_;
  SelectionScreen& selection_;
  std::function<void()> onRead_;

  bool open_ = false;
  bool tutorialFromSelection_ = false;
  int tutorialPage_ = 0;
  engine::Task opening_;
  engine::Handle<> cover_;
  engine::Handle<engine::Sprite> picture_;
  engine::Handle<> nextMenu_;
  engine::Handle<> prevMenu_;
};
