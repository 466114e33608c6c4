package com.loomwing.mcplugin;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The tests' host: a {@link HostActivity} with a package id, a files folder and settings put in
 * one by one (the app's own host is the Java bridge's DesktopActivity).
 */
public final class DesktopHostActivity implements HostActivity {
    private final String packageName;
    private final String filesDir;
    private final Map<String, String> settings = new ConcurrentHashMap<>();

    public DesktopHostActivity(String packageName, String filesDir) {
        this.packageName = packageName;
        this.filesDir = filesDir;
    }

    /** Sets a plugin setting ("game.dir", "launcher.command", "import.maxBytes", ...); null removes it. */
    public void setSetting(String key, String value) {
        if (value == null) {
            settings.remove(key);
        } else {
            settings.put(key, value);
        }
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
        return settings.get(key);
    }
}
