package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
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

    /** Zip tools add an entry for every folder; only files count against the cap on files. */
    @Test
    @SuppressWarnings("unchecked")
    public void justUnderTheCapOnFilesPassesWhateverFolderEntriesComeWithIt() throws Exception {
        ZipBuilder zip = new ZipBuilder().manifest("", Manifests.resources("Many", "1, 0, 0"));
        for (int folder = 0; folder < 20; folder++) {
            zip.folder("textures/set" + folder);
        }
        for (int i = 0; i < 99_989; i++) {
            zip.file("textures/set" + (i % 20) + "/" + i + ".png", "");
        }
        Path file = zip.writeTo(scratch.getRoot().toPath().resolve("many.mcpack"));
        Map<String, Object> plan = (Map<String, Object>) JsonReader.parse(PluginMinecraft.InspectMod(file.toString(), "Many"));
        assertEquals(plan.toString(), "install", plan.get("outcome"));
    }

    @Test
    public void filesAndFolderEntriesEachHaveTheirCap() throws Exception {
        game.host.with(PluginSettings.MAX_ENTRIES, "30");
        game.use();
        Object[][] cases = {
            // files besides the manifest, folder entries; the refusal's code and words, or null when it imports
            {29, 30, null},
            {30, 0, "too_many_files: archive too large: it holds more than 30 files"},
            {0, 31, "too_many_folders: archive too large: it holds more than 30 folders"},
        };
        for (Object[] c : cases) {
            ZipBuilder zip = new ZipBuilder().manifest("", Manifests.resources("Capped", "1, 0, 0"));
            for (int i = 0; i < (Integer) c[1]; i++) {
                zip.folder("textures/f" + i);
            }
            for (int i = 0; i < (Integer) c[0]; i++) {
                zip.file("textures/f0/" + i + ".png", "");
            }
            Path file = zip.writeTo(scratch.newFolder().toPath().resolve("capped.mcpack"));
            RecordingCallback.Report report = game.apply(file, "Capped " + c[0] + " " + c[1]);
            if (c[2] == null) {
                assertTrue(report.toString(), report.succeeded());
            } else {
                assertEquals(c[2], report.code + ": " + report.error);
                assertEquals(Map.of("count", "30"), report.params);
            }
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
