/*
 * Connects a desktop window to the game engine. Each round of `run` takes the waiting SDL events,
 * serves the host, and then queues touches, steps, draws and presents, before it sleeps until the
 * pacer's next due time. Keys and window changes act as soon as they are handled, whereas mouse
 * and finger input is gathered in touches_ and handed on at the start of a frame. Both kinds of
 * pointer are first turned into shares of the window, so that addTouch alone deals with the change
 * to design coordinates.
 */
#include "desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "desktop/FramePacer.h"

using namespace engine;
using Phase = Touch::Phase;

namespace {

/// Real fingers are numbered from 0.
constexpr int mouseFinger = -1;

/// An input method must not swallow keys, or show itself, unless a name is being typed.
void takeTextOnlyWhenWanted() {
  // Acts only on a change, as this runs after each frame shown and need not start or stop the
  // input anew.
  const bool wanted = keyboard().wanted();
  if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

// The application is launched in the body, when all members, host_ among them, have been
// constructed.
DesktopGame::DesktopGame(Window& window, const DesktopOptions& options,
                         std::unique_ptr<Application> application)
    : window_(window),
      host_(options.meetingPlace),
      runtime_({.frameSize = window.sizeInPixels(),
                .resourceFolder = options.resources,
                .dataFolder = options.data}) {
  runtime_.launch(std::move(application));
}

void DesktopGame::run() {
  FramePacer pacer(std::chrono::steady_clock::now());
  while (!finished()) {
    runFrame();
    std::this_thread::sleep_until(pacer.nextFrameDue(std::chrono::steady_clock::now()));
  }
}

bool DesktopGame::finished() const { return closed_ || director().ended(); }

void DesktopGame::runFrame() {
  // Events come before the background check below; otherwise a minimised window would never notice
  // that it has been restored.
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  // Also stands before that check, so the link to an opponent is served while the window is
  // minimised.
  host_.poll();
  if (runtime_.inBackground()) return;

  // Answers, touches and the clock all come before the step, so that the step already sees them.
  host_.answer();
  for (const auto& [phase, finger, at] : touches_.takeFrame()) {
    runtime_.queueTouch(phase, finger, at);
  }
  clock_.tick();
  runtime_.step();
  runtime_.draw();
  window_.present();
  // Comes after the step, in which the game may have begun or ended the typing of a name.
  takeTextOnlyWhenWanted();
}

void DesktopGame::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_TEXTINPUT: keyboard().type(event.text.text); break;
    case SDL_FINGERDOWN: addFingerTouch(Phase::began, event); break;
    case SDL_FINGERMOTION: addFingerTouch(Phase::moved, event); break;
    case SDL_FINGERUP: addFingerTouch(Phase::ended, event); break;
    case SDL_MOUSEMOTION: addMouseTouch(Phase::moved, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other mouse buttons start and end no touch.
      if (event.button.button != SDL_BUTTON_LEFT) break;
      addMouseTouch(event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended, event.button.x,
                    event.button.y);
      break;
  }
}

void DesktopGame::handleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: viewport().setFrameSize(window_.sizeInPixels()); break;
    case SDL_WINDOWEVENT_MINIMIZED: runtime_.enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    // Either event can mean that the window is back on screen, so both wake the game.
    case SDL_WINDOWEVENT_MAXIMIZED: runtime_.enterForeground(); break;
  }
}

void DesktopGame::handleKey(const SDL_Event& event) {
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
      // Holding the key down counts once. Escape first gives up a running search for an opponent,
      // and only if there is none does it reach the game as the back key.
      if (!event.key.repeat && !host_.cancelSearch()) director().backKey();
      break;
    case SDLK_BACKSPACE: keyboard().backspace(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: keyboard().pressReturn(); break;
  }
}

// Mouse positions come in window units, which can differ from pixels on a dense display, so they
// are divided by size() and not by sizeInPixels(). In a window of 1280x720, the point (320, 180)
// becomes (0.25, 0.25), which addTouch turns into pixel (640, 360) if the frame is 2560x1440.
void DesktopGame::addMouseTouch(Phase phase, int x, int y) {
  const Size size = window_.size();
  addTouch(phase, mouseFinger,
           {static_cast<float>(x) / size.width, static_cast<float>(y) / size.height});
}

void DesktopGame::addFingerTouch(Phase phase, const SDL_Event& event) {
  // SDL already gives finger positions as shares from 0 to 1.
  addTouch(phase, static_cast<int>(event.tfinger.fingerId), {event.tfinger.x, event.tfinger.y});
}

void DesktopGame::addTouch(Phase phase, int finger, Point share) {
  const Size frame = viewport().frameSize();
  Point at = viewport().toDesign({share.x * frame.width, share.y * frame.height});
  // A press on the black bars is left where it is, and so begins no touch.
  if (phase != Phase::began) {
    // Moves and ends are pulled to the nearest edge instead, so a drag that leaves the picture
    // goes on along its border and can still end. An x of -12 becomes 0.
    at = {std::clamp(at.x, 0.f, windowSize().width), std::clamp(at.y, 0.f, windowSize().height)};
  }
  touches_.add({phase, finger, at});
}
