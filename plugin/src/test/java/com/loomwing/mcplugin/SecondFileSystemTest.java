package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.SortedMap;
import java.util.concurrent.TimeUnit;
import org.junit.After;
import org.junit.Assume;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * The game folder on its own file system, for real: a tmpfs mounted on com.mojang (and on one of
 * its pack folders). Needs the right to mount; skipped with a message where the machine denies it.
 */
public class SecondFileSystemTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private final List<Path> mounts = new ArrayList<>();
    private GameFolder game;

    @Before
    public void setUp() throws Exception {
        game = new GameFolder(scratch.newFolder("game").toPath());
    }

    @After
    public void unmount() throws Exception {
        PluginMinecraft.useFiles(GameFiles.REAL);
        for (int i = mounts.size() - 1; i >= 0; i--) {
            run("umount", mounts.get(i).toString());
        }
    }

    private void mountTmpfs(Path folder, String size) throws Exception {
        String problem = run("mount", "-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder.toString());
        if (problem != null) {
            System.err.println("SecondFileSystemTest skipped: cannot mount a tmpfs here (" + problem + ")");
        }
        Assume.assumeTrue("cannot mount a tmpfs here: " + problem, problem == null);
        mounts.add(folder);
    }

    /** @return null when the command succeeded, else what it said. */
    private static String run(String... command) throws IOException, InterruptedException {
        Process process;
        try {
            process = new ProcessBuilder(command).redirectErrorStream(true).start();
        } catch (IOException e) {
            return e.getMessage();
        }
        String output = new String(process.getInputStream().readAllBytes(), StandardCharsets.UTF_8).strip();
        if (!process.waitFor(30, TimeUnit.SECONDS)) {
            process.destroyForcibly();
            return "timed out";
        }
        return process.exitValue() == 0 ? null : output.isEmpty() ? "exit " + process.exitValue() : output;
    }

    private Path addon(String name, String version, int textureBytes) throws Exception {
        byte[] texture = new byte[textureBytes];
        new Random(textureBytes).nextBytes(texture);
        return new ZipBuilder().manifest("BP/", Manifests.behavior("Test Behavior", version))
            .manifest("RP/", Manifests.resources("Test Resources", version))
            .file("RP/textures/big.png", texture)
            .writeTo(scratch.getRoot().toPath().resolve(name));
    }

    @Test
    public void anUpgradeOnItsOwnFileSystemIsWholeOrNothing() throws Exception {
        mountTmpfs(game.gameDir, "16m");
        game.applyExpectingSuccess(addon("v1.mcaddon", "1, 0, 0", 1000), "Dragons");
        SortedMap<String, String> old = game.snapshot();
        Path v2 = addon("v2.mcaddon", "2, 0, 0", 2000);

        // The parent of the game folder cannot take any scratch: none is needed there.
        game.parent.toFile().setWritable(false);
        try {
            PluginMinecraft.useFiles(new FaultyFiles(FaultyFiles.Fault.NONE, 0) {
                @Override
                public NewFile create(Path file) throws IOException {
                    NewFile out = super.create(file);
                    return file.getFileName().toString().equals("big.png") ? new FaultyFiles.HalfWay(out) : out;
                }
            });
            RecordingCallback.Report failed = game.apply(v2, "Dragons");
            PluginMinecraft.useFiles(GameFiles.REAL);
            assertEquals("could not install the add-on: not enough room in the game folder (No space left on device"
                         + " (injected)); the game folder was left as it was", failed.error);
            assertEquals(old, game.snapshot());
            game.applyExpectingSuccess(v2, "Dragons");
        } finally {
            game.parent.toFile().setWritable(true);
        }
        assertEquals(List.of("Dragons BP"), game.names(ContentKind.BEHAVIOR_PACK));
        assertTrue(Files.readString(game.folder(ContentKind.BEHAVIOR_PACK).resolve("Dragons BP/manifest.json")).contains("[2, 0, 0]"));
        game.assertNoScratchLeft();
    }

    @Test
    public void aGameFolderWithoutRoomIsRefusedBeforeAnythingIsWritten() throws Exception {
        mountTmpfs(game.gameDir, "256k");
        SortedMap<String, String> before = game.snapshot();
        RecordingCallback.Report report = game.apply(addon("big.mcaddon", "1, 0, 0", 1 << 20), "Big");
        assertTrue(report.toString(), report.error.startsWith("could not install the add-on: not enough room in " + game.gameDir));
        assertTrue(report.error, report.error.endsWith("; the game folder was left as it was"));
        // Both sizes in one unit, as the message says them.
        assertEquals("no_room_for", report.code);
        assertTrue(report.error, report.error.contains("(it needs " + report.params.get("needed") + ", "
                                                       + report.params.get("free") + " are free)"));
        assertTrue(report.params.toString(), ((String) report.params.get("needed")).endsWith(" KiB")
                                             || ((String) report.params.get("needed")).endsWith(" MiB"));
        assertEquals(before, game.snapshot());
        game.assertNoScratchLeft();
    }

    @Test
    public void aReadOnlyGameFolderIsRefusedWithItsReason() throws Exception {
        mountTmpfs(game.gameDir, "4m");
        String problem = run("mount", "-o", "remount,ro", game.gameDir.toString());
        Assume.assumeTrue("cannot remount read-only: " + problem, problem == null);
        RecordingCallback.Report report = game.apply(addon("v1.mcaddon", "1, 0, 0", 1000), "Dragons");
        assertEquals("could not install the add-on: the game folder " + game.gameDir
                     + " is not writable (Read-only file system); the game folder was left as it was", report.error);
        assertEquals(List.of(), game.names(ContentKind.BEHAVIOR_PACK));
    }

    @Test
    public void aPackFolderOnAnotherFileSystemIsRefusedNotCopied() throws Exception {
        game.applyExpectingSuccess(addon("v1.mcaddon", "1, 0, 0", 1000), "Dragons");
        Path packs = game.folder(ContentKind.BEHAVIOR_PACK);
        Path saved = scratch.newFolder("saved").toPath();
        Files.move(packs.resolve("Dragons BP"), saved.resolve("Dragons BP"));
        mountTmpfs(packs, "4m");
        GameFolder.copyTree(saved.resolve("Dragons BP"), packs.resolve("Dragons BP"));
        SortedMap<String, String> old = game.snapshot();
        RecordingCallback.Report report = game.apply(addon("v2.mcaddon", "2, 0, 0", 1000), "Dragons");
        assertEquals("could not install the add-on: behavior_packs is on another file system than the game folder;"
                     + " the game folder was left as it was", report.error);
        assertEquals(old, game.snapshot());
        game.assertNoScratchLeft();
    }
}
