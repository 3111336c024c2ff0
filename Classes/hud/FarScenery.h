#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Handle.h"
#include "hud/SkyStrip.h"
#include "shell/Slot.h"

/// The far background of a ball park by the sea: a sky strip with clouds, islands, a whale and a
/// ship. The view from the plate is always the same; the pages beyond are drawn by lot.
class FarScenery : public SkyStrip {
 public:
  /// The ship that goes with each of the four sets of clouds.
  using Fleet = std::array<std::string_view, 4>;

  static constexpr Fleet firstFleet{"bg1-u-ship-hd.png", "bg1-u-ship2-hd.png", "bg1-u-ship3-hd.png",
                                    "bg1-u-ship3-hd.png"};
  static constexpr Fleet secondFleet{"bg1-u-ship3-hd.png", "bg1-u-ship2-hd.png",
                                     "bg1-u-ship-hd.png", "bg1-u-ship2-hd.png"};

  struct Settings {
    Sky sky = daySky;
    bool rainbow = true;
    /// For the pages built ahead. The page under the camera always takes the first fleet.
    Fleet fleetAhead = secondFleet;
    Motion motion;
  };

  explicit FarScenery(const Settings& settings);

  void showRainbow(bool shown);

 protected:
  /// Seeds the game's generator.
  void enteredStage() override;
  void buildPage(PageWalk::Page page) override;
  void clearPages() override;

 private:
  void addHomeDecor();
  void addClouds(int page, int set);
  void addIslands(int page);
  void addSeafarers(PageWalk::Page page, int set);
  engine::Node& addDecor(std::string_view frame, int page, engine::Point at, Slot slot);

  Fleet fleetAhead_;
  engine::Handle<> rainbow_;
};
