package com.loomwing.mcplugin;

import java.util.List;

/**
 * Answers what importing an add-on would do, reading only the archive's directory and manifests:
 * nothing is written and nothing is locked. The import uses the same answer to skip unpacking an
 * add-on that is installed already. Entry contents other than manifests are not read, so a damaged
 * entry is found by the import, not here.
 */
final class AddonInspector {
    private final PluginSettings settings;

    AddonInspector(PluginSettings settings) {
        this.settings = settings;
    }

    /** The plan of importing the file, or its refusal; never throws. */
    ImportPlan inspect(String path, String saveFileName) {
        String file = path == null ? "" : path.substring(path.lastIndexOf('/') + 1);
        try {
            AddonFile addon = AddonFile.check(path);
            try {
                AddonFile.checkGameFolder(settings.gameDir);
            } catch (ImportException noGame) {
                return ImportPlan.refused(file, settings.gameDir, noGame, piecesOrNone(addon, saveFileName));
            }
            List<InstallStep> steps = read(addon, saveFileName, false).steps;
            ImportException refusal = InstallPlanner.newerInstalled(steps);
            if (refusal != null) {
                return ImportPlan.refused(file, settings.gameDir, refusal, steps);
            }
            // Only a replaced pack has world lists to rewrite; a plan of new packs reads no world.
            WorldListUpdates lists = !replacesAny(steps) ? WorldListUpdates.none()
                : WorldListUpdates.plan(settings.gameDir, steps, GameFolderBounds.of(settings.gameDir, AddonImporter.OPERATION),
                                        AddonImporter.OPERATION);
            return ImportPlan.of(file, settings.gameDir, steps, lists.worlds());
        } catch (ImportException e) {
            return ImportPlan.refused(file, settings.gameDir, e);
        } catch (RuntimeException | Error e) {
            return ImportPlan.refused(file, settings.gameDir, ImportException.unexpected("could not install the add-on: ", e, ""));
        }
    }

    private static boolean replacesAny(List<InstallStep> steps) {
        for (InstallStep step : steps) {
            if (step.action == InstallStep.Action.REPLACE) {
                return true;
            }
        }
        return false;
    }

    /**
     * What the add-on holds, for a refusal that is about the game folder, not the file: what a
     * player is offered stays known without the game. None when the file cannot be read either:
     * the refusal stays the import's own, which asks for the game folder first.
     */
    private List<InstallStep> piecesOrNone(AddonFile addon, String saveFileName) {
        try {
            return read(addon, saveFileName, false).steps;
        } catch (ImportException unreadable) {
            return List.of();
        }
    }

    /** The steps an import would take now, and what the add-on file says it unpacks to. */
    static final class Inspection {
        final List<InstallStep> steps;
        final long declaredBytes;

        Inspection(List<InstallStep> steps, long declaredBytes) {
            this.steps = steps;
            this.declaredBytes = declaredBytes;
        }
    }

    /** The add-on file and the game folder are checked already. */
    Inspection plan(AddonFile addon, String saveFileName) throws ImportException {
        return read(addon, saveFileName, true);
    }

    /** @param refuseNewer refuse when a newer version is installed, else list it as KEEP_NEWER. */
    private Inspection read(AddonFile addon, String saveFileName, boolean refuseNewer) throws ImportException {
        ExtractionBudget budget = new ExtractionBudget(settings.limits, addon.size);
        try (ArchiveIndex index = ArchiveIndex.ofFile(addon.path, addon.label, budget)) {
            List<FoundContent> contents = new ContentScanner(settings.limits.maxDepth)
                .scanAddon(new ArchivedFolder(index, index.root), addon.type, addon.label);
            InstallPlanner planner = new InstallPlanner(settings.gameDir);
            List<InstallStep> steps = refuseNewer ? planner.plan(contents, saveFileName) : planner.survey(contents, saveFileName);
            return new Inspection(steps, index.declaredBytes);
        }
    }
}
