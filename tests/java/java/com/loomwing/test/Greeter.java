package com.loomwing.test;

/** Static and instance methods with texts and booleans in and out, for the bridge's tests. */
public class Greeter {
  private static volatile String lastRecord = "";

  private final String greeting;

  public Greeter() {
    greeting = "hello";
  }

  public String greet(String name) {
    return greeting + ", " + name;
  }

  public boolean isQuiet() {
    return false;
  }

  public static String Echo(String text) {
    return text;
  }

  public static String Join(String first, String second, String third) {
    return first + "|" + second + "|" + third;
  }

  public static boolean Not(boolean value) {
    return !value;
  }

  public static String Times(String text, long count) {
    return text + "x" + count;
  }

  public static boolean IsEmpty(String text) {
    return text.isEmpty();
  }

  public static String Choose(boolean first, String a, String b) {
    return first ? a : b;
  }

  public static void Record(String first, String second, String third) {
    lastRecord = first + "|" + second + "|" + third;
  }

  public static String LastRecord() {
    return lastRecord;
  }

  // Overloads a text fits both of: the more specific one must win.
  public static String Describe(CharSequence text) {
    return "chars:" + text;
  }

  public static String Describe(Object value) {
    return "object:" + value.getClass().getName();
  }

  // Two texts fit both equally well.
  public static String Pick(CharSequence first, Object second) {
    return "first";
  }

  public static String Pick(Object first, CharSequence second) {
    return "second";
  }

  public static String NullText() {
    return null;
  }

  public static Greeter Make() {
    return new Greeter();
  }

  public static void Fail(String message) {
    throw new IllegalStateException(message);
  }

  public static void FailWithoutMessage() {
    throw new UnsupportedOperationException();
  }

  public static String Property(String key) {
    return System.getProperty(key, "");
  }

  public static String CurrentThreadName() {
    return Thread.currentThread().getName();
  }

  public static boolean IsThreadAlive(String name) {
    for (Thread thread : Thread.getAllStackTraces().keySet()) {
      if (thread.getName().equals(name)) {
        return true;
      }
    }
    return false;
  }
}
