#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "shell/Slot.h"

/// The pause button and all that lies behind it: the menu of RESUME, RETRY, MAIN MENU and OPTION,
/// the options screen and the question that guards giving a game up. It posts "goPause", on which
/// the play layer pauses the engine, and resumes the engine itself.
class PauseOverlay {
 public:
  /// RETRY or MAIN MENU: a way to give the game up.
  struct Exit {
    /// Runs once the overlay is gone and the engine runs. Without one the button does nothing.
    std::function<void()> action;
    bool asksFirst = true;
    /// When the advertising banner is hidden: on the press, on the answer YES, or both.
    bool pressHidesAdvert = false;
    bool answerHidesAdvert = true;
  };

  /// When the advertising banner is shown on pausing and hidden on resuming, against the click.
  enum class Advert { beforeClick, afterClick, neverShown };

  struct Slots {
    Slot button{9, 9};
    Slot alert{60, 60};
    Slot options{13, 13};
    /// Raises the slots of the dimmer and the menu, in a HUD that has more beneath them.
    int shift = 0;
  };

  struct Settings {
    Exit retry;
    Exit mainMenu;
    Advert advert = Advert::beforeClick;
    /// For a mode that has controls of its own to keep out of the way.
    std::function<void()> onPause;
    std::function<void()> onResume;
    std::function<void()> onOption;
    Slots slots;
  };

  PauseOverlay(engine::Node& hud, engine::Layer& gameView, Settings settings);
  PauseOverlay(const PauseOverlay&) = delete;
  PauseOverlay& operator=(const PauseOverlay&) = delete;

  void showButton(bool shown) { button_.setVisible(shown); }

 private:
  void goPause();
  void goResume();
  void goOption();
  void removeOption();
  void goRetry() { goExit(settings_.retry); }
  void goMainMenu() { goExit(settings_.mainMenu); }
  void goExit(const Exit& exit);
  void makeAndShowAlertViewController(const Exit& exit);
  void popupOk(const Exit& exit);
  void popupNo();

  void open();
  void close();
  void takeExit(const Exit& exit);
  void clickWith(void (*advertRequest)()) const;

  engine::Node& hud_;
  engine::Layer& gameView_;
  Settings settings_;
  engine::Node& button_;
  engine::Handle<> overlay_;
  engine::Handle<engine::Menu> menu_;
  engine::Handle<> options_;
  engine::Handle<> alert_;
};
