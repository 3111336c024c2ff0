#pragma once

#include "added/ModeFeature.h"
#include "engine/scene/Handle.h"

/// The five boxes onto which a BUNT ball has to be dropped, of which the middle one is worth most.
/// The first that a ball touches decides its flight. Two tips and a sign show a newcomer the way.
class BuntZones final : public ModeFeature {
 public:
  explicit BuntZones(const Ballpark& park);

  void start() override;
  void touch(const BodyId& body) override;
  void reset() override { buntScoredFlag_ = false; }

 private:
  void addSign();
  void addTips();

  Ballpark park_;
  engine::Handle<> hereLabel_;
  engine::Handle<> hereArrow_;
  bool buntScoredFlag_ = false;
};
