package com.loomwing.mcplugin;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeSet;

/**
 * Turns installed packs on or off in one world by editing its world_behavior_packs.json and
 * world_resource_packs.json, and nothing else of the world: never level.dat, never its database.
 * Both files change together or neither does.
 */
final class WorldPackSwitch {
    /** What a switch did: the world and the uuids added or taken out (empty when nothing changed). */
    static final class Outcome {
        final GameWorld world;
        final List<String> changed;

        Outcome(GameWorld world, List<String> changed) {
            this.world = world;
            this.changed = changed;
        }
    }

    private final PluginSettings settings;
    private final GameFiles files;

    WorldPackSwitch(PluginSettings settings, GameFiles files) {
        this.settings = settings;
        this.files = files;
    }

    /** Puts the packs on top of the world's lists; packs it already lists stay as they are. */
    Outcome enable(String worldName, List<String> packNames) throws ImportException {
        // Anonymous classes, not lambdas: see GameFolderAnswers.
        return GameFolderChange.run(settings, files, "could not turn the packs on", new GameFolderChange.Planner<Outcome>() {
            @Override
            public Outcome plan(GameFolderChange change) throws ImportException {
                return planEnable(change, worldName, packNames);
            }
        });
    }

    private Outcome planEnable(GameFolderChange change, String worldName, List<String> packNames) throws ImportException {
        GameWorld world = GameWorld.find(settings.gameDir, worldName);
        List<InstalledPacks.Listed> packs = PackInventory.named(settings.gameDir, packNames);
        Map<String, WorldPackFile> lists = new LinkedHashMap<>();
        Set<WorldPackFile> changed = new LinkedHashSet<>();
        List<String> added = new ArrayList<>();
        // the first pack named ends on top, as the player listed them
        for (int i = packs.size() - 1; i >= 0; i--) {
            PackManifest manifest = packs.get(i).manifest;
            String fileName = WorldPackFile.fileNameFor(manifest.kind);
            if (fileName == null) {
                throw new ImportException(Reason.NOT_A_WORLD_PACK,
                                          manifest.name + " is not a behavior or resource pack; a world cannot turn it on", manifest.name);
            }
            WorldPackFile list = listOf(lists, world, fileName);
            if (list.addOnTop(manifest.uuid, manifest.version)) {
                added.add(0, manifest.uuid);
                changed.add(list);
            }
        }
        for (WorldPackFile list : changed) {
            change.rewrite(list.file, list.text());
        }
        return new Outcome(world, added);
    }

    /** Takes the packs out of the world's lists. */
    Outcome disable(String worldName, Set<String> uuids) throws ImportException {
        return GameFolderChange.run(settings, files, "could not turn the packs off", new GameFolderChange.Planner<Outcome>() {
            @Override
            public Outcome plan(GameFolderChange change) throws ImportException {
                GameWorld world = GameWorld.find(settings.gameDir, worldName);
                return new Outcome(world, takeOut(world, uuids, change));
            }
        });
    }

    /**
     * Plans taking the uuids out of one world's lists into a change.
     *
     * @return the uuids the world listed
     */
    static List<String> takeOut(GameWorld world, Set<String> uuids, GameFolderChange change) throws ImportException {
        Set<String> removed = new TreeSet<>();
        for (String fileName : new String[] {WorldPackFile.BEHAVIOR, WorldPackFile.RESOURCE}) {
            WorldPackFile list = WorldPackFile.read(world.packFile(fileName));
            List<String> before = list.uuids();
            if (list.removeAll(uuids)) {
                before.retainAll(uuids);
                removed.addAll(before);
                change.rewrite(list.file, list.text());
            }
        }
        return new ArrayList<>(removed);
    }

    private static WorldPackFile listOf(Map<String, WorldPackFile> lists, GameWorld world, String fileName)
        throws ImportException {
        WorldPackFile list = lists.get(fileName);
        if (list == null) {
            list = WorldPackFile.read(world.packFile(fileName));
            lists.put(fileName, list);
        }
        return list;
    }
}
