package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.List;

/**
 * A change to the game folder that happens all together or not at all: files rewritten (each
 * replaced in one step, the previous one kept beside it as NAME.bak) and folders taken away.
 *
 * <p>Every step is planned first and done in {@link #commit}; when a step fails, the steps done so
 * far are undone in reverse order. Folders taken away wait in a scratch area beside the game
 * folder and are deleted only once everything else has succeeded.
 */
final class GameFolderChange {
    static final String BACKUP_SUFFIX = ".bak";
    private static final String NEW_SUFFIX = ".loomwing-new";
    private static final String OLD_SUFFIX = ".loomwing-old";

    private interface Undo {
        void run() throws IOException;
    }

    private static final class FileRewrite {
        final Path file;
        final String text;

        FileRewrite(Path file, String text) {
            this.file = file;
            this.text = text;
        }
    }

    private final PluginSettings settings;
    private final FileOperations files;
    private final List<FileRewrite> rewrites = new ArrayList<>();
    private final List<Path> removals = new ArrayList<>();
    private final Deque<Undo> undos = new ArrayDeque<>();

    GameFolderChange(PluginSettings settings, FileOperations files) {
        this.settings = settings;
        this.files = files;
    }

    void rewrite(Path file, String text) {
        rewrites.add(new FileRewrite(file, text));
    }

    void remove(Path folder) {
        removals.add(folder);
    }

    boolean isEmpty() {
        return rewrites.isEmpty() && removals.isEmpty();
    }

    /** @param what the change in the player's words, for the message when it fails ("could not remove the add-on"). */
    void commit(String what) throws ImportException {
        if (isEmpty()) {
            return;
        }
        StagingArea staging = StagingArea.create(settings);
        Path current = settings.gameDir;
        try {
            for (FileRewrite rewrite : rewrites) {
                current = rewrite.file;
                apply(rewrite, staging);
            }
            for (Path folder : removals) {
                current = folder;
                Path aside = staging.newPath("removed");
                files.move(folder, aside);
                undos.push(() -> files.move(aside, folder));
            }
        } catch (IOException e) {
            boolean restored = rollBack();
            if (restored) {
                staging.close();
            } else {
                PluginLog.error("kept " + staging.root + ": it holds what could not be put back");
            }
            throw new ImportException(what + ": cannot change " + settings.gameDir.relativize(current) + " ("
                                      + ArchiveExtractor.describe(e) + ")"
                                      + (restored ? "; the game folder was left as it was" : ""), e);
        }
        undos.clear();
        staging.close();
    }

    private void apply(FileRewrite rewrite, StagingArea staging) throws IOException {
        Path file = rewrite.file;
        Path fresh = sibling(file, NEW_SUFFIX);
        Path backup = sibling(file, BACKUP_SUFFIX);
        boolean existed = Files.exists(file, LinkOption.NOFOLLOW_LINKS);
        byte[] previous = existed ? Files.readAllBytes(file) : null;

        Files.deleteIfExists(fresh);
        files.create(fresh, rewrite.text.getBytes(StandardCharsets.UTF_8));
        undos.push(() -> Files.deleteIfExists(fresh));
        if (existed) {
            Path copy = sibling(file, OLD_SUFFIX);
            Files.deleteIfExists(copy);
            files.create(copy, previous);
            undos.push(() -> Files.deleteIfExists(copy));
            if (Files.exists(backup, LinkOption.NOFOLLOW_LINKS)) {
                Path olderBackup = staging.newPath("backup");
                files.move(backup, olderBackup);
                undos.push(() -> files.move(olderBackup, backup));
            }
            files.move(copy, backup);
            undos.push(() -> files.move(backup, copy));
        }
        files.replace(fresh, file);
        undos.push(existed ? () -> restore(file, previous) : () -> Files.deleteIfExists(file));
    }

    private void restore(Path file, byte[] previous) throws IOException {
        Path copy = sibling(file, OLD_SUFFIX + "-undo");
        Files.deleteIfExists(copy);
        Files.write(copy, previous);
        Files.move(copy, file, java.nio.file.StandardCopyOption.ATOMIC_MOVE,
                   java.nio.file.StandardCopyOption.REPLACE_EXISTING);
    }

    /** @return true when every undo worked. */
    private boolean rollBack() {
        boolean restored = true;
        while (!undos.isEmpty()) {
            try {
                undos.pop().run();
            } catch (IOException e) {
                restored = false;
                PluginLog.error("could not undo part of a failed change: " + ArchiveExtractor.describe(e));
            }
        }
        return restored;
    }

    private static Path sibling(Path file, String suffix) {
        return file.resolveSibling(file.getFileName() + suffix);
    }
}
