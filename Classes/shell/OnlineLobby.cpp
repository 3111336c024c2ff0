/*
 * Passes the player's wish for an online match to the host and reacts to the answers, which arrive
 * as notices observed on the menu. A quick match or an invitation sends a request and covers the
 * menu with the wait overlay. The start notice removes the overlay and pushes the match scene,
 * while the cancel notice only removes the overlay. `googleSignInfo` decides what the ONLINE
 * button says and does, and `gamemode` tells whether the menu is free for a match.
 */
#include "shell/OnlineLobby.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBoxes.h"
#include "engine/ui/TrueTypeLabel.h"
#include "shell/Design.h"
#include "shell/GameApp.h"
#include "shell/HostRequests.h"
#include "shell/Session.h"
#include "shell/Widgets.h"

using namespace engine;

namespace {

enum Z { buttonZ = 3, captionZ = 15, overlayZ = 67 };
enum Tag { captionTag = 21, buttonTag = 65, overlayTag = 67 };

constexpr float invitationRetrySeconds = 1;
constexpr std::uint8_t overlayOpacity = 245;
constexpr Color waitTextColor{166, 166, 166};

}  // namespace

OnlineLobby::OnlineLobby(Node& menu, Node& frontPage, SceneFactory matchScene)
    : menu_(menu),
      matchScene_(std::move(matchScene)),
      caption_(widgets::addText(frontPage,
                                {.at = design::point(360, 30),
                                 .scale = design::hd() * 0.7f,
                                 .z = captionZ,
                                 .tag = captionTag},
                                "ONLINE")),
      signInBacking_(frontPage.add<Sprite>(
          {.at = design::point(290, 30), .scale = design::hd(), .z = captionZ, .visible = false},
          "btn_white.png")) {
  auto& button =
      frontPage.add<Menu>({.at = design::point(350, 30), .z = buttonZ, .tag = buttonTag});
  widgets::addWideButton(button, [this] { onlineStart(); });

  // These callbacks capture `this`, so the lobby must exist for as long as the menu can deliver
  // notices.
  menu.observe(notice::multiGameStart, [this] { multiGameStart(); });
  menu.observe(notice::cancleMulti, [this] { cancleMulti(); });
  menu.observe(notice::inviteStart, [this] { inviteStart(); });
  menu.observe(notice::signOk, [this] { signOk(); });
}

void OnlineLobby::showSignIn() {
  caption_.setText(googleSignInfo ? "ONLINE" : "sign in");
  caption_.setColor(googleSignInfo ? colors::white : colors::red);
  signInBacking_.setVisible(!googleSignInfo);
}

void OnlineLobby::onlineStart() {
  gameApp().d1();
  host().call(googleSignInfo ? hostMethod::showLeaderboards : hostMethod::gameServicesSignIn);
}

void OnlineLobby::multiStart() {
  // Stops before the overlay goes up, since no request has been sent that could bring it down
  // again.
  if (!googleSignInfo) return messageBoxes().show("need google Sign In", "error");
  host().call(hostMethod::quickMulti);
  showWaitOverlay();
}

void OnlineLobby::inviteStart() {
  // A running game hears the same notification and leaves by itself.
  if (gamemode != mode::menu) {
    // Tries again every second until `gamemode` is back at `mode::menu`, so the invitation is
    // postponed, not lost.
    menu_.after(invitationRetrySeconds, [this] { inviteStart(); });
    return;
  }
  host().call(hostMethod::inviteGameStart);
  showWaitOverlay();
}

void OnlineLobby::multiGameStart() {
  // Comes before the checks, so that the overlay goes away on the early returns as well.
  waitOverlay_.remove();
  // The player has started a game while waiting, and a game does not survive being covered.
  if (gamemode != mode::menu) return host().call(hostMethod::multiLeftRoom);
  // A repeated notice must not push a second match on top of the first.
  if (runningMatch_) return;

  gameApp().d1();
  optionMenuFlag = achieveMenuFlag = false;
  auto match = matchScene_();
  // The handle has to be taken before the move, which leaves `match` empty.
  runningMatch_ = *match;
  director().pushScene(std::move(match));
}

void OnlineLobby::showWaitOverlay() {
  // A second overlay would replace the first in the handle, and the first could then no longer be
  // removed.
  if (waitOverlay_) return;
  waitOverlay_ =
      menu_.add<ColorLayer>({.anchor = anchors::bottomLeft, .z = overlayZ, .tag = overlayTag},
                            colors::white, overlayOpacity);
  waitOverlay_->add<TrueTypeLabel>({.at = design::centre(), .color = waitTextColor},
                                   "Please Wait...", standardFace, 14);
}
