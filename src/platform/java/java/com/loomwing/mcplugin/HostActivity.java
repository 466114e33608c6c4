package com.loomwing.mcplugin;

/**
 * What the add-on installer plugin asks of the activity that hosts the app. On desktop the app's
 * Java bridge supplies one (com.loomwing.host.DesktopActivity).
 */
public interface HostActivity {
  /** The app's package identifier, e.g. "com.loomwing.mods". */
  String getPackageName();

  /** The app's persistent data folder. */
  String getFilesDir();

  /** A host setting by key, or null when it is not set. */
  String getSetting(String key);
}
