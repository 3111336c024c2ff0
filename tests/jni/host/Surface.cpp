// Gives the test's activity what a phone would: a surface with a current OpenGL ES context.

#include <GLES2/gl2.h>
#include <jni.h>

#include "engine/gfx/OffscreenContext.h"

namespace {
std::unique_ptr<engine::OffscreenContext> context;
}

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_kestrelbayarts_bramblewicks_bramblewicks_makeSurface(
    JNIEnv*, jclass, jint width, jint height) {
  context = engine::OffscreenContext::create(width, height);
  return context != nullptr;
}

JNIEXPORT jboolean JNICALL Java_com_kestrelbayarts_bramblewicks_bramblewicks_isLit(JNIEnv*, jclass,
                                                                                   jint x, jint y) {
  GLubyte rgba[4]{};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return rgba[0] + rgba[1] + rgba[2] > 0;
}

}  // extern "C"
