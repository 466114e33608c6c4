package com.loomwing.mcplugin;

import java.util.Locale;

/** How the game treats an archive, told by its file name's ending. */
enum AddonType {
    /** .mcpack or .mcaddon: packs (at the root, in folders, or in archives inside) and at most one world. */
    PACKS,
    /** .mcworld: one world, its level.dat at the root or in one wrapping folder. */
    WORLD,
    /** .mctemplate: one world template (a manifest with a world_template module, and a level.dat). */
    TEMPLATE;

    /** @return the type of an add-on file, or null when the game would not import it. */
    static AddonType ofAddonFile(String fileName) {
        String name = fileName.toLowerCase(Locale.ROOT);
        if (name.endsWith(".mcpack") || name.endsWith(".mcaddon")) {
            return PACKS;
        }
        if (name.endsWith(".mcworld")) {
            return WORLD;
        }
        return name.endsWith(".mctemplate") ? TEMPLATE : null;
    }

    /** Inside an add-on, plain .zip files of packs are unpacked too. */
    static AddonType ofNestedFile(String fileName) {
        AddonType type = ofAddonFile(fileName);
        if (type == null && fileName.toLowerCase(Locale.ROOT).endsWith(".zip")) {
            return PACKS;
        }
        return type;
    }
}
