#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/Timer.h"
#include "match/Face.h"
#include "match/MatchResult.h"
#include "match/RaceBars.h"

/// The two players, by name and face, under their ends of the race. The faces tell how it stands.
/// They come with the first race; what an opponent reports before that is not shown.
class RaceFaces : public engine::Node {
 public:
  RaceFaces();

  /// Puts up the names and the faces.
  void setupStringsWithOtherPlayerId(std::string_view opponentName);

  void myFaceSet(FaceCell cell);
  void youFaceSet(FaceCell cell);

  /// At "GO!": both look neutral, and bounce now and then from here on.
  void startRace();
  /// Once a player is close to the end, the rival worries. Cheering is not cut short by it.
  void showStanding(RaceBars::Standing standing, bool iAmCheering = false);
  void showResult(MatchResult result);

 private:
  void faceAction();

  engine::SpriteBatch& faceBatch_;
  engine::Handle<Face> myFace_;
  engine::Handle<Face> opponentFace_;
  engine::Timer bouncing_;
};
