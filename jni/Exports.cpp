// Everything that the library exports. The activity's first call is `GameRenderer.open`; any call
// that comes before it is ignored.

#include <optional>

#include "Launch.h"
#include "jni/JavaGame.h"

using Phase = engine::Touch::Phase;

namespace {

// Turns the native methods of two Java classes into calls on one JavaGame. JNI_OnLoad keeps the
// virtual machine, `open` builds the game with it, and later calls are forwarded to that game. The
// methods made by the two entry point macros go through callEntryPoint instead, which looks up a
// function by the method's own name.
JavaVM* machine = nullptr;
std::optional<JavaGame> game;

// Java only lends the bytes until they are released, so they are copied first. JNI delivers
// modified UTF-8, which differs from the standard form for characters beyond U+FFFF.
std::string textOf(JNIEnv& java, jstring text) {
  const char* const bytes = java.GetStringUTFChars(text, nullptr);
  const std::string copy = bytes ? bytes : "";
  java.ReleaseStringUTFChars(text, bytes);
  return copy;
}

void callEntryPoint(std::string_view name, int number = 0) {
  if (game) findEntryPoint(name)->call(number);
}

}  // namespace

// Java finds these functions by package, class and method name, so renaming any of them there
// needs the same change here.
#define RENDERER(name) JNICALL Java_com_kestrelbayarts_bramblewicks_GameRenderer_##name
#define ACTIVITY(name) JNICALL Java_com_kestrelbayarts_bramblewicks_bramblewicks_##name

// The one name becomes both the exported symbol and the string to look up, so the two cannot drift
// apart.
#define PLAIN_ENTRY_POINT(name) \
  JNIEXPORT void ACTIVITY(name)(JNIEnv*, jobject) { callEntryPoint(#name); }
#define NUMBER_ENTRY_POINT(name) \
  JNIEXPORT void ACTIVITY(name)(JNIEnv*, jobject, jint number) { callEntryPoint(#name, number); }

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* loader, void*) {
  machine = loader;
  return JNI_VERSION_1_4;
}

JNIEXPORT void RENDERER(open)(JNIEnv* java, jobject, jstring resourceFolder, jstring dataFolder) {
  // A repeated call keeps the running game and ignores the new folders.
  if (!game) game.emplace(*machine, textOf(*java, resourceFolder), textOf(*java, dataFolder));
}

JNIEXPORT void RENDERER(initialise)(JNIEnv*, jobject, jint width, jint height) {
  if (game) game->initialise(width, height);
}

// Without a game the answer is true, because false would tell the caller that the game has ended.
JNIEXPORT jboolean RENDERER(frame)(JNIEnv*, jobject) { return !game || game->frame(); }

JNIEXPORT void RENDERER(touchBegan)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
  if (game) game->touch(Phase::began, finger, {x, y});
}

JNIEXPORT void RENDERER(touchMoved)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
  if (game) game->touch(Phase::moved, finger, {x, y});
}

JNIEXPORT void RENDERER(touchEnded)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
  if (game) game->touch(Phase::ended, finger, {x, y});
}

JNIEXPORT void RENDERER(backKey)(JNIEnv*, jobject) {
  if (game) game->backKey();
}

JNIEXPORT void RENDERER(pause)(JNIEnv*, jobject) {
  if (game) game->pause();
}

JNIEXPORT void RENDERER(resume)(JNIEnv*, jobject) {
  if (game) game->resume();
}

// These names must match the Java methods letter for letter, unusual spellings included.
PLAIN_ENTRY_POINT(googleSignFailed)
PLAIN_ENTRY_POINT(googleSignOk)
PLAIN_ENTRY_POINT(startGame)
PLAIN_ENTRY_POINT(cancleMulti)
PLAIN_ENTRY_POINT(inviteStart)

NUMBER_ENTRY_POINT(randomNumber)
NUMBER_ENTRY_POINT(begin)
NUMBER_ENTRY_POINT(barMove)
NUMBER_ENTRY_POINT(rematch)
PLAIN_ENTRY_POINT(backGround)
PLAIN_ENTRY_POINT(noAnswer)
PLAIN_ENTRY_POINT(youHomerun)
PLAIN_ENTRY_POINT(youOut)

}  // extern "C"
