package com.loomwing.mcplugin;

/** The parts of a pack's manifest.json that decide where and whether the pack is installed. */
final class PackManifest {
    final int formatVersion;
    final String name;
    /** Lower case, as the game compares them. */
    final String uuid;
    final PackVersion version;
    final ContentKind kind;

    PackManifest(int formatVersion, String name, String uuid, PackVersion version, ContentKind kind) {
        this.formatVersion = formatVersion;
        this.name = name;
        this.uuid = uuid;
        this.version = version;
        this.kind = kind;
    }
}
