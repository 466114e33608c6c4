package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A private scratch folder for one import, beside the game's data folder so that finished packs
 * move into the game folder by a rename. Removed with everything in it when the import ends.
 */
final class StagingArea implements AutoCloseable {
    static final String PREFIX = ".loomwing-import-";

    final Path root;
    private int counter;

    private StagingArea(Path root) {
        this.root = root;
    }

    /** Beside the game folder when possible, else in the host's files folder, else in the system's temp folder. */
    static StagingArea create(PluginSettings settings) throws ImportException {
        IOException firstFailure = null;
        for (Path parent : new Path[] {settings.gameDir.getParent(), settings.filesDir}) {
            if (parent == null) {
                continue;
            }
            try {
                Files.createDirectories(parent);
                return new StagingArea(Files.createTempDirectory(parent, PREFIX));
            } catch (IOException e) {
                firstFailure = firstFailure == null ? e : firstFailure;
            }
        }
        try {
            return new StagingArea(Files.createTempDirectory(PREFIX.substring(1)));
        } catch (IOException e) {
            IOException reason = firstFailure == null ? e : firstFailure;
            throw new ImportException("could not install the add-on: no room to unpack it ("
                                      + ArchiveExtractor.describe(reason) + ")", reason);
        }
    }

    /** A new empty folder. */
    Path newFolder(String hint) throws IOException {
        return Files.createDirectory(newPath(hint));
    }

    /** A fresh path inside the area that does not exist yet. */
    Path newPath(String hint) {
        return root.resolve(hint + "-" + (++counter));
    }

    @Override
    public void close() {
        try {
            FileTrees.delete(root);
        } catch (IOException e) {
            PluginLog.warning("could not remove the scratch folder " + root + ": " + ArchiveExtractor.describe(e));
        }
    }
}
