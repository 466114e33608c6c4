package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * Reverses one change of the history as a new change, through the same lock, recovery and journal
 * as any other: what the change put in place moves into the undo's own kept folder (nothing is
 * deleted), and what it replaced or removed moves back from the history to where it was, so every
 * path the change touched is again as it was before it. The undo is recorded too, and the change is
 * marked as undone by it.
 *
 * <p>Refused, leaving everything as it was: when a later change still in effect touched the same
 * packs, worlds or files (undo those first); when a kept copy is gone; when a file the change
 * wrote has been rewritten since, or something has taken the place of what it removed; and,
 * unless forced, when the undo would take away a pack that installed packs need or a world has on.
 */
final class ChangeUndo {
    static final String OPERATION = "could not undo the change";

    /** What an undo did: the change undone and the undo's own entry. */
    static final class Outcome {
        final HistoryEntry undone;
        final HistoryEntry undo;

        Outcome(HistoryEntry undone, HistoryEntry undo) {
            this.undone = undone;
            this.undo = undo;
        }
    }

    private final PluginSettings settings;
    private final GameFiles files;

    ChangeUndo(PluginSettings settings, GameFiles files) {
        this.settings = settings;
        this.files = files;
    }

    /**
     * @param id the change to undo; 0 for the newest one not undone yet
     * @param force even when installed packs need a pack the undo takes away, or worlds have it on
     */
    Outcome undo(int id, boolean force) throws ImportException {
        // An anonymous class, not a lambda: see GameFolderAnswers.
        return GameFolderChange.run(settings, files, OPERATION, new GameFolderChange.Planner<Outcome>() {
            @Override
            public Outcome plan(GameFolderChange change) throws ImportException {
                return ChangeUndo.this.plan(change, id, force);
            }
        });
    }

    private Outcome plan(GameFolderChange change, int id, boolean force) throws ImportException {
        ChangeHistory history = change.history();
        if (history.unreadable() != null) {
            throw refusal(new ReasonText(Reason.HISTORY_UNREADABLE, "the history of changes " + history.unreadable()));
        }
        HistoryEntry entry = id == 0 ? history.latestToUndo() : history.find(id);
        if (entry == null && id == 0) {
            throw refusal(new ReasonText(Reason.NOTHING_TO_UNDO, "there is no change to undo"));
        }
        if (entry == null) {
            throw refusal(new ReasonText(Reason.NO_SUCH_CHANGE, "there is no change " + id + " in the history (it keeps the last "
                                         + settings.historyMaxChanges + " changes)", Integer.toString(id)));
        }
        refuseWhatCannotBeUndone(history, entry);
        if (!force) {
            refuseWhileNeeded(entry);
        }
        ChangeRecord record = change.record(HistoryEntry.UNDO, Integer.toString(entry.id));
        record.entry.undoes = entry.id;
        for (HistoryEntry.Pack pack : entry.packs) {
            record.entry.packs.add(new HistoryEntry.Pack(pack.uuid, pack.name, pack.kind, pack.to, pack.from));
        }
        record.entry.worlds.addAll(entry.worlds);
        planMoves(change, history, entry, record);
        entry.undoneBy = record.entry.id;
        // its kept copies go back where they were: the undo's own folder holds what it took away
        entry.bytes = 0;
        return new Outcome(entry, record.entry);
    }

    private void refuseWhatCannotBeUndone(ChangeHistory history, HistoryEntry entry) throws ImportException {
        ReasonText why = whyNot(history, entry);
        if (why != null) {
            throw refusal(why);
        }
    }

    /** Why the change cannot be undone now (its words as a refusal says them, without their beginning), or null when it can. */
    static ReasonText whyNot(ChangeHistory history, HistoryEntry entry) {
        String id = Integer.toString(entry.id);
        if (entry.kind.equals(HistoryEntry.UNDO)) {
            String undone = Integer.toString(entry.undoes);
            return new ReasonText(Reason.UNDO_OF_UNDO, "change " + id + " undid change " + undone
                                  + " and cannot be undone itself; make change " + undone + " again instead", id, undone);
        }
        if (entry.undoneBy != 0) {
            String undo = Integer.toString(entry.undoneBy);
            return new ReasonText(Reason.ALREADY_UNDONE, "change " + id + " was undone already, by change " + undo, id, undo);
        }
        List<HistoryEntry> later = history.dependents(entry);
        if (!later.isEmpty()) {
            StringBuilder ids = new StringBuilder();
            for (HistoryEntry other : later) {
                ids.append(ids.length() == 0 ? "" : ", ").append(other.id);
            }
            boolean one = later.size() == 1;
            return new ReasonText(Reason.LATER_CHANGES, (one ? "change " : "changes ") + ids
                                  + " changed the same packs or worlds after change " + id + "; undo "
                                  + (one ? "it" : "them, newest first,") + " first", ids.toString(), id);
        }
        for (HistoryEntry.Item item : entry.items) {
            Path path = history.gamePath(item.path);
            String shown = Messages.oneLine(item.path);
            if (item.kept != null && !exists(history.keptPath(entry, item.kept))) {
                return new ReasonText(Reason.KEPT_COPY_GONE, "the kept copy of " + shown + " is gone from the history", shown);
            }
            if (item.after && item.size >= 0 && exists(path) && !sameFile(path, item.size, item.crc)) {
                return new ReasonText(Reason.CHANGED_SINCE, shown + " has been rewritten since change " + id
                                      + "; undoing it would lose that", shown, id);
            }
            if (!item.after && exists(path)) {
                return new ReasonText(Reason.IN_THE_WAY, shown + " is there again since change " + id
                                      + "; undoing it would replace it", shown, id);
            }
        }
        return null;
    }

    /**
     * Like a removal's: the packs this undo takes away (those the change added) must not leave a
     * uuid that installed packs need, or that a world has on, without any copy installed.
     */
    private void refuseWhileNeeded(HistoryEntry entry) throws ImportException {
        Set<String> takenAway = new HashSet<>();
        for (HistoryEntry.Item item : entry.items) {
            if (item.after && item.kept == null && item.movedTo == null && !item.made) {
                takenAway.add(item.path);
            }
        }
        List<InstalledPacks.Listed> installed = PackInventory.list(settings.gameDir);
        List<InstalledPacks.Listed> leaving = new ArrayList<>();
        Set<String> gone = new LinkedHashSet<>();
        for (InstalledPacks.Listed pack : installed) {
            if (takenAway.contains(PackInventory.relative(settings.gameDir, pack.folder))) {
                leaving.add(pack);
                gone.add(pack.manifest.uuid);
            }
        }
        for (InstalledPacks.Listed pack : installed) {
            if (!leaving.contains(pack)) {
                gone.remove(pack.manifest.uuid);
            }
        }
        if (gone.isEmpty()) {
            return;
        }
        List<InstalledPacks.Listed> goneCopies = new ArrayList<>();
        for (InstalledPacks.Listed pack : leaving) {
            if (gone.contains(pack.manifest.uuid)) {
                goneCopies.add(pack);
            }
        }
        List<InstalledPacks.Listed> needers = PackInventory.needing(installed, gone, leaving);
        List<GameWorld> onIn = new ArrayList<>();
        for (GameWorld world : GameWorld.list(settings.gameDir)) {
            if (!Collections.disjoint(world.enabledUuids(), gone)) {
                onIn.add(world);
            }
        }
        if (needers.isEmpty() && onIn.isEmpty()) {
            return;
        }
        StringBuilder why = new StringBuilder(OPERATION).append(": undoing change ").append(entry.id).append(" takes away ")
            .append(PackInventory.describe(settings.gameDir, goneCopies));
        if (!needers.isEmpty()) {
            why.append("; ").append(PackInventory.describe(settings.gameDir, needers))
                .append(needers.size() == 1 ? " needs it" : " need it");
        }
        if (!onIn.isEmpty()) {
            why.append("; it is on in ");
            for (int i = 0; i < onIn.size(); i++) {
                why.append(i == 0 ? "" : ", ").append(Messages.oneLine(onIn.get(i).name));
            }
        }
        why.append("; the game folder was left as it was");
        throw PacksNeededException.of(why.toString(), needers, onIn);
    }

    /**
     * First what the change put in place moves into the undo's kept folder, then what it replaced
     * moves back (from the history, or from the path it was renamed to), then the folders it made
     * go again when nothing is left in them.
     */
    private void planMoves(GameFolderChange change, ChangeHistory history, HistoryEntry entry, ChangeRecord record) {
        Map<String, Path> movedAside = new HashMap<>();
        for (HistoryEntry.Item item : entry.items) {
            Path path = history.gamePath(item.path);
            if (item.after && !item.made && exists(path)) {
                Path aside = record.keep(path);
                change.move(path, aside);
                movedAside.put(item.path, aside);
            }
        }
        Set<Path> filled = new HashSet<>();
        for (HistoryEntry.Item item : entry.items) {
            Path path = history.gamePath(item.path);
            Path from = item.kept != null ? history.keptPath(entry, item.kept)
                        : item.movedTo != null ? movedAside.getOrDefault(item.movedTo, history.gamePath(item.movedTo)) : null;
            if (from != null) {
                change.move(from, path);
                record.put(path, null);
                filled.add(path);
            }
        }
        for (HistoryEntry.Item item : entry.items) {
            Path folder = history.gamePath(item.path);
            if (item.made && emptyOnceMoved(folder, movedAside, history, filled)) {
                change.move(folder, record.keepEmptied(folder));
            }
        }
    }

    /** The folder holds nothing but what the undo moves out, and the undo moves nothing into it. */
    private static boolean emptyOnceMoved(Path folder, Map<String, Path> movedAside, ChangeHistory history, Set<Path> filled) {
        for (Path path : filled) {
            if (path.startsWith(folder)) {
                return false;
            }
        }
        try (DirectoryStream<Path> children = Files.newDirectoryStream(folder)) {
            for (Path child : children) {
                if (!movedAside.containsKey(PackInventory.relative(history.gameDir, child))) {
                    return false;
                }
            }
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    private static boolean sameFile(Path path, long size, long crc) {
        try {
            byte[] bytes = Files.readAllBytes(path);
            return bytes.length == size && ChangeRecord.crc(bytes) == crc;
        } catch (IOException e) {
            return false;
        }
    }

    private static boolean exists(Path path) {
        return Files.exists(path, LinkOption.NOFOLLOW_LINKS);
    }

    private static ImportException refusal(ReasonText why) {
        return new ImportException(why.reason, OPERATION + ": " + why.text + "; the game folder was left as it was", why.values);
    }
}
