package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.SortedMap;
import org.junit.Test;

/** The plan of an import: what an add-on holds and what importing it would do, with nothing changed. */
public class InspectModTest extends ImportFolders {
    private static ZipBuilder bothPacks(String bpVersion, String rpVersion) {
        return new ZipBuilder()
            .manifest("BP/", Manifests.behavior("Test Behavior", bpVersion))
            .manifest("RP/", Manifests.resources("Test Resources", rpVersion))
            .file("RP/textures/stone.png", new byte[] {1});
    }

    @SuppressWarnings("unchecked")
    private Map<String, Object> inspect(Path file, String saveName) throws Exception {
        SortedMap<String, String> before = game.snapshot();
        String json = PluginMinecraft.InspectMod(file.toString(), saveName);
        assertTrue("not ASCII: " + json, json.chars().allMatch(c -> c < 0x80));
        assertEquals("the plan changed the game folder", before, game.snapshot());
        game.assertNoScratchLeft();
        return (Map<String, Object>) JsonReader.parse(json);
    }

    @SuppressWarnings("unchecked")
    private static List<Map<String, Object>> pieces(Map<String, Object> plan) {
        return (List<Map<String, Object>>) plan.get("pieces");
    }

    /** "kind name version action installedVersion folder" of each piece. */
    private static List<String> summary(Map<String, Object> plan) {
        return pieces(plan).stream().map(p -> p.get("kind") + " " + p.get("name") + " " + p.get("version") + " "
                                              + p.get("action") + " " + p.getOrDefault("installedVersion", "-") + " "
                                              + p.get("folder")).collect(java.util.stream.Collectors.toList());
    }

    @Test
    public void aFreshAddonWouldBeAddedUnderTheSaveName() throws Exception {
        Map<String, Object> plan = inspect(addon("both.mcaddon", bothPacks("1, 0, 0", "1, 0, 0")), "Dragons");
        assertEquals("install", plan.get("outcome"));
        assertEquals("both.mcaddon", plan.get("file"));
        assertEquals(game.gameDir.toString(), plan.get("gameDir"));
        assertEquals(List.of("behavior_pack Test Behavior 1.0.0 add - behavior_packs/Dragons BP",
                             "resource_pack Test Resources 1.0.0 add - resource_packs/Dragons RP"), summary(plan));
        assertEquals(Manifests.BP_UUID, pieces(plan).get(0).get("uuid"));
        assertEquals("1.20.0", pieces(plan).get(0).get("minEngineVersion"));
        assertFalse(plan.containsKey("reason"));
    }

    /** A community add-on's manifests: format 2, every version a text; installed once, it is the same version as an array. */
    @Test
    public void versionTextsOfFormatTwoAreTheVersionsAnImportComparesBy() throws Exception {
        String textVersions = "{\"format_version\": 2, \"header\": {\"name\": \"Community Pack\", \"uuid\": \""
            + Manifests.BP_UUID + "\", \"version\": \"3.0.0\", \"min_engine_version\": \"1.21.0\"},"
            + " \"modules\": [{\"type\": \"data\", \"uuid\": \"" + Manifests.RP_UUID + "\", \"version\": \"3.0.0\"}],"
            + " \"dependencies\": [{\"module_name\": \"@minecraft/server\", \"version\": \"1.8.0\"}]}";
        Path community = addon("community.mcpack", new ZipBuilder().manifest("", textVersions));
        Map<String, Object> plan = inspect(community, "Community");
        assertEquals("install", plan.get("outcome"));
        assertEquals(List.of("behavior_pack Community Pack 3.0.0 add - behavior_packs/Community"), summary(plan));
        assertEquals("1.21.0", pieces(plan).get(0).get("minEngineVersion"));
        game.applyExpectingSuccess(community, "Community");
        Object[][] later = {{"3, 0, 0", "installed"}, {"3, 0, 1", "install"}};
        for (Object[] c : later) {
            Path again = addon("again.mcpack", new ZipBuilder().manifest("", Manifests.behavior("Community Pack", (String) c[0])));
            assertEquals((String) c[0], c[1], inspect(again, "Community").get("outcome"));
        }
        Map<String, Object> older = inspect(addon("older.mcpack", new ZipBuilder().manifest("", Manifests.behavior("Old", "2, 9, 9"))), "");
        assertEquals("a newer version (3.0.0) of Old is already installed", older.get("reason"));
    }

    @Test
    public void anInstalledAddonIsInstalledOrReplacedPieceByPiece() throws Exception {
        game.applyExpectingSuccess(addon("v1.mcaddon", bothPacks("1, 0, 0", "1, 0, 0")), "Dragons");
        Map<String, Object> same = inspect(addon("again.mcaddon", bothPacks("1, 0, 0", "1, 0, 0")), "Other");
        assertEquals("installed", same.get("outcome"));
        assertEquals(List.of("behavior_pack Test Behavior 1.0.0 installed 1.0.0 behavior_packs/Dragons BP",
                             "resource_pack Test Resources 1.0.0 installed 1.0.0 resource_packs/Dragons RP"), summary(same));
        Map<String, Object> newer = inspect(addon("v2.mcaddon", bothPacks("1, 1, 0", "1, 0, 0")), "Other");
        assertEquals("install", newer.get("outcome"));
        assertEquals(List.of("behavior_pack Test Behavior 1.1.0 replace 1.0.0 behavior_packs/Dragons BP",
                             "resource_pack Test Resources 1.0.0 installed 1.0.0 resource_packs/Dragons RP"), summary(newer));
    }

    @Test
    public void aNewerInstalledVersionRefusesYetListsWhatIsInstalled() throws Exception {
        Object[][] cases = {
            // what the game folder holds before; the plan's pieces for the add-on at 1.0.0
            {bothPacks("1, 2, 0", "1, 0, 0"),
             List.of("behavior_pack Test Behavior 1.0.0 installed 1.2.0 behavior_packs/Dragons BP",
                     "resource_pack Test Resources 1.0.0 installed 1.0.0 resource_packs/Dragons RP")},
            {new ZipBuilder().manifest("", Manifests.behavior("Test Behavior", "1, 2, 0")),
             List.of("behavior_pack Test Behavior 1.0.0 installed 1.2.0 behavior_packs/Dragons",
                     "resource_pack Test Resources 1.0.0 add - resource_packs/Later RP")},
        };
        for (Object[] c : cases) {
            game = new GameFolder(scratch.newFolder().toPath());
            game.applyExpectingSuccess(addon("newer.mcaddon", (ZipBuilder) c[0]), "Dragons");
            Map<String, Object> plan = inspect(addon("older.mcaddon", bothPacks("1, 0, 0", "1, 0, 0")), "Later");
            assertEquals("refused", plan.get("outcome"));
            assertEquals("a newer version (1.2.0) of Test Behavior is already installed", plan.get("reason"));
            assertEquals(c[1], summary(plan));
        }
    }

    @Test
    public void packsInsideArchivesAndWorldsAreReadWithoutUnpacking() throws Exception {
        byte[] inner = new ZipBuilder().manifest("", Manifests.behavior("Inner \u00e9", "2, 0, 0")).bytes();
        byte[] world = new ZipBuilder().file("level.dat", new byte[] {0}).file("levelname.txt", "Sky Island\n").bytes();
        Map<String, Object> plan = inspect(addon("nested.mcaddon", new ZipBuilder()
            .storedFile("Inner.mcpack", inner).storedFile("sky.mcworld", world)), "");
        assertEquals(List.of("behavior_pack Inner \u00e9 2.0.0 add - behavior_packs/Inner \u00e9",
                             "world Sky Island  add - minecraftWorlds/Sky Island"), summary(plan));
        assertEquals("", pieces(plan).get(1).get("uuid"));
    }

    @Test
    @SuppressWarnings("unchecked")
    public void aRefusalCarriesTheImportsReason() throws Exception {
        game.applyExpectingSuccess(addon("v2.mcpack", new ZipBuilder().manifest("", Manifests.behavior("Wolves", "2, 0, 0"))), "");
        Files.writeString(addons.resolve("text.mcpack"), "plain text");
        Path missingGame = scratch.getRoot().toPath().resolve("nowhere/com.mojang");
        Object[][] cases = {
            {addons.resolve("text.mcpack").toString(), "broken archive: text.mcpack is not a valid zip file"},
            {addons.resolve("absent.mcpack").toString(), "the add-on file does not exist: "},
            {addon("old.mcpack", new ZipBuilder().manifest("", Manifests.behavior("Wolves", "1, 0, 0"))).toString(),
             "a newer version (2.0.0) of Wolves is already installed"},
            {addon("empty.mcpack", new ZipBuilder().file("readme.txt", "hi")).toString(),
             "not a Minecraft add-on: no manifest.json found"},
            {addon("bad.mcpack", new ZipBuilder().manifest("", "{\"format_version\": 1e999}")).toString(),
             "broken manifest.json in bad.mcpack: unsupported format_version (expected 1, 2 or 3)"},
        };
        for (Object[] c : cases) {
            Map<String, Object> plan = inspect(Path.of((String) c[0]), "");
            assertEquals(c[0].toString(), "refused", plan.get("outcome"));
            assertTrue(plan.get("reason").toString(), plan.get("reason").toString().startsWith((String) c[1]));
        }
        game.host.with(PluginSettings.GAME_DIR, missingGame.toString());
        game.use();
        Map<String, Object> plan = (Map<String, Object>) JsonReader.parse(PluginMinecraft.InspectMod(cases[2][0].toString(), ""));
        assertEquals("the game was not found: " + missingGame + " does not exist", plan.get("reason"));
        assertFalse(Files.exists(missingGame.getParent()));
    }

    /** What an add-on holds does not depend on the game: without its folder the file is still read. */
    @Test
    @SuppressWarnings("unchecked")
    public void withoutTheGameTheRefusalStillListsWhatTheFileHolds() throws Exception {
        Path missingGame = scratch.getRoot().toPath().resolve("nowhere/com.mojang");
        game.host.with(PluginSettings.GAME_DIR, missingGame.toString());
        game.use();
        Files.writeString(addons.resolve("text.mcpack"), "plain text");
        Object[][] cases = {
            {addon("both.mcaddon", bothPacks("1, 1, 0", "1, 0, 0")),
             List.of("behavior_pack Test Behavior 1.1.0 add - behavior_packs/Dragons BP",
                     "resource_pack Test Resources 1.0.0 add - resource_packs/Dragons RP")},
            {addons.resolve("text.mcpack"), List.of()},
        };
        for (Object[] c : cases) {
            Map<String, Object> plan = (Map<String, Object>) JsonReader.parse(PluginMinecraft.InspectMod(c[0].toString(), "Dragons"));
            assertEquals("refused", plan.get("outcome"));
            assertEquals("the game was not found: " + missingGame + " does not exist", plan.get("reason"));
            assertEquals(c[1], summary(plan));
        }
        assertFalse(Files.exists(missingGame.getParent()));
    }
}
