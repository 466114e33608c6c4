package com.loomwing.mcplugin;

import java.nio.file.Path;
import java.nio.file.Paths;

/** Our add-ons: their sources and the archives the build made of them (as the test run names them). */
final class BuiltAddons {
    private BuiltAddons() {}

    static Path contentDir() {
        return Paths.get(System.getProperty("loomwing.content.dir", "content/addons"));
    }

    static Path addonsDir() {
        return Paths.get(System.getProperty("loomwing.addons.dir", "build/default/assets/addons"));
    }
}
