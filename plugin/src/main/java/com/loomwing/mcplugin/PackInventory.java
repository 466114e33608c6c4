package com.loomwing.mcplugin;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collection;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;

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
        return named(gameDir, list(gameDir), names);
    }

    /** Like {@link #named(Path, List)}, among packs listed already. */
    static List<InstalledPacks.Listed> named(Path gameDir, List<InstalledPacks.Listed> installed, List<String> names)
        throws ImportException {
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

    /** Each uuid's newest installed copy. */
    static Map<String, InstalledPacks.Listed> newestByUuid(List<InstalledPacks.Listed> installed) {
        Map<String, InstalledPacks.Listed> newest = new HashMap<>();
        for (InstalledPacks.Listed pack : installed) {
            InstalledPacks.Listed known = newest.get(pack.manifest.uuid);
            if (known == null || pack.manifest.version.compareTo(known.manifest.version) > 0) {
                newest.put(pack.manifest.uuid, pack);
            }
        }
        return newest;
    }

    /** The installed packs (other than {@code except}) whose manifests depend on one of the uuids. */
    static List<InstalledPacks.Listed> needing(List<InstalledPacks.Listed> installed, Set<String> uuids,
                                               Collection<InstalledPacks.Listed> except) {
        List<InstalledPacks.Listed> needers = new ArrayList<>();
        for (InstalledPacks.Listed pack : installed) {
            if (except.contains(pack) || uuids.contains(pack.manifest.uuid)) {
                continue;
            }
            for (PackDependency dependency : pack.manifest.dependencies) {
                if (uuids.contains(dependency.uuid)) {
                    needers.add(pack);
                    break;
                }
            }
        }
        return needers;
    }

    /** "Dragons BP 1.2.0 (behavior_packs/Dragons BP), Other 1.0.0 (...)", for messages. */
    static String describe(Path gameDir, List<InstalledPacks.Listed> packs) {
        StringBuilder text = new StringBuilder();
        for (InstalledPacks.Listed pack : packs) {
            text.append(text.length() == 0 ? "" : ", ").append(pack.manifest.describe()).append(" (")
                .append(Messages.oneLine(relative(gameDir, pack.folder))).append(')');
        }
        return text.toString();
    }

    /** The packs' names, for a host's own words: "Name, Other name". */
    static String names(List<InstalledPacks.Listed> packs) {
        List<String> names = new ArrayList<>();
        for (InstalledPacks.Listed pack : packs) {
            names.add(Messages.oneLine(pack.manifest.name));
        }
        return String.join(", ", names);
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
