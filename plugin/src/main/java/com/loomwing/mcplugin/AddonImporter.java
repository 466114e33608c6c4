package com.loomwing.mcplugin;

import java.util.List;

/**
 * Imports one add-on file into the game's data folder, whole or not at all.
 *
 * <p>Under the game folder's lock, after putting right what an earlier import left behind: read
 * the manifests first and stop there when everything is installed already; else unpack into a
 * scratch folder inside the game folder (checked entry by entry), find and check every piece, plan
 * where each goes, then rename them all into place under a journal. Any refusal or failure leaves
 * the game folder as it was and is reported as an {@link ImportException} whose message the player
 * reads.
 */
final class AddonImporter {
    /** How an import's refusals begin. */
    static final String OPERATION = "could not install the add-on";

    private final PluginSettings settings;
    private final GameFiles files;
    private List<GameWorld> worldsUpdated = List.of();

    AddonImporter(PluginSettings settings, GameFiles files) {
        this.settings = settings;
        this.files = files;
    }

    /** The worlds whose lists the last import rewrote to the new versions of the packs it replaced. */
    List<GameWorld> worldsUpdated() {
        return worldsUpdated;
    }

    List<InstallStep> importAddon(String path, String saveFileName) throws ImportException {
        return importAddon(path, saveFileName, null);
    }

    /** @param progress told how far the unpacking has come, or null */
    @SuppressWarnings("try")
    List<InstallStep> importAddon(String path, String saveFileName, ImportProgress.Listener progress) throws ImportException {
        AddonFile addon = AddonFile.check(path);
        AddonFile.checkGameFolder(settings.gameDir);
        try (GameFolderLock lock = GameFolderLock.acquire(settings.gameDir, settings.lockWaitMillis, OPERATION)) {
            GameFolderRecovery.run(settings.gameDir, files, OPERATION);
            AddonInspector.Inspection planned = new AddonInspector(settings).plan(addon, saveFileName);
            if (ImportPlan.allInstalled(planned.steps)) {
                return planned.steps;
            }
            return unpackAndCommit(addon, saveFileName, planned.declaredBytes, progress);
        }
    }

    private List<InstallStep> unpackAndCommit(AddonFile addon, String saveFileName, long declaredBytes,
                                              ImportProgress.Listener progress) throws ImportException {
        long needed = Math.min(declaredBytes, settings.limits.maxBytes);
        try (StagingArea staging = StagingArea.create(settings.gameDir, files, needed, OPERATION)) {
            ExtractionBudget budget = new ExtractionBudget(settings.limits, addon.size);
            if (progress != null) {
                budget.reportTo(ImportProgress.of(declaredBytes, progress));
            }
            ArchiveExtractor extractor = new ArchiveExtractor(budget, files);
            AddonFolder root = UnpackedFolder.unpack(addon.path, addon.label, staging, extractor);
            List<FoundContent> contents = new ContentScanner(settings.limits.maxDepth).scanAddon(root, addon.type, addon.label);
            List<InstallStep> steps = new InstallPlanner(settings.gameDir).plan(contents, saveFileName);
            WorldListUpdates lists = WorldListUpdates.plan(settings.gameDir, steps,
                                                           GameFolderBounds.of(settings.gameDir, OPERATION), OPERATION);
            ChangeRecord record = ChangeHistory.read(settings.gameDir, OPERATION).begin(HistoryEntry.IMPORT, addon.label);
            new FolderTransaction(files, settings, staging).commit(steps, lists, record);
            worldsUpdated = lists.worlds();
            return steps;
        }
    }
}
