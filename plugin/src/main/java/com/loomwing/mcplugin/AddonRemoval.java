package com.loomwing.mcplugin;

import java.nio.file.Files;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;

/**
 * Takes an add-on's packs out of the game folder, and, when asked, out of the worlds that have them
 * turned on: all of it or nothing. Only folders holding the named packs' manifests are removed.
 *
 * <p>A pack that something needs is not removed unless forced: an installed pack whose manifest
 * depends on it, or (when the worlds are not to be edited) a world that has it on. A uuid still
 * installed in another copy that stays is not needed by anyone.
 */
final class AddonRemoval {
    static final String OPERATION = "could not remove the add-on";

    /** What a removal took away: the packs and the worlds whose lists it edited. */
    static final class Outcome {
        final List<InstalledPacks.Listed> packs;
        final List<GameWorld> worlds;
        /** The change of the history that records it. */
        final int change;

        Outcome(List<InstalledPacks.Listed> packs, List<GameWorld> worlds, int change) {
            this.packs = packs;
            this.worlds = worlds;
            this.change = change;
        }
    }

    private final PluginSettings settings;
    private final GameFiles files;

    AddonRemoval(PluginSettings settings, GameFiles files) {
        this.settings = settings;
        this.files = files;
    }

    /** @param force remove them even when installed packs or worlds need them */
    Outcome remove(List<String> packNames, boolean alsoFromWorlds, boolean force) throws ImportException {
        // An anonymous class, not a lambda: see GameFolderAnswers.
        return GameFolderChange.run(settings, files, OPERATION, new GameFolderChange.Planner<Outcome>() {
            @Override
            public Outcome plan(GameFolderChange change) throws ImportException {
                return AddonRemoval.this.plan(change, packNames, alsoFromWorlds, force);
            }
        });
    }

    private Outcome plan(GameFolderChange change, List<String> packNames, boolean alsoFromWorlds, boolean force)
        throws ImportException {
        List<InstalledPacks.Listed> installed = PackInventory.list(settings.gameDir);
        List<InstalledPacks.Listed> packs = PackInventory.named(settings.gameDir, installed, packNames);
        ChangeRecord record = change.record(HistoryEntry.REMOVE, namesOf(packs));
        for (InstalledPacks.Listed pack : packs) {
            change.inside(pack.folder);
            if (Files.isSymbolicLink(pack.folder)) {
                String folder = PackInventory.relative(settings.gameDir, pack.folder);
                throw new ImportException(Reason.LINKED_PACK, OPERATION + ": " + folder
                                          + " is a link to somewhere else; the game folder was left as it was", folder);
            }
            change.remove(pack.folder, pack.manifest);
            record.pack(pack.manifest, pack.manifest.version.toString(), "");
        }
        Set<String> gone = goneUuids(installed, packs);
        if (!force) {
            refuseWhileNeeded(installed, packs, gone, alsoFromWorlds);
        }
        List<GameWorld> worlds = new ArrayList<>();
        if (alsoFromWorlds) {
            for (GameWorld world : GameWorld.list(settings.gameDir)) {
                if (!WorldPackSwitch.takeOut(world, gone, change).isEmpty()) {
                    worlds.add(world);
                    record.world(world);
                }
            }
        }
        return new Outcome(packs, worlds, record.entry.id);
    }

    /** "Dragons BP, Dragons RP": what the history says was removed. */
    private static String namesOf(List<InstalledPacks.Listed> packs) {
        StringBuilder names = new StringBuilder();
        for (InstalledPacks.Listed pack : packs) {
            names.append(names.length() == 0 ? "" : ", ").append(pack.manifest.name);
        }
        return names.toString();
    }

    /** The uuids no copy of which stays installed. */
    private static Set<String> goneUuids(List<InstalledPacks.Listed> installed, List<InstalledPacks.Listed> removed) {
        Set<String> gone = new LinkedHashSet<>();
        for (InstalledPacks.Listed pack : removed) {
            gone.add(pack.manifest.uuid);
        }
        for (InstalledPacks.Listed pack : installed) {
            if (!removed.contains(pack)) {
                gone.remove(pack.manifest.uuid);
            }
        }
        return gone;
    }

    private void refuseWhileNeeded(List<InstalledPacks.Listed> installed, List<InstalledPacks.Listed> packs,
                                   Set<String> gone, boolean alsoFromWorlds) throws ImportException {
        if (gone.isEmpty()) {
            return;
        }
        List<InstalledPacks.Listed> needers = PackInventory.needing(installed, gone, packs);
        List<GameWorld> onIn = new ArrayList<>();
        if (!alsoFromWorlds) {
            for (GameWorld world : GameWorld.list(settings.gameDir)) {
                if (!Collections.disjoint(world.enabledUuids(), gone)) {
                    onIn.add(world);
                }
            }
        }
        if (needers.isEmpty() && onIn.isEmpty()) {
            return;
        }
        List<InstalledPacks.Listed> goneCopies = new ArrayList<>();
        for (InstalledPacks.Listed pack : packs) {
            if (gone.contains(pack.manifest.uuid)) {
                goneCopies.add(pack);
            }
        }
        StringBuilder why = new StringBuilder(OPERATION).append(": ");
        String what = PackInventory.describe(settings.gameDir, goneCopies);
        if (!needers.isEmpty()) {
            why.append(PackInventory.describe(settings.gameDir, needers)).append(needers.size() == 1 ? " needs " : " need ")
                .append(what);
        }
        if (!onIn.isEmpty()) {
            boolean one = goneCopies.size() == 1;
            why.append(needers.isEmpty() ? what + (one ? " is" : " are") : one ? "; it is" : "; they are").append(" on in ");
            for (int i = 0; i < onIn.size(); i++) {
                why.append(i == 0 ? "" : ", ").append(Messages.oneLine(onIn.get(i).name));
            }
        }
        why.append("; the game folder was left as it was");
        throw PacksNeededException.of(why.toString(), needers, onIn);
    }
}
