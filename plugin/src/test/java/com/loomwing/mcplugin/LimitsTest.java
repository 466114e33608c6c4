package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Random;
import java.util.stream.Stream;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** The default limits let real content through: the size of the game's own packs, HD textures. */
public class LimitsTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;

    @Before
    public void setUp() throws Exception {
        game = new GameFolder(scratch.newFolder("game").toPath());
    }

    @Test
    public void twentyThousandSmallFilesImport() throws Exception {
        ZipBuilder zip = new ZipBuilder().manifest("", Manifests.resources("Vanilla Like", "1, 0, 0"));
        for (int i = 0; i < 20_000; i++) {
            zip.file("textures/blocks/" + (i % 50) + "/tile_" + i + ".png", new byte[] {(byte) i, 1, 2, 3});
        }
        game.applyExpectingSuccess(zip.writeTo(scratch.getRoot().toPath().resolve("vanilla.mcpack")), "Vanilla");
        try (Stream<Path> files = Files.walk(game.folder(ContentKind.RESOURCE_PACK).resolve("Vanilla"))) {
            assertEquals(20_001, files.filter(Files::isRegularFile).count());
        }
        game.assertNoScratchLeft();
    }

    @Test
    public void aSixteenMegabyteTextureThatCompressesThreeHundredToOneImports() throws Exception {
        byte[] texture = new byte[16 << 20];
        Random random = new Random(7);
        for (int i = 0; i < texture.length; i += 1600) {
            texture[i] = (byte) random.nextInt(256);
        }
        Path file = new ZipBuilder().manifest("", Manifests.resources("HD", "1, 0, 0"))
            .file("textures/hd.png", texture).writeTo(scratch.getRoot().toPath().resolve("hd.mcpack"));
        double ratio = (double) texture.length / Files.size(file);
        assertTrue("the fixture compresses " + ratio + ":1", ratio > 250 && ratio > ImportLimits.DEFAULT_MAX_RATIO);
        game.applyExpectingSuccess(file, "HD");
        assertEquals(texture.length, Files.size(game.folder(ContentKind.RESOURCE_PACK).resolve("HD/textures/hd.png")));
    }
}
