package com.loomwing.mcplugin;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;

/**
 * What the game the player has installed brings, read from its own packs (see {@link InstalledGame}):
 * the geometries, animations, controllers, render controllers, materials, textures, entities, loot
 * tables and recipes they define, and the names their client entities use (the game resolves
 * those too). Items and blocks the game defines in its code rather than in its packs, and
 * materials compiled into its renderer, are the bundled index's, which knows them by name.
 */
final class InstalledGameFacts extends GameFactSets {
    private final InstalledGame game;
    private final VanillaIndex index;
    private final Map<String, PackContent.Geometry> geometries = new HashMap<>();
    private final Map<ContentKind, Set<String>> files = new HashMap<>();

    private InstalledGameFacts(InstalledGame game, VanillaIndex index) {
        this.game = game;
        this.index = index;
    }

    /** Reads the game's own packs. */
    static InstalledGameFacts read(InstalledGame game, VanillaIndex index) {
        InstalledGameFacts facts = new InstalledGameFacts(game, index);
        facts.readResources(PackContent.readNames(packsOf(game, ContentKind.RESOURCE_PACK)));
        facts.readBehaviors(PackContent.readNames(packsOf(game, ContentKind.BEHAVIOR_PACK)));
        return facts;
    }

    private static Map<String, AddonFolder> packsOf(InstalledGame game, ContentKind kind) {
        Map<String, AddonFolder> packs = new TreeMap<>();
        for (Path pack : game.packs(kind)) {
            packs.put(pack.getFileName().toString(), new UnpackedFolder(pack, null, null));
        }
        return packs;
    }

    InstalledGame game() {
        return game;
    }

    private void readResources(PackContent content) {
        geometries.putAll(content.geometries);
        animations.addAll(content.animationBones.keySet());
        for (Map.Entry<String, PackContent.Controller> c : content.controllers.entrySet()) {
            controllers.put(c.getKey(), c.getValue().plays);
        }
        renderControllers.addAll(content.renderControllers);
        materials.addAll(content.materials);
        textures.addAll(content.textureSizes.keySet());
        List<PackContent.ClientEntity> named = new ArrayList<>(content.clientEntities);
        named.addAll(content.attachables);
        for (PackContent.ClientEntity client : named) {
            namedGeometries.addAll(client.geometry.values());
            textures.addAll(client.textures.values());
            materials.addAll(client.materials.values());
            renderControllers.addAll(client.renderControllers);
            for (String name : client.animations.values()) {
                if (name.startsWith("controller.animation.")) {
                    controllers.putIfAbsent(name, List.of());
                } else {
                    animations.add(name);
                }
            }
        }
        readSetup(content);
        files.put(ContentKind.RESOURCE_PACK, allFiles(content));
    }

    /** For each geometry the game's client entities use: the setup animations every one of them plays. */
    private void readSetup(PackContent content) {
        Map<String, Set<String>> common = new LinkedHashMap<>();
        for (PackContent.ClientEntity client : content.clientEntities) {
            Set<String> played = setupPlayed(client, content);
            for (String geometry : new LinkedHashSet<>(client.geometry.values())) {
                Set<String> known = common.get(geometry);
                if (known == null) {
                    common.put(geometry, new LinkedHashSet<>(played));
                } else {
                    known.retainAll(played);
                }
            }
        }
        for (Map.Entry<String, Set<String>> e : common.entrySet()) {
            if (!e.getValue().isEmpty()) {
                setup.put(e.getKey(), new ArrayList<>(e.getValue()));
            }
        }
    }

    /** The setup (or base pose) animations the client entity plays, through its controllers. */
    private static Set<String> setupPlayed(PackContent.ClientEntity client, PackContent content) {
        Set<String> played = new LinkedHashSet<>();
        Set<String> seen = new HashSet<>();
        List<String> queue = new ArrayList<>(client.animate);
        while (!queue.isEmpty()) {
            String shortName = queue.remove(queue.size() - 1);
            String name = seen.add(shortName) ? client.animations.get(shortName) : null;
            if (name == null) {
                continue;
            }
            PackContent.Controller controller = content.controllers.get(name);
            if (controller != null) {
                queue.addAll(controller.plays);
            } else if (isSetup(name)) {
                played.add(name);
            }
        }
        return played;
    }

    /** "animation.wolf.setup", "animation.x.setup.v1.0", "animation.y.base_pose": an animation that lays a model out. */
    private static boolean isSetup(String name) {
        for (String word : new String[] {".setup", ".base_pose"}) {
            int at = name.indexOf(word);
            while (at >= 0) {
                int end = at + word.length();
                if (end == name.length() || name.charAt(end) == '.' || name.charAt(end) == '_') {
                    return true;
                }
                at = name.indexOf(word, at + 1);
            }
        }
        return false;
    }

    private void readBehaviors(PackContent content) {
        items.addAll(content.items);
        blocks.addAll(content.blocks);
        for (PackContent.Entity entity : content.entities) {
            if (entity.identifier != null) {
                entities.add(entity.identifier);
            }
            List<Map<String, Object>> sets = new ArrayList<>();
            sets.add(entity.components);
            sets.addAll(entity.groups.values());
            for (Map<String, Object> set : sets) {
                for (String key : new String[] {"minecraft:loot", "minecraft:equipment"}) {
                    Object table = PackContent.mapOrEmpty(set.get(key)).get("table");
                    if (table instanceof String) {
                        lootTables.add(withJson((String) table));
                    }
                }
            }
        }
        for (PackContent.JsonFile rule : content.spawnRules) {
            Object id = PackContent.mapOrEmpty(PackContent.mapOrEmpty(rule.root.get("minecraft:spawn_rules"))
                                                   .get("description")).get("identifier");
            if (id instanceof String) {
                entities.add((String) id);
            }
        }
        for (Map.Entry<String, PackContent.JsonFile> table : content.lootTables.entrySet()) {
            lootTables.add(table.getKey());
            readLootTable(table.getValue());
        }
        for (PackContent.JsonFile recipe : content.recipes) {
            readRecipe(recipe);
        }
        files.put(ContentKind.BEHAVIOR_PACK, allFiles(content));
    }

    private void readLootTable(PackContent.JsonFile table) {
        for (Object pool : PackContent.listOrEmpty(table.root.get("pools"))) {
            for (Object entry : PackContent.listOrEmpty(PackContent.mapOrEmpty(pool).get("entries"))) {
                Map<String, Object> e = PackContent.mapOrEmpty(entry);
                if (!(e.get("name") instanceof String)) {
                    continue;
                }
                if ("item".equals(e.get("type"))) {
                    items.add(GameFacts.withGameNamespace(AddonCheck.itemOf((String) e.get("name"))));
                } else if ("loot_table".equals(e.get("type"))) {
                    lootTables.add(withJson((String) e.get("name")));
                }
            }
        }
    }

    private void readRecipe(PackContent.JsonFile file) {
        for (Recipe recipe : Recipe.in(file)) {
            if (recipe.identifier != null) {
                recipeIds.add(recipe.identifier);
            }
            for (String item : recipe.used) {
                items.add(GameFacts.withGameNamespace(item));
            }
            for (Object tag : recipe.tags) {
                Set<String> made = recipeResults.computeIfAbsent(recipe.type + ":" + tag, kind -> new HashSet<>());
                for (String result : recipe.results) {
                    made.add(GameFacts.withGameNamespace(result));
                }
            }
        }
    }

    private static Set<String> allFiles(PackContent content) {
        Set<String> all = new HashSet<>();
        for (List<String> paths : content.filesByPack.values()) {
            all.addAll(paths);
        }
        return all;
    }

    private static String withJson(String path) {
        return path.endsWith(".json") ? path : path + ".json";
    }

    @Override
    public String describe() {
        return "the game's packs " + game.version;
    }

    @Override
    public int[] geometryTextureSize(String geometry) {
        PackContent.Geometry own = geometries.get(geometry);
        for (int depth = 0; own != null && !own.sizeDeclared && own.parent != null && depth < 8; depth++) {
            PackContent.Geometry parent = geometries.get(own.parent);
            if (parent == null) {
                break;
            }
            own = parent;
        }
        return own == null ? null : own.textureSize.clone();
    }

    @Override
    public boolean hasGeometry(String geometry) {
        return geometries.containsKey(geometry) || namedGeometries.contains(geometry);
    }

    @Override
    public Set<String> geometryBones(String geometry) {
        if (!geometries.containsKey(geometry)) {
            return null;
        }
        Set<String> bones = new HashSet<>();
        String at = geometry;
        for (int depth = 0; at != null && geometries.containsKey(at) && depth < 8; depth++) {
            bones.addAll(geometries.get(at).bones);
            at = geometries.get(at).parent;
        }
        return bones;
    }

    @Override
    public boolean hasMaterial(String name) {
        return super.hasMaterial(name) || index.hasMaterial(name);
    }

    @Override
    public boolean hasItem(String id) {
        return super.hasItem(id) || index.hasItem(id);
    }

    @Override
    public boolean hasBlock(String id) {
        return super.hasBlock(id) || index.hasBlock(id);
    }

    @Override
    public PackVersion gameVersion() {
        return game.version;
    }

    @Override
    public boolean hasPackFile(ContentKind kind, String path) {
        return files.getOrDefault(kind, Set.of()).contains(path);
    }
}
