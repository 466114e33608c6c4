package com.loomwing.mcplugin;

import java.io.File;
import java.lang.reflect.Method;
import java.nio.file.Path;
import java.nio.file.Paths;

/**
 * The plugin's settings, read once in {@link PluginMinecraft#Init}.
 *
 * <p>Each value comes from the host ({@link HostActivity#getSetting}), else from the Java system
 * property of the same name, else from its default:
 * <ul>
 * <li>"game.dir": the game's data folder (com.mojang); default
 *     $XDG_DATA_HOME/mcpelauncher/games/com.mojang, with ~/.local/share for an unset XDG_DATA_HOME;</li>
 * <li>"launcher.command": the command that starts the game (default "mcpelauncher-client");</li>
 * <li>"import.maxEntries", "import.maxBytes", "import.maxRatio", "import.ratioFrom", "import.maxDepth":
 *     see {@link ImportLimits};</li>
 * <li>"import.lockWaitMillis": how long an import waits for another one in the same game folder
 *     before it says the folder is busy (default 30000);</li>
 * <li>"log.level": the lowest kind of line the plugin logs: info (default), warning, error or off;</li>
 * <li>"history.maxChanges", "history.maxBytes": how many changes the history keeps (default 20), and
 *     how many bytes of replaced and removed packs it keeps for them (default 1 GiB); see {@link ChangeHistory}.</li>
 * </ul>
 */
final class PluginSettings {
    static final String GAME_DIR = "game.dir";
    static final String LAUNCHER_COMMAND = "launcher.command";
    static final String MAX_ENTRIES = "import.maxEntries";
    static final String MAX_BYTES = "import.maxBytes";
    static final String MAX_RATIO = "import.maxRatio";
    static final String MAX_DEPTH = "import.maxDepth";
    static final String RATIO_FROM = "import.ratioFrom";
    static final String LOCK_WAIT_MILLIS = "import.lockWaitMillis";
    static final String LOG_LEVEL = "log.level";
    static final String HISTORY_MAX_CHANGES = "history.maxChanges";
    static final String HISTORY_MAX_BYTES = "history.maxBytes";
    // Twenty changes reach back over weeks of a player's installs and updates; a gibibyte holds
    // the previous versions of that many ordinary add-ons (a few megabytes each) or of a few
    // large ones, and stays small beside the game's own files on a phone.
    static final long DEFAULT_HISTORY_MAX_CHANGES = 20;
    static final long DEFAULT_HISTORY_MAX_BYTES = 1L << 30;
    static final long DEFAULT_LOCK_WAIT_MILLIS = 30_000;
    static final String DEFAULT_LAUNCHER_COMMAND = "mcpelauncher-client";

    final Path gameDir;
    final String launcherCommand;
    final ImportLimits limits;
    final long lockWaitMillis;
    final long historyMaxChanges;
    final long historyMaxBytes;

    private PluginSettings(Path gameDir, String launcherCommand, ImportLimits limits, long lockWaitMillis,
                           long historyMaxChanges, long historyMaxBytes) {
        this.gameDir = gameDir;
        this.launcherCommand = launcherCommand;
        this.limits = limits;
        this.lockWaitMillis = lockWaitMillis;
        this.historyMaxChanges = historyMaxChanges;
        this.historyMaxBytes = historyMaxBytes;
    }

    /** @param activity a {@link HostActivity}, another object with getFilesDir(), or null. */
    static PluginSettings from(Object activity) {
        HostActivity host = asHost(activity);
        // First, so that the warnings of the settings below follow it.
        PluginLog.setLevel(lookup(host, LOG_LEVEL, "info"));
        // The default only when none is set: reading the environment costs a VM that has just
        // started a millisecond or two, and the command-line import always names the folder.
        String configuredGameDir = lookup(host, GAME_DIR, null);
        Path gameDir = expandHome(configuredGameDir != null ? configuredGameDir : defaultGameDir());
        String launcher = lookup(host, LAUNCHER_COMMAND, DEFAULT_LAUNCHER_COMMAND).trim();
        ImportLimits limits = new ImportLimits(
            positive(host, MAX_ENTRIES, ImportLimits.DEFAULT_MAX_ENTRIES),
            positive(host, MAX_BYTES, ImportLimits.DEFAULT_MAX_BYTES),
            positive(host, MAX_RATIO, ImportLimits.DEFAULT_MAX_RATIO),
            positive(host, RATIO_FROM, ImportLimits.DEFAULT_RATIO_FROM),
            positive(host, MAX_DEPTH, ImportLimits.DEFAULT_MAX_DEPTH));
        return new PluginSettings(gameDir, launcher, limits, positive(host, LOCK_WAIT_MILLIS, DEFAULT_LOCK_WAIT_MILLIS),
                                  positive(host, HISTORY_MAX_CHANGES, DEFAULT_HISTORY_MAX_CHANGES),
                                  positive(host, HISTORY_MAX_BYTES, DEFAULT_HISTORY_MAX_BYTES));
    }

    private static String lookup(HostActivity host, String key, String fallback) {
        String value = host == null ? null : host.getSetting(key);
        if (value == null || value.isBlank()) {
            value = System.getProperty(key);
        }
        return value == null || value.isBlank() ? fallback : value;
    }

    private static long positive(HostActivity host, String key, long fallback) {
        String text = lookup(host, key, null);
        if (text == null) {
            return fallback;
        }
        try {
            long value = Long.parseLong(text.trim());
            if (value > 0) {
                return value;
            }
        } catch (NumberFormatException ignored) {
            // reported below
        }
        PluginLog.warning("setting " + key + " is not a positive whole number (" + text + "); using " + fallback);
        return fallback;
    }

    private static String defaultGameDir() {
        String dataHome = System.getenv("XDG_DATA_HOME");
        Path base = dataHome != null && !dataHome.isEmpty()
            ? Paths.get(dataHome)
            : Paths.get(System.getProperty("user.home"), ".local", "share");
        return base.resolve("mcpelauncher").resolve("games").resolve("com.mojang").toString();
    }

    private static Path expandHome(String path) {
        if (path.equals("~") || path.startsWith("~/")) {
            path = System.getProperty("user.home") + path.substring(1);
        }
        return Paths.get(path).toAbsolutePath().normalize();
    }

    private static HostActivity asHost(Object activity) {
        if (activity == null || activity instanceof HostActivity) {
            return (HostActivity) activity;
        }
        return new ReflectiveHost(activity);
    }

    /** A host that is not ours (an Android activity): it has a package name and a files folder, no settings. */
    private static final class ReflectiveHost implements HostActivity {
        private final Object activity;

        ReflectiveHost(Object activity) {
            this.activity = activity;
        }

        @Override
        public String getPackageName() {
            Object value = call("getPackageName");
            return value == null ? null : value.toString();
        }

        @Override
        public String getFilesDir() {
            Object value = call("getFilesDir");
            return value instanceof File ? ((File) value).getPath() : value == null ? null : value.toString();
        }

        @Override
        public String getSetting(String key) {
            return null;
        }

        private Object call(String method) {
            try {
                Method m = activity.getClass().getMethod(method);
                return m.invoke(activity);
            } catch (ReflectiveOperationException | RuntimeException e) {
                return null;
            }
        }
    }
}
