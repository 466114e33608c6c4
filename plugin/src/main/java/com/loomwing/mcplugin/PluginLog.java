package com.loomwing.mcplugin;

/** The plugin's log: one line per event on standard error, which the host's log collects. */
final class PluginLog {
    private static final String PREFIX = "[loomwing-plugin] ";

    private PluginLog() {
    }

    static void info(String message) {
        System.err.println(PREFIX + message);
    }

    static void warning(String message) {
        System.err.println(PREFIX + "warning: " + message);
    }

    static void error(String message) {
        System.err.println(PREFIX + "error: " + message);
    }
}
