package com.kestrelbayarts.bramblewicks;

/** The library's entry points for whoever owns the drawing surface. Touches are in pixels. */
final class GameRenderer {
  static native void open(String resourceFolder, String dataFolder);

  static native void initialise(int width, int height);

  /** False once the game has ended itself. */
  static native boolean frame();

  static native void touchBegan(int finger, float x, float y);

  static native void touchMoved(int finger, float x, float y);

  static native void touchEnded(int finger, float x, float y);

  static native void backKey();

  static native void pause();

  static native void resume();
}
