package com.loomwing.mcplugin;

import java.util.ArrayList;
import java.util.List;

/**
 * A stand-in for the installer plugin with the same Java interface, for tests of the app's side:
 * it records every call with its arguments and reports only when a test tells it to. It comes
 * before the real plugin on the test's class path.
 */
public final class PluginMinecraft {
  private static final List<String> calls = new ArrayList<>();
  private static final List<McPluginCallback> callbacks = new ArrayList<>();
  private static String refusal = "";

  public PluginMinecraft() {
    record("new");
  }

  public static void Init(Object activity) {
    String host = activity instanceof HostActivity ? ((HostActivity) activity).getPackageName() : String.valueOf(activity);
    record("Init|" + host);
  }

  public static void SetCallbacks(McPluginCallback cb) {
    record("SetCallbacks");
    synchronized (calls) {
      if (!refusal.isEmpty()) throw new IllegalStateException(refusal);
      callbacks.add(cb);
    }
  }

  /** Makes every later SetCallbacks throw an IllegalStateException with this message ("": accept again). */
  public static void RefuseCallbacks(String message) {
    synchronized (calls) {
      refusal = message;
    }
  }

  public static void ApplyMod(String path, String saveFileName, String authority) {
    record("ApplyMod|" + path + "|" + saveFileName + "|" + authority);
  }

  /** Never reports: a caller waiting for the report gets none (null), as after its time-out. */
  public static String AwaitReport(String path, long timeoutMillis) {
    record("AwaitReport|" + path + "|" + timeoutMillis);
    return null;
  }

  /** A plan for most files; an answer that is no plan, or a throw, for files named so. */
  public static String InspectMod(String path, String saveFileName) {
    record("InspectMod|" + path + "|" + saveFileName);
    if (path.endsWith("throws.mcpack")) {
      throw new IllegalStateException("the stand-in was told to fail");
    }
    if (path.endsWith("nonsense.mcpack")) {
      return "not a plan";
    }
    return "{\"file\":\"a.mcpack\",\"gameDir\":\"/g\",\"outcome\":\"install\",\"pieces\":[{\"kind\":\"behavior_pack\","
        + "\"name\":\"A\",\"uuid\":\"u\",\"version\":\"1.0.0\",\"minEngineVersion\":\"1.20.0\",\"action\":\"add\","
        + "\"folder\":\"behavior_packs/A\"}]}";
  }

  public static boolean IsAppInstalled(String packageName) {
    record("IsAppInstalled|" + packageName);
    return packageName.equals("org.example.installed");
  }

  public static boolean IsMcpeInstalled() {
    record("IsMcpeInstalled");
    return true;
  }

  public static void OpenAppByName(String packageName) {
    record("OpenAppByName|" + packageName);
  }

  /** The calls since the last Forget, one per line. */
  public static String Calls() {
    synchronized (calls) {
      return String.join("\n", calls);
    }
  }

  public static void Forget() {
    synchronized (calls) {
      calls.clear();
      callbacks.clear();
      refusal = "";
    }
  }

  /**
   * Reports to the index-th registered callback from a thread of its own, as the real plugin
   * does, and returns once that thread has ended: "" is success.
   */
  public static void ReportFromThread(String index, String message) throws InterruptedException {
    McPluginCallback callback;
    synchronized (calls) {
      callback = callbacks.get(Integer.parseInt(index));
    }
    Thread reporter = new Thread(() -> {
      if (message.isEmpty()) {
        callback.onSuccess();
      } else {
        callback.onError(message);
      }
    }, "fake-plugin-report");
    reporter.start();
    reporter.join();
  }

  private static void record(String call) {
    synchronized (calls) {
      calls.add(call);
    }
  }
}
