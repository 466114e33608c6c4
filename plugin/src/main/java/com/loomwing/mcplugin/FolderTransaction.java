package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.FileStore;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * Moves the planned pieces into the game folder all together or not at all, by renames only,
 * under a {@link CommitJournal}.
 *
 * <p>A new piece is renamed into place (its kind's folder made first when missing); an upgrade
 * renames the old folder aside into the change's kept folder in the history (see
 * {@link ChangeRecord}), with the older copies of the same pack, if any, then the new one in. The
 * world lists that name a replaced pack are rewritten at its new version in the same journal, and
 * the history's entry of the change is written last. When a step fails, the done steps are undone
 * in reverse order; when the undo fails too, or the process dies, the journal finishes or undoes
 * the change at the next start.
 */
final class FolderTransaction {
    private final GameFiles files;
    private final Path gameDir;
    private final StagingArea staging;
    private final PluginSettings settings;

    FolderTransaction(GameFiles files, PluginSettings settings, StagingArea staging) {
        this.files = files;
        this.gameDir = settings.gameDir;
        this.staging = staging;
        this.settings = settings;
    }

    /** The pieces' moves, then the rewrites of the world lists that name the packs replaced, then the history's entry. */
    void commit(List<InstallStep> steps, WorldListUpdates lists, ChangeRecord record) throws ImportException {
        List<CommitJournal.Step> journalSteps = new ArrayList<>();
        List<Path> stepOf = new ArrayList<>();
        Set<Path> madeFolders = new HashSet<>();
        for (InstallStep step : steps) {
            Path kindFolder = step.destination.getParent();
            switch (step.action) {
                case ADD:
                    if (!Files.isDirectory(kindFolder) && madeFolders.add(kindFolder)) {
                        add(journalSteps, stepOf, CommitJournal.Step.makeFolder(kindFolder), step.destination);
                        record.made(kindFolder);
                    }
                    add(journalSteps, stepOf, CommitJournal.Step.rename(step.content.root, step.destination), step.destination);
                    record.put(step.destination, null);
                    recordPiece(record, step, "");
                    break;
                case REPLACE:
                    String uuid = step.content.manifest.uuid;
                    for (Path copy : step.otherCopies) {
                        add(journalSteps, stepOf, CommitJournal.Step.rename(copy, record.keepPack(copy, uuid, null)), copy);
                    }
                    add(journalSteps, stepOf, CommitJournal.Step.rename(
                        step.destination, record.keepPack(step.destination, uuid, step.installedVersion)), step.destination);
                    add(journalSteps, stepOf, CommitJournal.Step.rename(step.content.root, step.destination), step.destination);
                    record.put(step.destination, null);
                    recordPiece(record, step, step.installedVersion.toString());
                    break;
                default:
                    break;
            }
        }
        if (journalSteps.isEmpty()) {
            return;
        }
        checkOneFileSystem(steps);
        try {
            for (WorldListUpdates.Update update : lists.updates) {
                for (CommitJournal.Step step : GameFolderChange.rewriteSteps(staging, files, update.file, update.bytes, record)) {
                    add(journalSteps, stepOf, step, update.file);
                }
                record.world(update.world);
            }
            Path history = record.history.root;
            List<CommitJournal.Step> opening = record.openingSteps();
            for (int i = opening.size() - 1; i >= 0; i--) {
                journalSteps.add(0, opening.get(i));
                stepOf.add(0, history);
            }
            for (CommitJournal.Step step : record.closingSteps(staging, files, settings)) {
                add(journalSteps, stepOf, step, history);
            }
        } catch (IOException e) {
            throw new ImportException(Reason.CANNOT_WRITE, e, AddonImporter.OPERATION + ": cannot write in "
                                      + Messages.shortPath(staging.root) + " (" + Messages.describe(e)
                                      + "); the game folder was left as it was");
        }
        run(journalSteps, stepOf);
    }

    /** The piece in the history's entry: a pack from the version it replaced ("" for none) to its own. */
    private static void recordPiece(ChangeRecord record, InstallStep step, String from) {
        PackManifest manifest = step.content.manifest;
        if (manifest != null) {
            record.pack(manifest, from, manifest.version.toString());
        } else {
            record.entry.packs.add(new HistoryEntry.Pack("", step.content.ownName, "world", "", ""));
        }
    }

    /** Renames cannot cross file systems: a pack folder mounted elsewhere is refused before anything moves. */
    private void checkOneFileSystem(List<InstallStep> steps) throws ImportException {
        try {
            FileStore scratch = Files.getFileStore(staging.root);
            for (InstallStep step : steps) {
                Path kindFolder = step.destination.getParent();
                if (step.action != InstallStep.Action.KEEP && Files.isDirectory(kindFolder)
                    && !Files.getFileStore(kindFolder).equals(scratch)) {
                    String folder = relative(kindFolder);
                    throw new ImportException(Reason.OTHER_FILE_SYSTEM, "could not install the add-on: " + folder
                                              + " is on another file system than the game folder; the game folder was left as it was",
                                              folder);
                }
            }
        } catch (IOException e) {
            // Not knowable here: a rename across file systems still fails cleanly and is undone.
        }
    }

    /** @param written what the step writes, named when it fails */
    private static void add(List<CommitJournal.Step> journalSteps, List<Path> stepOf, CommitJournal.Step journalStep,
                            Path written) {
        journalSteps.add(journalStep);
        stepOf.add(written);
    }

    private void run(List<CommitJournal.Step> journalSteps, List<Path> stepOf) throws ImportException {
        CommitJournal journal;
        try {
            journal = CommitJournal.begin(files, gameDir, journalSteps);
        } catch (IOException e) {
            discardJournal();
            throw new ImportException(Reason.CANNOT_WRITE, e, "could not install the add-on: cannot write in "
                                      + Messages.shortPath(gameDir) + " (" + Messages.describe(e)
                                      + "); the game folder was left as it was");
        }
        try {
            for (CommitJournal.Step step : journalSteps) {
                step.apply(files);
                journal.done();
            }
        } catch (IOException e) {
            String failed = relative(stepOf.get(Math.min(journal.doneCount(), stepOf.size() - 1)));
            undo(journal, failed, e);
            throw new ImportException(Reason.CANNOT_WRITE, e, "could not install the add-on: cannot write " + failed + " ("
                                      + Messages.describe(e) + "); the game folder was left as it was");
        }
        try {
            journal.finish();
        } catch (IOException e) {
            PluginLog.warning("the add-on is installed but its journal stays until the next start: " + Messages.describe(e));
        }
    }

    private void undo(CommitJournal journal, String failed, IOException cause) throws ImportException {
        try {
            journal.rollBack();
            journal.finish();
        } catch (IOException undoFailure) {
            PluginLog.error("could not undo part of a failed import: " + Messages.describe(undoFailure));
            throw new ImportException(Reason.PUT_BACK_AT_NEXT_START, cause, "could not install the add-on: cannot write "
                                      + failed + " (" + Messages.describe(cause) + "); the game folder is put back at the next start");
        }
    }

    private void discardJournal() {
        try {
            files.delete(gameDir.resolve(CommitJournal.FILE_NAME + ".new"));
            files.delete(gameDir.resolve(CommitJournal.FILE_NAME));
        } catch (IOException e) {
            PluginLog.warning("could not remove an unused journal: " + Messages.describe(e));
        }
    }

    private String relative(Path path) {
        return Messages.oneLine(Messages.shorten(gameDir.relativize(path).toString()));
    }
}
