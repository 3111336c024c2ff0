#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Handle.h"
#include "shell/StarRating.h"
#include "shell/StepTrophy.h"

class PageStrip;

/// The mode buttons on the menu's later pages, and what the saved progress puts on them: locks,
/// badges for gold-bat pieces still to be found, trophies and star ratings.
class ModePages {
 public:
  struct Targets {
    std::function<void(int modeNumber)> modeStart;
    std::function<void()> multiStart;
    std::function<void()> comongsoonStart;
  };

  ModePages(PageStrip& strip, const Targets& targets);

  /// Call once, when the progress has been loaded.
  void showProgress();

  /// Follows what the player has earned since.
  void refresh();

 private:
  void setGoldBatCheck();

  /// All by mode number.
  std::map<int, engine::Node*> buttons_;
  std::map<int, engine::Handle<>> lockMarks_;
  std::map<int, engine::Handle<>> badges_;

  std::vector<StepTrophy> trophies_;
  std::vector<StarRating> ratings_;
};
