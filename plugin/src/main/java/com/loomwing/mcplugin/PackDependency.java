package com.loomwing.mcplugin;

/**
 * A pack that a pack's manifest says it needs, by uuid, and the version it names (the lowest it
 * works with; null when the manifest names none the plugin can read). A dependency on a game
 * module ("module_name", such as "@minecraft/server") is not a pack and is not one of these.
 */
final class PackDependency {
    /** Lower case, as the game compares them. */
    final String uuid;
    final PackVersion version;

    PackDependency(String uuid, PackVersion version) {
        this.uuid = uuid;
        this.version = version;
    }

    /** Whether an installed pack at this version meets it. */
    boolean metBy(PackVersion installed) {
        return version == null || installed.compareTo(version) >= 0;
    }

    @Override
    public String toString() {
        return uuid + (version == null ? "" : " " + version);
    }
}
