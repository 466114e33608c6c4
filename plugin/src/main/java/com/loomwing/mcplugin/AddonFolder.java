package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Path;
import java.util.List;

/**
 * A folder of an add-on as {@link ContentScanner} sees it: either unpacked on disk, or read straight
 * from the archive's directory without writing anything, so that the same rules find the same pieces
 * in both cases.
 */
interface AddonFolder {
    /** Names of the sub folders, sorted. */
    List<String> folderNames() throws ImportException;

    /** Names of the files, sorted. */
    List<String> fileNames() throws ImportException;

    boolean hasFile(String name);

    AddonFolder folder(String name);

    /** At most {@code max} bytes of a file of this folder. */
    byte[] read(String name, int max) throws IOException;

    /** A file of this folder that is an archive, opened as a folder; {@code label} names it in messages. */
    AddonFolder openArchive(String name, String label) throws ImportException;

    /** Where the folder is on disk; null when it was read from the archive. */
    Path path();
}
