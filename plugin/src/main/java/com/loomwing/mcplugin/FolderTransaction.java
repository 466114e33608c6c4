package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;

/**
 * Moves the planned pieces into the game folder all together or not at all.
 *
 * <p>A new piece is renamed into place; an upgrade moves the old folder aside into the staging area,
 * moves the new one in, and leaves the old one to be deleted with the staging area. When any move
 * fails, every move done so far is undone in reverse order and folders this import created are
 * removed, so the game folder is left as it was.
 */
final class FolderTransaction {
    /** One completed change and how to take it back. */
    private interface Undo {
        void run() throws IOException;
    }

    private final Path gameDir;
    private final StagingArea staging;
    private final Deque<Undo> undos = new ArrayDeque<>();

    FolderTransaction(Path gameDir, StagingArea staging) {
        this.gameDir = gameDir;
        this.staging = staging;
    }

    void commit(List<InstallStep> steps) throws ImportException {
        Path current = gameDir;
        try {
            for (InstallStep step : steps) {
                current = step.destination;
                apply(step);
            }
        } catch (IOException e) {
            rollBack();
            throw new ImportException("could not install the add-on: cannot write " + current + " ("
                                      + ArchiveExtractor.describe(e) + "); the game folder was left as it was", e);
        }
    }

    private void apply(InstallStep step) throws IOException {
        switch (step.action) {
            case ADD:
                ensureFolder(gameDir);
                ensureFolder(step.destination.getParent());
                moveIn(step.content.root, step.destination);
                break;
            case REPLACE:
                Path aside = staging.newPath("replaced");
                FileTrees.move(step.destination, aside);
                undos.push(() -> FileTrees.move(aside, step.destination));
                moveIn(step.content.root, step.destination);
                break;
            default:
                break;
        }
    }

    private void moveIn(Path source, Path destination) throws IOException {
        FileTrees.move(source, destination);
        undos.push(() -> FileTrees.move(destination, staging.newPath("undone")));
    }

    private void ensureFolder(Path folder) throws IOException {
        if (Files.isDirectory(folder)) {
            return;
        }
        Files.createDirectory(folder);
        undos.push(() -> Files.deleteIfExists(folder));
    }

    private void rollBack() {
        while (!undos.isEmpty()) {
            try {
                undos.pop().run();
            } catch (IOException e) {
                PluginLog.error("could not undo part of a failed import: " + ArchiveExtractor.describe(e));
            }
        }
    }
}
