package com.loomwing.mcplugin;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * A ready-made {@link HostActivity} for desktop hosts: constructed with the host's package id and
 * files folder, settings put in one by one. Lets a native host pass an activity to
 * {@link PluginMinecraft#Init} without implementing the interface itself.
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
