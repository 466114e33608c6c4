package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * Scratch folders that earlier versions left beside the game folder: the next import removes those
 * they provably made and that hold only copies, and leaves everything else byte for byte.
 */
public class OldScratchFoldersTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    /** Folder name beside the game folder, what is in it (a name ending in "/" is a folder), removed? */
    private static final Object[][] CASES = {
        {".loomwing-import-8472615093746152", List.of("unpacked-1/manifest.json", "unpacked-1/textures/a.png",
                                                     "undone-2/entities/wolf.json"), true},
        {".loomwing-import-18446744073709551615", List.of("unpacked-1/"), true},
        {".loomwing-import-123", List.of("unpacked-1/manifest.json", "replaced-2/manifest.json"), false},
        {".loomwing-import-124", List.of("unpacked-1/manifest.json", "notes.txt"), false},
        {".loomwing-import-125", List.of("unpacked-1"), false},
        {".loomwing-import-126", List.of(), false},
        {".loomwing-import-6e1f0a", List.of("unpacked-1/manifest.json"), false},
        {".loomwing-import-photos", List.of("holiday.jpg"), false},
        {".loomwing-import-127", List.of("unpacked-0/"), false},
        {".loomwing-import-128", List.of("undone-12345678901/"), false},
        {".loomwing-import-", List.of("unpacked-1/"), false},
        {".loomwing-import-123456789012345678901", List.of("unpacked-1/"), false},
        {".loomwing-import-129", List.of("unpacked-9999999999/", "undone-10/"), true},
    };

    @Test
    public void theNextImportRemovesOnlyWhatEarlierVersionsProvablyMade() throws Exception {
        GameFolder game = new GameFolder(scratch.newFolder("area").toPath());
        for (Object[] c : CASES) {
            @SuppressWarnings("unchecked")
            List<String> contents = (List<String>) c[1];
            make(game.parent.resolve((String) c[0]), contents);
        }
        Map<String, String> before = tree(game.parent.getParent());

        game.applyExpectingSuccess(new ZipBuilder().manifest("", Manifests.behavior("Wolves", "1, 0, 0"))
                                       .writeTo(scratch.getRoot().toPath().resolve("wolves.mcpack")), "Wolves");

        Map<String, String> after = tree(game.parent.getParent());
        for (Object[] c : CASES) {
            String name = (String) c[0];
            boolean removed = (Boolean) c[2];
            assertEquals(name, !removed, Files.exists(game.parent.resolve(name), LinkOption.NOFOLLOW_LINKS));
            if (!removed) {
                assertEquals(name, under(before, "games/" + name), under(after, "games/" + name));
            }
        }
    }

    @Test
    public void linksInsideAreRemovedNeverFollowedAndALinkedFolderIsLeft() throws Exception {
        GameFolder game = new GameFolder(scratch.newFolder("area").toPath());
        Path outside = scratch.newFolder("outside").toPath();
        make(outside, List.of("unpacked-1/keep.txt"));
        Path ours = game.parent.resolve(".loomwing-import-77");
        make(ours, List.of("unpacked-1/manifest.json"));
        Files.createSymbolicLink(ours.resolve("unpacked-1/link"), outside);
        Path linked = Files.createSymbolicLink(game.parent.resolve(".loomwing-import-78"), outside);
        Map<String, String> outsideBefore = tree(outside);

        game.applyExpectingSuccess(new ZipBuilder().manifest("", Manifests.behavior("Wolves", "1, 0, 0"))
                                       .writeTo(scratch.getRoot().toPath().resolve("wolves.mcpack")), "Wolves");

        assertFalse(Files.exists(ours, LinkOption.NOFOLLOW_LINKS));
        assertTrue(Files.isSymbolicLink(linked));
        assertEquals(outsideBefore, tree(outside));
    }

    private static void make(Path folder, List<String> contents) throws IOException {
        Files.createDirectories(folder);
        for (String entry : contents) {
            Path path = folder.resolve(entry);
            if (entry.endsWith("/")) {
                Files.createDirectories(path);
            } else {
                Files.createDirectories(path.getParent());
                Files.writeString(path, "bytes of " + entry);
            }
        }
    }

    /** Relative path to content ("/" for a folder, "-> target" for a link) of everything under root. */
    private static Map<String, String> tree(Path root) throws IOException {
        Map<String, String> entries = new TreeMap<>();
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path path : paths.collect(Collectors.toList())) {
                String name = root.relativize(path).toString();
                if (Files.isSymbolicLink(path)) {
                    entries.put(name, "-> " + Files.readSymbolicLink(path));
                } else if (Files.isDirectory(path)) {
                    entries.put(name, "/");
                } else {
                    entries.put(name, new String(Files.readAllBytes(path), StandardCharsets.UTF_8));
                }
            }
        }
        return entries;
    }

    private static Map<String, String> under(Map<String, String> tree, String prefix) {
        return tree.entrySet().stream().filter(e -> e.getKey().equals(prefix) || e.getKey().startsWith(prefix + "/"))
            .collect(Collectors.toMap(Map.Entry::getKey, Map.Entry::getValue, (a, b) -> a, TreeMap::new));
    }
}
