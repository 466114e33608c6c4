package com.loomwing.mcplugin;

import static org.junit.Assert.assertTrue;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Map;
import javax.imageio.ImageIO;

/**
 * A small add-on with nothing wrong, and the faults that once shipped in our add-ons (and the other
 * broken references the add-on check looks for), each as the files that give it that one fault.
 */
final class FaultyAddons {
    private FaultyAddons() {
    }

    // A small add-on with nothing wrong; each case below replaces or adds files to give it one fault.

    static final String CLIENT_ENTITY = """
        {"format_version": "1.10.0", "minecraft:client_entity": {"description": {
          "identifier": "loomwing:pup",
          "materials": {"default": "entity_alphatest"},
          "textures": {"default": "textures/entity/pup"},
          "geometry": {"default": "geometry.loomwing.pup"},
          "animations": {"walk": "controller.animation.loomwing.pup.walk", "legs": "animation.loomwing.pup.legs",
                         "look": "animation.common.look_at_target"},
          "scripts": {"animate": ["walk", "look"]},
          "render_controllers": ["controller.render.default"],
          "spawn_egg": {"base_color": "#000000", "overlay_color": "#ffffff"}}}}
        """;
    static final String GEOMETRY = """
        {"format_version": "1.12.0", "minecraft:geometry": [{"description": {"identifier": "geometry.loomwing.pup",
          "texture_width": 64, "texture_height": 32},
          "bones": [{"name": "body"}, {"name": "head", "parent": "body"}, {"name": "leg0", "parent": "body"}]}]}
        """;
    static final String ANIMATIONS = """
        {"format_version": "1.8.0", "animations": {"animation.loomwing.pup.legs": {"loop": true,
          "bones": {"leg0": {"rotation": ["math.cos(query.anim_time * 38) * 40", 0, 0]}}}}}
        """;
    static final String CONTROLLERS = """
        {"format_version": "1.10.0", "animation_controllers": {"controller.animation.loomwing.pup.walk": {
          "initial_state": "default", "states": {"default": {"animations": ["legs"]}}}}}
        """;
    static final String LANG = "entity.loomwing:pup.name=Pup\nitem.spawn_egg.entity.loomwing:pup.name=Spawn Pup\n";
    static final String ENTITY = """
        {"format_version": "1.20.0", "minecraft:entity": {
          "description": {"identifier": "loomwing:pup", "is_spawnable": true, "is_summonable": true},
          "components": {"minecraft:loot": {"table": "loot_tables/entities/pup.json"}, "minecraft:physics": {}},
          "component_groups": {}, "events": {}}}
        """;
    static final String LOOT = """
        {"pools": [{"rolls": 1, "entries": [{"type": "item", "name": "minecraft:bone", "weight": 1}]}]}
        """;
    static final String SPAWN_RULE = """
        {"format_version": "1.8.0", "minecraft:spawn_rules": {"description": {"identifier": "loomwing:pup",
          "population_control": "animal"}, "conditions": []}}
        """;
    static final String RECIPE = """
        {"format_version": "1.20.10", "minecraft:recipe_furnace": {"description": {"identifier": "loomwing:leather"},
          "tags": ["furnace"], "input": "minecraft:rotten_flesh", "output": "minecraft:leather"}}
        """;

    static Map<String, String> cleanAddon() {
        Map<String, String> files = new LinkedHashMap<>();
        files.put("PupRP/manifest.json", Manifests.resources("Pup RP", "1, 0, 0"));
        files.put("PupRP/entity/pup.entity.json", CLIENT_ENTITY);
        files.put("PupRP/models/entity/pup.geo.json", GEOMETRY);
        files.put("PupRP/animations/pup.animation.json", ANIMATIONS);
        files.put("PupRP/animation_controllers/pup.animation_controllers.json", CONTROLLERS);
        files.put("PupRP/textures/entity/pup.png", "png 64 32");
        files.put("PupRP/texts/en_US.lang", LANG);
        files.put("PupBP/manifest.json", Manifests.behavior("Pup BP", "1, 0, 0"));
        files.put("PupBP/entities/pup.json", ENTITY);
        files.put("PupBP/loot_tables/entities/pup.json", LOOT);
        files.put("PupBP/spawn_rules/pup.json", SPAWN_RULE);
        files.put("PupBP/recipes/leather.json", RECIPE);
        return files;
    }

    /** A fault: what it changes in the clean add-on (null removes a file), and words of the finding it must give. */
    static final class Fault {
        final String name;
        final Map<String, String> changes = new LinkedHashMap<>();
        final String expected;

        Fault(String name, String expected, String... pathsAndTexts) {
            this.name = name;
            this.expected = expected;
            for (int i = 0; i < pathsAndTexts.length; i += 2) {
                changes.put(pathsAndTexts[i], pathsAndTexts[i + 1]);
            }
        }
    }

    static String clientEntity(String from, String to) {
        assertTrue("the clean client entity has " + from, CLIENT_ENTITY.contains(from));
        return CLIENT_ENTITY.replace(from, to);
    }

    static String entity(String from, String to) {
        assertTrue("the clean entity has " + from, ENTITY.contains(from));
        return ENTITY.replace(from, to);
    }

    static final String RP_ENTITY = "PupRP/entity/pup.entity.json";
    static final String BP_ENTITY = "PupBP/entities/pup.json";

    static final Fault[] FAULTS = {
        // The loyal wolf as it shipped: the game's wolf model without the wolf's setup, a walk that
        // exists in no version of the game, sittable with no sitting pose, and an angry group that
        // keeps the wild one.
        new Fault("the game's wolf model without its setup animation", "never plays it",
                  RP_ENTITY, clientEntity("\"geometry.loomwing.pup\"", "\"geometry.wolf\"")),
        new Fault("a walk animation the game does not have", "names animation animation.quadruped.move",
                  RP_ENTITY, clientEntity("\"animation.loomwing.pup.legs\"", "\"animation.quadruped.move\"")),
        new Fault("sittable with no sitting pose", "sits standing up",
                  BP_ENTITY, entity("\"minecraft:physics\": {}", "\"minecraft:physics\": {}, \"minecraft:sittable\": {}")),
        new Fault("an angry group that keeps the wild group", "adds loomwing:angry and keeps loomwing:wild",
                  BP_ENTITY, entity("\"component_groups\": {}, \"events\": {}", """
                      "component_groups": {
                        "loomwing:wild": {
                          "minecraft:behavior.nearest_attackable_target": {"priority": 4, "entity_types": []},
                          "minecraft:on_target_acquired": {"event": "loomwing:become_angry", "target": "self"}},
                        "loomwing:angry": {
                          "minecraft:angry": {"duration": 25, "calm_event": {"event": "loomwing:on_calm", "target": "self"}},
                          "minecraft:behavior.nearest_attackable_target": {"priority": 3, "entity_types": []}}},
                      "events": {
                        "loomwing:become_angry": {"add": {"component_groups": ["loomwing:angry"]}},
                        "loomwing:on_calm": {"remove": {"component_groups": ["loomwing:angry"]}}}""")),
        // The armored zombie's texture: twice the height its geometry declares.
        new Fault("a texture of another shape than its geometry declares",
                  "is 64x64 but geometry.zombie.v1.8 declares a 64x32 texture",
                  RP_ENTITY, clientEntity("\"geometry.loomwing.pup\"", "\"geometry.zombie.v1.8\""),
                  "PupRP/textures/entity/pup.png", "png 64 64"),
        // The sky dragon: rideable and "can fly", with gravity and ground controls, and no animation.
        new Fault("a TGA texture of another shape than its geometry declares",
                  "is 32x32 but geometry.loomwing.pup declares a 64x32 texture",
                  "PupRP/textures/entity/pup.png", null, "PupRP/textures/entity/pup.tga", "tga 32 32"),
        new Fault("a rideable flyer its rider cannot fly", "its rider cannot fly it",
                  BP_ENTITY, entity("\"minecraft:physics\": {}", """
                      "minecraft:physics": {}, "minecraft:can_fly": {}, "minecraft:input_ground_controlled": {},
                      "minecraft:rideable": {"seat_count": 1, "seats": {"position": [0, 1, 0]}}""")),
        new Fault("a model of its own that never moves", "plays no animation",
                  RP_ENTITY, clientEntity("\"animate\": [\"walk\", \"look\"]", "\"animate\": []")),
        // Extra Recipes: a name tag and a saddle, which the game crafts already.
        new Fault("a recipe making what the game's recipes of its kind make",
                  "makes minecraft:name_tag, which the game's packs",
                  "PupBP/recipes/name_tag.json", """
                      {"format_version": "1.20.10", "minecraft:recipe_shaped": {
                        "description": {"identifier": "loomwing:name_tag"}, "tags": ["crafting_table"],
                        "pattern": ["  S", " P ", "P  "],
                        "key": {"S": {"item": "minecraft:string"}, "P": {"item": "minecraft:paper"}},
                        "result": {"item": "minecraft:name_tag"}}}"""),
        // Names that resolve nowhere.
        new Fault("a geometry nobody has", "names geometry geometry.loomwing.missing",
                  RP_ENTITY, clientEntity("\"geometry.loomwing.pup\"", "\"geometry.loomwing.missing\"")),
        new Fault("a material nobody has", "names material loomwing_glass",
                  RP_ENTITY, clientEntity("\"entity_alphatest\"", "\"loomwing_glass\"")),
        new Fault("a texture nobody has", "names texture textures/entity/puppy",
                  RP_ENTITY, clientEntity("\"textures/entity/pup\"", "\"textures/entity/puppy\"")),
        new Fault("a render controller nobody has", "names render controller controller.render.loomwing.pup",
                  RP_ENTITY, clientEntity("\"controller.render.default\"", "\"controller.render.loomwing.pup\"")),
        new Fault("an animation controller nobody has", "names animation controller controller.animation.loomwing.pup.run",
                  RP_ENTITY, clientEntity("\"controller.animation.loomwing.pup.walk\"", "\"controller.animation.loomwing.pup.run\"")),
        new Fault("a controller playing a name the entity does not define", "controller controller.animation.loomwing.pup.walk plays 'legs'",
                  RP_ENTITY, clientEntity("\"legs\": \"animation.loomwing.pup.legs\",", "")),
        new Fault("an animate entry the entity does not define", "plays 'run'",
                  RP_ENTITY, clientEntity("[\"walk\", \"look\"]", "[\"walk\", \"look\", \"run\"]")),
        new Fault("an animation moving a bone the geometry lacks", "moves bone 'leg0', which no geometry",
                  "PupRP/models/entity/pup.geo.json", GEOMETRY.replace("{\"name\": \"leg0\", \"parent\": \"body\"}", "{\"name\": \"leg9\"}")),
        new Fault("a name key missing from the texts", "has no item.spawn_egg.entity.loomwing:pup.name",
                  "PupRP/texts/en_US.lang", "entity.loomwing:pup.name=Pup\n"),
        new Fault("a spawn egg of an entity that cannot spawn", "has a spawn egg but is not spawnable",
                  BP_ENTITY, entity("\"is_spawnable\": true", "\"is_spawnable\": false")),
        new Fault("a loot table dropping an item nobody has", "drops minecraft:bonemeal",
                  "PupBP/loot_tables/entities/pup.json", LOOT.replace("minecraft:bone", "minecraft:bonemeal")),
        new Fault("an entity taking loot from a table nobody has", "from loot_tables/entities/puppy.json",
                  BP_ENTITY, entity("entities/pup.json", "entities/puppy.json")),
        new Fault("a spawn rule for an entity nobody has", "spawns loomwing:puppy",
                  "PupBP/spawn_rules/pup.json", SPAWN_RULE.replace("loomwing:pup", "loomwing:puppy")),
        new Fault("a recipe using an item nobody has", "uses minecraft:rotten_meat",
                  "PupBP/recipes/leather.json", RECIPE.replace("rotten_flesh", "rotten_meat")),
        new Fault("a file that is not JSON", "is not valid JSON",
                  "PupBP/recipes/broken.json", "{\"format_version\": "),
    };

    /** Writes the files into a new folder under {@code parent}: "png W H" and "tga W H" become pictures of that size. */
    static Path write(Path parent, Map<String, String> files) throws IOException {
        Path root = Files.createTempDirectory(Files.createDirectories(parent), "addon");
        for (Map.Entry<String, String> file : files.entrySet()) {
            Path path = root.resolve(file.getKey());
            Files.createDirectories(path.getParent());
            if (file.getValue() == null) {
                continue;
            }
            if (file.getValue().startsWith("tga ")) {
                String[] size = file.getValue().split(" ");
                byte[] header = new byte[18];
                header[2] = 2;  // uncompressed true colour
                header[12] = (byte) Integer.parseInt(size[1]);
                header[14] = (byte) Integer.parseInt(size[2]);
                header[16] = 32;
                Files.write(path, header);
            } else if (file.getValue().startsWith("png ")) {
                String[] size = file.getValue().split(" ");
                ImageIO.write(new BufferedImage(Integer.parseInt(size[1]), Integer.parseInt(size[2]),
                                                BufferedImage.TYPE_INT_ARGB), "png", path.toFile());
            } else {
                Files.writeString(path, file.getValue());
            }
        }
        return root;
    }
}
