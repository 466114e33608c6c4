package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The history of changes to a game folder, in its hidden area beside the lock and the journal
 * ({@code com.mojang/.loomwing-history}): an index of the changes, oldest first, and one folder per
 * change holding what it replaced or removed, moved there by the change itself. Read and written
 * under the folder's lock only; every write is a step of the change's journal.
 *
 * <p>The bound: after each change the oldest changes are dropped until at most
 * {@code history.maxChanges} remain holding at most {@code history.maxBytes} of kept copies. The
 * change just made is never dropped (its undo stays possible), nor the last kept copy of a pack
 * that a world still has on while no copy of it is installed (the world would lose it for good).
 * Dropping only ever deletes the history's own folders.
 */
final class ChangeHistory {
    static final String FOLDER = ".loomwing-history";
    static final String INDEX = "index.json";
    private static final long FORMAT = 1;

    final Path gameDir;
    final Path root;
    private final List<HistoryEntry> entries;
    private int next;
    /** Why the index on the disk could not be read; null when it could (or there is none). */
    private final String unreadable;

    private ChangeHistory(Path gameDir, List<HistoryEntry> entries, int next, String unreadable) {
        this.gameDir = gameDir;
        this.root = gameDir.resolve(FOLDER);
        this.entries = entries;
        this.next = next;
        this.unreadable = unreadable;
    }

    /**
     * The history as the disk holds it. An index that cannot be read is set aside by the next
     * change that records one (its kept folders stay where they are) and a new one begins.
     */
    static ChangeHistory read(Path gameDir, String operation) throws ImportException {
        Path root = gameDir.resolve(FOLDER);
        GameFolderBounds.checkOwnFile(root, operation);
        GameFolderBounds.checkOwnFile(root.resolve(INDEX), operation);
        int highestFolder = highestEntryFolder(root);
        Path index = root.resolve(INDEX);
        if (!Files.isRegularFile(index, LinkOption.NOFOLLOW_LINKS)) {
            return new ChangeHistory(gameDir, new ArrayList<>(), highestFolder + 1, null);
        }
        try {
            Map<?, ?> parsed = (Map<?, ?>) JsonReader.parse(new String(Files.readAllBytes(index), StandardCharsets.UTF_8));
            if (!Long.valueOf(FORMAT).equals(parsed.get("format"))) {
                throw new ClassCastException("not of format " + FORMAT);
            }
            List<HistoryEntry> entries = new ArrayList<>();
            int highest = highestFolder;
            for (Object value : (List<?>) parsed.get("changes")) {
                HistoryEntry entry = HistoryEntry.fromJson(value);
                checkPaths(entry);
                entries.add(entry);
                highest = Math.max(highest, entry.id);
            }
            int next = Math.max(highest + 1, ((Number) parsed.get("next")).intValue());
            return new ChangeHistory(gameDir, entries, next, null);
        } catch (IOException e) {
            return unreadable(gameDir, highestFolder, Messages.describe(e));
        } catch (JsonException e) {
            return unreadable(gameDir, highestFolder, e.getMessage());
        } catch (ClassCastException | NullPointerException e) {
            return unreadable(gameDir, highestFolder, "it is not shaped as a history");
        }
    }

    private static ChangeHistory unreadable(Path gameDir, int highestFolder, String why) {
        String reason = FOLDER + "/" + INDEX + " cannot be read (" + Messages.oneLine(why) + ")";
        PluginLog.warning("the history of changes: " + reason + "; the next change sets it aside and starts a new one");
        return new ChangeHistory(gameDir, new ArrayList<>(), highestFolder + 1, reason);
    }

    /** Every path an entry names must be a plain relative path inside the game folder, outside the history. */
    private static void checkPaths(HistoryEntry entry) {
        for (HistoryEntry.Item item : entry.items) {
            for (String path : new String[] {item.path, item.movedTo}) {
                if (path != null && !isPlainRelative(path)) {
                    throw new ClassCastException("a path leaves the game folder");
                }
            }
            if (item.kept != null && !NameShapes.isNumbered(item.kept, "", 9, true)) {
                throw new ClassCastException("a kept copy's name is not one of the history's");
            }
        }
    }

    private static boolean isPlainRelative(String path) {
        if (path.isEmpty() || path.startsWith("/") || path.indexOf('\\') >= 0 || path.indexOf('\0') >= 0) {
            return false;
        }
        for (String part : path.split("/")) {
            if (part.isEmpty() || part.equals(".") || part.equals("..")) {
                return false;
            }
        }
        return !path.equals(FOLDER) && !path.startsWith(FOLDER + "/") && !path.startsWith(StagingArea.PREFIX);
    }

    /** The highest change whose folder is in the history: a new change never reuses one. */
    private static int highestEntryFolder(Path root) {
        int highest = 0;
        if (!Files.isDirectory(root, LinkOption.NOFOLLOW_LINKS)) {
            return highest;
        }
        try (DirectoryStream<Path> children = Files.newDirectoryStream(root)) {
            for (Path child : children) {
                String name = child.getFileName().toString();
                if (NameShapes.isNumbered(name, "", 9, true)) {
                    highest = Math.max(highest, Integer.parseInt(name));
                }
            }
        } catch (IOException e) {
            PluginLog.warning("could not list " + Messages.shortPath(root) + ": " + Messages.describe(e));
        }
        return highest;
    }

    /** Why it could not be read, or null. */
    String unreadable() {
        return unreadable;
    }

    /** Oldest first. */
    List<HistoryEntry> entries() {
        return entries;
    }

    HistoryEntry find(int id) {
        for (HistoryEntry entry : entries) {
            if (entry.id == id) {
                return entry;
            }
        }
        return null;
    }

    /** The newest change that has not been undone and is no undo itself; null when there is none. */
    HistoryEntry latestToUndo() {
        for (int i = entries.size() - 1; i >= 0; i--) {
            HistoryEntry entry = entries.get(i);
            if (!entry.kind.equals(HistoryEntry.UNDO) && entry.undoneBy == 0) {
                return entry;
            }
        }
        return null;
    }

    /**
     * The later changes, still in effect, that touched a path or a pack this one did: undoing it
     * first would pull the ground from under them. An undone change and its undo cancel out.
     */
    List<HistoryEntry> dependents(HistoryEntry entry) {
        Set<String> paths = new HashSet<>(entry.touchedPaths());
        Set<String> uuids = new HashSet<>(entry.packUuids());
        uuids.remove("");
        List<HistoryEntry> later = new ArrayList<>();
        for (HistoryEntry other : entries) {
            if (other.id <= entry.id || other.undoneBy != 0 || other.kind.equals(HistoryEntry.UNDO)) {
                continue;
            }
            boolean touches = false;
            for (String path : other.touchedPaths()) {
                touches |= paths.contains(path);
            }
            for (String uuid : other.packUuids()) {
                touches |= uuids.contains(uuid);
            }
            if (touches) {
                later.add(other);
            }
        }
        return later;
    }

    /** The entry of a new change; it joins the history when the change commits. */
    ChangeRecord begin(String kind, String what) {
        return new ChangeRecord(this, new HistoryEntry(next, System.currentTimeMillis(), kind, what));
    }

    /** The folder that holds an entry's kept copies, and one kept copy in it. */
    Path keptPath(HistoryEntry entry, String name) {
        return root.resolve(entry.folderName()).resolve(name);
    }

    /** A game-folder path an entry names. */
    Path gamePath(String relative) {
        return gameDir.resolve(relative);
    }

    /**
     * Adds the entry (null: only the changes already made to other entries), drops what the bound
     * leaves no room for, and answers the steps that write it all: dropped folders moved into the
     * scratch folder (which goes once the change is whole), the new index put in place of the old.
     */
    List<CommitJournal.Step> commitSteps(HistoryEntry added, StagingArea staging, GameFiles files, PluginSettings settings)
        throws IOException {
        List<CommitJournal.Step> steps = new ArrayList<>();
        String setAside = "unreadable-" + next + ".json";
        if (added != null) {
            entries.add(added);
            next = added.id + 1;
        }
        for (HistoryEntry dropped : overBound(added, settings)) {
            entries.remove(dropped);
            Path folder = root.resolve(dropped.folderName());
            if (Files.isDirectory(folder, LinkOption.NOFOLLOW_LINKS)) {
                steps.add(CommitJournal.Step.rename(folder, staging.newPath("dropped-change")));
            }
            PluginLog.info("the history of changes keeps " + settings.historyMaxChanges + " changes and "
                           + settings.historyMaxBytes + " bytes: dropped change " + dropped.id);
        }
        Path fresh = staging.newPath("history");
        files.writeDurably(fresh, indexText().getBytes(StandardCharsets.UTF_8));
        Path index = root.resolve(INDEX);
        if (Files.exists(index, LinkOption.NOFOLLOW_LINKS)) {
            // an index that could not be read is set aside in the history, never deleted
            steps.add(CommitJournal.Step.rename(index, unreadable == null ? staging.newPath("old-history")
                                                                          : root.resolve(setAside)));
        }
        steps.add(CommitJournal.Step.rename(fresh, index));
        return steps;
    }

    private String indexText() {
        Map<String, Object> index = new LinkedHashMap<>();
        index.put("format", FORMAT);
        index.put("next", (long) next);
        List<Object> changes = new ArrayList<>();
        for (HistoryEntry entry : entries) {
            changes.add(entry.toJson());
        }
        index.put("changes", changes);
        return JsonWriter.write(index);
    }

    /** The oldest entries beyond the bound, oldest first, leaving the ones that must stay. */
    private List<HistoryEntry> overBound(HistoryEntry added, PluginSettings settings) {
        List<HistoryEntry> dropped = new ArrayList<>();
        long bytes = 0;
        for (HistoryEntry entry : entries) {
            bytes += entry.bytes;
        }
        int count = entries.size();
        PacksInUse inUse = null;
        for (HistoryEntry entry : entries) {
            if (count <= settings.historyMaxChanges && bytes <= settings.historyMaxBytes) {
                break;
            }
            if (entry == added) {
                continue;
            }
            if (holdsPacks(entry)) {
                if (inUse == null) {
                    inUse = new PacksInUse(gameDir);
                }
                if (inUse.lastCopyIn(entry, entries)) {
                    continue;
                }
            }
            dropped.add(entry);
            count--;
            bytes -= entry.bytes;
        }
        return dropped;
    }

    private boolean holdsPacks(HistoryEntry entry) {
        for (HistoryEntry.Item item : entry.items) {
            if (item.packUuid != null && item.kept != null) {
                return true;
            }
        }
        return false;
    }

    /** The packs worlds have on while no copy of them is installed: their last kept copy must stay. */
    private final class PacksInUse {
        private final Set<String> wanted = new HashSet<>();

        PacksInUse(Path gameDir) {
            Set<String> installed = new HashSet<>();
            for (InstalledPacks.Listed pack : PackInventory.list(gameDir)) {
                installed.add(pack.manifest.uuid);
            }
            for (GameWorld world : GameWorld.list(gameDir)) {
                wanted.addAll(world.enabledUuids());
            }
            wanted.removeAll(installed);
        }

        /** Whether the entry keeps the newest copy of such a pack that is still in the history. */
        boolean lastCopyIn(HistoryEntry entry, List<HistoryEntry> all) {
            for (HistoryEntry.Item item : entry.items) {
                if (item.packUuid == null || item.kept == null || !wanted.contains(item.packUuid)
                    || !Files.exists(keptPath(entry, item.kept), LinkOption.NOFOLLOW_LINKS)) {
                    continue;
                }
                boolean newerCopy = false;
                for (HistoryEntry other : all) {
                    if (other.id > entry.id && keeps(other, item.packUuid)) {
                        newerCopy = true;
                    }
                }
                if (!newerCopy) {
                    return true;
                }
            }
            return false;
        }

        private boolean keeps(HistoryEntry entry, String uuid) {
            for (HistoryEntry.Item item : entry.items) {
                if (uuid.equals(item.packUuid) && item.kept != null
                    && Files.exists(keptPath(entry, item.kept), LinkOption.NOFOLLOW_LINKS)) {
                    return true;
                }
            }
            return false;
        }
    }
}
