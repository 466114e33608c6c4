package com.loomwing.mcplugin;

/**
 * What the plugin asks of the program that hosts it (on desktop the host object stands in for the
 * Android activity).
 */
public interface HostActivity {
    String getPackageName();

    String getFilesDir();

    /** The value of a plugin setting such as "game.dir", or null when the host leaves it unset. */
    String getSetting(String key);
}
