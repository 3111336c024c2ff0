/*
 * Opens an EGL context on a surfaceless display, with a pbuffer to draw into, and makes it current
 * on the calling thread. The display, configuration, surface and context are made in that order,
 * as each needs those before it. Whatever was made before a failure is left to the destructor.
 */
#include "engine/gfx/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <span>

namespace engine {
namespace {

constexpr EGLint channelBits = 8;

/// EGL lists the deepest colours first, and those are slower and read back less exactly.
EGLConfig plainConfig(EGLDisplay display) {
  const EGLint wanted[] = {
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE,
      channelBits,      EGL_NONE};
  std::array<EGLConfig, 256> configs{};
  EGLint count = 0;
  eglChooseConfig(display, wanted, configs.data(), configs.size(), &count);
  // EGL takes the requested size as a minimum, so configurations with 10 bits of red may be listed
  // too. The first with exactly 8 is taken.
  for (EGLConfig config : std::span(configs).first(count)) {
    EGLint bits = 0;
    eglGetConfigAttrib(display, config, EGL_RED_SIZE, &bits);
    if (bits == channelBits) return config;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height) {
  auto context = std::make_unique<OffscreenContext>();
  // On failure the half-opened object dies here, and its destructor frees the handles it got.
  return context->open(width, height) ? std::move(context) : nullptr;
}

// The display stays initialised: it is the whole process's, and another context may be using it.
OffscreenContext::~OffscreenContext() {
  if (context_) {
    // EGL puts off destroying a context while it is current, so it is released first.
    if (eglGetCurrentContext() == context_) {
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display_, context_);
  }
  if (surface_) eglDestroySurface(display_, surface_);
}

bool OffscreenContext::open(int width, int height) {
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (!eglInitialize(display_, nullptr, nullptr)) return false;
  EGLConfig config = plainConfig(display_);
  if (!config) return false;

  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  surface_ = eglCreatePbufferSurface(display_, config, size);
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
  return surface_ && context_ && eglMakeCurrent(display_, surface_, surface_, context_);
}

}  // namespace engine
