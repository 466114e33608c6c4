package com.loomwing.mcplugin;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.FileTime;
import java.util.List;
import java.util.Map;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.function.Function;
import java.util.stream.Collectors;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** What is installed, turning packs on and off in worlds, and removing add-ons. */
public class InstalledAddonsTest {
    private static final String SKIN_UUID = "5b0e4c2a-3d1f-4e6a-9b8c-7d6e5f4a3b2c";
    private static final String OTHER_UUID = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
    private static final String LEVEL_DAT = "binary level data";

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;
    private PluginSettings settings;

    @Before
    public void setUp() throws IOException {
        game = new GameFolder(scratch.getRoot().toPath());
        settings = PluginSettings.from(game.host);
        installPack("behavior_packs/Dragons BP", Manifests.behavior("Dragons BP", "1, 2, 0"));
        installPack("resource_packs/Dragons RP", Manifests.resources("Dragons RP", "1, 2, 0"));
    }

    private void installPack(String folder, String manifest) throws IOException {
        Path pack = Files.createDirectories(game.gameDir.resolve(folder));
        Files.writeString(pack.resolve("manifest.json"), manifest);
    }

    /** A world with a level.dat and a database, played at the given time. */
    private Path world(String folder, String levelName, long playedMillis) throws IOException {
        Path world = Files.createDirectories(game.gameDir.resolve("minecraftWorlds").resolve(folder));
        Files.createDirectories(world.resolve("db"));
        Files.writeString(world.resolve("db/CURRENT"), "MANIFEST-000001\n");
        if (levelName != null) {
            Files.writeString(world.resolve("levelname.txt"), levelName);
        }
        Files.writeString(world.resolve("level.dat"), LEVEL_DAT);
        Files.setLastModifiedTime(world.resolve("level.dat"), FileTime.fromMillis(playedMillis));
        return world;
    }

    private GameFolderAnswers answers(GameFiles files) {
        return new GameFolderAnswers(settings, files);
    }

    private GameFolderAnswers answers() {
        return answers(GameFiles.REAL);
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> parse(String answer) throws JsonException {
        return (Map<String, Object>) JsonReader.parse(answer);
    }

    @SuppressWarnings("unchecked")
    private static List<Map<String, Object>> listIn(Map<String, Object> answer, String key) {
        return (List<Map<String, Object>>) answer.get(key);
    }

    @SuppressWarnings("unchecked")
    private static List<Map<String, Object>> entries(Path file) throws Exception {
        return (List<Map<String, Object>>) JsonReader.parse(Files.readString(file));
    }

    private static List<Object> ids(Path file) throws Exception {
        return entries(file).stream().map(e -> e.get("pack_id")).collect(Collectors.toList());
    }

    private static void assertRefused(Map<String, Object> answer, String reasonStart) {
        assertEquals(answer.toString(), "refused", answer.get("outcome"));
        assertTrue(answer.toString(), ((String) answer.get("reason")).startsWith(reasonStart));
    }

    @Test
    public void listsEveryInstalledPackWithItsKindVersionAndFolder() throws Exception {
        installPack("skin_packs/Capes", Manifests.pack("Capes", SKIN_UUID, "2, 0, 1", "skin_pack"));
        installPack("behavior_packs/Broken", "{ not json");
        Map<String, Object> answer = parse(answers().listPacks());
        assertEquals("done", answer.get("outcome"));
        List<String> rows = listIn(answer, "packs").stream()
            .map(p -> p.get("kind") + "|" + p.get("name") + "|" + p.get("version") + "|" + p.get("uuid") + "|" + p.get("folder"))
            .collect(Collectors.toList());
        assertEquals(List.of("behavior_pack|Dragons BP|1.2.0|" + Manifests.BP_UUID + "|behavior_packs/Dragons BP",
                             "resource_pack|Dragons RP|1.2.0|" + Manifests.RP_UUID + "|resource_packs/Dragons RP",
                             "skin_pack|Capes|2.0.1|" + SKIN_UUID + "|skin_packs/Capes"), rows);
    }

    /**
     * A folder of many packs, whose manifests several threads read: each readable pack is listed
     * once, in folder-name order, and the folders it cannot read (broken JSON, no manifest, a
     * plain file, a manifest that is a folder) are left out, wherever they fall among the threads.
     */
    @Test
    public void aFolderOfManyPacksIsListedWholeAndInOrder() throws Exception {
        List<String> expected = new java.util.ArrayList<>();
        expected.add("resource_packs/Dragons RP");
        for (int i = 0; i < 300; i++) {
            String folder = String.format("resource_packs/p%03d", i);
            switch (i % 10) {
                case 3:
                    installPack(folder, "{ not json");
                    break;
                case 5:
                    Files.createDirectories(game.gameDir.resolve(folder));
                    break;
                case 7:
                    Files.writeString(game.gameDir.resolve(folder), "a file among the packs");
                    break;
                case 9:
                    Files.createDirectories(game.gameDir.resolve(folder).resolve("manifest.json"));
                    break;
                default:
                    installPack(folder, Manifests.pack("Pack " + i, String.format("%08x-1111-4222-8333-%012x", i, i), "1, 0, "
                                                       + i, "resources"));
                    expected.add(folder);
            }
        }
        Map<String, Object> answer = parse(answers().listPacks());
        assertEquals("done", answer.get("outcome"));
        List<String> folders = listIn(answer, "packs").stream().filter(p -> "resource_pack".equals(p.get("kind")))
            .map(p -> (String) p.get("folder")).collect(Collectors.toList());
        assertEquals(expected, folders);
        Map<String, Object> pack42 = listIn(answer, "packs").stream().filter(p -> "resource_packs/p042".equals(p.get("folder")))
            .findFirst().get();
        assertEquals("Pack 42|1.0.42", pack42.get("name") + "|" + pack42.get("version"));
    }

    @Test
    public void aMissingGameFolderIsRefusedByEveryQuestion() throws Exception {
        FileTrees.delete(game.gameDir, GameFiles.REAL);
        List<Function<GameFolderAnswers, String>> questions = List.of(
            GameFolderAnswers::listPacks, GameFolderAnswers::listWorlds,
            a -> a.enable("World", Manifests.BP_UUID, false), a -> a.disable("World", Manifests.BP_UUID, false),
            a -> a.remove(Manifests.BP_UUID, true, false));
        for (Function<GameFolderAnswers, String> question : questions) {
            assertRefused(parse(question.apply(answers())), "the game was not found: ");
        }
        assertFalse(Files.exists(game.gameDir));
    }

    @Test
    public void listsWorldsByTheirNamesPlayedLastFirst() throws Exception {
        world("aaa", "Old Farm\n", 1_000);
        world("bbb", null, 3_000);
        Path castle = world("ccc", "Castle", 2_000);
        Files.writeString(castle.resolve(WorldPackFile.BEHAVIOR), "[{\"pack_id\": \"" + Manifests.BP_UUID + "\", \"version\": [1, 2, 0]}]");
        List<Map<String, Object>> worlds = listIn(parse(answers().listWorlds()), "worlds");
        assertEquals(List.of("bbb|bbb|[]", "ccc|Castle|[" + Manifests.BP_UUID + "]", "aaa|Old Farm|[]"),
                     worlds.stream().map(w -> w.get("folder") + "|" + w.get("name") + "|" + w.get("packs"))
                         .collect(Collectors.toList()));
    }

    @Test
    public void turningOnCreatesAMissingListAndTouchesNothingElseOfTheWorld() throws Exception {
        Path world = world("w1", "Castle", 1_000);
        SortedMap<String, String> before = game.gameView();
        Map<String, Object> answer = parse(answers().enable("Castle", Manifests.BP_UUID + "\n" + Manifests.RP_UUID, false));
        assertEquals("done", answer.get("outcome"));
        assertEquals(List.of(Manifests.BP_UUID, Manifests.RP_UUID), answer.get("changed"));
        assertEquals(List.of(Map.of("pack_id", Manifests.BP_UUID, "version", List.of(1L, 2L, 0L))),
                     entries(world.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals(List.of(Manifests.RP_UUID), ids(world.resolve(WorldPackFile.RESOURCE)));
        SortedMap<String, String> after = game.gameView();
        after.remove("minecraftWorlds/w1/" + WorldPackFile.BEHAVIOR);
        after.remove("minecraftWorlds/w1/" + WorldPackFile.RESOURCE);
        assertEquals(before, after);
        game.assertNoScratchLeft();
    }

    @Test
    public void turningOnPutsThePackOnTopAndKeepsThePreviousListAsABackup() throws Exception {
        Path world = world("w1", "Castle", 1_000);
        String previous = "[\n  {\"pack_id\": \"" + OTHER_UUID + "\", \"version\": [3, 0, 0], \"subpacks\": \"high\"}\n]\n";
        Files.writeString(world.resolve(WorldPackFile.BEHAVIOR), previous);
        Files.writeString(world.resolve(WorldPackFile.BEHAVIOR + ".bak"), "an older backup");
        assertEquals("done", parse(answers().enable("w1", "behavior_packs/Dragons BP", false)).get("outcome"));
        List<Map<String, Object>> now = entries(world.resolve(WorldPackFile.BEHAVIOR));
        assertEquals(List.of(Manifests.BP_UUID, OTHER_UUID), ids(world.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals(JsonReader.parse(previous), now.subList(1, 2));
        assertEquals(previous, Files.readString(world.resolve(WorldPackFile.BEHAVIOR + ".bak")));
        assertFalse(Files.exists(world.resolve(WorldPackFile.RESOURCE)));
    }

    @Test
    public void aPackAlreadyOnOrABrokenListChangesNothing() throws Exception {
        Path world = world("w1", "Castle", 1_000);
        String[][] cases = {
            // list text, expected outcome, reason start
            {"[{\"pack_id\": \"" + Manifests.BP_UUID.toUpperCase() + "\", \"version\": [1, 2, 0]}]", "unchanged", ""},
            {"[{\"pack_id\": \"" + OTHER_UUID + "\", ", "refused", "broken minecraftWorlds/w1/" + WorldPackFile.BEHAVIOR + ": "},
            {"{\"pack_id\": \"" + OTHER_UUID + "\"}", "refused", "broken minecraftWorlds/w1/" + WorldPackFile.BEHAVIOR + ": "},
        };
        for (String[] c : cases) {
            Files.writeString(world.resolve(WorldPackFile.BEHAVIOR), c[0]);
            SortedMap<String, String> before = game.snapshot();
            Map<String, Object> answer = parse(answers().enable("Castle", Manifests.BP_UUID, false));
            assertEquals(c[0], c[1], answer.get("outcome"));
            assertTrue(c[0], c[2].isEmpty() || ((String) answer.get("reason")).startsWith(c[2]));
            assertEquals(c[0], before, game.snapshot());
        }
    }

    @Test
    public void turningOnNamesWhatIsWrong() throws Exception {
        world("w1", "Twin", 1_000);
        world("w2", "Twin", 2_000);
        installPack("skin_packs/Capes", Manifests.pack("Capes", SKIN_UUID, "1, 0, 0", "skin_pack"));
        String[][] cases = {
            {"Nowhere", Manifests.BP_UUID, "no world is named Nowhere"},
            {"Twin", Manifests.BP_UUID, "2 worlds are named Twin"},
            {"w1", OTHER_UUID, "no installed pack is " + OTHER_UUID},
            {"w1", "behavior_packs/Elsewhere", "no installed pack is behavior_packs/Elsewhere"},
            {"w1", SKIN_UUID, "Capes is not a behavior or resource pack"},
        };
        SortedMap<String, String> before = game.gameView();
        for (String[] c : cases) {
            assertRefused(parse(answers().enable(c[0], c[1], false)), c[2]);
        }
        assertEquals("done", parse(answers().enable("w2", Manifests.BP_UUID, false)).get("outcome"));
        assertEquals(before.keySet().size() + 1, game.gameView().size());
    }

    @Test
    public void turningOffTakesOnlyThosePacksOut() throws Exception {
        Path world = world("w1", "Castle", 1_000);
        answers().enable("w1", Manifests.BP_UUID + "\n" + Manifests.RP_UUID, false);
        Files.writeString(world.resolve(WorldPackFile.RESOURCE),
                          "[{\"pack_id\": \"" + Manifests.RP_UUID + "\", \"version\": [1, 2, 0]}, {\"pack_id\": \"" + OTHER_UUID + "\", \"version\": [1, 0, 0]}]");
        Map<String, Object> answer = parse(answers().disable("Castle", Manifests.RP_UUID.toUpperCase(), false));
        assertEquals("done", answer.get("outcome"));
        assertEquals(List.of(Manifests.BP_UUID), ids(world.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals(List.of(OTHER_UUID), ids(world.resolve(WorldPackFile.RESOURCE)));
        assertEquals("unchanged", parse(answers().disable("Castle", Manifests.RP_UUID, false)).get("outcome"));
    }

    @Test
    public void removingTakesEveryCopyOfThePacksAndOnlyThem() throws Exception {
        installPack("behavior_packs/Dragons BP old", Manifests.behavior("Dragons BP", "1, 0, 0"));
        installPack("behavior_packs/Someone else's", Manifests.pack("Other", OTHER_UUID, "1, 0, 0", "data"));
        Map<String, Object> answer = parse(answers().remove(Manifests.BP_UUID + "\nresource_packs/Dragons RP", false, false));
        assertEquals("done", answer.get("outcome"));
        assertEquals(List.of("behavior_packs/Dragons BP", "behavior_packs/Dragons BP old", "resource_packs/Dragons RP"),
                     listIn(answer, "packs").stream().map(p -> p.get("folder")).collect(Collectors.toList()));
        assertEquals(List.of("Someone else's"), game.names(ContentKind.BEHAVIOR_PACK));
        assertEquals(List.of(), game.names(ContentKind.RESOURCE_PACK));
        game.assertNoScratchLeft();
        assertRefused(parse(answers().remove(Manifests.BP_UUID, false, false)), "no installed pack is " + Manifests.BP_UUID);
    }

    @Test
    public void removingCanTakeThePacksOutOfTheirWorlds() throws Exception {
        Path on = world("w1", "Castle", 1_000);
        Path off = world("w2", "Farm", 2_000);
        answers().enable("w1", Manifests.BP_UUID + "\n" + Manifests.RP_UUID, false);
        Files.writeString(off.resolve(WorldPackFile.BEHAVIOR), "[{\"pack_id\": \"" + OTHER_UUID + "\", \"version\": [1, 0, 0]}]");
        byte[] untouched = Files.readAllBytes(off.resolve(WorldPackFile.BEHAVIOR));

        Map<String, Object> answer = parse(answers().remove(Manifests.BP_UUID + "\n" + Manifests.RP_UUID, true, false));
        assertEquals("done", answer.get("outcome"));
        assertEquals(List.of(Map.of("folder", "w1", "name", "Castle")), answer.get("worlds"));
        assertEquals(List.of(), ids(on.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals(List.of(), ids(on.resolve(WorldPackFile.RESOURCE)));
        assertArrayEquals(untouched, Files.readAllBytes(off.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals(LEVEL_DAT, Files.readString(on.resolve("level.dat")));
    }

    @Test
    public void aLinkedPackFolderIsNotRemoved() throws Exception {
        Path elsewhere = Files.createDirectories(scratch.getRoot().toPath().resolve("elsewhere"));
        Files.writeString(elsewhere.resolve("manifest.json"), Manifests.pack("Linked", OTHER_UUID, "1, 0, 0", "data"));
        Files.createSymbolicLink(game.gameDir.resolve("behavior_packs/Linked"), elsewhere);
        SortedMap<String, String> before = game.snapshot();
        assertRefused(parse(answers().remove(OTHER_UUID, false, false)), "could not remove the add-on: behavior_packs/Linked is a link");
        assertEquals(before, game.snapshot());
        assertTrue(Files.isRegularFile(elsewhere.resolve("manifest.json")));
    }

    private static final String NEEDY_UUID = "3c4d5e6f-7a8b-4c9d-8e0f-1a2b3c4d5e6f";
    private static final String MISSING_UUID = "9f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a";

    private static String entry(String uuid, String version) {
        return "{\"pack_id\": \"" + uuid + "\", \"version\": [" + version + "]}";
    }

    private static List<Object> versions(Path file) throws Exception {
        return entries(file).stream().map(e -> e.get("pack_id") + " " + e.get("version")).collect(Collectors.toList());
    }

    private Path addon(String name, String... manifests) throws IOException {
        return ZipBuilder.packs(scratch.getRoot().toPath().resolve(name), manifests);
    }

    @SuppressWarnings("unchecked")
    private static List<String> worldNames(Map<String, Object> plan) {
        return ((List<Map<String, Object>>) plan.get("worlds")).stream().map(w -> (String) w.get("name"))
            .collect(Collectors.toList());
    }

    @Test
    public void anUpdateListsItsNewVersionInEveryWorldThatHasItOn() throws Exception {
        Path castle = world("w1", "Castle", 2_000);
        Path farm = world("w2", "Farm", 1_000);
        Path empty = world("w3", "Empty", 3_000);
        Files.writeString(castle.resolve(WorldPackFile.BEHAVIOR),
                          "[" + entry(OTHER_UUID, "3, 0, 0") + ", {\"pack_id\": \"" + Manifests.BP_UUID
                          + "\", \"version\": [1, 2, 0], \"subpacks\": \"high\"}]");
        Files.writeString(farm.resolve(WorldPackFile.RESOURCE), "[" + entry(Manifests.RP_UUID, "1, 2, 0") + "]");
        String castleBefore = Files.readString(castle.resolve(WorldPackFile.BEHAVIOR));
        Path update = addon("update.mcaddon", Manifests.behavior("Dragons BP", "1, 3, 0"), Manifests.resources("Dragons RP", "1, 3, 0"));

        assertEquals(List.of("Castle", "Farm"), worldNames(parse(PluginMinecraft.InspectMod(update.toString(), "Dragons"))));
        game.applyExpectingSuccess(update, "Dragons");
        assertEquals(List.of("Castle", "Farm"), worldNames(parse(PluginMinecraft.ImportReport(update.toString()))));
        assertEquals(List.of(OTHER_UUID + " [3, 0, 0]", Manifests.BP_UUID + " [1, 3, 0]"), versions(castle.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals("high", entries(castle.resolve(WorldPackFile.BEHAVIOR)).get(1).get("subpacks"));
        assertEquals(castleBefore, Files.readString(castle.resolve(WorldPackFile.BEHAVIOR + ".bak")));
        assertEquals(List.of(Manifests.RP_UUID + " [1, 3, 0]"), versions(farm.resolve(WorldPackFile.RESOURCE)));
        assertFalse(Files.exists(empty.resolve(WorldPackFile.BEHAVIOR)));
        game.assertNoScratchLeft();

        // a downgrade stays refused, and the worlds keep the version installed
        RecordingCallback.Report older = game.apply(addon("older.mcaddon", Manifests.behavior("Dragons BP", "1, 2, 0")), "Dragons");
        assertEquals("a newer version (1.3.0) of Dragons BP is already installed", older.error);
        assertEquals(List.of(OTHER_UUID + " [3, 0, 0]", Manifests.BP_UUID + " [1, 3, 0]"), versions(castle.resolve(WorldPackFile.BEHAVIOR)));
    }

    @Test
    public void anUpdateOfAPackInstalledTwiceLeavesOneCopy() throws Exception {
        installPack("behavior_packs/Dragons BP v1", Manifests.behavior("Dragons BP", "1, 0, 0"));
        installPack("behavior_packs/Someone else's", Manifests.pack("Other", OTHER_UUID, "1, 0, 0", "data"));
        Path update = addon("update.mcpack", Manifests.behavior("Dragons BP", "1, 3, 0"));
        game.applyExpectingSuccess(update, "Dragons");
        assertEquals(List.of("Dragons BP", "Someone else's"), game.names(ContentKind.BEHAVIOR_PACK));
        assertTrue(Files.readString(game.gameDir.resolve("behavior_packs/Dragons BP/manifest.json")).contains("[1, 3, 0]"));
        @SuppressWarnings("unchecked")
        Map<String, Object> piece = ((List<Map<String, Object>>) parse(PluginMinecraft.ImportReport(update.toString())).get("pieces")).get(0);
        assertEquals("replace", piece.get("action"));
        assertEquals(List.of("behavior_packs/Dragons BP v1"), piece.get("otherCopies"));
        game.assertNoScratchLeft();
    }

    @Test
    public void turningOnAPackTurnsOnWhatItNeeds() throws Exception {
        Path world = world("w1", "Castle", 1_000);
        installPack("behavior_packs/Needy", Manifests.needing("Needy", NEEDY_UUID, "1, 0, 0", "data", Manifests.RP_UUID, "1, 2, 0"));
        Map<String, Object> answer = parse(answers().enable("Castle", "behavior_packs/Needy", false));
        assertEquals("done", answer.get("outcome"));
        assertEquals(List.of(NEEDY_UUID, Manifests.RP_UUID), answer.get("changed"));
        assertEquals(List.of(NEEDY_UUID + " [1, 0, 0]"), versions(world.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals(List.of(Manifests.RP_UUID + " [1, 2, 0]"), versions(world.resolve(WorldPackFile.RESOURCE)));

        Object[][] refused = {
            // the pack's manifest, the refusal, its code and parameters
            {Manifests.needing("Needy", NEEDY_UUID, "1, 1, 0", "data", MISSING_UUID, "2, 0, 0"),
             "could not turn the packs on: Needy 1.1.0 needs a pack that is not installed: " + MISSING_UUID + " 2.0.0;",
             "dependency_missing", Map.of("pack", "Needy", "dependency", MISSING_UUID + " 2.0.0")},
            {Manifests.needing("Needy", NEEDY_UUID, "1, 1, 0", "data", Manifests.RP_UUID, "1, 5, 0"),
             "could not turn the packs on: Needy 1.1.0 needs Dragons RP 1.5.0 or newer; 1.2.0 is installed;",
             "dependency_too_old", Map.of("pack", "Needy", "dependency", "Dragons RP", "version", "1.5.0", "installed", "1.2.0")},
        };
        for (Object[] c : refused) {
            Files.writeString(game.gameDir.resolve("behavior_packs/Needy/manifest.json"), (String) c[0]);
            SortedMap<String, String> before = game.snapshot();
            Map<String, Object> refusal = parse(answers().enable("Castle", NEEDY_UUID, false));
            assertRefused(refusal, (String) c[1]);
            assertEquals(c[2], refusal.get("code"));
            assertEquals(c[3], refusal.get("params"));
            assertEquals((String) c[1], before, game.snapshot());
        }
        Map<String, Object> forced = parse(answers().enable("Castle", NEEDY_UUID, true));
        assertEquals(forced.toString(), "done", forced.get("outcome"));
        assertEquals(List.of(Manifests.RP_UUID + " 1.5.0"), forced.get("missing"));
        assertEquals(List.of(NEEDY_UUID + " [1, 1, 0]"), versions(world.resolve(WorldPackFile.BEHAVIOR)));
    }

    @Test
    public void turningOnAgainListsTheInstalledVersion() throws Exception {
        Path world = world("w1", "Castle", 1_000);
        Files.writeString(world.resolve(WorldPackFile.BEHAVIOR), "[" + entry(OTHER_UUID, "1, 0, 0") + ", " + entry(Manifests.BP_UUID, "1, 0, 0") + "]");
        Map<String, Object> answer = parse(answers().enable("Castle", Manifests.BP_UUID, false));
        assertEquals("done", answer.get("outcome"));
        assertEquals(List.of(Manifests.BP_UUID), answer.get("changed"));
        assertEquals(List.of(OTHER_UUID + " [1, 0, 0]", Manifests.BP_UUID + " [1, 2, 0]"), versions(world.resolve(WorldPackFile.BEHAVIOR)));
        assertEquals("unchanged", parse(answers().enable("Castle", Manifests.BP_UUID, false)).get("outcome"));
    }

    @Test
    public void turningOffOrRemovingWhatOthersNeedIsRefusedUnlessForced() throws Exception {
        Path world = world("w1", "Castle", 1_000);
        installPack("behavior_packs/Needy", Manifests.needing("Needy", NEEDY_UUID, "1, 0, 0", "data", Manifests.RP_UUID, "1, 2, 0"));
        assertEquals("done", parse(answers().enable("Castle", NEEDY_UUID + "\n" + Manifests.BP_UUID, false)).get("outcome"));
        String needyNeeds = "Needy 1.0.0 (behavior_packs/Needy)";
        String[][] refused = {
            // what, the names, the refusal, its code and parameters
            {"disable", Manifests.RP_UUID, "could not turn the packs off: " + needyNeeds + " stays on in Castle and needs it;",
             "needed_in_world {count=1, packs=Needy, world=Castle}"},
            {"remove", Manifests.RP_UUID, "could not remove the add-on: " + needyNeeds + " needs Dragons RP 1.2.0"
                                          + " (resource_packs/Dragons RP); it is on in Castle;",
             "needed_and_on {packs=Needy, worlds=Castle}"},
            {"remove from worlds", Manifests.RP_UUID, "could not remove the add-on: " + needyNeeds + " needs Dragons RP 1.2.0"
                                                      + " (resource_packs/Dragons RP);",
             "needed_by_packs {count=1, packs=Needy}"},
            {"remove", Manifests.BP_UUID, "could not remove the add-on: Dragons BP 1.2.0 (behavior_packs/Dragons BP) is on in Castle;",
             "on_in_worlds {count=1, worlds=Castle}"},
        };
        for (String[] c : refused) {
            SortedMap<String, String> before = game.snapshot();
            Map<String, Object> answer = parse(c[0].equals("disable") ? answers().disable("Castle", c[1], false)
                                               : answers().remove(c[1], c[0].endsWith("worlds"), false));
            assertRefused(answer, c[2]);
            assertEquals(c[3], answer.get("code") + " " + new TreeMap<>((Map<?, ?>) answer.get("params")));
            assertEquals(c[2], before, game.snapshot());
            List<Object> neededBy = listIn(answer, "neededBy").stream().map(p -> p.get("folder")).collect(Collectors.toList());
            assertEquals(c[2], c[1].equals(Manifests.RP_UUID) ? List.of("behavior_packs/Needy") : List.of(), neededBy);
            assertEquals(c[2], c[0].equals("remove from worlds") ? List.of() : List.of("Castle"),
                         listIn(answer, "onIn").stream().map(w -> w.get("name")).collect(Collectors.toList()));
        }
        assertEquals("done", parse(answers().remove(NEEDY_UUID + "\n" + Manifests.RP_UUID, true, false)).get("outcome"));
        assertEquals(List.of(Manifests.BP_UUID + " [1, 2, 0]"), versions(world.resolve(WorldPackFile.BEHAVIOR)));

        // forced, the world keeps naming the pack, and is shown as missing it
        assertEquals("done", parse(answers().remove(Manifests.BP_UUID, false, true)).get("outcome"));
        assertEquals(List.of(Manifests.BP_UUID + " [1, 2, 0]"), versions(world.resolve(WorldPackFile.BEHAVIOR)));
        Map<String, Object> listed = listIn(parse(answers().listWorlds()), "worlds").get(0);
        assertEquals(List.of(Manifests.BP_UUID), listed.get("missing"));
        Map<String, Object> off = parse(answers().disable("Castle", Manifests.BP_UUID, false));
        assertEquals("done", off.get("outcome"));
        assertEquals(List.of(), versions(world.resolve(WorldPackFile.BEHAVIOR)));
    }

    /** The game folder without the lock file, which the first change leaves behind, empty. */
    private SortedMap<String, String> state() throws IOException {
        SortedMap<String, String> now = game.snapshot();
        now.remove(GameFolderLock.FILE_NAME);
        return now;
    }

    /** A fresh game folder: two packs, a third one of someone else's, and a world with lists and a backup. */
    private void freshGame() throws IOException {
        game = new GameFolder(scratch.newFolder().toPath());
        settings = PluginSettings.from(game.host);
        installPack("behavior_packs/Dragons BP", Manifests.behavior("Dragons BP", "1, 2, 0"));
        installPack("resource_packs/Dragons RP", Manifests.resources("Dragons RP", "1, 2, 0"));
        installPack("behavior_packs/Other", Manifests.pack("Other", OTHER_UUID, "1, 0, 0", "data"));
        Path world = world("w1", "Castle", 1_000);
        Files.writeString(world.resolve(WorldPackFile.BEHAVIOR), "[{\"pack_id\": \"" + OTHER_UUID + "\", \"version\": [1, 0, 0]}]");
        Files.writeString(world.resolve(WorldPackFile.BEHAVIOR + ".bak"), "[]");
        Files.writeString(world.resolve(WorldPackFile.RESOURCE), "[]");
    }

    /**
     * Each change, failed, cut half way or killed at each of its file operations in turn, leaves
     * the game folder as it was or, after the next start's recovery, old or new: never mixed.
     */
    @Test
    public void aFaultAtAnyStepLeavesTheOldOrTheNewFolder() throws Exception {
        List<Function<GameFolderAnswers, String>> changes = List.of(
            a -> a.enable("Castle", Manifests.BP_UUID + "\n" + Manifests.RP_UUID, false),
            a -> a.disable("Castle", OTHER_UUID, false),
            a -> a.remove(Manifests.RP_UUID, false, false),
            a -> a.remove(OTHER_UUID + "\n" + Manifests.BP_UUID, true, false));
        for (int change = 0; change < changes.size(); change++) {
            freshGame();
            SortedMap<String, String> old = state();
            FaultyFiles counting = FaultyFiles.counting();
            assertEquals("done", parse(changes.get(change).apply(answers(counting))).get("outcome"));
            SortedMap<String, String> changed = state();
            assertTrue("change " + change + " changes the folder", !changed.equals(old));
            for (FaultyFiles.Fault fault : new FaultyFiles.Fault[] {
                     FaultyFiles.Fault.FAIL, FaultyFiles.Fault.HALF_WRITE, FaultyFiles.Fault.KILL}) {
                for (int at = 1; at <= counting.count(); at++) {
                    String where = "change " + change + ", " + fault + " at operation " + at + " of " + counting.count();
                    freshGame();
                    String answer;
                    try {
                        answer = changes.get(change).apply(answers(new FaultyFiles(fault, at)));
                    } catch (FaultyFiles.Killed killed) {
                        answer = null;
                    }
                    if (answer != null) {
                        Map<String, Object> reply = parse(answer);
                        SortedMap<String, String> now = state();
                        now.keySet().removeIf(n -> n.equals(CommitJournal.FILE_NAME) || n.startsWith(StagingArea.PREFIX));
                        boolean done = "done".equals(reply.get("outcome"));
                        assertEquals(where + ": " + reply, done ? changed : old, now);
                        assertTrue(where + ": " + reply, done || ((String) reply.get("reason")).startsWith("could not "));
                    }
                    game.use();  // the next start recovers
                    SortedMap<String, String> recovered = state();
                    assertTrue(where + ": mixed folder " + recovered, recovered.equals(old) || recovered.equals(changed));
                    game.assertNoScratchLeft();
                }
            }
        }
    }
}
