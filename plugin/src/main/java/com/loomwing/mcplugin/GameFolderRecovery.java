package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;

/**
 * Puts a game folder back in order after a change that was cut short: the journal of an unfinished
 * commit is rolled forward or back (see {@link CommitJournal#recover}), then the scratch folders of
 * imports that ended without removing theirs are deleted, in it and (those of earlier versions,
 * see {@link OldScratchFolders}) beside it. Runs under the folder's lock, at the
 * plugin's start and before every import; what it did is logged.
 */
final class GameFolderRecovery {
    private GameFolderRecovery() {
    }

    /** True when an earlier change left a journal or a scratch folder behind. */
    static boolean needed(Path gameDir) {
        if (Files.exists(gameDir.resolve(CommitJournal.FILE_NAME), LinkOption.NOFOLLOW_LINKS)
            || Files.exists(gameDir.resolve(CommitJournal.FILE_NAME + ".new"), LinkOption.NOFOLLOW_LINKS)) {
            return true;
        }
        try (DirectoryStream<Path> children = Files.newDirectoryStream(gameDir)) {
            for (Path child : children) {
                if (StagingArea.isScratch(child)) {
                    return true;
                }
            }
            return false;
        } catch (IOException e) {
            return false;
        }
    }

    /**
     * @param operation the change that waits for the recovery, for its refusal ("could not remove the add-on"),
     *     which reports it
     * @throws ImportException when the journal's change can be neither finished nor undone.
     */
    static void run(Path gameDir, GameFiles files, String operation) throws ImportException {
        GameFolderBounds.checkOwnFile(gameDir.resolve(CommitJournal.FILE_NAME), operation);
        GameFolderBounds.checkOwnFile(gameDir.resolve(CommitJournal.FILE_NAME + ".new"), operation);
        try {
            String done = CommitJournal.recover(files, gameDir);
            if (done != null) {
                PluginLog.info("recovery in " + Messages.shortPath(gameDir) + ": " + done);
            }
        } catch (IOException e) {
            // the change that waits for it reports it
            PluginLog.info("recovery in " + Messages.shortPath(gameDir) + " failed: " + Messages.describe(e));
            throw new ImportException(Reason.RECOVERY_FAILED, e, operation + ": an earlier change to the game folder could not be"
                                      + " finished or undone (" + Messages.describe(e) + "); the game folder was left as it was");
        }
        int removed = StagingArea.removeStale(gameDir, files);
        if (removed > 0) {
            PluginLog.info("recovery in " + Messages.shortPath(gameDir) + ": removed " + removed
                           + (removed == 1 ? " scratch folder" : " scratch folders") + " of earlier imports");
        }
        int removedBeside = OldScratchFolders.removeBeside(gameDir, files);
        if (removedBeside > 0) {
            PluginLog.info("recovery in " + Messages.shortPath(gameDir) + ": removed " + removedBeside
                           + (removedBeside == 1 ? " scratch folder" : " scratch folders")
                           + " that earlier versions left beside the game folder");
        }
    }
}
