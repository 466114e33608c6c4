package com.loomwing.mcplugin;

/** What an imported piece is, and the folder of the game's data folder it belongs in. */
enum ContentKind {
    BEHAVIOR_PACK("behavior_packs", "BP"),
    RESOURCE_PACK("resource_packs", "RP"),
    SKIN_PACK("skin_packs", "Skins"),
    WORLD_TEMPLATE("world_templates", "Template"),
    WORLD("minecraftWorlds", "World");

    final String folder;
    /** Added to the save name when one add-on installs several pieces. */
    final String nameSuffix;

    ContentKind(String folder, String nameSuffix) {
        this.folder = folder;
        this.nameSuffix = nameSuffix;
    }

    /** Worlds have no identity of their own: each import is a new world, as in the game. */
    boolean hasUuid() {
        return this != WORLD;
    }
}
