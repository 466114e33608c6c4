package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Collection;
import java.util.SortedMap;
import java.util.concurrent.Callable;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;
import org.junit.runner.RunWith;
import org.junit.runners.Parameterized;
import org.junit.runners.Parameterized.Parameters;

/**
 * Each broken or hostile add-on ends in exactly one onError with its reason's code and a message
 * that says what is wrong, and leaves the game folder byte for byte as it was.
 */
@RunWith(Parameterized.class)
public class HostileArchiveTest {
    private static final String GOOD_MANIFEST = Manifests.behavior("Hostile", "1, 0, 0");

    @Parameters(name = "{0}")
    public static Collection<Object[]> cases() {
        return Arrays.asList(new Object[][] {
            {"zip slip", "evil.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("../escaped.txt", "x"),
             "unsafe_path: unsafe archive: entry escapes its folder: ../escaped.txt"},
            {"deep zip slip", "evil.mcaddon", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("BP/", GOOD_MANIFEST).file("BP/textures/../../../../escaped.txt", "x"),
             "unsafe_path: unsafe archive: entry escapes its folder: BP/textures/../../../../escaped.txt"},
            {"absolute path", "evil.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("/tmp/loomwing-escaped.txt", "x"),
             "unsafe_path: unsafe archive: entry has an absolute path: /tmp/loomwing-escaped.txt"},
            {"backslash path", "evil.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("..\\..\\escaped.txt", "x"),
             "unsafe_path: unsafe archive: entry escapes its folder: ..\\..\\escaped.txt"},
            {"drive letter", "evil.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("C:\\escaped.txt", "x"),
             "unsafe_path: unsafe archive: entry has an absolute path: C:\\escaped.txt"},
            {"NUL in a name", "evil.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("textures/a\u0000.png", "x"),
             "unsafe_name: unsafe archive: entry name contains a NUL character: textures/a?.png"},
            {"symlink entry", "evil.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).symlink("textures", "/etc"),
             "unsafe_link: unsafe archive: entry is a symbolic link: textures"},
            {"zip bomb", "bomb.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).zeros("textures/huge.png", 80L << 20),
             "too_compressed: archive too large: textures/huge.png unpacks to more than 200 times its packed size"},
            {"many entries that are small bombs together", "bombs.mcpack", (Callable<ZipBuilder>) () -> {
                ZipBuilder zip = new ZipBuilder().manifest("", GOOD_MANIFEST);
                for (int i = 0; i < 12; i++) {
                    zip.zeros("textures/part" + i + ".png", 8L << 20);
                }
                return zip;
            }, "too_compressed: archive too large: it unpacks to more than 200 times its size"},
            {"too many entries", "many.mcpack", (Callable<ZipBuilder>) () -> {
                ZipBuilder zip = new ZipBuilder().manifest("", GOOD_MANIFEST);
                for (int i = 0; i < ImportLimits.DEFAULT_MAX_ENTRIES; i++) {
                    zip.file("f/" + i, "");
                }
                return zip;
            }, "too_many_files: archive too large: it holds more than 100000 files"},
            {"no manifest", "textures.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .file("textures/blocks/stone.png", new byte[] {1}),
             "no_manifest: not a Minecraft add-on: no manifest.json found"},
            {"broken JSON", "broken.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("Pack/", "{\"format_version\": 2, \"header\": {\"name\": \"x\",}"),
             "broken_manifest: broken manifest.json in broken.mcpack/Pack: expected a key in double quotes at line 1, column 46"},
            {"manifest of no known kind", "odd.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", Manifests.pack("Odd", Manifests.BP_UUID, "1, 0, 0", "interface")),
             "broken_manifest: broken manifest.json in odd.mcpack: no module of a known type"},
            {"duplicate entry", "twice.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("a.json", "{}").sameNameAs("a.json", "{\"second\": 1}"),
             "entry_twice: broken archive: entry a.json appears twice or clashes with another entry"},
            {"file where a folder is", "clash.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("textures", "x").file("textures/a.png", "y"),
             "entry_twice: broken archive: entry textures/a.png appears twice or clashes with another entry"},
            {"end record of another archive spliced on", "spliced.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).trailer(ZipBuilder.endRecord(largerArchiveWithAComment())),
             "not_an_archive: broken archive: spliced.mcpack is not a valid zip file (end of central directory not found)"},
            {"entry name not UTF-8 in a nested archive", "nested.mcaddon", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .storedFile("inner.mcpack", new ZipBuilder().manifest("", GOOD_MANIFEST).notUtf8Name("a.png", "x").bytes()),
             "not_an_archive: broken archive: nested.mcaddon/inner.mcpack is not a valid zip file (an entry name is not valid UTF-8)"},
            {"two worlds", "worlds.mcaddon", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .file("One/level.dat", "1").file("Two/level.dat", "2"),
             "several_worlds: an add-on can hold at most one world; this one holds 2"},
            {"same pack twice", "twins.mcaddon", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("A/", GOOD_MANIFEST).manifest("B/", GOOD_MANIFEST),
             "pack_twice: the add-on holds the pack Hostile (" + Manifests.BP_UUID + ") twice"},
            {"nested too deeply", "deep.mcaddon", (Callable<ZipBuilder>) () -> {
                byte[] level3 = new ZipBuilder().storedFile("inner.mcpack",
                    new ZipBuilder().manifest("", GOOD_MANIFEST).bytes()).bytes();
                byte[] level2 = new ZipBuilder().storedFile("middle.mcaddon", level3).bytes();
                return new ZipBuilder().storedFile("outer.mcaddon", level2);
            }, "nested_too_deep: archive nested too deeply: more than 3 levels of archives inside each other"},
            {"entry name not UTF-8", "names.mcpack", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).notUtf8Name("a.png", "x"),
             "not_an_archive: broken archive: names.mcpack is not a valid zip file"},
            {"world without level.dat", "empty.mcworld", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .file("db/CURRENT", "x"),
             "not_a_world: not a Minecraft world: no level.dat found in empty.mcworld"},
            {"template without its module", "plain.mctemplate", (Callable<ZipBuilder>) () -> new ZipBuilder()
                .manifest("", GOOD_MANIFEST).file("level.dat", "1"),
             "not_a_template: not a world template: the manifest.json of plain.mctemplate has no world_template module"},
        });
    }

    /** Its directory alone is longer than the small archives above. */
    private static byte[] largerArchiveWithAComment() throws Exception {
        ZipBuilder zip = new ZipBuilder().comment("made by another archiver");
        for (int i = 0; i < 64; i++) {
            zip.file("textures/blocks/a_long_enough_name_" + i + ".png", "x");
        }
        return zip.bytes();
    }

    private final String fileName;
    private final Callable<ZipBuilder> archive;
    private final String expectedError;

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    public HostileArchiveTest(String description, String fileName, Callable<ZipBuilder> archive, String expectedError) {
        this.fileName = fileName;
        this.archive = archive;
        this.expectedError = expectedError;
    }

    @Test
    public void isRefusedWithOneErrorAndChangesNothing() throws Exception {
        GameFolder game = new GameFolder(scratch.newFolder("game").toPath());
        Path earlier = new ZipBuilder().manifest("", Manifests.resources("Installed Before", "1, 0, 0"))
            .file("textures/a.png", new byte[] {1, 2, 3}).writeTo(scratch.getRoot().toPath().resolve("earlier.mcpack"));
        game.applyExpectingSuccess(earlier, "Installed Before");
        SortedMap<String, String> before = game.snapshot();

        Path file = archive.call().writeTo(scratch.newFolder("addons").toPath().resolve(fileName));
        RecordingCallback.Report report = game.apply(file, "Hostile");

        assertFalse("expected a refusal", report.succeeded());
        // The code a host says it by, then the English message.
        String said = report.code + ": " + report.error;
        assertTrue("refusal: " + said, said.startsWith(expectedError));
        assertEquals(before, game.snapshot());
        game.assertNoScratchLeft();
        assertFalse(Files.exists(scratch.getRoot().toPath().resolve("escaped.txt")));
        assertFalse(Files.exists(game.parent.resolve("escaped.txt")));
    }
}
