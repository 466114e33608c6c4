package com.loomwing.mcplugin;

/**
 * The plugin's log: one line per event on standard error, which the host's log collects. Lines
 * below the threshold (the "log.level" setting: info, warning, error or off) are left out.
 */
final class PluginLog {
    private static final String PREFIX = "[loomwing-plugin] ";
    private static final int INFO = 0;
    private static final int WARNING = 1;
    private static final int ERROR = 2;
    private static final int OFF = 3;

    private static volatile int threshold = INFO;

    private PluginLog() {
    }

    /** Sets the threshold by name; an unknown name keeps every line and says so. */
    static void setLevel(String name) {
        switch (name == null ? "info" : name.trim()) {
            case "info": threshold = INFO; break;
            case "warning": threshold = WARNING; break;
            case "error": threshold = ERROR; break;
            case "off": threshold = OFF; break;
            default:
                threshold = INFO;
                warning("log.level " + Messages.oneLine(name) + " is not info, warning, error or off; every line is logged");
        }
    }

    static void info(String message) {
        write(INFO, message);
    }

    static void warning(String message) {
        write(WARNING, "warning: " + message);
    }

    static void error(String message) {
        write(ERROR, "error: " + message);
    }

    private static void write(int level, String line) {
        if (level >= threshold) {
            System.err.println(PREFIX + line);
        }
    }
}
