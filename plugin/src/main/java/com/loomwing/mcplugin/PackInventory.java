package com.loomwing.mcplugin;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

/** Every pack installed in the game folder, and the ones a player names by uuid or by folder. */
final class PackInventory {
    private static final ContentKind[] PACK_KINDS = {
        ContentKind.BEHAVIOR_PACK, ContentKind.RESOURCE_PACK, ContentKind.SKIN_PACK, ContentKind.WORLD_TEMPLATE};

    private PackInventory() {
    }

    /** Behavior packs, resource packs, skin packs and world templates, each kind in folder-name order. */
    static List<InstalledPacks.Listed> list(Path gameDir) {
        List<InstalledPacks.Listed> packs = new ArrayList<>();
        for (ContentKind kind : PACK_KINDS) {
            packs.addAll(InstalledPacks.list(gameDir.resolve(kind.folder)));
        }
        return packs;
    }

    /**
     * The packs a player names: a uuid names every installed copy of that pack, a folder
     * ("behavior_packs/NAME", as listed) names that one pack.
     *
     * @throws ImportException when a name matches no installed pack
     */
    static List<InstalledPacks.Listed> named(Path gameDir, List<String> names) throws ImportException {
        List<InstalledPacks.Listed> installed = list(gameDir);
        List<InstalledPacks.Listed> chosen = new ArrayList<>();
        for (String name : names) {
            boolean found = false;
            for (InstalledPacks.Listed pack : installed) {
                if (matches(gameDir, pack, name)) {
                    found = true;
                    if (!chosen.contains(pack)) {
                        chosen.add(pack);
                    }
                }
            }
            if (!found) {
                throw new ImportException(Reason.NO_PACK, "no installed pack is " + name, name);
            }
        }
        return chosen;
    }

    private static boolean matches(Path gameDir, InstalledPacks.Listed pack, String name) {
        if (NameShapes.isUuid(name)) {
            return pack.manifest.uuid.equals(name.toLowerCase(Locale.ROOT));
        }
        return relative(gameDir, pack.folder).equals(name.replace('\\', '/'));
    }

    /** A path as the answers show it: relative to the game folder, with forward slashes. */
    static String relative(Path gameDir, Path path) {
        return gameDir.relativize(path).toString().replace('\\', '/');
    }
}
