package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.SortedMap;
import org.junit.After;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * An upgrade of two installed packs plus a new one (rewriting a world's list and taking an older
 * copy away too), with a fault injected at every single file
 * operation in turn: a failure, a write that stops half way, or a kill followed by the next start.
 * Whatever happens, the game folder is then the old one or the new one, byte for byte, and the
 * next import succeeds and leaves no scratch behind.
 */
public class TransactionFaultTest {
    private static final String SKIN_UUID = "5b6c7d8e-9f0a-4b1c-8d2e-3f4a5b6c7d8e";

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private int runs;

    @After
    public void healthyFilesAgain() {
        PluginMinecraft.useFiles(GameFiles.REAL);
        EntryWriters.useThreadsFrom(EntryWriters.FILES_FOR_THREADS);
        EntryWriters.useKernelCopyFrom(EntryWriters.KERNEL_COPY_FROM);
    }

    private static ZipBuilder oldAddon() {
        return new ZipBuilder()
            .manifest("BP/", Manifests.behavior("Test Behavior", "1, 0, 0"))
            .file("BP/entities/wolf.json", "{\"old\": true}")
            .manifest("RP/", Manifests.resources("Test Resources", "1, 0, 0"))
            .file("RP/textures/stone.png", new byte[] {1, 1, 1});
    }

    private static ZipBuilder newAddon() {
        return new ZipBuilder()
            .manifest("BP/", Manifests.behavior("Test Behavior", "2, 0, 0"))
            .file("BP/entities/wolf.json", "{\"new\": true}")
            .file("BP/entities/fox.json", "{}")
            .manifest("RP/", Manifests.resources("Test Resources", "2, 0, 0"))
            .file("RP/textures/stone.png", new byte[] {2, 2, 2, 2})
            .storedFile("RP/sounds/step.ogg", new byte[300])
            .manifest("Skins/", Manifests.pack("Skins", SKIN_UUID, "1, 0, 0", "skin_pack"))
            .file("Skins/skins.json", "{\"skins\": []}");
    }

    /** A game folder with the old add-on installed, and the new add-on's file. */
    private final class Setup {
        final GameFolder game;
        final Path newFile;
        final SortedMap<String, String> old;

        Setup() throws Exception {
            Path root = scratch.newFolder("run" + (++runs)).toPath();
            game = new GameFolder(root);
            game.applyExpectingSuccess(oldAddon().writeTo(root.resolve("old.mcaddon")), "Dragons");
            // a world that has the behavior pack on, and an older copy of the resource pack: the
            // upgrade rewrites the one and takes the other away in the same change
            Path world = Files.createDirectories(game.gameDir.resolve("minecraftWorlds/w1"));
            Files.writeString(world.resolve("level.dat"), "level");
            Files.writeString(world.resolve(WorldPackFile.BEHAVIOR), "[{\"pack_id\": \"" + Manifests.BP_UUID + "\", \"version\": [1, 0, 0]}]");
            Path copy = Files.createDirectories(game.gameDir.resolve("resource_packs/Dragons RP older"));
            Files.writeString(copy.resolve("manifest.json"), Manifests.resources("Test Resources", "0, 9, 0"));
            newFile = newAddon().writeTo(root.resolve("new.mcaddon"));
            old = game.snapshot();
        }
    }

    @Test
    public void everyFaultLeavesTheOldOrTheNewFolder() throws Exception {
        everyFaultLeavesOneOfTheTwo();
    }

    /** The same with the files of each archive written by several threads at once. */
    @Test
    public void everyFaultLeavesTheOldOrTheNewFolderWhenThreadsWriteTheFiles() throws Exception {
        EntryWriters.useThreadsFrom(1);
        everyFaultLeavesOneOfTheTwo();
    }

    /** The same with every stored file copied by the kernel, however small. */
    @Test
    public void everyFaultLeavesTheOldOrTheNewFolderWhenTheKernelCopiesStoredFiles() throws Exception {
        EntryWriters.useKernelCopyFrom(1);
        everyFaultLeavesOneOfTheTwo();
    }

    private void everyFaultLeavesOneOfTheTwo() throws Exception {
        Setup reference = new Setup();
        FaultyFiles counting = FaultyFiles.counting();
        PluginMinecraft.useFiles(counting);
        reference.game.applyExpectingSuccess(reference.newFile, "Dragons");
        PluginMinecraft.useFiles(GameFiles.REAL);
        SortedMap<String, String> upgraded = reference.game.snapshot();
        assertTrue(Files.readString(reference.game.gameDir.resolve("minecraftWorlds/w1/" + WorldPackFile.BEHAVIOR)).contains("[2, 0, 0]"));
        assertTrue(!Files.exists(reference.game.gameDir.resolve("resource_packs/Dragons RP older")));
        int operations = counting.count();
        assertTrue("too few operations counted: " + operations, operations > 20);

        for (FaultyFiles.Fault fault : new FaultyFiles.Fault[] {FaultyFiles.Fault.FAIL, FaultyFiles.Fault.HALF_WRITE,
                                                                 FaultyFiles.Fault.KILL}) {
            for (int at = 1; at <= operations; at++) {
                String where = fault + " at operation " + at + " of " + operations;
                Setup run = new Setup();
                PluginMinecraft.useFiles(new FaultyFiles(fault, at));
                RecordingCallback.Report report = run.game.apply(run.newFile, "Dragons");
                PluginMinecraft.useFiles(GameFiles.REAL);
                if (fault != FaultyFiles.Fault.KILL) {
                    // Without a kill the import itself puts everything back before it reports (a
                    // journal or scratch folder it could not remove waits for the next start).
                    SortedMap<String, String> now = run.game.snapshot();
                    now.keySet().removeIf(name -> name.equals(CommitJournal.FILE_NAME) || name.startsWith(StagingArea.PREFIX));
                    assertEquals(where + ": " + report, report.succeeded() ? upgraded : run.old, now);
                    assertTrue(where + ": " + report, report.succeeded() || report.error.startsWith("could not "));
                    assertTrue(where + ": " + report, report.succeeded() || !report.error.contains("\n"));
                }
                run.game.use();
                SortedMap<String, String> recovered = run.game.snapshot();
                assertTrue(where + ": mixed folder " + recovered, recovered.equals(run.old) || recovered.equals(upgraded));
                run.game.assertNoScratchLeft();
                run.game.applyExpectingSuccess(run.newFile, "Dragons");
                assertEquals(where, upgraded, run.game.snapshot());
                run.game.assertNoScratchLeft();
            }
        }
    }

    @Test
    public void anInstalledAddonIsAnsweredFromItsManifestsWithoutUnpacking() throws Exception {
        Setup run = new Setup();
        run.game.applyExpectingSuccess(run.newFile, "Dragons");
        SortedMap<String, String> installed = run.game.snapshot();
        FaultyFiles recording = FaultyFiles.counting();
        PluginMinecraft.useFiles(recording);
        run.game.applyExpectingSuccess(run.newFile, "Another Name");
        assertEquals(installed, run.game.snapshot());
        assertTrue(recording.operations().toString(),
                   recording.operations().stream().noneMatch(op -> op.startsWith("create") || op.startsWith("rename")));
        assertTrue(PluginMinecraft.ImportReport(run.newFile.toString()).contains("\"outcome\":\"installed\""));
    }

    @Test
    public void anErrorOfAnyKindEndsTheImportWithOneReport() throws Exception {
        Setup run = new Setup();
        PluginMinecraft.useFiles(new FaultyFiles(FaultyFiles.Fault.NONE, 0) {
            @Override
            public void createFolder(Path folder) {
                throw new NoClassDefFoundError("a class the import needs");
            }
        });
        RecordingCallback.Report report = run.game.apply(run.newFile, "Dragons");
        assertEquals("could not install the add-on: unexpected error (java.lang.NoClassDefFoundError: a class the import needs)",
                     report.error);
        PluginMinecraft.useFiles(GameFiles.REAL);
        assertEquals(run.old, run.game.snapshot());
    }
}
