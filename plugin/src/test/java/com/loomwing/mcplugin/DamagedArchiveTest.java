package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Random;
import java.util.SortedMap;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** An archive whose entries do not match their directory is refused whole, with the game folder as it was. */
public class DamagedArchiveTest {
    private static final String TEXTURE = "RP/textures/stone.png";

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private int runs;

    private static byte[] texture() {
        byte[] texture = new byte[4096];
        new Random(11).nextBytes(texture);
        for (int i = 0; i < texture.length; i += 3) {
            texture[i] = 0;
        }
        return texture;
    }

    private static byte[] goodAddon() throws Exception {
        byte[] texture = texture();
        return new ZipBuilder()
            .manifest("BP/", Manifests.behavior("Test Behavior", "1, 0, 0"))
            .manifest("RP/", Manifests.resources("Test Resources", "1, 0, 0"))
            .file(TEXTURE, texture).bytes();
    }

    /** The report of one import and the game folder before and after it. */
    private static final class Outcome {
        RecordingCallback.Report report;
        SortedMap<String, String> before;
        SortedMap<String, String> after;
        byte[] installedTexture;
        Path resourcePack;
    }

    /** Imports the bytes into a fresh game folder holding one earlier pack. */
    private Outcome importInto(byte[] addon) throws Exception {
        Outcome outcome = new Outcome();
        Path root = scratch.newFolder("run" + (++runs)).toPath();
        GameFolder game = new GameFolder(root);
        game.applyExpectingSuccess(new ZipBuilder().manifest("", Manifests.pack("Earlier", "11111111-2222-4333-8444-555555555555",
                                                                               "1, 0, 0", "resources"))
                                       .writeTo(root.resolve("earlier.mcpack")), "Earlier");
        outcome.before = game.snapshot();
        Path file = root.resolve("damaged.mcaddon");
        Files.write(file, addon);
        outcome.report = game.apply(file, "Damaged");
        outcome.resourcePack = game.folder(ContentKind.RESOURCE_PACK).resolve("Damaged RP");
        Path installed = outcome.resourcePack.resolve("textures/stone.png");
        outcome.installedTexture = Files.isRegularFile(installed) ? Files.readAllBytes(installed) : null;
        outcome.after = game.snapshot();
        game.assertNoScratchLeft();
        return outcome;
    }

    @Test
    public void directoryLiesAreRefused() throws Exception {
        Object[][] cases = {
            {ZipBuilder.Lie.CRC, "damaged archive: " + TEXTURE + " fails its checksum"},
            {ZipBuilder.Lie.SIZE_LARGER, "damaged archive: " + TEXTURE},
            {ZipBuilder.Lie.SIZE_SMALLER, "damaged archive: " + TEXTURE},
        };
        for (Object[] c : cases) {
            byte[] addon = goodAddon();
            ZipBuilder.lie(addon, TEXTURE, (ZipBuilder.Lie) c[0]);
            Outcome outcome = importInto(addon);
            RecordingCallback.Report report = outcome.report;
            assertTrue(c[0] + ": " + report, !report.succeeded() && report.error.startsWith((String) c[1]));
            assertEquals(c[0].toString(), outcome.before, outcome.after);
        }
    }

    /**
     * Enough files that several threads write them: a healthy add-on installs every file intact, and
     * of two damaged entries the first in the archive is the one reported, whichever thread gets to
     * which first, with the game folder as it was.
     */
    @Test
    public void manyFilesWrittenAtOnceInstallWholeOrReportTheFirstDamagedEntry() throws Exception {
        ZipBuilder builder = new ZipBuilder()
            .manifest("BP/", Manifests.behavior("Test Behavior", "1, 0, 0"))
            .manifest("RP/", Manifests.resources("Test Resources", "1, 0, 0"));
        byte[][] textures = new byte[60][];
        for (int i = 0; i < textures.length; i++) {
            textures[i] = new byte[2048 + 97 * i];
            new Random(i).nextBytes(textures[i]);
            builder.file("RP/textures/t" + i + ".png", textures[i]);
        }
        byte[] good = builder.bytes();

        Outcome healthy = importInto(good);
        assertTrue(healthy.report.toString(), healthy.report.succeeded());
        Path folder = healthy.resourcePack.resolve("textures");
        for (int i = 0; i < textures.length; i++) {
            assertTrue("t" + i, Arrays.equals(textures[i], Files.readAllBytes(folder.resolve("t" + i + ".png"))));
        }

        for (int run = 0; run < 5; run++) {
            byte[] addon = good.clone();
            ZipBuilder.lie(addon, "RP/textures/t5.png", ZipBuilder.Lie.CRC);
            ZipBuilder.lie(addon, "RP/textures/t50.png", ZipBuilder.Lie.SIZE_SMALLER);
            Outcome damaged = importInto(addon);
            assertEquals(damaged.report.toString(), "damaged archive: RP/textures/t5.png fails its checksum",
                         damaged.report.error);
            assertEquals(damaged.before, damaged.after);
        }
    }

    /** A flip in the padding bits after the last deflate block changes nothing: then the texture installs intact. */
    @Test
    public void everyFlippedByteOfAnEntrysDataIsCaughtOrHarmless() throws Exception {
        byte[] good = goodAddon();
        int[] range = ZipBuilder.dataRange(good, TEXTURE);
        // Every byte of a short stretch at the start, the middle and the end of the packed data.
        for (int base : new int[] {range[0], range[0] + range[1] / 2, range[0] + range[1] - 8}) {
            for (int at = base; at < base + 8; at++) {
                byte[] addon = good.clone();
                addon[at] ^= 0x20;
                Outcome outcome = importInto(addon);
                RecordingCallback.Report report = outcome.report;
                if (report.succeeded()) {
                    assertTrue("byte " + at + " installed a changed texture", Arrays.equals(texture(), outcome.installedTexture));
                    continue;
                }
                assertTrue("byte " + at + ": " + report, report.error.startsWith("damaged archive: " + TEXTURE));
                assertEquals("byte " + at, outcome.before, outcome.after);
            }
        }
    }

    /**
     * A large stored entry, which the kernel copies straight from the archive in pieces: whole, it
     * installs intact, also behind data prepended to the archive; a directory that lies about it,
     * a flipped byte in its second piece or a local header that is not one refuses the add-on,
     * with the game folder as it was.
     */
    @Test
    public void aLargeStoredEntryIsCopiedIntactOrRefused() throws Exception {
        String sound = "RP/sounds/rain.ogg";
        byte[] bytes = new byte[(3 << 20) / 2 + 77];
        new Random(5).nextBytes(bytes);
        byte[] good = new ZipBuilder()
            .manifest("BP/", Manifests.behavior("Test Behavior", "1, 0, 0"))
            .manifest("RP/", Manifests.resources("Test Resources", "1, 0, 0"))
            .storedFile(sound, bytes).bytes();
        byte[] prepended = new byte[good.length + 5000];
        System.arraycopy(good, 0, prepended, 5000, good.length);
        for (byte[] whole : new byte[][] {good, prepended}) {
            Outcome healthy = importInto(whole);
            assertTrue(healthy.report.toString(), healthy.report.succeeded());
            assertTrue(Arrays.equals(bytes, Files.readAllBytes(healthy.resourcePack.resolve("sounds/rain.ogg"))));
        }

        int[] range = ZipBuilder.dataRange(good, sound);
        byte[] flipped = good.clone();
        flipped[range[0] + (1 << 20) + 1000] ^= 0x01;
        byte[] notAHeader = good.clone();
        notAHeader[range[0] - 30 - sound.length()] = 'X';
        Object[][] cases = {
            {"CRC", lied(good, sound, ZipBuilder.Lie.CRC), "damaged archive: " + sound + " fails its checksum"},
            {"larger", lied(good, sound, ZipBuilder.Lie.SIZE_LARGER), "damaged archive: " + sound},
            {"smaller", lied(good, sound, ZipBuilder.Lie.SIZE_SMALLER), "damaged archive: " + sound},
            {"flipped", flipped, "damaged archive: " + sound + " fails its checksum"},
            {"local header", notAHeader, "damaged archive: " + sound + " cannot be unpacked"},
        };
        for (Object[] c : cases) {
            Outcome outcome = importInto((byte[]) c[1]);
            assertTrue(c[0] + ": " + outcome.report, !outcome.report.succeeded() && outcome.report.error.startsWith((String) c[2]));
            assertEquals((String) c[0], outcome.before, outcome.after);
        }
    }

    private static byte[] lied(byte[] zip, String name, ZipBuilder.Lie lie) {
        byte[] copy = zip.clone();
        ZipBuilder.lie(copy, name, lie);
        return copy;
    }
}
