/*
 * Plays the training field by touching fixed design coordinates, which hold only while the
 * selection screen is at rest. practise expects enterTraining to have come first.
 */
#include "support/TrainingTest.h"

#include "shell/Design.h"
#include "shell/Session.h"

using namespace engine;

void TrainingTest::enterTraining() {
  startMode(mode::training);
  frames(1);
  forgetEvents();
}

void TrainingTest::practise(std::initializer_list<PitchFamily> families) {
  for (const PitchFamily family : families) toggle(family);
  pressPlay();
  seconds(1);
  forgetEvents();
}

void TrainingTest::toggle(PitchFamily family) {
  const int index = static_cast<int>(family);
  // Families fill rows of four from the top left: index 5 is column 1, row 1, at (199, 170).
  tap(design::point(116 + 83 * (index % 4), 220 - 50 * (index / 4)));
}

void TrainingTest::pressPlay() { tap(design::point(282, 30)); }

void TrainingTest::pressTutorial() { tap(design::point(199, 30)); }

void TrainingTest::pressBackIcon() { tap(design::point(390, 40)); }

void TrainingTest::retry() {
  pause();
  tap(text("RETRY"));
}

bool TrainingTest::selectionIsHome() {
  const auto isAt = [this](const NodeQuery& query, Point home) {
    // Null if the node is hidden or outside the window, which counts as not at home.
    const Node* node = find(query);
    return node && distance(node->position(), design::point(home)) < 0.01f;
  };
  return isAt(text("TRAINING"), {240, 280}) && isAt(text("PLAY"), {282, 30}) &&
         isAt(picture("tr-badak-hd.png"), {0, 0});
}

bool TrainingTest::backButtonShows() {
  // Uses findAll because find would skip a hidden button. With no such button in the scene, at(0)
  // throws.
  return findAll(ofClass("Menu") && tagged(42)).at(0)->shown();
}
