package com.loomwing.mcplugin;

import java.util.List;

/** The parts of a pack's manifest.json that decide where and whether the pack is installed, and what it needs. */
final class PackManifest {
    final int formatVersion;
    final String name;
    /** Lower case, as the game compares them. */
    final String uuid;
    final PackVersion version;
    final ContentKind kind;
    /** header.min_engine_version: the lowest game version the pack is made for; null when not declared. */
    final PackVersion minEngineVersion;
    /** The packs it needs, in manifest order. */
    final List<PackDependency> dependencies;

    PackManifest(int formatVersion, String name, String uuid, PackVersion version, ContentKind kind) {
        this(formatVersion, name, uuid, version, kind, null, List.of());
    }

    PackManifest(int formatVersion, String name, String uuid, PackVersion version, ContentKind kind,
                 PackVersion minEngineVersion, List<PackDependency> dependencies) {
        this.formatVersion = formatVersion;
        this.name = name;
        this.uuid = uuid;
        this.version = version;
        this.kind = kind;
        this.minEngineVersion = minEngineVersion;
        this.dependencies = dependencies;
    }

    /** What people call it in messages: its name and version. */
    String describe() {
        return Messages.oneLine(name) + " " + version;
    }
}
