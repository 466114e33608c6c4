package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.zip.CRC32;

/**
 * The history's entry of the change being planned: each step that moves something away from the
 * game folder moves it into this change's kept folder instead of the scratch folder (a rename
 * still, never a copy), and the record notes, path by path, what the change did. Its steps go
 * into the change's journal around the change's own: the kept folder made first, the history's
 * index replaced last, so a change and its record are committed or undone together.
 */
final class ChangeRecord {
    final ChangeHistory history;
    final HistoryEntry entry;
    private int keptCount;

    ChangeRecord(ChangeHistory history, HistoryEntry entry) {
        this.history = history;
        this.entry = entry;
    }

    /** Where the change moves what is at {@code path} now: a new name in this change's kept folder. */
    Path keep(Path path) {
        HistoryEntry.Item item = entry.item(relative(path));
        item.kept = Integer.toString(++keptCount);
        item.after = false;
        entry.bytes += FileTrees.size(path);
        return keptPath(item.kept);
    }

    /** Like {@link #keep}, for a folder whose contents the change keeps already, one by one. */
    Path keepEmptied(Path folder) {
        long counted = entry.bytes;
        Path kept = keep(folder);
        entry.bytes = counted;
        return kept;
    }

    /** Like {@link #keep}, for an installed pack's folder: its uuid and version let the bound see what it is. */
    Path keepPack(Path folder, String uuid, PackVersion version) {
        Path kept = keep(folder);
        HistoryEntry.Item item = entry.item(relative(folder));
        item.packUuid = uuid;
        item.packVersion = version == null ? "" : version.toString();
        return kept;
    }

    /** The change puts a folder (or a file of these bytes; null for a folder) at the path. */
    void put(Path path, byte[] fileBytes) {
        HistoryEntry.Item item = entry.item(relative(path));
        item.after = true;
        if (fileBytes != null) {
            item.size = fileBytes.length;
            item.crc = crc(fileBytes);
        }
    }

    /** The change makes this folder, empty. */
    void made(Path folder) {
        HistoryEntry.Item item = entry.item(relative(folder));
        item.after = true;
        item.made = true;
    }

    /** What is at {@code from} (a file) is renamed to {@code to}, another path of the game folder. */
    void moved(Path from, Path to) throws IOException {
        entry.item(relative(from)).movedTo = relative(to);
        put(to, Files.readAllBytes(from));
    }

    void pack(PackManifest manifest, String from, String to) {
        entry.packs.add(new HistoryEntry.Pack(manifest.uuid, manifest.name,
                                              manifest.kind.name().toLowerCase(java.util.Locale.ROOT), from, to));
    }

    void world(GameWorld world) {
        entry.addWorld(world.folder.getFileName().toString(), world.name);
    }

    boolean isEmpty() {
        return entry.items.isEmpty();
    }

    /** The steps before the change's own: the history's folder and this change's kept folder made. */
    List<CommitJournal.Step> openingSteps() {
        List<CommitJournal.Step> steps = new ArrayList<>();
        if (!Files.isDirectory(history.root, LinkOption.NOFOLLOW_LINKS)) {
            steps.add(CommitJournal.Step.makeFolder(history.root));
        }
        if (keptCount > 0) {
            steps.add(CommitJournal.Step.makeFolder(history.root.resolve(entry.folderName())));
        }
        return steps;
    }

    /** The steps after the change's own: the oldest changes beyond the bound dropped, the new index in place. */
    List<CommitJournal.Step> closingSteps(StagingArea staging, GameFiles files, PluginSettings settings) throws IOException {
        return history.commitSteps(entry, staging, files, settings);
    }

    private Path keptPath(String name) {
        return history.root.resolve(entry.folderName()).resolve(name);
    }

    private String relative(Path path) {
        return PackInventory.relative(history.gameDir, path);
    }

    static long crc(byte[] bytes) {
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        return crc.getValue();
    }
}
