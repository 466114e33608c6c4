package com.loomwing.mcplugin;

/** The parts of a pack's manifest.json that decide where and whether the pack is installed. */
final class PackManifest {
    final int formatVersion;
    final String name;
    /** Lower case, as the game compares them. */
    final String uuid;
    final PackVersion version;
    final ContentKind kind;
    /** header.min_engine_version: the lowest game version the pack is made for; null when not declared. */
    final PackVersion minEngineVersion;

    PackManifest(int formatVersion, String name, String uuid, PackVersion version, ContentKind kind,
                 PackVersion minEngineVersion) {
        this.formatVersion = formatVersion;
        this.name = name;
        this.uuid = uuid;
        this.version = version;
        this.kind = kind;
        this.minEngineVersion = minEngineVersion;
    }
}
