package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.stream.Collectors;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * The history of changes: what each kind of change records, that replaced and removed packs are
 * kept there as they were (moved, never copied), and the bound that drops the oldest changes.
 */
public class ChangeHistoryTest {
    private static final String OTHER_UUID = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;

    @Before
    public void setUp() throws IOException {
        game = new GameFolder(scratch.getRoot().toPath());
        Path world = Files.createDirectories(game.gameDir.resolve("minecraftWorlds/w1"));
        Files.writeString(world.resolve("level.dat"), "level");
        Files.writeString(world.resolve("levelname.txt"), "Castle");
    }

    private GameFolderAnswers answers() {
        return new GameFolderAnswers(PluginSettings.from(game.host), GameFiles.REAL);
    }

    private static Object outcome(String answer) throws JsonException {
        return ((java.util.Map<?, ?>) JsonReader.parse(answer)).get("outcome");
    }

    private ChangeHistory history() throws ImportException {
        return ChangeHistory.read(game.gameDir, "test");
    }

    private Path addon(String name, String... manifests) throws IOException {
        return ZipBuilder.packs(scratch.getRoot().toPath().resolve(name), manifests);
    }

    private static String describe(HistoryEntry entry) {
        return entry.id + " " + entry.kind + " " + entry.what + " "
            + entry.packs.stream().map(p -> p.name + " " + p.from + ">" + p.to).collect(Collectors.toList())
            + " " + entry.worlds.stream().map(w -> w[1]).collect(Collectors.toList());
    }

    /** The files of a folder, relative, with their digests. */
    private static SortedMap<String, String> tree(Path root) throws IOException {
        SortedMap<String, String> files = new TreeMap<>();
        try (var paths = Files.walk(root)) {
            for (Path path : (Iterable<Path>) paths::iterator) {
                if (Files.isRegularFile(path)) {
                    files.put(root.relativize(path).toString(), GameFolder.digest(Files.readAllBytes(path)));
                }
            }
        }
        return files;
    }

    @Test
    public void everyKindOfChangeIsRecordedWithWhatItReplacedKeptAsItWas() throws Exception {
        game.applyExpectingSuccess(addon("dragons.mcaddon", Manifests.behavior("Dragons BP", "1, 0, 0"),
                                         Manifests.resources("Dragons RP", "1, 0, 0")), "Dragons");
        SortedMap<String, String> firstBp = tree(game.gameDir.resolve("behavior_packs/Dragons BP"));
        assertEquals("done", outcome(answers().enable("Castle", Manifests.BP_UUID, false)));
        game.applyExpectingSuccess(addon("dragons2.mcaddon", Manifests.behavior("Dragons BP", "1, 1, 0"),
                                         Manifests.resources("Dragons RP", "1, 1, 0")), "Dragons");
        assertEquals("done", outcome(answers().disable("Castle", Manifests.BP_UUID, false)));
        SortedMap<String, String> secondRp = tree(game.gameDir.resolve("resource_packs/Dragons RP"));
        assertEquals("done", outcome(answers().remove(Manifests.RP_UUID, false, false)));
        game.applyExpectingSuccess(addon("dragons2 again.mcaddon", Manifests.behavior("Dragons BP", "1, 1, 0")), "Dragons");

        ChangeHistory history = history();
        assertEquals(List.of(
            "1 import dragons.mcaddon [Dragons BP >1.0.0, Dragons RP >1.0.0] []",
            "2 enable Castle [Dragons BP >1.0.0] [Castle]",
            "3 import dragons2.mcaddon [Dragons BP 1.0.0>1.1.0, Dragons RP 1.0.0>1.1.0] [Castle]",
            "4 disable Castle [Dragons BP 1.1.0>] [Castle]",
            "5 remove Dragons RP [Dragons RP 1.1.0>] []"),
            history.entries().stream().map(ChangeHistoryTest::describe).collect(Collectors.toList()));
        // the replaced and the removed versions are in the history, byte for byte
        HistoryEntry update = history.find(3);
        String keptBp = update.item("behavior_packs/Dragons BP").kept;
        assertEquals(firstBp, tree(history.keptPath(update, keptBp)));
        HistoryEntry removal = history.find(5);
        assertEquals(secondRp, tree(history.keptPath(removal, removal.item("resource_packs/Dragons RP").kept)));
        assertTrue(removal.bytes > 0);
        // nothing else is left anywhere: no scratch, no journal
        game.assertNoScratchLeft();
    }

    @Test
    public void theBoundDropsTheOldestChangesAndNeverTheOneJustMade() throws Exception {
        game.host.with(PluginSettings.HISTORY_MAX_CHANGES, "3");
        game.use();
        for (int minor = 0; minor < 5; minor++) {
            game.applyExpectingSuccess(addon("v" + minor + ".mcpack", Manifests.behavior("Dragons BP", "1, " + minor + ", 0")),
                                       "Dragons");
        }
        ChangeHistory history = history();
        assertEquals(List.of(3, 4, 5), history.entries().stream().map(e -> e.id).collect(Collectors.toList()));
        assertFalse(Files.exists(history.root.resolve("1")));
        assertFalse(Files.exists(history.root.resolve("2")));
        assertTrue(Files.isDirectory(history.root.resolve("3")));
        game.assertNoScratchLeft();

        // a byte bound smaller than one change's kept copy leaves only that change
        game.host.with(PluginSettings.HISTORY_MAX_BYTES, "1");
        game.use();
        game.applyExpectingSuccess(addon("v9.mcpack", Manifests.behavior("Dragons BP", "1, 9, 0")), "Dragons");
        history = history();
        assertEquals(List.of(6), history.entries().stream().map(e -> e.id).collect(Collectors.toList()));
        assertTrue(history.find(6).bytes > 1);
        assertEquals(List.of("6", ChangeHistory.INDEX), names(history.root));
    }

    /**
     * A pack removed while a world has it on is kept in the history past the bound, as long as
     * the world names it and no copy is installed; once the world no longer does, it goes too.
     */
    @Test
    public void theBoundNeverDropsTheLastCopyOfAPackAWorldStillHasOn() throws Exception {
        game.host.with(PluginSettings.HISTORY_MAX_CHANGES, "2");
        game.use();
        game.applyExpectingSuccess(addon("dragons.mcpack", Manifests.behavior("Dragons BP", "1, 0, 0")), "Dragons");
        assertEquals("done", outcome(answers().enable("Castle", Manifests.BP_UUID, false)));
        SortedMap<String, String> pack = tree(game.gameDir.resolve("behavior_packs/Dragons"));
        assertEquals("done", outcome(answers().remove(Manifests.BP_UUID, false, true)));
        Path other = Files.createDirectories(game.gameDir.resolve("resource_packs/Other"));
        Files.writeString(other.resolve("manifest.json"), Manifests.pack("Other", OTHER_UUID, "1, 0, 0", "resources"));
        for (int i = 0; i < 3; i++) {
            answers().enable("Castle", OTHER_UUID, false);
            answers().disable("Castle", OTHER_UUID, false);
        }
        ChangeHistory history = history();
        List<Integer> ids = history.entries().stream().map(e -> e.id).collect(Collectors.toList());
        assertEquals(List.of(3, 9), ids);
        HistoryEntry removal = history.find(3);
        assertEquals(pack, tree(history.keptPath(removal, removal.item("behavior_packs/Dragons").kept)));

        // judged on the folder as the change found it: the change after the world lets it go drops it
        assertEquals("done", outcome(answers().disable("Castle", Manifests.BP_UUID, false)));
        answers().enable("Castle", OTHER_UUID, false);
        assertEquals(List.of(10, 11), history().entries().stream().map(e -> e.id).collect(Collectors.toList()));
        assertFalse(Files.exists(history.root.resolve("3")));
    }

    @Test
    public void anIndexThatCannotBeReadIsSetAsideAndANewOneBegins() throws Exception {
        game.applyExpectingSuccess(addon("dragons.mcpack", Manifests.behavior("Dragons BP", "1, 0, 0")), "Dragons");
        game.applyExpectingSuccess(addon("dragons2.mcpack", Manifests.behavior("Dragons BP", "1, 1, 0")), "Dragons");
        Path index = game.gameDir.resolve(GameFolder.HISTORY_INDEX);
        Files.writeString(index, "{\"format\": 1, \"changes\": [");
        assertEquals(List.of(), history().entries());
        game.applyExpectingSuccess(addon("dragons3.mcpack", Manifests.behavior("Dragons BP", "1, 2, 0")), "Dragons");
        ChangeHistory history = history();
        // the new change takes a number no kept folder has, and nothing kept before is lost
        assertEquals(List.of(3), history.entries().stream().map(e -> e.id).collect(Collectors.toList()));
        assertEquals(List.of("2", "3", ChangeHistory.INDEX, "unreadable-3.json"), names(history.root));
        assertEquals("{\"format\": 1, \"changes\": [", Files.readString(history.root.resolve("unreadable-3.json")));
    }

    /** A question: it neither writes the game folder nor waits for a change that holds the lock. */
    @Test
    public void readingTheHistoryWritesNothingAndWaitsForNoChange() throws Exception {
        SortedMap<String, String> before = tree(game.gameDir);
        java.util.Map<?, ?> empty = (java.util.Map<?, ?>) JsonReader.parse(answers().history());
        assertEquals("done", empty.get("outcome"));
        assertEquals(List.of(), empty.get("changes"));
        assertEquals(before, tree(game.gameDir));
        assertEquals(List.of("minecraftWorlds"), names(game.gameDir));

        game.applyExpectingSuccess(addon("dragons.mcpack", Manifests.behavior("Dragons BP", "1, 0, 0")), "Dragons");
        game.host.with(PluginSettings.LOCK_WAIT_MILLIS, "1"); // a change would be refused at once
        try (GameFolderLock held = GameFolderLock.acquire(game.gameDir, 0, "test")) {
            java.util.Map<?, ?> answer = (java.util.Map<?, ?>) JsonReader.parse(answers().history());
            assertEquals("done", answer.get("outcome"));
            assertEquals(1, ((List<?>) answer.get("changes")).size());
            assertEquals(held + " is in effect", "refused", outcome(answers().remove(Manifests.BP_UUID, false, false)));
        }
    }

    private static List<String> names(Path folder) throws IOException {
        try (var children = Files.list(folder)) {
            return children.map(p -> p.getFileName().toString()).sorted().collect(Collectors.toList());
        }
    }
}
