package com.kestrelbayarts.bramblewicks;

import java.util.concurrent.locks.LockSupport;

/**
 * A small activity that plays the game by its arguments and prints what the game asks of it. It
 * lacks gameServicesSignIn, and its showLeaderboards throws.
 */
public final class bramblewicks {
  private static final int WIDTH = 960;
  private static final int HEIGHT = 640;

  private static int timesBannerHidden = 0;
  private static int gamesNumber = 0;

  static void hideAdmobJNI() {
    System.out.println("hideAdmobJNI");
    timesBannerHidden++;
  }

  static void showAdmobJNI() { System.out.println("showAdmobJNI"); }
  static void setAlignJNI(boolean align) { System.out.println("setAlignJNI " + align); }
  static void inviteGameStart() { System.out.println("inviteGameStart"); }
  static void multiStart(int table) { System.out.println("multiStart " + table); }
  static void multiLeftRoom() { System.out.println("multiLeftRoom"); }

  static void multiRandom(int number) {
    System.out.println("multiRandom " + number);
    gamesNumber = number;
  }

  static void showLeaderboards() {
    System.out.println("showLeaderboards");
    throw new IllegalStateException("no leaderboards");
  }

  native void googleSignOk();
  native void googleSignFailed();
  native void startGame();
  native void cancleMulti();
  native void inviteStart();
  native void randomNumber(int number);
  native void begin(int table);
  native void barMove(int step);
  native void rematch(int answer);
  native void backGround();
  native void noAnswer();
  native void youHomerun();
  native void youOut();

  // From Surface.cpp.
  private static native boolean makeSurface(int width, int height);
  private static native boolean isLit(int x, int y);

  /** The library, the surface's library, the resource folder, the data folder, then the steps. */
  public static void main(String[] arguments) throws ReflectiveOperationException {
    System.load(arguments[0]);
    System.load(arguments[1]);
    GameRenderer.open(arguments[2], arguments[3]);
    bramblewicks activity = new bramblewicks();
    for (int i = 4; i < arguments.length; i++) activity.perform(arguments[i].split(" "));
  }

  private void perform(String[] step) throws ReflectiveOperationException {
    switch (step[0]) {
      case "surface" -> {
        if (!makeSurface(WIDTH, HEIGHT)) throw new IllegalStateException("no surface");
        GameRenderer.initialise(WIDTH, HEIGHT);
      }
      case "frame" -> {
        if (!GameRenderer.frame()) System.out.println("ended");
      }
      case "tie" -> randomNumber(gamesNumber);
      case "menu" -> awaitMenu();
      case "tap" -> tap(Float.parseFloat(step[1]), Float.parseFloat(step[2]));
      case "look" -> System.out.println(isLit(WIDTH / 2, HEIGHT / 2) ? "lit" : "dark");
      case "back" -> GameRenderer.backKey();
      case "pause" -> GameRenderer.pause();
      case "resume" -> GameRenderer.resume();
      default -> callEntryPoint(step);
    }
  }

  private void callEntryPoint(String[] step) throws ReflectiveOperationException {
    if (step.length == 1) {
      getClass().getDeclaredMethod(step[0]).invoke(this);
    } else {
      getClass().getDeclaredMethod(step[0], int.class).invoke(this, Integer.parseInt(step[1]));
    }
  }

  /** The game runs by the real clock here. The menu hides the banner when it takes over. */
  private static void awaitMenu() {
    for (int before = timesBannerHidden; timesBannerHidden == before; ) {
      GameRenderer.frame();
      LockSupport.parkNanos(50_000_000);
    }
  }

  private static void tap(float x, float y) {
    GameRenderer.touchBegan(0, x, y);
    GameRenderer.touchMoved(0, x + 1, y);
    GameRenderer.touchEnded(0, x + 1, y);
    GameRenderer.frame();
  }
}
