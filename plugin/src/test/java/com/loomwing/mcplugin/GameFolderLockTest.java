package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** One change at a time per game folder: within this process and across processes. */
public class GameFolderLockTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;
    private Path addon;

    @Before
    public void setUp() throws Exception {
        game = new GameFolder(scratch.newFolder("game").toPath());
        addon = new ZipBuilder().manifest("BP/", Manifests.behavior("Test Behavior", "1, 0, 0"))
            .manifest("RP/", Manifests.resources("Test Resources", "1, 0, 0"))
            .writeTo(scratch.getRoot().toPath().resolve("both.mcaddon"));
    }

    private void shortWait() {
        game.host.with(PluginSettings.LOCK_WAIT_MILLIS, "1");
        game.use();
    }

    @Test
    public void anImportWaitsAtMostItsBoundThenSaysTheFolderIsBusy() throws Exception {
        shortWait();
        SortedMapHolder before = new SortedMapHolder(game);
        try (GameFolderLock held = GameFolderLock.acquire(game.gameDir, 1000)) {
            RecordingCallback.Report report = game.apply(addon, "Busy");
            assertEquals("the game folder is busy: another import or removal is running in " + game.gameDir, report.error);
            assertTrue(held != null);
        }
        before.assertUnchanged();
        game.applyExpectingSuccess(addon, "Free");
        assertEquals(List.of("Free BP"), game.names(ContentKind.BEHAVIOR_PACK));
    }

    @Test
    public void anotherProcessHoldingTheLockMakesTheFolderBusyUntilItEnds() throws Exception {
        shortWait();
        Process holder = OtherProcess.start("hold", game.gameDir.toString());
        try {
            assertEquals("locked", OtherProcess.nextLine(holder));
            RecordingCallback.Report report = game.apply(addon, "Busy");
            assertTrue(report.toString(), report.error.startsWith("the game folder is busy"));
            assertEquals(List.of(), game.names(ContentKind.BEHAVIOR_PACK));
        } finally {
            holder.getOutputStream().close();
            assertTrue(holder.waitFor(60, TimeUnit.SECONDS));
        }
        game.applyExpectingSuccess(addon, "Free");
    }

    @Test
    public void twoImportsOfOnePackUnderTwoNamesMakeOneFolderAndBothTellTheTruth() throws Exception {
        ExecutorService threads = Executors.newFixedThreadPool(2);
        CountDownLatch start = new CountDownLatch(1);
        PluginSettings settings = PluginSettings.from(game.host);
        List<Future<List<InstallStep>>> runs = new ArrayList<>();
        for (String name : new String[] {"First", "Second"}) {
            Callable<List<InstallStep>> run = () -> {
                start.await();
                return new AddonImporter(settings, GameFiles.REAL).importAddon(addon.toString(), name);
            };
            runs.add(threads.submit(run));
        }
        start.countDown();
        List<String> actions = new ArrayList<>();
        for (Future<List<InstallStep>> run : runs) {
            StringBuilder line = new StringBuilder();
            for (InstallStep step : run.get(60, TimeUnit.SECONDS)) {
                line.append(step.action).append(' ').append(step.destination.getFileName()).append("; ");
            }
            actions.add(line.toString());
        }
        threads.shutdown();
        actions.sort(null);
        assertEquals(1, game.names(ContentKind.BEHAVIOR_PACK).size());
        assertEquals(1, game.names(ContentKind.RESOURCE_PACK).size());
        String folder = game.names(ContentKind.BEHAVIOR_PACK).get(0).replace(" BP", "");
        assertEquals(List.of("ADD " + folder + " BP; ADD " + folder + " RP; ",
                             "KEEP " + folder + " BP; KEEP " + folder + " RP; "), actions);
        game.assertNoScratchLeft();
    }

    @Test
    public void twoProcessesImportingOnePackUnderTwoNamesMakeOneFolder() throws Exception {
        Process first = OtherProcess.start("import", game.gameDir.toString(), addon.toString(), "First");
        Process second = OtherProcess.start("import", game.gameDir.toString(), addon.toString(), "Second");
        List<String> answers = new ArrayList<>();
        for (Process process : new Process[] {first, second}) {
            answers.add(OtherProcess.nextLine(process));
            assertTrue(process.waitFor(60, TimeUnit.SECONDS));
        }
        assertEquals(1, game.names(ContentKind.BEHAVIOR_PACK).size());
        String folder = game.names(ContentKind.BEHAVIOR_PACK).get(0);
        long added = answers.stream().filter(a -> a.startsWith("ok ") && a.contains("\"outcome\":\"install\"")
                                                 && a.contains("\"action\":\"add\"")).count();
        long kept = answers.stream().filter(a -> a.startsWith("ok ") && a.contains("\"outcome\":\"installed\"")).count();
        assertEquals(answers.toString(), 1, added);
        assertEquals(answers.toString(), 1, kept);
        assertTrue(answers.toString(), answers.stream().allMatch(a -> a.contains("behavior_packs/" + folder)));
        game.assertNoScratchLeft();
    }

    /** The game folder's tree now, to compare with later. */
    private static final class SortedMapHolder {
        private final GameFolder game;
        private final java.util.SortedMap<String, String> before;

        SortedMapHolder(GameFolder game) throws Exception {
            this.game = game;
            this.before = game.snapshot();
        }

        void assertUnchanged() throws Exception {
            assertEquals(before, game.snapshot());
        }
    }
}
