package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.FileStore;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.ThreadLocalRandom;

/**
 * A private scratch folder for one import, hidden inside the game folder itself (the game ignores
 * folders it does not know), so that every move into place is a rename on one file system. Removed
 * with everything in it when the import ends; one left by a killed import is removed at the next
 * start (see {@link GameFolderRecovery}).
 */
final class StagingArea implements AutoCloseable {
    static final String PREFIX = ".loomwing-import-";

    final Path root;
    private final GameFiles files;
    private int counter;

    private StagingArea(Path root, GameFiles files) {
        this.root = root;
        this.files = files;
    }

    /**
     * Makes the scratch folder, or refuses before anything is written when the game folder's file
     * system has no room for {@code neededBytes} or the folder is not writable.
     */
    static StagingArea create(Path gameDir, GameFiles files, long neededBytes, String operation) throws ImportException {
        checkRoom(gameDir, neededBytes, operation);
        // Only unique, not secret (a collision would only fail the create). A
        // SecureRandom would cost every import the security providers' start-up.
        Path root = gameDir.resolve(PREFIX + Long.toHexString(ThreadLocalRandom.current().nextLong() & Long.MAX_VALUE));
        try {
            files.createFolder(root);
        } catch (IOException e) {
            throw GameFolderLock.notWritable(gameDir, operation, e);
        }
        return new StagingArea(root, files);
    }

    private static void checkRoom(Path gameDir, long neededBytes, String operation) throws ImportException {
        long free;
        try {
            FileStore store = Files.getFileStore(gameDir);
            free = store.getUsableSpace();
        } catch (IOException e) {
            return;
        }
        if (free < neededBytes) {
            String[] sizes = ExtractionBudget.shortage(neededBytes, free);
            throw new ImportException(Reason.NO_ROOM_FOR, operation + ": not enough room in " + Messages.shortPath(gameDir)
                                      + " (it needs " + sizes[0] + ", " + sizes[1] + " are free); the game folder was left"
                                      + " as it was", sizes[0], sizes[1]);
        }
    }

    /** A new empty folder. */
    Path newFolder(String hint) throws IOException {
        Path folder = newPath(hint);
        files.createFolder(folder);
        return folder;
    }

    /** A fresh path inside the area that does not exist yet. */
    Path newPath(String hint) {
        return root.resolve(hint + "-" + (++counter));
    }

    @Override
    public void close() {
        try {
            FileTrees.delete(root, files);
        } catch (IOException e) {
            PluginLog.warning("could not remove the scratch folder " + Messages.shortPath(root) + ": " + Messages.describe(e)
                              + "; it is removed at the next start");
        }
    }

    /** Whether a name in the game folder is a scratch folder's (a plain check: no glob, see {@link NameShapes}). */
    static boolean isScratch(Path child) {
        return child.getFileName().toString().startsWith(PREFIX);
    }

    /** Removes the scratch folders of imports that ended without removing theirs. Only under the folder's lock. */
    static int removeStale(Path gameDir, GameFiles files) {
        int removed = 0;
        try (DirectoryStream<Path> children = Files.newDirectoryStream(gameDir)) {
            for (Path child : children) {
                if (!isScratch(child)) {
                    continue;
                }
                try {
                    FileTrees.delete(child, files);
                    removed++;
                } catch (IOException e) {
                    PluginLog.warning("could not remove the scratch folder " + Messages.shortPath(child) + ": "
                                      + Messages.describe(e));
                }
            }
        } catch (IOException e) {
            PluginLog.warning("could not look for scratch folders in " + Messages.shortPath(gameDir) + ": " + Messages.describe(e));
        }
        return removed;
    }
}
