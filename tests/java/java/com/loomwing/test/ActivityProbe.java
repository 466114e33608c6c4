package com.loomwing.test;

import com.loomwing.mcplugin.HostActivity;

/** Takes the host activity the way the installer plugin's Init does. */
public final class ActivityProbe {
  private ActivityProbe() {}

  public static String Describe(HostActivity activity) {
    return activity.getPackageName() + "|" + activity.getFilesDir() + "|"
        + activity.getSetting("gameDir");
  }
}
