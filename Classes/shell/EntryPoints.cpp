/*
 * Lists by name the functions a host can call to report sign-in results and match events; they set
 * a flag, post a notice or both. EntryPoint::call runs one through the director and prefers the
 * plain function, so an entry without one must have withNumber.
 */
#include "shell/EntryPoints.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "shell/Session.h"

using namespace engine;

namespace {

void googleSignFailed() { googleSignInfo = false; }

void googleSignOk() {
  // Set before the post, so that whoever handles the notice already finds the flag true.
  googleSignInfo = true;
  notifications().post(notice::signOk);
}

void startGame() { notifications().post(notice::multiGameStart); }
void cancleMulti() { notifications().post(notice::cancleMulti); }
void inviteStart() { notifications().post(notice::inviteStart); }

constexpr EntryPoint entryPoints[]{
    {"googleSignFailed", googleSignFailed},
    {"googleSignOk", googleSignOk},
    {"startGame", startGame},
    {"cancleMulti", cancleMulti},
    {"inviteStart", inviteStart},
};

}  // namespace

void EntryPoint::call(int number) const {
  director().dispatch([&] { plain ? plain() : withNumber(number); });
}

std::span<const EntryPoint> shellEntryPoints() { return entryPoints; }
