package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.TimeUnit;
import org.junit.Assume;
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
        try (GameFolderLock held = GameFolderLock.acquire(game.gameDir, 1000, "could not hold the lock")) {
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

    private static final String OWNER_ONLY = "rw-------";

    private String lockPermissions() throws Exception {
        return PosixFilePermissions.toString(Files.getPosixFilePermissions(game.gameDir.resolve(GameFolderLock.FILE_NAME)));
    }

    @Test
    public void theLockFileIsReadableAndWritableByItsOwnerOnly() throws Exception {
        game.applyExpectingSuccess(addon, "First");
        assertEquals(OWNER_ONLY, lockPermissions());
        // as an earlier version left it
        Files.setPosixFilePermissions(game.gameDir.resolve(GameFolderLock.FILE_NAME), PosixFilePermissions.fromString("rw-r--r--"));
        assertEquals("done", ((java.util.Map<?, ?>) JsonReader.parse(PluginMinecraft.RemovePacks(Manifests.BP_UUID, false, false)))
            .get("outcome"));
        assertEquals(OWNER_ONLY, lockPermissions());
    }

    /** Another user's process, to see what it can do with our lock; the folders on the way must let it in. */
    private Process asNobody(String... words) throws Exception {
        for (Path at = game.gameDir; at.startsWith(scratch.getRoot().toPath()); at = at.getParent()) {
            Files.setPosixFilePermissions(at, PosixFilePermissions.fromString("rwxr-xr-x"));
        }
        return OtherProcess.startAsNobody(words);
    }

    @Test
    public void anotherUserCannotHoldTheLockEvenShared() throws Exception {
        Assume.assumeTrue("only root can run a process as another user", OtherProcess.canRunAsAnotherUser());
        shortWait();
        game.applyExpectingSuccess(addon, "First");
        Process other = asNobody("share", game.gameDir.toString());
        try {
            String answer = OtherProcess.nextLine(other);
            assertTrue(answer, answer.startsWith("refused: java.nio.file.AccessDeniedException"));
            assertEquals("done", ((java.util.Map<?, ?>) JsonReader.parse(PluginMinecraft.RemovePacks(Manifests.BP_UUID, false, false)))
                .get("outcome"));
        } finally {
            other.getOutputStream().close();
            assertTrue(other.waitFor(60, TimeUnit.SECONDS));
        }
        Process holder = asNobody("hold", game.gameDir.toString());
        assertEquals("error could not hold the lock: the game folder's lock " + game.gameDir.resolve(GameFolderLock.FILE_NAME)
                     + " belongs to another user (root); only that user can change the game folder;"
                     + " the game folder was left as it was", OtherProcess.nextLine(holder));
        assertTrue(holder.waitFor(60, TimeUnit.SECONDS));
    }

    @Test
    public void aLockHeldByAnotherUserIsReportedAsThat() throws Exception {
        Assume.assumeTrue("only root can run a process as another user", OtherProcess.canRunAsAnotherUser());
        shortWait();
        // their lock file, as their own first change made it
        Path lockFile = Files.createFile(game.gameDir.resolve(GameFolderLock.FILE_NAME),
                                         PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString(OWNER_ONLY)));
        Files.setOwner(lockFile, lockFile.getFileSystem().getUserPrincipalLookupService().lookupPrincipalByName("nobody"));
        Process other = asNobody("hold", game.gameDir.toString());
        try {
            assertEquals("locked", OtherProcess.nextLine(other));
            RecordingCallback.Report report = game.apply(addon, "Busy");
            assertEquals("the game folder is busy: another user (nobody) holds its lock in " + game.gameDir, report.error);
            assertEquals("busy_other_user", report.code);
            assertEquals(java.util.Map.of("user", "nobody"), report.params);
            assertEquals(List.of(), game.names(ContentKind.BEHAVIOR_PACK));
        } finally {
            other.getOutputStream().close();
            assertTrue(other.waitFor(60, TimeUnit.SECONDS));
        }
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
