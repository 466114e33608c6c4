package com.loomwing.test;

import java.lang.ref.WeakReference;

/** Calls a TestCallback the ways a plugin would: here, from its own thread, and holds it. */
public final class CallbackCaller {
  private static volatile Object held;
  private static volatile WeakReference<Object> watched = new WeakReference<>(null);

  private CallbackCaller() {}

  /** An empty message reports success, any other an error. */
  public static void ReportHere(TestCallback callback, String message) {
    if (message.isEmpty()) {
      callback.onSuccess();
    } else {
      callback.onError(message);
    }
  }

  public static void ReportFromThread(TestCallback callback, String message) {
    new Thread(() -> ReportHere(callback, message), "plugin-worker").start();
  }

  public static void ReportNull(TestCallback callback) {
    callback.onError(null);
  }

  public static String ObjectMethods(TestCallback callback) {
    return callback.toString()
        + "|" + callback.equals(callback)
        + "|" + (callback.hashCode() == System.identityHashCode(callback));
  }

  /** What the Java caller sees when the callback throws. */
  public static String ErrorOf(TestCallback callback, String message) {
    try {
      callback.onError(message);
      return "none";
    } catch (RuntimeException error) {
      return error.getClass().getName() + ": " + error.getMessage();
    }
  }

  public static boolean LookupIsNull(TestCallback callback) {
    return callback.lookup("key") == null;
  }

  public static String CountError(TestCallback callback) {
    try {
      callback.count();
      return "none";
    } catch (UnsupportedOperationException error) {
      return error.getClass().getName();
    }
  }

  public static void Hold(Object callback) {
    held = callback;
    watched = new WeakReference<>(callback);
  }

  /** Lets go of the held object and collects until it is gone; false if it stays reachable. */
  public static boolean DropAndCollect() {
    held = null;
    for (int i = 0; i < 20 && watched.get() != null; i++) {
      System.gc();
    }
    return watched.get() == null;
  }
}
