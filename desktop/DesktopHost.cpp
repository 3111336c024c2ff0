/*
 * Stands in for the phone's services by answering the game's requests through its named entry
 * points. A request only queues its answer in answers_ or goes to the match service; `answer`
 * later hands the results over between frames. matches_ exists only if a meeting place was given,
 * and without it requests to sign in or play online are turned down with a hint.
 */
#include "desktop/DesktopHost.h"

#include <chrono>
#include <utility>

#include "Launch.h"
#include "engine/scene/Director.h"
#include "engine/ui/MessageBoxes.h"
#include "shell/HostRequests.h"

using namespace engine;

namespace {

constexpr std::string_view noService =
    "There is no online service here\nfor leaderboards and achievements.";
constexpr std::string_view howToPlayOnline =
    "To play online, one player starts the game with\n--listen PORT\nand the other with\n"
    "--join HOST:PORT";

void callGame(std::string_view entryPoint, int number = 0) {
  // The result is used unchecked, so the name must be that of an existing entry point.
  findEntryPoint(entryPoint)->call(number);
}

void tellPlayer(std::string_view text) {
  director().dispatch([&] { messageBoxes().show(text, "Online"); });
}

/// The game's own clock counts frames, and stands still in the background.
double realSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopHost::DesktopHost(const std::optional<Endpoint>& meetingPlace) {
  if (!meetingPlace) return;
  matches_.emplace(*meetingPlace, MatchService::Game{callGame, tellPlayer}, realSeconds);
  // Queued, not called, as the game has yet to be launched when DesktopGame constructs its host.
  callLater("googleSignOk");
}

void DesktopHost::poll() {
  if (matches_) matches_->poll();
}

void DesktopHost::answer() {
  // The list is emptied before the answers run. An answer may make the game send a new request,
  // whose reply then goes into the fresh list for the next frame and does not disturb this loop.
  for (const auto& answer : std::exchange(answers_, {})) answer();
  if (matches_) matches_->deliver();
}

void DesktopHost::invoke(std::string_view method, std::string_view, int argument) {
  // Tested first, so these two are declined even when a match service exists.
  if (method == hostMethod::showLeaderboards || method == hostMethod::showAchievements) {
    tellLater(noService);
  } else if (matches_) {
    matches_->request(method, argument);
  } else if (method == hostMethod::gameServicesSignIn) {
    callLater("googleSignFailed");
    tellLater(howToPlayOnline);
  } else if (method == hostMethod::quickMulti || method == hostMethod::inviteGameStart) {
    callLater("cancleMulti");
    tellLater(howToPlayOnline);
  }
}

void DesktopHost::callLater(std::string_view entryPoint) {
  // Only the view is kept, so the text behind it must live until the next `answer`; the callers
  // here pass literals and constants.
  answers_.emplace_back([entryPoint] { callGame(entryPoint); });
}

void DesktopHost::tellLater(std::string_view text) {
  answers_.emplace_back([text] { tellPlayer(text); });
}
