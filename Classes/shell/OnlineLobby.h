#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "shell/ModeScenes.h"

namespace engine {
class Label;
}

/// The menu's side of online play: the ONLINE button, the requests to the host for a match, and the
/// overlay that waits for its answer.
class OnlineLobby {
 public:
  OnlineLobby(engine::Node& menu, engine::Node& frontPage, SceneFactory matchScene);

  /// Asks for a quick match.
  void multiStart();

  /// Makes the ONLINE button say whether the player is signed in.
  void showSignIn();

 private:
  void onlineStart();
  void inviteStart();
  void multiGameStart();
  void cancleMulti() { waitOverlay_.remove(); }
  void signOk() { showSignIn(); }
  void showWaitOverlay();

  engine::Node& menu_;
  SceneFactory matchScene_;
  engine::Label& caption_;
  engine::Node& signInBacking_;
  engine::Handle<> waitOverlay_;
  engine::Handle<> runningMatch_;
};
