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
            throw new ImportException(Reason.NO_FILE, "no add-on file was given");
        }
        String shown = Messages.oneLine(Messages.shorten(path));
        Path file;
        try {
            file = Paths.get(path);
        } catch (InvalidPathException e) {
            throw new ImportException(Reason.FILE_MISSING, e, "the add-on file does not exist: " + shown, shown);
        }
        if (!Files.exists(file)) {
            throw new ImportException(Reason.FILE_MISSING, "the add-on file does not exist: " + shown, shown);
        }
        if (!Files.isRegularFile(file)) {
            throw new ImportException(Reason.NOT_A_FILE, "the add-on path is not a file: " + shown, shown);
        }
        if (!Files.isReadable(file)) {
            throw new ImportException(Reason.FILE_UNREADABLE, "the add-on file cannot be read: " + shown, shown);
        }
        AddonType type = AddonType.ofAddonFile(file.getFileName().toString());
        if (type == null) {
            String name = Messages.oneLine(file.getFileName().toString());
            throw new ImportException(Reason.WRONG_FILE_TYPE,
                                      "not a Minecraft add-on: " + name + " is not a .mcpack, .mcaddon, .mcworld or .mctemplate file",
                                      name);
        }
        try {
            return new AddonFile(file, type, Files.size(file));
        } catch (IOException e) {
            throw new ImportException(Reason.FILE_UNREADABLE, e, "the add-on file cannot be read: " + shown, shown);
        }
    }

    /** The game folder must be there: the plugin never makes it, the game does. */
    static void checkGameFolder(Path gameDir) throws ImportException {
        if (!Files.exists(gameDir)) {
            throw gameMissing(gameDir);
        }
        if (!Files.isDirectory(gameDir)) {
            String shown = Messages.shortPath(gameDir);
            throw new ImportException(Reason.GAME_NOT_A_FOLDER,
                                      "could not install the add-on: the game folder " + shown + " is not a folder", shown);
        }
    }

    static ImportException gameMissing(Path gameDir) {
        String shown = Messages.shortPath(gameDir);
        return new ImportException(Reason.GAME_MISSING, "the game was not found: " + shown + " does not exist", shown);
    }
}
