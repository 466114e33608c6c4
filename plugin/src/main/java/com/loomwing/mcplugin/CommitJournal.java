package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The steps of one change to a game folder, written down before the first of them is done, so that
 * a change cut short (a crash, a kill, a power cut) is finished or undone at the next start instead
 * of leaving half of it in place.
 *
 * <p>Contract, for every operation that changes the game folder (import, removal):
 * <ol>
 * <li>hold the {@link GameFolderLock} and run {@link #recover} first;</li>
 * <li>prepare everything that goes in on the same file system, in a scratch folder inside the
 *     game folder, so that each step is a rename (or making one folder);</li>
 * <li>{@link #begin} with all the steps: the journal is on the disk before it returns;</li>
 * <li>do the steps in order through the same {@link GameFiles}, calling {@link #done} after each;</li>
 * <li>{@link #finish} when all are done, or {@link #rollBack} on a failure (then finish).</li>
 * </ol>
 * {@link #recover} reads a journal left behind and rolls it forward (every step's source still
 * there: the change is completed) or, when that cannot be done, back (every done step undone), so
 * the folder ends old or new, never mixed. Paths are stored relative to the game folder. What
 * replaced folders were moved to (the scratch folder) is removed by the caller afterwards.
 *
 * <p>A removal, for example: under the lock and after recovery, make a {@link StagingArea}, begin
 * a journal of one {@code Step.rename(packFolder, staging.newPath("removed"))}, apply it, call
 * {@link #done} and {@link #finish}, then close the staging area (which deletes the pack). Use
 * {@link PluginMinecraft#gameFiles()} for the {@link GameFiles}.
 */
final class CommitJournal {
    static final String FILE_NAME = ".loomwing-journal";
    private static final String HEADER = "loomwing-journal 1";

    /** One step: rename {@code from} to {@code to}, or make the folder {@code to} when from is null. */
    static final class Step {
        final Path from;
        final Path to;

        private Step(Path from, Path to) {
            this.from = from;
            this.to = to;
        }

        static Step rename(Path from, Path to) {
            return new Step(from, to);
        }

        static Step makeFolder(Path folder) {
            return new Step(null, folder);
        }

        boolean isDone() {
            return from == null ? Files.isDirectory(to, LinkOption.NOFOLLOW_LINKS)
                                : !exists(from) && exists(to);
        }

        /** Whether it can be done once the steps before it are; {@code world} is what they changed. */
        boolean canBeDone(PlannedWorld world) {
            boolean possible = from == null ? world.exists(to.getParent()) && !world.exists(to)
                                            : world.exists(from) && !world.exists(to) && world.exists(to.getParent());
            if (possible) {
                world.move(from, to);
            }
            return possible;
        }

        void apply(GameFiles files) throws IOException {
            if (from == null) {
                files.createFolder(to);
                files.syncFolder(to.getParent());
            } else {
                files.rename(from, to);
                files.syncFolder(to.getParent());
                if (!from.getParent().equals(to.getParent())) {
                    files.syncFolder(from.getParent());
                }
            }
        }

        void undo(GameFiles files) throws IOException {
            if (from == null) {
                files.delete(to);
            } else if (exists(to) && !exists(from)) {
                files.rename(to, from);
                files.syncFolder(from.getParent());
            }
        }

        @Override
        public String toString() {
            return from == null ? "make " + to : "move " + from + " to " + to;
        }
    }

    private final GameFiles files;
    private final Path gameDir;
    private final List<Step> steps;
    private int doneCount;

    private CommitJournal(GameFiles files, Path gameDir, List<Step> steps, int doneCount) {
        this.files = files;
        this.gameDir = gameDir;
        this.steps = steps;
        this.doneCount = doneCount;
    }

    /** Writes the journal of these steps durably; none of them is done yet. */
    static CommitJournal begin(GameFiles files, Path gameDir, List<Step> steps) throws IOException {
        StringBuilder text = new StringBuilder(HEADER).append('\n');
        for (Step step : steps) {
            text.append('[').append(step.from == null ? "" : ImportPlan.quote(gameDir.relativize(step.from).toString()))
                .append(step.from == null ? "" : ",").append(ImportPlan.quote(gameDir.relativize(step.to).toString()))
                .append("]\n");
        }
        text.append("steps\n");
        Path temporary = gameDir.resolve(FILE_NAME + ".new");
        files.writeDurably(temporary, text.toString().getBytes(StandardCharsets.UTF_8));
        files.rename(temporary, gameDir.resolve(FILE_NAME));
        files.syncFolder(gameDir);
        return new CommitJournal(files, gameDir, steps, 0);
    }

    /** Records that the next step is done. */
    void done() throws IOException {
        doneCount++;
        files.appendDurably(gameDir.resolve(FILE_NAME), ("done " + doneCount + "\n").getBytes(StandardCharsets.UTF_8));
    }

    int doneCount() {
        return doneCount;
    }

    /** The change is whole (done, or undone): the journal goes. */
    void finish() throws IOException {
        files.delete(gameDir.resolve(FILE_NAME));
        files.syncFolder(gameDir);
    }

    /** Undoes the done steps, last first. */
    void rollBack() throws IOException {
        // The step that failed may have happened before its failure (its rename did, its sync did not).
        if (doneCount < steps.size() && steps.get(doneCount).isDone()) {
            steps.get(doneCount).undo(files);
        }
        for (int i = doneCount - 1; i >= 0; i--) {
            steps.get(i).undo(files);
        }
    }

    /**
     * Finishes or undoes a change left behind by a process that stopped in its middle.
     *
     * @return what was done, for the log; null when there was nothing to recover
     * @throws IOException when the journal cannot be read or its steps can be neither finished
     *     nor undone; the journal then stays for the next try
     */
    static String recover(GameFiles files, Path gameDir) throws IOException {
        Path journalFile = gameDir.resolve(FILE_NAME);
        files.delete(gameDir.resolve(FILE_NAME + ".new"));
        if (!Files.isRegularFile(journalFile, LinkOption.NOFOLLOW_LINKS)) {
            return null;
        }
        CommitJournal journal = read(files, GameFolderBounds.of(gameDir), journalFile);
        if (journal == null) {
            // Torn before it was complete: no step had started.
            journal = new CommitJournal(files, gameDir, List.of(), 0);
            journal.finish();
            return "removed an unfinished journal; no change had started";
        }
        List<Step> steps = journal.steps;
        int next = journal.doneCount;
        while (next < steps.size() && steps.get(next).isDone()) {
            next++;
        }
        boolean forward = true;
        PlannedWorld world = new PlannedWorld();
        for (int i = next; i < steps.size() && forward; i++) {
            forward = steps.get(i).canBeDone(world);
        }
        if (forward) {
            for (int i = next; i < steps.size(); i++) {
                if (!steps.get(i).isDone()) {
                    steps.get(i).apply(files);
                }
            }
            journal.finish();
            return "finished an interrupted change (" + steps.size() + " steps, " + (steps.size() - next) + " left)";
        }
        journal.doneCount = next;
        for (int i = next - 1; i >= 0; i--) {
            steps.get(i).undo(files);
        }
        journal.finish();
        return "undid an interrupted change (" + next + " of " + steps.size() + " steps had been done)";
    }

    /** Null when the journal was cut before its list of steps was complete. */
    private static CommitJournal read(GameFiles files, GameFolderBounds bounds, Path journalFile) throws IOException {
        Path gameDir = bounds.gameDir;
        List<String> lines = List.of(new String(Files.readAllBytes(journalFile), StandardCharsets.UTF_8).split("\n"));
        if (lines.isEmpty() || !lines.get(0).equals(HEADER)) {
            throw new IOException("the journal " + journalFile + " is not one of ours");
        }
        int stepsEnd = lines.indexOf("steps");
        if (stepsEnd < 0) {
            return null;
        }
        List<Step> steps = new ArrayList<>();
        int at = 1;
        for (; at < stepsEnd; at++) {
            steps.add(parseStep(bounds, lines.get(at)));
        }
        int done = 0;
        for (at++; at < lines.size(); at++) {
            String line = lines.get(at);
            if (line.startsWith("done ")) {
                try {
                    done = Math.max(done, Math.min(steps.size(), Integer.parseInt(line.substring(5).trim())));
                } catch (NumberFormatException torn) {
                    break;
                }
            }
        }
        return new CommitJournal(files, gameDir, steps, done);
    }

    /** A step as written, checked like the change that wrote it: inside the game folder, with no link leading out. */
    private static Step parseStep(GameFolderBounds bounds, String line) throws IOException {
        Path gameDir = bounds.gameDir;
        Object parsed;
        try {
            parsed = JsonReader.parse(line);
        } catch (JsonException e) {
            throw new IOException("a step of the journal cannot be read: " + e.getMessage());
        }
        if (!(parsed instanceof List) || ((List<?>) parsed).isEmpty() || ((List<?>) parsed).size() > 2) {
            throw new IOException("a step of the journal cannot be read");
        }
        List<?> paths = (List<?>) parsed;
        List<Path> resolved = new ArrayList<>();
        for (Object path : paths) {
            Path inside = gameDir.resolve(String.valueOf(path)).normalize();
            if (!inside.startsWith(gameDir) || inside.equals(gameDir)) {
                throw new IOException("a step of the journal leaves the game folder");
            }
            bounds.checkStep(inside.getParent());
            resolved.add(inside);
        }
        return resolved.size() == 1 ? Step.makeFolder(resolved.get(0)) : Step.rename(resolved.get(0), resolved.get(1));
    }

    /** The folder as it would be after some steps, to see whether the rest can follow. */
    private static final class PlannedWorld {
        private final java.util.Set<Path> made = new java.util.HashSet<>();
        private final java.util.Set<Path> gone = new java.util.HashSet<>();

        boolean exists(Path path) {
            for (Path at = path; at != null; at = at.getParent()) {
                if (gone.contains(at)) {
                    return false;
                }
            }
            return made.contains(path) || CommitJournal.exists(path);
        }

        void move(Path from, Path to) {
            if (from != null) {
                gone.add(from);
                made.remove(from);
            }
            made.add(to);
            gone.remove(to);
        }
    }

    private static boolean exists(Path path) {
        return Files.exists(path, LinkOption.NOFOLLOW_LINKS);
    }
}
