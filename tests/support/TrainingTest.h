#pragma once

#include "field/PitchCatalog.h"
#include "support/Batter.h"
#include "support/PlayTest.h"

/// For playing on the training field, from the menu onwards.
class TrainingTest : public PlayTest {
 public:
  /// Goes to the selection screen, from the launch or from the menu, and forgets the way there.
  void enterTraining();
  /// Switches the families on, presses PLAY and waits until the screen has slid away.
  void practise(std::initializer_list<PitchFamily> families = {});

  // These touch where the buttons are at rest.

  void toggle(PitchFamily family);
  void pressPlay();
  void pressTutorial();
  void pressBackIcon();

  void retry();

  /// Whether the selection screen stands in its place.
  bool selectionIsHome();
  bool backButtonShows();

  const NodeQuery pitchButton = picture("pitch-hd.png");
  const NodeQuery pauseButton = picture("ii-hd.png");
  const NodeQuery backIcon = picture("back-hd.png") && tagged(40);

  Batter batter{*this};
};
