package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;

/**
 * Imports one add-on file into the game's data folder: unpack into a staging area, find and check
 * every piece, plan where each goes, then move them all into place. Any refusal leaves the game
 * folder untouched and is reported as an {@link ImportException} whose message the player reads.
 */
final class AddonImporter {
    private final PluginSettings settings;

    AddonImporter(PluginSettings settings) {
        this.settings = settings;
    }

    List<InstallStep> importAddon(String path, String saveFileName) throws ImportException {
        Path file = checkedFile(path);
        AddonType type = AddonType.ofAddonFile(file.getFileName().toString());
        if (type == null) {
            throw new ImportException("not a Minecraft add-on: " + file.getFileName()
                                      + " is not a .mcpack, .mcaddon, .mcworld or .mctemplate file");
        }
        checkGameFolder();
        try (StagingArea staging = StagingArea.create(settings)) {
            ExtractionBudget budget = new ExtractionBudget(settings.limits, sizeOf(file));
            ContentScanner scanner = new ContentScanner(new ArchiveExtractor(budget), staging, settings.limits.maxDepth);
            List<FoundContent> contents = scanner.scanAddon(file, type);
            List<InstallStep> steps = new InstallPlanner(settings.gameDir).plan(contents, saveFileName);
            new FolderTransaction(settings.gameDir, staging).commit(steps);
            return steps;
        }
    }

    private static Path checkedFile(String path) throws ImportException {
        if (path == null || path.isEmpty()) {
            throw new ImportException("no add-on file was given");
        }
        Path file;
        try {
            file = Paths.get(path);
        } catch (InvalidPathException e) {
            throw new ImportException("the add-on file does not exist: " + path, e);
        }
        if (!Files.exists(file)) {
            throw new ImportException("the add-on file does not exist: " + path);
        }
        if (!Files.isRegularFile(file)) {
            throw new ImportException("the add-on path is not a file: " + path);
        }
        if (!Files.isReadable(file)) {
            throw new ImportException("the add-on file cannot be read: " + path);
        }
        return file;
    }

    private void checkGameFolder() throws ImportException {
        if (Files.exists(settings.gameDir) && !Files.isDirectory(settings.gameDir)) {
            throw new ImportException("could not install the add-on: the game folder " + settings.gameDir
                                      + " is not a folder");
        }
    }

    private static long sizeOf(Path file) throws ImportException {
        try {
            return Files.size(file);
        } catch (IOException e) {
            throw new ImportException("the add-on file cannot be read: " + file, e);
        }
    }
}
