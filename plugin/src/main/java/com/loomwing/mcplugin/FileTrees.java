package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.attribute.BasicFileAttributes;

/**
 * Folder-tree operations that never follow symbolic links. Plain recursion over directory streams,
 * not {@code Files.walkFileTree}: an import's VM has just started, and the tree walker's machinery,
 * run cold, cost milliseconds for the few folders a scratch folder holds at the end.
 */
final class FileTrees {
    private FileTrees() {
    }

    /** Removes a folder and everything in it (a link inside is removed, never followed). */
    static void delete(Path root, GameFiles files) throws IOException {
        BasicFileAttributes attributes;
        try {
            attributes = Files.readAttributes(root, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
        } catch (NoSuchFileException gone) {
            return;
        }
        if (attributes.isDirectory()) {
            try (DirectoryStream<Path> children = Files.newDirectoryStream(root)) {
                for (Path child : children) {
                    delete(child, files);
                }
            }
        }
        files.delete(root);
    }

    /** The bytes of the files under a folder (or of one file); links count as nothing and are not followed. */
    static long size(Path root) {
        BasicFileAttributes attributes;
        try {
            attributes = Files.readAttributes(root, BasicFileAttributes.class, LinkOption.NOFOLLOW_LINKS);
        } catch (IOException gone) {
            return 0;
        }
        if (!attributes.isDirectory()) {
            return attributes.isRegularFile() ? attributes.size() : 0;
        }
        long total = 0;
        try (DirectoryStream<Path> children = Files.newDirectoryStream(root)) {
            for (Path child : children) {
                total += size(child);
            }
        } catch (IOException unreadable) {
            // counted as far as it could be read
        }
        return total;
    }
}
