package com.loomwing.mcplugin;

import java.nio.file.Files;
import java.util.ArrayList;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;

/**
 * Takes an add-on's packs out of the game folder, and, when asked, out of the worlds that have them
 * turned on: all of it or nothing. Only folders holding the named packs' manifests are removed.
 */
final class AddonRemoval {
    /** What a removal took away: the packs and the worlds whose lists it edited. */
    static final class Outcome {
        final List<InstalledPacks.Listed> packs;
        final List<GameWorld> worlds;

        Outcome(List<InstalledPacks.Listed> packs, List<GameWorld> worlds) {
            this.packs = packs;
            this.worlds = worlds;
        }
    }

    private final PluginSettings settings;
    private final GameFiles files;

    AddonRemoval(PluginSettings settings, GameFiles files) {
        this.settings = settings;
        this.files = files;
    }

    Outcome remove(List<String> packNames, boolean alsoFromWorlds) throws ImportException {
        // An anonymous class, not a lambda: see GameFolderAnswers.
        return GameFolderChange.run(settings, files, "could not remove the add-on", new GameFolderChange.Planner<Outcome>() {
            @Override
            public Outcome plan(GameFolderChange change) throws ImportException {
                return AddonRemoval.this.plan(change, packNames, alsoFromWorlds);
            }
        });
    }

    private Outcome plan(GameFolderChange change, List<String> packNames, boolean alsoFromWorlds) throws ImportException {
        List<InstalledPacks.Listed> packs = PackInventory.named(settings.gameDir, packNames);
        Set<String> uuids = new LinkedHashSet<>();
        for (InstalledPacks.Listed pack : packs) {
            if (Files.isSymbolicLink(pack.folder)) {
                String folder = PackInventory.relative(settings.gameDir, pack.folder);
                throw new ImportException(Reason.LINKED_PACK, "could not remove the add-on: " + folder
                                          + " is a link to somewhere else; the game folder was left as it was", folder);
            }
            change.remove(pack.folder);
            uuids.add(pack.manifest.uuid);
        }
        List<GameWorld> worlds = new ArrayList<>();
        if (alsoFromWorlds) {
            for (GameWorld world : GameWorld.list(settings.gameDir)) {
                if (!WorldPackSwitch.takeOut(world, uuids, change).isEmpty()) {
                    worlds.add(world);
                }
            }
        }
        return new Outcome(packs, worlds);
    }
}
