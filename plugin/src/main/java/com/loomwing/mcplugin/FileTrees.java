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
}
