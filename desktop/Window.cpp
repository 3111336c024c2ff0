#include "desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdlib>

namespace {

void setHints() {
  // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
  // SDL_VIDEODRIVER in the environment still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // A finger must not also count as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without the compositor, frames that ignore the monitor's rhythm would tear.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

engine::Size measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  getSize(window, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::optional<std::string> Window::open(const DesktopOptions& options) {
  setHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return fmt::format("there is no display to open a window on ({})", SDL_GetError());
  }
  if (!create(options)) return fmt::format("cannot open a window: {}", SDL_GetError());
  setIcon(options.resources / "icon.png");
  SDL_GL_SetSwapInterval(0);  // The frame pacer sets the rate, whatever the monitor's.
  return std::nullopt;
}

bool Window::create(const DesktopOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect bounds{0, 0, options.width, options.height};
  if (options.fullscreen) {
    // The layout is chosen from the first size, so that must already be the screen's.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_GetDisplayBounds(0, &bounds);
  }
  window_ = SDL_CreateWindow("Bramblewicks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             bounds.w, bounds.h, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  return context_ != nullptr;
}

void Window::setIcon(const std::filesystem::path& file) {
  if (SDL_Surface* icon = IMG_Load(file.c_str())) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
}

engine::Size Window::size() const { return measure(window_, SDL_GetWindowSize); }
engine::Size Window::sizeInPixels() const { return measure(window_, SDL_GL_GetDrawableSize); }

void Window::present() { SDL_GL_SwapWindow(window_); }
