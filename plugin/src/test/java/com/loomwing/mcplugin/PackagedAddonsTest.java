package com.loomwing.mcplugin;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.zip.ZipFile;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** The add-ons we ship: valid packs, built into the right archives, and each one installs. */
public class PackagedAddonsTest {
    private static final byte[] PNG_SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    @SuppressWarnings("unchecked")
    private static List<Map<String, Object>> catalogue() throws Exception {
        String text = Files.readString(BuiltAddons.contentDir().resolve("catalogue.json"));
        return (List<Map<String, Object>>) ((Map<String, Object>) JsonReader.parse(text)).get("addons");
    }

    @SuppressWarnings("unchecked")
    private static List<Map<String, Object>> packsOf(Map<String, Object> addon) {
        return (List<Map<String, Object>>) addon.get("packs");
    }

    private static String fileName(Map<String, Object> addon) {
        return (String) addon.get("modFileName");
    }

    private static Path packSource(Map<String, Object> addon, Map<String, Object> pack) {
        return BuiltAddons.contentDir().resolve(fileName(addon).replaceAll("\\.[^.]+$", "")).resolve((String) pack.get("folder"));
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> json(Path file) throws Exception {
        return (Map<String, Object>) JsonReader.parse(Files.readString(file));
    }

    @Test
    public void theCatalogueListsEightAddonsInIdOrder() throws Exception {
        List<Map<String, Object>> addons = catalogue();
        assertEquals(8, addons.size());
        for (int i = 0; i < addons.size(); i++) {
            assertEquals((long) i, addons.get(i).get("id"));
            String kind = (String) addons.get(i).get("kind");
            assertEquals(fileName(addons.get(i)), kind.contains("+") ? 2 : 1, packsOf(addons.get(i)).size());
            assertEquals(kind.contains("+"), fileName(addons.get(i)).endsWith(".mcaddon"));
        }
    }

    @Test
    @SuppressWarnings("unchecked")
    public void everyPackIsValidForTheCurrentGame() throws Exception {
        Set<String> uuids = new HashSet<>();
        for (Map<String, Object> addon : catalogue()) {
            List<String> packUuids = new ArrayList<>();
            List<Object> addonEngine = null;
            for (Map<String, Object> pack : packsOf(addon)) {
                Path source = packSource(addon, pack);
                Map<String, Object> manifest = json(source.resolve("manifest.json"));
                Map<String, Object> header = (Map<String, Object>) manifest.get("header");
                String where = source.toString();
                assertEquals(where, 2L, manifest.get("format_version"));
                assertEquals(where, pack.get("version"), versionText((List<Object>) header.get("version")));
                List<Object> engine = (List<Object>) header.get("min_engine_version");
                assertTrue(where + " needs " + engine, versionOf(engine).compareTo(new PackVersion(1, 20, 0)) >= 0);
                if (addonEngine == null) {
                    addonEngine = engine;
                }
                assertEquals(where + ": the packs of one add-on need the same game", addonEngine, engine);
                assertEquals(where, pack.get("uuid"), header.get("uuid"));
                assertEquals(where, pack.get("name"), header.get("name"));
                assertTrue(where, uuids.add((String) header.get("uuid")));
                for (Map<String, Object> module : (List<Map<String, Object>>) manifest.get("modules")) {
                    assertTrue(where, uuids.add((String) module.get("uuid")));
                    assertEquals(where, pack.get("type").equals("behavior") ? "data" : "resources", module.get("type"));
                }
                byte[] icon = Files.readAllBytes(source.resolve("pack_icon.png"));
                assertArrayEquals(where, PNG_SIGNATURE, java.util.Arrays.copyOf(icon, 8));
                assertEveryJsonFileParses(source);
                packUuids.add((String) header.get("uuid"));
            }
            if (packsOf(addon).size() == 2) {
                Map<String, Object> bp = json(packSource(addon, packsOf(addon).get(0)).resolve("manifest.json"));
                List<Map<String, Object>> deps = (List<Map<String, Object>>) bp.get("dependencies");
                assertNotNull(fileName(addon) + " behavior pack depends on its resource pack", deps);
                assertEquals(packUuids.get(1), deps.get(0).get("uuid"));
            }
        }
    }

    private static PackVersion versionOf(List<Object> triple) {
        return new PackVersion((Long) triple.get(0), (Long) triple.get(1), (Long) triple.get(2));
    }

    private static String versionText(List<Object> triple) {
        return triple.stream().map(String::valueOf).collect(Collectors.joining("."));
    }

    private static List<Path> jsonFilesUnder(Path folder) throws IOException {
        if (!Files.isDirectory(folder)) return List.of();
        try (Stream<Path> files = Files.walk(folder)) {
            return files.filter(p -> p.toString().endsWith(".json")).sorted().collect(Collectors.toList());
        }
    }

    @SuppressWarnings("unchecked")
    private static String identifierOf(Path file, String root) throws Exception {
        Map<String, Object> body = (Map<String, Object>) json(file).get(root);
        assertNotNull(file + " holds " + root, body);
        return (String) ((Map<String, Object>) body.get("description")).get("identifier");
    }

    /** A pack that redefines one of the game's own mobs replaces it with an older copy while it is on. */
    @Test
    public void mobsAreOurOwnAndEachHasItsLooksAndSpawnEgg() throws Exception {
        for (Map<String, Object> addon : catalogue()) {
            List<Map<String, Object>> packs = packsOf(addon);
            for (Path entity : jsonFilesUnder(packSource(addon, packs.get(0)).resolve("entities"))) {
                String identifier = identifierOf(entity, "minecraft:entity");
                assertTrue(entity + " defines a mob of our own, not " + identifier, identifier.startsWith("loomwing:"));
                assertEquals(entity.toString(), 2, packs.size());
                Path resources = packSource(addon, packs.get(1));
                String name = identifier.substring("loomwing:".length());
                Path client = resources.resolve("entity").resolve(name + ".entity.json");
                assertEquals(client.toString(), identifier, identifierOf(client, "minecraft:client_entity"));
                String clientText = Files.readString(client);
                assertTrue(client + " gives the mob a spawn egg", clientText.contains("\"spawn_egg\""));
                assertTrue(client + " uses its own texture", Files.isRegularFile(resources.resolve("textures/entity/" + name + ".png")));
                String lang = Files.readString(resources.resolve("texts/en_US.lang"));
                assertTrue(resources + " names " + identifier, lang.contains("entity." + identifier + ".name="));
            }
        }
    }

    @Test
    public void everyRecipeIsNamedAfterItsFile() throws Exception {
        for (Map<String, Object> addon : catalogue()) {
            for (Map<String, Object> pack : packsOf(addon)) {
                for (Path recipe : jsonFilesUnder(packSource(addon, pack).resolve("recipes"))) {
                    Map<String, Object> body = json(recipe);
                    String root = body.keySet().stream().filter(k -> k.startsWith("minecraft:recipe")).findFirst().orElseThrow();
                    String file = recipe.getFileName().toString().replaceAll("\\.json$", "");
                    assertEquals(recipe.toString(), "loomwing:" + file, identifierOf(recipe, root));
                }
            }
        }
    }

    private static void assertEveryJsonFileParses(Path pack) throws Exception {
        try (Stream<Path> files = Files.walk(pack)) {
            for (Path file : files.filter(p -> p.toString().endsWith(".json")).collect(Collectors.toList())) {
                try {
                    JsonReader.parse(Files.readString(file, StandardCharsets.UTF_8));
                } catch (JsonException e) {
                    throw new AssertionError(file + ": " + e.getMessage(), e);
                }
            }
        }
    }

    @Test
    public void archivesHoldTheirPacksTheWayTheGameExpects() throws Exception {
        for (Map<String, Object> addon : catalogue()) {
            Path archive = BuiltAddons.addonsDir().resolve(fileName(addon));
            assertTrue("built: " + archive, Files.isRegularFile(archive));
            try (ZipFile zip = new ZipFile(archive.toFile())) {
                if (fileName(addon).endsWith(".mcpack")) {
                    assertNotNull(archive + " has manifest.json at its root", zip.getEntry("manifest.json"));
                    assertNotNull(zip.getEntry("pack_icon.png"));
                } else {
                    for (Map<String, Object> pack : packsOf(addon)) {
                        assertNotNull(archive + " has " + pack.get("folder"), zip.getEntry(pack.get("folder") + "/manifest.json"));
                    }
                }
            }
        }
    }

    @Test
    public void everyAddonInstallsIntoItsFolders() throws Exception {
        for (Map<String, Object> addon : catalogue()) {
            GameFolder game = new GameFolder(scratch.newFolder().toPath());
            String saveName = (String) addon.get("modSaveName");
            game.applyExpectingSuccess(BuiltAddons.addonsDir().resolve(fileName(addon)), saveName);
            List<Map<String, Object>> packs = packsOf(addon);
            for (Map<String, Object> pack : packs) {
                ContentKind kind = pack.get("type").equals("behavior") ? ContentKind.BEHAVIOR_PACK : ContentKind.RESOURCE_PACK;
                String folder = packs.size() == 1 ? saveName : saveName + " " + kind.nameSuffix;
                Path installed = game.folder(kind).resolve(folder);
                assertEquals(fileName(addon), List.of(folder), game.names(kind));
                PackManifest manifest = ManifestReader.read(installed.resolve("manifest.json"), folder);
                assertEquals(pack.get("uuid"), manifest.uuid);
                assertTrue(Files.isRegularFile(installed.resolve("pack_icon.png")));
                assertSameFiles(packSource(addon, pack), installed);
            }
            game.assertNoScratchLeft();
        }
    }

    private static void assertSameFiles(Path source, Path installed) throws IOException {
        try (Stream<Path> files = Files.walk(source)) {
            for (Path file : files.filter(Files::isRegularFile).collect(Collectors.toList())) {
                Path copy = installed.resolve(source.relativize(file).toString());
                assertArrayEquals(copy.toString(), Files.readAllBytes(file), Files.readAllBytes(copy));
            }
        }
    }
}
