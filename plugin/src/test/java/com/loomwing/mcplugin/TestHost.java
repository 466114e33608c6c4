package com.loomwing.mcplugin;

import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/** A host whose settings the test chooses. */
final class TestHost implements HostActivity {
    final Map<String, String> settings = new HashMap<>();
    private final Path filesDir;

    TestHost(Path gameDir, Path filesDir) {
        this.filesDir = filesDir;
        settings.put(PluginSettings.GAME_DIR, gameDir.toString());
        settings.put(PluginSettings.LAUNCHER_COMMAND, "loomwing-test-no-such-launcher");
    }

    TestHost with(String key, String value) {
        settings.put(key, value);
        return this;
    }

    @Override
    public String getPackageName() {
        return "com.loomwing.mods";
    }

    @Override
    public String getFilesDir() {
        return filesDir.toString();
    }

    @Override
    public String getSetting(String key) {
        return settings.get(key);
    }
}
