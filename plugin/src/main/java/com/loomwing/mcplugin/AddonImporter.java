package com.loomwing.mcplugin;

import java.util.List;

/**
 * Imports one add-on file into the game's data folder: read its manifests first and stop there when
 * everything is installed already; else unpack into a staging area, find and check every piece,
 * plan where each goes, then move them all into place. Any refusal leaves the game folder
 * untouched and is reported as an {@link ImportException} whose message the player reads.
 */
final class AddonImporter {
    private final PluginSettings settings;

    AddonImporter(PluginSettings settings) {
        this.settings = settings;
    }

    List<InstallStep> importAddon(String path, String saveFileName) throws ImportException {
        AddonFile addon = AddonFile.check(path);
        AddonFile.checkGameFolder(settings.gameDir);
        List<InstallStep> planned = new AddonInspector(settings).plan(addon, saveFileName);
        if (ImportPlan.allInstalled(planned)) {
            return planned;
        }
        try (StagingArea staging = StagingArea.create(settings)) {
            ExtractionBudget budget = new ExtractionBudget(settings.limits, addon.size);
            ArchiveExtractor extractor = new ArchiveExtractor(budget);
            AddonFolder root = UnpackedFolder.unpack(addon.path, addon.label, staging, extractor);
            List<FoundContent> contents = new ContentScanner(settings.limits.maxDepth).scanAddon(root, addon.type, addon.label);
            List<InstallStep> steps = new InstallPlanner(settings.gameDir).plan(contents, saveFileName);
            new FolderTransaction(settings.gameDir, staging).commit(steps);
            return steps;
        }
    }
}
