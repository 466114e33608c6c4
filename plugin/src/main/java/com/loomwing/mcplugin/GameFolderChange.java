package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * A change to the game folder other than an import, all together or not at all: files rewritten
 * (the previous one kept beside each as NAME.bak) and folders taken away. It follows the same
 * contract as an import (see {@link CommitJournal}): planned and done under the folder's
 * {@link GameFolderLock} after recovery, the new files written in a scratch folder inside the game
 * folder first, then every step a journaled rename. A failure undoes the steps done; a process
 * killed in the middle is finished or undone at the next start. Folders taken away, and backups
 * replaced by newer ones, are moved into the history's folder of the change (see
 * {@link ChangeRecord}), whose entry is written in the same journal.
 */
final class GameFolderChange {
    static final String BACKUP_SUFFIX = ".bak";

    /** Plans a change into the given one; it runs under the lock, after recovery. */
    interface Planner<T> {
        T plan(GameFolderChange change) throws ImportException;
    }

    private static final class FileRewrite {
        final Path file;
        final byte[] bytes;

        FileRewrite(Path file, String text) {
            this.file = file;
            this.bytes = text.getBytes(StandardCharsets.UTF_8);
        }
    }

    private final Path gameDir;
    private final GameFiles files;
    private final GameFolderBounds bounds;
    private final String what;
    private final PluginSettings settings;
    private final ChangeHistory history;
    private ChangeRecord record;
    private final List<FileRewrite> rewrites = new ArrayList<>();
    private final List<Path> removals = new ArrayList<>();
    private final List<PackManifest> removedPacks = new ArrayList<>();
    private final List<Path[]> moves = new ArrayList<>();

    private GameFolderChange(PluginSettings settings, GameFolderBounds bounds, GameFiles files, String what,
                             ChangeHistory history) {
        this.settings = settings;
        this.gameDir = bounds.gameDir;
        this.files = files;
        this.bounds = bounds;
        this.what = what;
        this.history = history;
    }

    /**
     * Takes the lock, recovers, plans the change and commits it.
     *
     * @param what the change in the player's words, for the message when it fails ("could not remove the add-on")
     * @return what the planner returned
     */
    @SuppressWarnings("try")
    static <T> T run(PluginSettings settings, GameFiles files, String what, Planner<T> planner) throws ImportException {
        try (GameFolderLock lock = GameFolderLock.acquire(settings.gameDir, settings.lockWaitMillis, what)) {
            GameFolderRecovery.run(settings.gameDir, files, what);
            GameFolderChange change = new GameFolderChange(settings, GameFolderBounds.of(settings.gameDir, what), files, what,
                                                           ChangeHistory.read(settings.gameDir, what));
            T outcome = planner.plan(change);
            change.commit();
            return outcome;
        }
    }

    /**
     * Refuses, before anything changes, a path the change would read or write that leaves the game
     * folder through a link (see {@link GameFolderBounds}). Planners check what they read; every
     * rewrite and removal is checked again before the commit.
     */
    Path inside(Path path) throws ImportException {
        bounds.check(path, what);
        return path;
    }

    /** The history as it stood before this change. */
    ChangeHistory history() {
        return history;
    }

    /** Records this change in the history as a change of this kind (see {@link HistoryEntry}). */
    ChangeRecord record(String kind, String named) {
        record = history.begin(kind, named);
        return record;
    }

    void rewrite(Path file, String text) {
        rewrites.add(new FileRewrite(file, text));
    }

    /** Takes an installed pack's folder away (into the history, when the change is recorded). */
    void remove(Path folder, PackManifest manifest) {
        removals.add(folder);
        removedPacks.add(manifest);
    }

    /** A rename of the change's own, after the rewrites and removals; {@code to} null: into the scratch folder. */
    void move(Path from, Path to) {
        moves.add(new Path[] {from, to});
    }

    private void commit() throws ImportException {
        if (rewrites.isEmpty() && removals.isEmpty() && moves.isEmpty()) {
            return;
        }
        for (FileRewrite rewrite : rewrites) {
            inside(rewrite.file);
            inside(sibling(rewrite.file, BACKUP_SUFFIX));
        }
        for (Path folder : removals) {
            inside(folder.getParent());
        }
        for (Path[] move : moves) {
            inside(move[0]);
            if (move[1] != null) {
                inside(move[1]);
            }
        }
        long needed = 0;
        for (FileRewrite rewrite : rewrites) {
            needed += rewrite.bytes.length;
        }
        StagingArea staging = StagingArea.create(gameDir, files, needed, what);
        boolean restored = true;
        try {
            List<CommitJournal.Step> steps = plan(staging, what);
            CommitJournal journal = beginJournal(steps, what);
            try {
                for (CommitJournal.Step step : steps) {
                    step.apply(files);
                    journal.done();
                }
                journal.finish();
            } catch (IOException e) {
                restored = rollBack(journal);
                throw new ImportException(restored ? Reason.CANNOT_WRITE : Reason.PUT_BACK_AT_NEXT_START, e,
                                          what + ": " + Messages.describe(e)
                                          + (restored ? "; the game folder was left as it was"
                                                      : "; it is put back at the next start"));
            }
        } finally {
            if (restored) {
                staging.close();
            }
        }
    }

    /** Writes the new files into the scratch folder; the steps that put everything in place. */
    private List<CommitJournal.Step> plan(StagingArea staging, String what) throws ImportException {
        List<CommitJournal.Step> steps = new ArrayList<>();
        try {
            for (FileRewrite rewrite : rewrites) {
                steps.addAll(rewriteSteps(staging, files, rewrite.file, rewrite.bytes, record));
            }
            for (int i = 0; i < removals.size(); i++) {
                Path folder = removals.get(i);
                PackManifest manifest = removedPacks.get(i);
                steps.add(CommitJournal.Step.rename(folder, record == null ? staging.newPath("removed")
                                                          : record.keepPack(folder, manifest.uuid, manifest.version)));
            }
            for (Path[] move : moves) {
                steps.add(CommitJournal.Step.rename(move[0], move[1] == null ? staging.newPath("removed") : move[1]));
            }
            if (record != null) {
                steps.addAll(0, record.openingSteps());
                steps.addAll(record.closingSteps(staging, files, settings));
            }
        } catch (IOException e) {
            throw new ImportException(Reason.CANNOT_WRITE, e, what + ": cannot write in "
                                      + Messages.shortPath(staging.root) + " (" + Messages.describe(e)
                                      + "); the game folder was left as it was");
        }
        return steps;
    }

    /**
     * Writes a file's new bytes into the scratch folder and answers the renames that put them in
     * its place: the previous file becomes NAME.bak, an older backup goes into the change's kept
     * folder in the history (with no record: with the scratch folder). For every change that
     * rewrites a file, the import's too.
     */
    static List<CommitJournal.Step> rewriteSteps(StagingArea staging, GameFiles files, Path file, byte[] bytes,
                                                 ChangeRecord record) throws IOException {
        List<CommitJournal.Step> steps = new ArrayList<>();
        Path fresh = staging.newPath("new");
        files.writeDurably(fresh, bytes);
        Path backup = sibling(file, BACKUP_SUFFIX);
        if (Files.exists(file, LinkOption.NOFOLLOW_LINKS)) {
            if (Files.exists(backup, LinkOption.NOFOLLOW_LINKS)) {
                steps.add(CommitJournal.Step.rename(backup, record == null ? staging.newPath("older-backup")
                                                                           : record.keep(backup)));
            }
            if (record != null) {
                record.moved(file, backup);
            }
            steps.add(CommitJournal.Step.rename(file, backup));
        }
        if (record != null) {
            record.put(file, bytes);
        }
        steps.add(CommitJournal.Step.rename(fresh, file));
        return steps;
    }

    private CommitJournal beginJournal(List<CommitJournal.Step> steps, String what) throws ImportException {
        try {
            return CommitJournal.begin(files, gameDir, steps);
        } catch (IOException e) {
            try {
                files.delete(gameDir.resolve(CommitJournal.FILE_NAME + ".new"));
            } catch (IOException stays) {
                // recovery removes it at the next start
            }
            String shown = Messages.shortPath(gameDir);
            throw new ImportException(Reason.NOT_WRITABLE, e, what + ": the game folder " + shown + " is not writable ("
                                      + Messages.describe(e) + "); the game folder was left as it was", shown);
        }
    }

    /** @return true when every done step was undone. */
    private boolean rollBack(CommitJournal journal) {
        try {
            journal.rollBack();
            journal.finish();
            return true;
        } catch (IOException e) {
            PluginLog.error("could not undo part of a failed change: " + Messages.describe(e)
                            + "; the journal puts it back at the next start");
            return false;
        }
    }

    private static Path sibling(Path file, String suffix) {
        return file.resolveSibling(file.getFileName() + suffix);
    }
}
