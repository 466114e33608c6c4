package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;

/** An add-on file that exists, can be read and has an ending the game imports. */
final class AddonFile {
    final Path path;
    final AddonType type;
    /** Its name, as messages show it. */
    final String label;
    final long size;

    private AddonFile(Path path, AddonType type, long size) {
        this.path = path;
        this.type = type;
        this.label = Messages.oneLine(path.getFileName().toString());
        this.size = size;
    }

    static AddonFile check(String path) throws ImportException {
        if (path == null || path.isEmpty()) {
            throw new ImportException("no add-on file was given");
        }
        String shown = Messages.oneLine(Messages.shorten(path));
        Path file;
        try {
            file = Paths.get(path);
        } catch (InvalidPathException e) {
            throw new ImportException("the add-on file does not exist: " + shown, e);
        }
        if (!Files.exists(file)) {
            throw new ImportException("the add-on file does not exist: " + shown);
        }
        if (!Files.isRegularFile(file)) {
            throw new ImportException("the add-on path is not a file: " + shown);
        }
        if (!Files.isReadable(file)) {
            throw new ImportException("the add-on file cannot be read: " + shown);
        }
        AddonType type = AddonType.ofAddonFile(file.getFileName().toString());
        if (type == null) {
            throw new ImportException("not a Minecraft add-on: " + Messages.oneLine(file.getFileName().toString())
                                      + " is not a .mcpack, .mcaddon, .mcworld or .mctemplate file");
        }
        try {
            return new AddonFile(file, type, Files.size(file));
        } catch (IOException e) {
            throw new ImportException("the add-on file cannot be read: " + shown, e);
        }
    }

    /** The game folder must be there: the plugin never makes it, the game does. */
    static void checkGameFolder(Path gameDir) throws ImportException {
        if (!Files.exists(gameDir)) {
            throw new ImportException("the game was not found: " + Messages.shortPath(gameDir) + " does not exist");
        }
        if (!Files.isDirectory(gameDir)) {
            throw new ImportException("could not install the add-on: the game folder " + Messages.shortPath(gameDir)
                                      + " is not a folder");
        }
    }
}
