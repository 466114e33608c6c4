package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** Recovery of a change cut short: finished when everything it needs is there, else undone. */
public class CommitJournalTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    /** An upgrade of one pack and a new pack in a new kind folder, as journal steps. */
    private static final class Change {
        final Path gameDir;
        final Path work;
        final List<CommitJournal.Step> steps;

        Change(Path gameDir) throws Exception {
            this.gameDir = gameDir;
            work = Files.createDirectories(gameDir.resolve(StagingArea.PREFIX + "test"));
            Files.createDirectories(gameDir.resolve("behavior_packs/Pack"));
            Files.writeString(gameDir.resolve("behavior_packs/Pack/version"), "old");
            Files.createDirectories(work.resolve("new-bp"));
            Files.writeString(work.resolve("new-bp/version"), "new");
            Files.createDirectories(work.resolve("new-rp"));
            Files.writeString(work.resolve("new-rp/version"), "new");
            steps = List.of(
                CommitJournal.Step.rename(gameDir.resolve("behavior_packs/Pack"), work.resolve("replaced")),
                CommitJournal.Step.rename(work.resolve("new-bp"), gameDir.resolve("behavior_packs/Pack")),
                CommitJournal.Step.makeFolder(gameDir.resolve("resource_packs")),
                CommitJournal.Step.rename(work.resolve("new-rp"), gameDir.resolve("resource_packs/Pack")));
        }

        String state() throws Exception {
            String bp = Files.readString(gameDir.resolve("behavior_packs/Pack/version"));
            boolean rp = Files.exists(gameDir.resolve("resource_packs/Pack/version"));
            return bp + (rp ? "+rp" : Files.exists(gameDir.resolve("resource_packs")) ? "+empty rp folder" : "");
        }
    }

    @Test
    public void anInterruptedChangeIsFinishedOrUndone() throws Exception {
        // steps done before the stop, whether the last of them was recorded, whether the scratch
        // folder lost the new resource pack, and the folder afterwards.
        Object[][] cases = {
            {0, true, false, "new+rp"},
            {1, true, false, "new+rp"},
            {2, false, false, "new+rp"},
            {3, true, false, "new+rp"},
            {4, false, false, "new+rp"},
            {2, true, true, "old"},
            {3, false, true, "old"},
        };
        int run = 0;
        for (Object[] c : cases) {
            Change change = new Change(scratch.newFolder("run" + (++run)).toPath());
            CommitJournal journal = CommitJournal.begin(GameFiles.REAL, change.gameDir, change.steps);
            int done = (Integer) c[0];
            for (int i = 0; i < done; i++) {
                change.steps.get(i).apply(GameFiles.REAL);
                if (i < done - 1 || (Boolean) c[1]) {
                    journal.done();
                }
            }
            if ((Boolean) c[2]) {
                FileTrees.delete(change.work.resolve("new-rp"), GameFiles.REAL);
            }
            String what = CommitJournal.recover(GameFiles.REAL, change.gameDir);
            String label = java.util.Arrays.toString(c);
            assertTrue(label + ": " + what, what.startsWith(c[3].equals("old") ? "undid" : "finished"));
            assertEquals(label, c[3], change.state());
            assertFalse(label, Files.exists(change.gameDir.resolve(CommitJournal.FILE_NAME)));
            assertNull(label, CommitJournal.recover(GameFiles.REAL, change.gameDir));
        }
    }

    @Test
    public void aJournalCutBeforeItsStepsWereCompleteIsDropped() throws Exception {
        Change change = new Change(scratch.newFolder("cut").toPath());
        Files.writeString(change.gameDir.resolve(CommitJournal.FILE_NAME), "loomwing-journal 1\n[\"behavior_packs/Pack\"");
        assertEquals("removed an unfinished journal; no change had started", CommitJournal.recover(GameFiles.REAL, change.gameDir));
        assertEquals("old", change.state());
    }

    @Test
    public void aStepOutsideTheGameFolderIsNeverFollowed() throws Exception {
        Change change = new Change(scratch.newFolder("outside").toPath());
        Path victim = Files.createDirectories(scratch.getRoot().toPath().resolve("victim"));
        Files.writeString(change.gameDir.resolve(CommitJournal.FILE_NAME),
                          "loomwing-journal 1\n[\"../../victim\",\"behavior_packs/Stolen\"]\nsteps\n");
        try {
            CommitJournal.recover(GameFiles.REAL, change.gameDir);
            throw new AssertionError("a journal leaving the game folder was followed");
        } catch (java.io.IOException expected) {
            assertTrue(expected.getMessage(), expected.getMessage().contains("leaves the game folder"));
        }
        assertTrue(Files.isDirectory(victim));
    }

    @Test
    public void theNextStartRemovesLeftoversAndSaysSo() throws Exception {
        GameFolder game = new GameFolder(scratch.newFolder("game").toPath());
        Path left = Files.createDirectories(game.gameDir.resolve(StagingArea.PREFIX + "1234/unpacked-1/textures"));
        Files.writeString(left.resolve("a.png"), "x");
        java.io.ByteArrayOutputStream log = new java.io.ByteArrayOutputStream();
        java.io.PrintStream original = System.err;
        System.setErr(new java.io.PrintStream(log, true, "UTF-8"));
        try {
            game.use();
        } finally {
            System.setErr(original);
        }
        assertTrue(log.toString("UTF-8"), log.toString("UTF-8").contains(
            "recovery in " + game.gameDir + ": removed 1 scratch folder of earlier imports"));
        game.assertNoScratchLeft();
    }
}
