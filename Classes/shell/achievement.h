#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// The achievements screen: one page for each group, scrolled sideways. The menu pushes its scene;
/// a game adds that scene to its HUD and removes it on `notice::removeAchieve`.
class achievement : public engine::Layer {
 public:
  static std::unique_ptr<engine::Scene> scene();

  achievement();

 private:
  void achieveAndroid();
  void closeMenuCallBack();

  /// Kept from the building: a match that starts over this screen clears `achieveMenuFlag`.
  bool openedFromMenu_;
};
