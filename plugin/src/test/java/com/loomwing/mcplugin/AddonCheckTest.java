package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Collectors;
import java.util.zip.GZIPOutputStream;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * The add-on check: our built add-ons pass it, and each fault that once shipped in them (and the
 * other broken references it looks for) is found in a small add-on that has just that fault.
 */
public class AddonCheckTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    /** Recipes whose page says why they make what a game recipe of the same kind makes. */
    @SuppressWarnings("unchecked")
    private static Set<String> acceptedRepeats() throws Exception {
        String text = Files.readString(BuiltAddons.contentDir().resolve("recipe_repeats.json"));
        return ((Map<String, Object>) JsonReader.parse(text)).keySet();
    }

    @Test
    @SuppressWarnings("unchecked")
    public void everyBuiltAddonReadsAsTheGameReadsIt() throws Exception {
        AddonCheck check = new AddonCheck(VanillaIndex.bundled()).acceptRepeatedResults(acceptedRepeats());
        Map<String, Object> catalogue = (Map<String, Object>) JsonReader.parse(
            Files.readString(BuiltAddons.contentDir().resolve("catalogue.json")));
        List<String> findings = new ArrayList<>();
        for (Object addon : (List<Object>) catalogue.get("addons")) {
            String file = (String) ((Map<String, Object>) addon).get("modFileName");
            for (CheckFinding finding : check.checkArchive(BuiltAddons.addonsDir().resolve(file))) {
                findings.add(file + " " + finding);
            }
        }
        assertEquals("", String.join("\n", findings));
    }

    @Test
    public void theBundledIndexNamesItsSamplesVersionAndKnowsTheGame() throws Exception {
        VanillaIndex index = VanillaIndex.bundled();
        assertTrue(index.describe(), index.version().matches("\\d+\\.\\d+\\.\\d+(\\.\\d+)?"));
        assertTrue(index.hasItem("bone"));
        assertTrue(index.hasEntity("minecraft:wolf"));
        assertEquals(List.of("animation.wolf.setup"), index.setupAnimations("geometry.wolf"));
        assertEquals(64, index.geometryTextureSize("geometry.zombie.v1.8")[0]);
        assertEquals(32, index.geometryTextureSize("geometry.zombie.v1.8")[1]);
        assertTrue(index.recipeResults("shaped:crafting_table").contains("minecraft:name_tag"));
    }

    @Test
    public void aDamagedIndexIsRefusedWithAClearError() throws Exception {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (GZIPOutputStream out = new GZIPOutputStream(bytes)) {
            out.write("{\"format\": 99}".getBytes(StandardCharsets.UTF_8));
        }
        try {
            VanillaIndex.read(new ByteArrayInputStream(bytes.toByteArray()));
            throw new AssertionError("an index of another format was read");
        } catch (IOException expected) {
            assertTrue(expected.getMessage(), expected.getMessage().contains("format"));
        }
    }

    private Path writeAddon(Map<String, String> files) throws IOException {
        return FaultyAddons.write(scratch.getRoot().toPath(), files);
    }

    private List<CheckFinding> checkAddon(Map<String, String> files) throws Exception {
        return new AddonCheck(VanillaIndex.bundled()).checkFolder(writeAddon(files));
    }

    @Test
    public void theCleanAddonHasNoFindings() throws Exception {
        assertEquals(List.of(), checkAddon(FaultyAddons.cleanAddon()).stream().map(CheckFinding::toString).collect(Collectors.toList()));
    }

    @Test
    public void eachFaultIsFoundWhereItIs() throws Exception {
        List<String> missed = new ArrayList<>();
        for (FaultyAddons.Fault fault : FaultyAddons.FAULTS) {
            Map<String, String> files = FaultyAddons.cleanAddon();
            files.putAll(fault.changes);
            List<CheckFinding> findings = checkAddon(files);
            boolean found = findings.stream().anyMatch(f -> f.message.contains(fault.expected));
            if (!found) {
                missed.add(fault.name + ": expected \"" + fault.expected + "\", found " + findings);
            }
        }
        assertEquals("", String.join("\n", missed));
    }

    /**
     * What the game reads as intended is no finding: bone names in another case, a geometry that
     * builds on another one's bones, a recipe that replaces the game's own one of the same
     * identifier, an unlock condition, a loot table named without ".json", and the habits of the
     * game's own entities (an override of minecraft:wolf plays a controller state it names no
     * animation for, and a texture of another shape, as the game's own packs do).
     */
    @Test
    public void whatTheGameAcceptsIsNotReported() throws Exception {
        String[][] accepted = {
            {"bones in another case", "PupRP/animations/pup.animation.json", FaultyAddons.ANIMATIONS.replace("\"leg0\"", "\"LEG0\"")},
            {"a geometry built on another", "PupRP/models/entity/pup.geo.json", """
                {"format_version": "1.8.0", "geometry.loomwing.base": {"texturewidth": 64, "textureheight": 32,
                  "bones": [{"name": "leg0"}]},
                 "geometry.loomwing.pup:geometry.loomwing.base": {"bones": [{"name": "body"}, {"name": "head"}]}}
                """},
            {"a recipe replacing the game's own", "PupBP/recipes/name_tag.json", """
                {"format_version": "1.20.10", "minecraft:recipe_shaped": {
                  "description": {"identifier": "minecraft:name_tag"}, "tags": ["crafting_table"],
                  "pattern": ["  S", " P ", "P  "],
                  "key": {"S": {"item": "minecraft:string"}, "P": {"item": "minecraft:paper"}},
                  "unlock": [{"item": "minecraft:paper"}, {"context": "PlayerInWater"}],
                  "result": {"item": "minecraft:name_tag"}}}"""},
            {"a loot table named without .json", "PupBP/entities/pup.json", FaultyAddons.entity("entities/pup.json", "entities/pup")},
            {"the game's own wolf, overridden", "PupRP/entity/wolf.entity.json", """
                {"format_version": "1.10.0", "minecraft:client_entity": {"description": {
                  "identifier": "minecraft:wolf", "materials": {"default": "wolf"},
                  "textures": {"default": "textures/entity/pup"}, "geometry": {"default": "geometry.wolf"},
                  "animations": {"walk": "controller.animation.loomwing.pup.walk"},
                  "scripts": {"animate": ["walk"]}, "render_controllers": ["controller.render.wolf"]}}}"""},
        };
        List<String> reported = new ArrayList<>();
        for (String[] c : accepted) {
            Map<String, String> files = FaultyAddons.cleanAddon();
            files.put(c[1], c[2]);
            for (CheckFinding finding : checkAddon(files)) {
                reported.add(c[0] + ": " + finding);
            }
        }
        assertEquals("", String.join("\n", reported));
    }

    @Test
    public void aRepeatThePageExplainsIsNotReported() throws Exception {
        Map<String, String> files = FaultyAddons.cleanAddon();
        for (FaultyAddons.Fault fault : FaultyAddons.FAULTS) {
            if (fault.changes.containsKey("PupBP/recipes/name_tag.json")) {
                files.putAll(fault.changes);
            }
        }
        Path root = writeAddon(files);
        AddonCheck check = new AddonCheck(VanillaIndex.bundled());
        assertEquals(1, check.checkFolder(root).size());
        assertEquals(List.of(), check.acceptRepeatedResults(Set.of("loomwing:name_tag")).checkFolder(root)
            .stream().map(CheckFinding::toString).collect(Collectors.toList()));
    }
}
