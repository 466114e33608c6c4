package com.loomwing.host;

import com.loomwing.mcplugin.HostActivity;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The desktop stand-in for the Android activity that hosts the app. The C++ bridge creates it
 * with the no-argument constructor and fills it in before handing it to any Java code.
 */
public final class DesktopActivity implements HostActivity {
  public static final String DEFAULT_PACKAGE_NAME = "com.loomwing.mods";

  // Read by plugin worker threads, written once by the bridge: volatile and a concurrent map
  // keep those reads safe without the plugin having to know.
  private volatile String packageName = DEFAULT_PACKAGE_NAME;
  private volatile String filesDir = "";
  private final Map<String, String> settings = new ConcurrentHashMap<>();

  public DesktopActivity() {}

  public void setPackageName(String packageName) {
    this.packageName = packageName;
  }

  public void setFilesDir(String filesDir) {
    this.filesDir = filesDir;
  }

  public void putSetting(String key, String value) {
    settings.put(key, value);
  }

  @Override
  public String getPackageName() {
    return packageName;
  }

  @Override
  public String getFilesDir() {
    return filesDir;
  }

  @Override
  public String getSetting(String key) {
    return key == null ? null : settings.get(key);
  }

  @Override
  public String toString() {
    return "DesktopActivity(" + packageName + ", " + filesDir + ")";
  }
}
