package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotEquals;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.SortedMap;
import org.junit.After;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * Undoing a change of the history: each kind of change undone leaves the game folder byte for byte
 * as it was before it; a fault at any step of an undo, or a kill and the next start, ends with
 * the change in place or undone; what cannot be undone is refused and changes nothing.
 */
public class UndoTest {
    private static final String OTHER_UUID = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;

    @After
    public void healthyFilesAgain() {
        PluginMinecraft.useFiles(GameFiles.REAL);
    }

    /** A change made to a game folder set up by {@link #freshGame}. */
    private interface Change {
        void make(UndoTest test) throws Exception;
    }

    /** A game folder with the Dragons add-on at 1.0.0, an older copy of its resource pack, and two worlds. */
    private void freshGame() throws Exception {
        game = new GameFolder(scratch.newFolder().toPath());
        game.applyExpectingSuccess(addon("dragons.mcaddon", Manifests.behavior("Dragons BP", "1, 0, 0"),
                                         Manifests.resources("Dragons RP", "1, 0, 0")), "Dragons");
        Path copy = Files.createDirectories(game.gameDir.resolve("resource_packs/Dragons RP older"));
        Files.writeString(copy.resolve("manifest.json"), Manifests.resources("Dragons RP", "0, 9, 0"));
        world("w1", "Castle", "[{\"pack_id\": \"" + Manifests.BP_UUID + "\", \"version\": [1, 0, 0]}]", "an older backup");
        world("w2", "Farm", null, null);
        Path other = Files.createDirectories(game.gameDir.resolve("resource_packs/Other"));
        Files.writeString(other.resolve("manifest.json"), Manifests.pack("Other", OTHER_UUID, "1, 0, 0", "resources"));
    }

    private void world(String folder, String name, String behaviorList, String backup) throws IOException {
        Path world = Files.createDirectories(game.gameDir.resolve("minecraftWorlds").resolve(folder));
        Files.writeString(world.resolve("level.dat"), "level of " + name);
        Files.writeString(world.resolve("levelname.txt"), name);
        if (behaviorList != null) {
            Files.writeString(world.resolve(WorldPackFile.BEHAVIOR), behaviorList);
        }
        if (backup != null) {
            Files.writeString(world.resolve(WorldPackFile.BEHAVIOR + ".bak"), backup);
        }
    }

    private Path addon(String name, String... manifests) throws IOException {
        return ZipBuilder.packs(scratch.getRoot().toPath().resolve(name), manifests);
    }

    private GameFolderAnswers answers(GameFiles files) {
        return new GameFolderAnswers(PluginSettings.from(game.host), files);
    }

    private GameFolderAnswers answers() {
        return answers(GameFiles.REAL);
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> parse(String answer) throws JsonException {
        return (Map<String, Object>) JsonReader.parse(answer);
    }

    private void done(String answer) throws JsonException {
        assertEquals(answer, "done", parse(answer).get("outcome"));
    }

    private static final String[] NAMES = {"add", "replace", "remove", "remove from worlds", "turn on", "turn off"};
    private static final Change[] CHANGES = {
        // a new add-on into a game folder without skin packs: the folder it makes goes again
        t -> t.game.applyExpectingSuccess(t.addon("skins.mcpack", Manifests.pack("Capes", "5b0e4c2a-3d1f-4e6a-9b8c-7d6e5f4a3b2c",
                                                                               "1, 0, 0", "skin_pack")), "Capes"),
        // an update: both packs replaced, the older copy taken away, Castle's list rewritten
        t -> t.game.applyExpectingSuccess(t.addon("dragons2.mcaddon", Manifests.behavior("Dragons BP", "1, 1, 0"),
                                                  Manifests.resources("Dragons RP", "1, 1, 0")), "Dragons"),
        t -> t.done(t.answers().remove(OTHER_UUID, false, false)),
        t -> t.done(t.answers().remove(Manifests.BP_UUID, true, false)),
        t -> t.done(t.answers().enable("Farm", Manifests.BP_UUID + "\n" + Manifests.RP_UUID, false)),
        t -> t.done(t.answers().disable("Castle", Manifests.BP_UUID, false)),
    };

    @Test
    public void undoingEachKindOfChangeLeavesTheFolderAsItWasByteForByte() throws Exception {
        for (int i = 0; i < CHANGES.length; i++) {
            freshGame();
            SortedMap<String, String> before = game.gameView();
            CHANGES[i].make(this);
            assertNotEquals(NAMES[i] + " changes the folder", before, game.gameView());
            Map<String, Object> answer = parse(answers().undo("", false));
            assertEquals(NAMES[i] + ": " + answer, "done", answer.get("outcome"));
            assertEquals(NAMES[i], before, game.gameView());
            game.assertNoScratchLeft();
            @SuppressWarnings("unchecked")
            Map<String, Object> undone = (Map<String, Object>) answer.get("undone");
            @SuppressWarnings("unchecked")
            Map<String, Object> undo = (Map<String, Object>) answer.get("undo");
            assertEquals(NAMES[i], undo.get("id"), undone.get("undoneBy"));
            assertEquals(NAMES[i], undone.get("id"), undo.get("undoes"));
        }
    }

    /** What a first undo leaves: the changes before the one it undid come next, newest first. */
    @Test
    public void undoWithoutANumberWalksBackThroughTheChanges() throws Exception {
        freshGame();
        SortedMap<String, String> start = game.gameView();
        done(answers().enable("Farm", OTHER_UUID, false));
        SortedMap<String, String> afterFirst = game.gameView();
        done(answers().remove(Manifests.BP_UUID, true, false));
        done(answers().undo("", false));
        assertEquals(afterFirst, game.gameView());
        done(answers().undo("", false));
        assertEquals(start, game.gameView());
        // the Dragons import of the fresh folder is next, which Castle has on; then nothing is left
        assertEquals("refused", parse(answers().undo("", false)).get("outcome"));
        done(answers().undo("", true));
        Map<String, Object> none = parse(answers().undo("", false));
        assertEquals("could not undo the change: there is no change to undo; the game folder was left as it was",
                     none.get("reason"));
    }

    @Test
    public void whatCannotBeUndoneIsRefusedAndChangesNothing() throws Exception {
        String[][] cases = {
            // what is done first (see below), the change to undo, the refusal's words
            {"", "9", "there is no change 9 in the history"},
            {"", "two", "there is no change two in the history"},
            {"update", "1", "change 2 changed the same packs or worlds after change 1; undo it first"},
            {"turn on, turn off", "2", "change 3 changed the same packs or worlds after change 2; undo it first"},
            {"undo", "2", "change 2 was undone already, by change 3"},
            {"undo", "3", "change 3 undid change 2 and cannot be undone itself; make change 2 again instead"},
            {"kept copy gone", "2", "the kept copy of behavior_packs/Dragons BP is gone from the history"},
            {"list rewritten", "2", "minecraftWorlds/w2/world_resource_packs.json has been rewritten since change 2"},
            {"in the way", "2", "resource_packs/Other is there again since change 2; undoing it would replace it"},
            // the older copy of the resource pack stays: only the behavior pack would be missing
            {"turned on in the game", "1", "undoing change 1 takes away Dragons BP 1.0.0 (behavior_packs/Dragons BP);"
                                           + " it is on in Castle"},
        };
        for (String[] c : cases) {
            freshGame();
            prepare(c[0]);
            SortedMap<String, String> before = game.snapshot();
            Map<String, Object> answer = parse(answers().undo(c[1], false));
            assertEquals(c[2], "refused", answer.get("outcome"));
            assertTrue(c[2] + " / " + answer.get("reason"),
                       ((String) answer.get("reason")).startsWith("could not undo the change: " + c[2]));
            assertEquals(c[2], before, game.snapshot());
        }
    }

    private void prepare(String what) throws Exception {
        switch (what) {
            case "update":
                CHANGES[1].make(this);
                break;
            case "turn on, turn off":
                done(answers().enable("Farm", OTHER_UUID, false));
                done(answers().disable("Farm", OTHER_UUID, false));
                break;
            case "undo":
                done(answers().enable("Farm", OTHER_UUID, false));
                done(answers().undo("2", false));
                break;
            case "kept copy gone":
                CHANGES[1].make(this);
                FileTrees.delete(game.gameDir.resolve(ChangeHistory.FOLDER).resolve("2"), GameFiles.REAL);
                break;
            case "list rewritten":
                done(answers().enable("Farm", OTHER_UUID, false));
                Files.writeString(game.gameDir.resolve("minecraftWorlds/w2/" + WorldPackFile.RESOURCE), "[]");
                break;
            case "in the way":
                done(answers().remove(OTHER_UUID, false, false));
                Path back = Files.createDirectories(game.gameDir.resolve("resource_packs/Other"));
                Files.writeString(back.resolve("manifest.json"), "{}");
                break;
            case "turned on in the game":
                // Castle names the behavior pack already, as the game writes it
                break;
            default:
                break;
        }
    }

    /** Forced past what needs them, the packs go and the world keeps naming them, as a forced removal does. */
    @Test
    public void forcedAnUndoTakesAwayWhatAWorldHasOn() throws Exception {
        freshGame();
        Map<String, Object> refused = parse(answers().undo("1", false));
        assertEquals(List.of("Castle"), ((List<?>) refused.get("onIn")).stream()
                         .map(w -> ((Map<?, ?>) w).get("name")).collect(java.util.stream.Collectors.toList()));
        done(answers().undo("1", true));
        assertEquals(List.of("Dragons RP older", "Other"), game.names(ContentKind.RESOURCE_PACK));
        assertTrue(Files.readString(game.gameDir.resolve("minecraftWorlds/w1/" + WorldPackFile.BEHAVIOR))
                       .contains(Manifests.BP_UUID));
    }

    /**
     * An undo of an update, of a removal out of the worlds and of an add, failed, cut half way or
     * killed at each of its file operations in turn: the folder is then the changed one or the
     * undone one, never mixed, also after the next start's recovery; and an undo asked for again
     * then ends undone.
     */
    @Test
    public void aFaultAtAnyStepOfAnUndoEndsWithTheChangeInPlaceOrUndone() throws Exception {
        for (int change : new int[] {1, 3, 0}) {
            freshGame();
            CHANGES[change].make(this);
            SortedMap<String, String> changed = game.snapshot();
            FaultyFiles counting = FaultyFiles.counting();
            done(answers(counting).undo("", false));
            SortedMap<String, String> undone = game.snapshot();
            for (FaultyFiles.Fault fault : new FaultyFiles.Fault[] {
                     FaultyFiles.Fault.FAIL, FaultyFiles.Fault.HALF_WRITE, FaultyFiles.Fault.KILL}) {
                for (int at = 1; at <= counting.count(); at++) {
                    String where = NAMES[change] + ", " + fault + " at operation " + at + " of " + counting.count();
                    freshGame();
                    CHANGES[change].make(this);
                    String answer;
                    try {
                        answer = answers(new FaultyFiles(fault, at)).undo("", false);
                    } catch (FaultyFiles.Killed killed) {
                        answer = null;
                    }
                    if (answer != null) {
                        Map<String, Object> reply = parse(answer);
                        SortedMap<String, String> now = game.snapshot();
                        now.keySet().removeIf(n -> n.equals(CommitJournal.FILE_NAME) || n.startsWith(StagingArea.PREFIX));
                        boolean done = "done".equals(reply.get("outcome"));
                        assertEquals(where + ": " + reply, done ? undone : changed, now);
                    }
                    game.use();  // the next start recovers
                    SortedMap<String, String> recovered = game.snapshot();
                    assertTrue(where + ": mixed folder " + recovered, recovered.equals(changed) || recovered.equals(undone));
                    game.assertNoScratchLeft();
                    if (recovered.equals(changed)) {
                        done(answers().undo("", false));
                    }
                    assertEquals(where, undone, game.snapshot());
                }
            }
        }
    }
}
