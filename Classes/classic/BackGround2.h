#pragma once

#include "classic/TimeOfDay.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SpriteBatch.h"
#include "hud/FarScenery.h"

/// The far background of MINOR and MAJOR: the sea under a sky that goes from a day with a rainbow,
/// through the evening, to a night with stars and a moon.
class BackGround2 : public FarScenery {
 public:
  BackGround2();

  void changePosition(float dx, float dscale) override;
  void removeBackGround() override;

  /// Clears the layer for a new game, which starts by day. It stays where it is.
  void removeBackGround2();

 protected:
  void buildPage(PageWalk::Page page) override;

 private:
  void showTimeOfDay();
  void addStars(int page);

  TimeOfDay skyStage_;
  engine::SpriteBatch& starBatch_;
  engine::Handle<> moon_;
};
