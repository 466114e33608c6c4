package com.loomwing.mcplugin;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;

/**
 * Turns installed packs on or off in one world by editing its world_behavior_packs.json and
 * world_resource_packs.json, and nothing else of the world: never level.dat, never its database.
 * Both files change together or neither does.
 *
 * <p>Dependencies are followed both ways, by uuid: turning a pack on turns on the installed packs
 * its manifest depends on too (and theirs), listed below it; a dependency that is not installed
 * (or only at a lower version) refuses the change unless forced. Turning packs off is refused,
 * unless forced, while a pack that stays on in the world needs one of them.
 */
final class WorldPackSwitch {
    /** What a switch did: the world and the uuids added, updated or taken out (empty when nothing changed). */
    static final class Outcome {
        final GameWorld world;
        final List<String> changed;
        /** Forced past: the dependencies that are not installed, as "uuid version". */
        final List<String> missing;

        Outcome(GameWorld world, List<String> changed, List<String> missing) {
            this.world = world;
            this.changed = changed;
            this.missing = missing;
        }
    }

    private final PluginSettings settings;
    private final GameFiles files;

    WorldPackSwitch(PluginSettings settings, GameFiles files) {
        this.settings = settings;
        this.files = files;
    }

    /**
     * Puts the packs on top of the world's lists, with the installed packs they depend on; a pack
     * listed already at another version is listed at the installed one where it is.
     *
     * @param force turn on what is installed even when a dependency is not
     */
    Outcome enable(String worldName, List<String> packNames, boolean force) throws ImportException {
        // Anonymous classes, not lambdas: see GameFolderAnswers.
        return GameFolderChange.run(settings, files, "could not turn the packs on", new GameFolderChange.Planner<Outcome>() {
            @Override
            public Outcome plan(GameFolderChange change) throws ImportException {
                return planEnable(change, worldName, packNames, force);
            }
        });
    }

    private Outcome planEnable(GameFolderChange change, String worldName, List<String> packNames, boolean force)
        throws ImportException {
        GameWorld world = GameWorld.find(settings.gameDir, worldName);
        List<InstalledPacks.Listed> installed = PackInventory.list(settings.gameDir);
        Map<String, InstalledPacks.Listed> newest = PackInventory.newestByUuid(installed);
        List<PackManifest> packs = new ArrayList<>();
        for (InstalledPacks.Listed pack : PackInventory.named(settings.gameDir, installed, packNames)) {
            addOnce(packs, newest.get(pack.manifest.uuid).manifest);
        }
        List<ReasonText> missing = addDependencies(packs, newest);
        if (!missing.isEmpty() && !force) {
            StringBuilder why = new StringBuilder("could not turn the packs on: ");
            for (int i = 0; i < missing.size(); i++) {
                why.append(i == 0 ? "" : "; ").append(missing.get(i).text);
            }
            // the first unmet dependency names the reason; the message lists them all
            ReasonText first = missing.get(0);
            throw new ImportException(first.reason, why.append("; the game folder was left as it was").toString(),
                                      first.values);
        }
        Map<String, WorldPackFile> lists = new LinkedHashMap<>();
        Set<WorldPackFile> changed = new LinkedHashSet<>();
        List<String> added = new ArrayList<>();
        // the first pack named ends on top, as the player listed them, each above what it needs
        for (int i = packs.size() - 1; i >= 0; i--) {
            PackManifest manifest = packs.get(i);
            String fileName = WorldPackFile.fileNameFor(manifest.kind);
            if (fileName == null) {
                throw new ImportException(Reason.NOT_A_WORLD_PACK,
                                          manifest.name + " is not a behavior or resource pack; a world cannot turn it on", manifest.name);
            }
            WorldPackFile list = listOf(lists, world, fileName, change);
            if (list.addOnTop(manifest.uuid, manifest.version)) {
                added.add(0, manifest.uuid);
                changed.add(list);
            }
        }
        for (WorldPackFile list : changed) {
            change.rewrite(list.file, list.text());
        }
        ChangeRecord record = change.record(HistoryEntry.ENABLE, world.name);
        record.world(world);
        for (PackManifest manifest : packs) {
            if (added.contains(manifest.uuid)) {
                record.pack(manifest, "", manifest.version.toString());
            }
        }
        List<String> missingIds = new ArrayList<>();
        for (PackManifest manifest : packs) {
            for (PackDependency dependency : manifest.dependencies) {
                if (!has(packs, dependency.uuid)) {
                    missingIds.add(dependency.toString());
                }
            }
        }
        return new Outcome(world, added, missingIds);
    }

    /**
     * Adds, after the packs, every installed pack they need (and what those need), each once.
     *
     * @return what is needed and not installed, or only at a lower version
     *     ("X 1.0.0 needs a pack that is not installed: UUID 1.2.0")
     */
    private static List<ReasonText> addDependencies(List<PackManifest> packs, Map<String, InstalledPacks.Listed> newest) {
        List<ReasonText> missing = new ArrayList<>();
        for (int i = 0; i < packs.size(); i++) {
            PackManifest pack = packs.get(i);
            String name = Messages.oneLine(pack.name);
            for (PackDependency dependency : pack.dependencies) {
                if (has(packs, dependency.uuid)) {
                    continue;
                }
                InstalledPacks.Listed found = newest.get(dependency.uuid);
                if (found == null) {
                    missing.add(new ReasonText(Reason.DEPENDENCY_MISSING,
                                               pack.describe() + " needs a pack that is not installed: " + dependency,
                                               name, dependency.toString()));
                } else if (!dependency.metBy(found.manifest.version)) {
                    String needed = Messages.oneLine(found.manifest.name);
                    String installed = found.manifest.version.toString();
                    missing.add(new ReasonText(Reason.DEPENDENCY_TOO_OLD, pack.describe() + " needs " + needed + " "
                                               + dependency.version + " or newer; " + installed + " is installed",
                                               name, needed, String.valueOf(dependency.version), installed));
                } else if (WorldPackFile.fileNameFor(found.manifest.kind) != null) {
                    packs.add(found.manifest);
                }
            }
        }
        return missing;
    }

    private static boolean has(List<PackManifest> packs, String uuid) {
        for (PackManifest pack : packs) {
            if (pack.uuid.equals(uuid)) {
                return true;
            }
        }
        return false;
    }

    private static void addOnce(List<PackManifest> packs, PackManifest manifest) {
        if (!has(packs, manifest.uuid)) {
            packs.add(manifest);
        }
    }

    /**
     * Takes the packs out of the world's lists.
     *
     * @param packNames uuids (installed or not: a world may list a pack that is gone) or pack folders
     * @param force take them out even when a pack that stays on needs one of them
     */
    Outcome disable(String worldName, List<String> packNames, boolean force) throws ImportException {
        return GameFolderChange.run(settings, files, "could not turn the packs off", new GameFolderChange.Planner<Outcome>() {
            @Override
            public Outcome plan(GameFolderChange change) throws ImportException {
                GameWorld world = GameWorld.find(settings.gameDir, worldName);
                List<InstalledPacks.Listed> installed = PackInventory.list(settings.gameDir);
                Set<String> uuids = uuidsOf(installed, packNames);
                if (!force) {
                    refuseWhileNeeded(world, installed, uuids, change);
                }
                List<String> takenOut = takeOut(world, uuids, change);
                ChangeRecord record = change.record(HistoryEntry.DISABLE, world.name);
                record.world(world);
                Map<String, InstalledPacks.Listed> newest = PackInventory.newestByUuid(installed);
                for (String uuid : takenOut) {
                    InstalledPacks.Listed pack = newest.get(uuid);
                    if (pack != null) {
                        record.pack(pack.manifest, pack.manifest.version.toString(), "");
                    } else {
                        record.entry.packs.add(new HistoryEntry.Pack(uuid, uuid, "", "", ""));
                    }
                }
                return new Outcome(world, takenOut, List.of());
            }
        });
    }

    private Set<String> uuidsOf(List<InstalledPacks.Listed> installed, List<String> packNames) throws ImportException {
        Set<String> uuids = new LinkedHashSet<>();
        List<String> folders = new ArrayList<>();
        for (String name : packNames) {
            if (NameShapes.isUuid(name)) {
                uuids.add(name.toLowerCase(Locale.ROOT));
            } else {
                folders.add(name);
            }
        }
        for (InstalledPacks.Listed pack : PackInventory.named(settings.gameDir, installed, folders)) {
            uuids.add(pack.manifest.uuid);
        }
        return uuids;
    }

    /** Refuses while a pack that stays on in the world needs one of those taken out. */
    private void refuseWhileNeeded(GameWorld world, List<InstalledPacks.Listed> installed, Set<String> uuids,
                                   GameFolderChange change) throws ImportException {
        Set<String> staying = new LinkedHashSet<>();
        for (String fileName : new String[] {WorldPackFile.BEHAVIOR, WorldPackFile.RESOURCE}) {
            staying.addAll(WorldPackFile.read(change.inside(world.packFile(fileName))).uuids());
        }
        staying.removeAll(uuids);
        Map<String, InstalledPacks.Listed> newest = PackInventory.newestByUuid(installed);
        List<InstalledPacks.Listed> on = new ArrayList<>();
        for (String uuid : staying) {
            if (newest.containsKey(uuid)) {
                on.add(newest.get(uuid));
            }
        }
        List<InstalledPacks.Listed> needers = PackInventory.needing(on, uuids, List.of());
        if (!needers.isEmpty()) {
            throw new PacksNeededException(Reason.NEEDED_IN_WORLD,
                                           "could not turn the packs off: " + PackInventory.describe(settings.gameDir, needers)
                                           + " stays on in " + Messages.oneLine(world.name) + " and needs "
                                           + (uuids.size() == 1 ? "it" : "them") + "; the game folder was left as it was",
                                           needers, List.of(world), String.valueOf(needers.size()),
                                           PackInventory.names(needers), Messages.oneLine(world.name));
        }
    }

    /**
     * Plans taking the uuids out of one world's lists into a change.
     *
     * @return the uuids the world listed
     */
    static List<String> takeOut(GameWorld world, Set<String> uuids, GameFolderChange change) throws ImportException {
        Set<String> removed = new TreeSet<>();
        for (String fileName : new String[] {WorldPackFile.BEHAVIOR, WorldPackFile.RESOURCE}) {
            WorldPackFile list = WorldPackFile.read(change.inside(world.packFile(fileName)));
            List<String> before = list.uuids();
            if (list.removeAll(uuids)) {
                before.retainAll(uuids);
                removed.addAll(before);
                change.rewrite(list.file, list.text());
            }
        }
        return new ArrayList<>(removed);
    }

    private static WorldPackFile listOf(Map<String, WorldPackFile> lists, GameWorld world, String fileName,
                                        GameFolderChange change) throws ImportException {
        WorldPackFile list = lists.get(fileName);
        if (list == null) {
            list = WorldPackFile.read(change.inside(world.packFile(fileName)));
            lists.put(fileName, list);
        }
        return list;
    }
}
