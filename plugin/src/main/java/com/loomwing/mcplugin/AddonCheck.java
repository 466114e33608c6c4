package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;

/**
 * Reads an add-on's packs the way the game reads them and reports what would look or act broken in
 * a world: every name a client entity, animation controller, recipe, loot table, spawn rule or spawn
 * egg uses resolves in the add-on or in the game; textures fit their geometry; a vanilla geometry
 * gets the setup animations the game's own entities play on it; names have their texts; recipes do
 * not make again what the game's recipes of the same kind make; and a few behaviours that cannot
 * work as written (a sittable mob with no sitting pose, a rideable flyer its rider cannot fly, an
 * event that leaves two groups fighting over one component, a model that never moves).
 *
 * <p>The game's side is a {@link GameFacts}: the bundled index, or any other source of the same facts.
 */
final class AddonCheck {
    private static final Set<String> IMAGE_FREE_TEXTURES = Set.of("atlas.items", "atlas.terrain");

    private final GameFacts game;
    private final Set<String> acceptedRepeats = new HashSet<>();
    private boolean repeatsReported = true;

    AddonCheck(GameFacts game) {
        this.game = game;
    }

    /**
     * Recipes (by identifier) that may make what a game recipe of the same kind makes: their page
     * says why (different ingredients, a cheaper way).
     */
    AddonCheck acceptRepeatedResults(Set<String> recipeIds) {
        acceptedRepeats.addAll(recipeIds);
        return this;
    }

    /**
     * Recipes that make what the game makes already are left alone: a second way to make something
     * is a choice of the add-on's maker, not something the game finds broken.
     */
    AddonCheck withoutRepeatedResults() {
        repeatsReported = false;
        return this;
    }

    /** The packs of an add-on file (.mcpack, .mcaddon), read from its archive without unpacking it. */
    List<CheckFinding> checkArchive(Path file) throws ImportException, IOException {
        ExtractionBudget budget = new ExtractionBudget(ImportLimits.defaults(), Files.size(file));
        String label = file.getFileName().toString();
        try (ArchiveIndex index = ArchiveIndex.ofFile(file, label, budget).keepingContent()) {
            return check(packFolders(new ArchivedFolder(index, index.root), label));
        }
    }

    /**
     * The pack folders under {@code folder}: the folder itself, or its pack folders up to two levels
     * down. Archives inside an unpacked folder are not opened (so the folder needs no staging area).
     */
    List<CheckFinding> checkFolder(Path folder) throws ImportException {
        return check(packFolders(new UnpackedFolder(folder, null, null), folder.getFileName().toString()));
    }

    /** Each pack's label (as findings name it) to its folder; the packs of one add-on are checked together. */
    List<CheckFinding> check(Map<String, AddonFolder> packs) {
        return check(PackContent.read(packs));
    }

    /** What the packs of one add-on hold, read already. */
    List<CheckFinding> check(PackContent content) {
        List<CheckFinding> findings = new ArrayList<>(content.unreadable);
        new Run(content, findings).all();
        return findings;
    }

    /**
     * Each pack's label to its folder: the folder itself, or its pack folders up to two levels down,
     * and those of the archives inside an archive (an .mcaddon of .mcpack files), as the import finds them.
     */
    static Map<String, AddonFolder> packFolders(AddonFolder root, String label) throws ImportException {
        Map<String, AddonFolder> packs = new TreeMap<>();
        addPacks(root, label, 0, 1, packs);
        return packs;
    }

    private static void addPacks(AddonFolder folder, String label, int depth, int archiveDepth, Map<String, AddonFolder> packs)
        throws ImportException {
        if (folder.hasFile(ManifestReader.FILE_NAME)) {
            packs.put(label, folder);
            return;
        }
        if (depth < ContentScanner.MAX_FOLDER_DEPTH) {
            for (String name : folder.folderNames()) {
                addPacks(folder.folder(name), depth == 0 ? name : label + "/" + name, depth + 1, archiveDepth, packs);
            }
        }
        if (folder.path() != null || archiveDepth >= ImportLimits.DEFAULT_MAX_DEPTH) {
            return;
        }
        for (String name : folder.fileNames()) {
            if (AddonType.ofNestedFile(name) != null && AddonType.ofNestedFile(name) != AddonType.WORLD) {
                String inner = depth == 0 ? name : label + "/" + name;
                addPacks(folder.openArchive(name, inner), inner, 0, archiveDepth + 1, packs);
            }
        }
    }

    /** Item names in a recipe part: "name", {"item": name}, or lists and maps of those. Tags and unlock contexts are not items. */
    static void itemsNamed(Object part, Set<String> into) {
        if (part instanceof String) {
            into.add(itemOf((String) part));
        } else if (part instanceof List) {
            for (Object inner : PackContent.listOrEmpty(part)) {
                itemsNamed(inner, into);
            }
        } else if (part instanceof Map) {
            Map<String, Object> map = PackContent.mapOrEmpty(part);
            if (map.get("item") instanceof String) {
                into.add(itemOf((String) map.get("item")));
            } else if (!map.containsKey("tag") && !map.containsKey("context")) {
                for (Object inner : map.values()) {
                    itemsNamed(inner, into);
                }
            }
        }
    }

    /** "namespace:item:data" names the item "namespace:item". */
    static String itemOf(String text) {
        String[] parts = text.split(":");
        return parts.length > 2 ? parts[0] + ":" + parts[1] : text;
    }

    /** One check of one add-on. */
    private final class Run {
        private final PackContent pack;
        private final List<CheckFinding> findings;
        private final Map<String, PackContent.Entity> entitiesById = new LinkedHashMap<>();
        private final Map<PackContent.ClientEntity, Set<String>> playedBy = new LinkedHashMap<>();

        Run(PackContent pack, List<CheckFinding> findings) {
            this.pack = pack;
            this.findings = findings;
            for (PackContent.Entity entity : pack.entities) {
                if (entity.identifier != null) {
                    entitiesById.put(entity.identifier, entity);
                }
            }
        }

        void all() {
            for (PackContent.ClientEntity client : pack.clientEntities) {
                checkClientEntity(client);
            }
            for (PackContent.Entity entity : pack.entities) {
                checkEntity(entity);
            }
            for (PackContent.JsonFile table : pack.lootTables.values()) {
                checkLootTable(table);
            }
            for (PackContent.JsonFile recipe : pack.recipes) {
                checkRecipe(recipe);
            }
            for (PackContent.JsonFile rule : pack.spawnRules) {
                Object id = PackContent.mapOrEmpty(PackContent.mapOrEmpty(
                    rule.root.get("minecraft:spawn_rules")).get("description")).get("identifier");
                if (id instanceof String && !hasEntity((String) id)) {
                    report(rule.file, "spawns " + id + ", an entity neither the add-on nor " + game.describe() + " has");
                }
            }
        }

        // Client entities ------------------------------------------------------------------------

        private void checkClientEntity(PackContent.ClientEntity c) {
            String who = c.identifier;
            for (String geometry : c.geometry.values()) {
                if (!pack.geometries.containsKey(geometry) && !game.hasGeometry(geometry)) {
                    report(c.file, who + " names geometry " + geometry + ", which neither the add-on nor " + game.describe() + " has");
                }
            }
            for (String material : c.materials.values()) {
                if (!pack.materials.contains(material) && !game.hasMaterial(material)) {
                    report(c.file, who + " names material " + material + ", which neither the add-on nor " + game.describe() + " has");
                }
            }
            for (String texture : c.textures.values()) {
                if (!pack.textureSizes.containsKey(texture) && !game.hasTexture(texture) && !IMAGE_FREE_TEXTURES.contains(texture)) {
                    report(c.file, who + " names texture " + texture + ", which neither the add-on nor " + game.describe() + " has");
                }
            }
            for (String controller : c.renderControllers) {
                if (!pack.renderControllers.contains(controller) && !game.hasRenderController(controller)) {
                    report(c.file, who + " names render controller " + controller + ", which neither the add-on nor " + game.describe() + " has");
                }
            }
            Set<String> played = playedAnimations(c);
            playedBy.put(c, played);
            if (gameOwn(who)) {
                return;
            }
            checkTextureSizes(c);
            checkSetup(c, played);
            checkOwnAnimationBones(c, played);
            checkNames(c);
            if (played.isEmpty() && c.geometry.values().stream().anyMatch(pack.geometries::containsKey)) {
                report(c.file, who + " plays no animation: its model never moves");
            }
        }

        private void checkTextureSizes(PackContent.ClientEntity c) {
            List<String> geometries = new ArrayList<>(new LinkedHashSet<>(c.geometry.values()));
            for (Map.Entry<String, String> texture : c.textures.entrySet()) {
                int[] size = pack.textureSizes.get(texture.getValue());
                String geometry = geometries.size() == 1 ? geometries.get(0) : c.geometry.get(texture.getKey());
                int[] declared = geometry == null ? null : declaredSize(geometry);
                if (size == null || declared == null) {
                    continue;
                }
                if ((long) size[0] * declared[1] != (long) size[1] * declared[0]) {
                    report(pack.textureFiles.get(texture.getValue()), "is " + size[0] + "x" + size[1] + " but " + geometry
                           + " declares a " + declared[0] + "x" + declared[1] + " texture: the model samples the wrong pixels");
                }
            }
        }

        private int[] declaredSize(String geometry) {
            PackContent.Geometry own = pack.geometries.get(geometry);
            for (int depth = 0; own != null && !own.sizeDeclared && own.parent != null && depth < 8; depth++) {
                PackContent.Geometry parent = pack.geometries.get(own.parent);
                if (parent == null) {
                    int[] inherited = game.geometryTextureSize(own.parent);
                    return inherited != null ? inherited : own.textureSize;
                }
                own = parent;
            }
            return own != null ? own.textureSize : game.geometryTextureSize(geometry);
        }

        /** Its own bones and those of what it builds on; null when a geometry on the way is unknown. */
        private Set<String> bonesOf(String geometry) {
            Set<String> bones = new HashSet<>();
            String at = geometry;
            for (int depth = 0; at != null && depth < 8; depth++) {
                PackContent.Geometry own = pack.geometries.get(at);
                Set<String> of = own != null ? own.bones : game.geometryBones(at);
                if (of == null) {
                    return null;
                }
                bones.addAll(of);
                at = own != null ? own.parent : null;
            }
            return bones;
        }

        /**
         * The game's own entities (in its namespace, as a pack overriding one of them names it)
         * do what the game's own packs do with them: only their names are checked, not the habits
         * the checks below look for in an add-on's own mobs.
         */
        private boolean gameOwn(String identifier) {
            return identifier != null && identifier.startsWith("minecraft:");
        }

        /** The animations (full names) the entity plays, through its own and the game's controllers. */
        private Set<String> playedAnimations(PackContent.ClientEntity c) {
            Set<String> played = new LinkedHashSet<>();
            Set<String> seen = new HashSet<>();
            Deque<String[]> queue = new ArrayDeque<>();
            for (String shortName : c.animate) {
                queue.add(new String[] {shortName, null});
            }
            while (!queue.isEmpty()) {
                String[] next = queue.poll();
                String shortName = next[0];
                String from = next[1];
                if (!seen.add(shortName + "\n" + from)) {
                    continue;
                }
                String name = c.animations.get(shortName);
                if (name == null && gameOwn(c.identifier)) {
                    continue;
                }
                if (name == null) {
                    report(from == null ? c.file : pack.controllers.get(from).file, (from == null ? c.identifier + " plays '"
                           : "controller " + from + " plays '") + shortName + "', which " + c.identifier
                           + " does not name in its animations");
                    continue;
                }
                PackContent.Controller own = pack.controllers.get(name);
                List<String> gameController = own == null ? game.controllerPlays(name) : null;
                if (own != null || gameController != null) {
                    for (String inner : own != null ? own.plays : gameController) {
                        queue.add(new String[] {inner, own != null ? name : null});
                    }
                } else if (name.startsWith("controller.animation.")) {
                    report(c.file, c.identifier + " names animation controller " + name + ", which neither the add-on nor "
                           + game.describe() + " has");
                } else if (!pack.animationBones.containsKey(name) && !game.hasAnimation(name)) {
                    report(c.file, c.identifier + " names animation " + name + ", which neither the add-on nor "
                           + game.describe() + " has: the game logs an error and nothing moves");
                } else {
                    played.add(name);
                }
            }
            return played;
        }

        private void checkSetup(PackContent.ClientEntity c, Set<String> played) {
            for (String geometry : new LinkedHashSet<>(c.geometry.values())) {
                if (pack.geometries.containsKey(geometry)) {
                    continue;
                }
                for (String setup : game.setupAnimations(geometry)) {
                    if (!played.contains(setup)) {
                        report(c.file, c.identifier + " uses " + geometry + ", which the game's own entities lay out with "
                               + setup + ", but never plays it: the model stands as it is modelled, not as it looks in the game");
                    }
                }
            }
        }

        private void checkOwnAnimationBones(PackContent.ClientEntity c, Set<String> played) {
            Set<String> bones = new HashSet<>();
            for (String geometry : c.geometry.values()) {
                Set<String> of = bonesOf(geometry);
                if (of == null) {
                    return;
                }
                bones.addAll(of);
            }
            for (String animation : played) {
                Set<String> animated = pack.animationBones.get(animation);
                for (String bone : animated == null ? Set.<String>of() : animated) {
                    if (!bones.contains(bone)) {
                        report(c.file, "animation " + animation + " moves bone '" + bone + "', which no geometry of "
                               + c.identifier + " has");
                    }
                }
            }
        }

        private void checkNames(PackContent.ClientEntity c) {
            PackContent.Entity entity = entitiesById.get(c.identifier);
            List<String> keys = new ArrayList<>();
            keys.add("entity." + c.identifier + ".name");
            if (c.hasSpawnEgg) {
                keys.add("item.spawn_egg.entity." + c.identifier + ".name");
                if (entity == null && !game.hasEntity(c.identifier) && !pack.entities.isEmpty()) {
                    report(c.file, "the spawn egg of " + c.identifier + " spawns an entity the add-on's behavior pack does not define");
                } else if (entity != null && !entity.spawnable) {
                    report(entity.file, c.identifier + " has a spawn egg but is not spawnable (is_spawnable)");
                }
            }
            if (pack.langKeys.isEmpty() && !game.hasEntity(c.identifier)) {
                report(c.file, c.identifier + " has no texts/*.lang: the game shows its raw name keys");
            }
            for (Map.Entry<String, Set<String>> lang : pack.langKeys.entrySet()) {
                for (String key : keys) {
                    if (!lang.getValue().contains(key) && !game.hasEntity(c.identifier)) {
                        report(lang.getKey(), "has no " + key + ": the game shows the key instead of a name");
                    }
                }
            }
        }

        // Entities -------------------------------------------------------------------------------

        private void checkEntity(PackContent.Entity e) {
            List<Map<String, Object>> sets = new ArrayList<>();
            sets.add(e.components);
            sets.addAll(e.groups.values());
            for (Map<String, Object> set : sets) {
                for (String key : List.of("minecraft:loot", "minecraft:equipment")) {
                    Object table = PackContent.mapOrEmpty(set.get(key)).get("table");
                    if (table instanceof String && !hasLootTable((String) table)) {
                        report(e.file, e.identifier + " takes " + key + " from " + table + ", which neither the add-on nor "
                               + game.describe() + " has");
                    }
                }
            }
            if (!gameOwn(e.identifier)) {
                checkSitting(e);
                checkRideableFlyer(e);
                checkEventGroups(e);
            }
        }

        private boolean anywhere(PackContent.Entity e, String component) {
            if (e.components.containsKey(component)) {
                return true;
            }
            return e.groups.values().stream().anyMatch(g -> g.containsKey(component));
        }

        private void checkSitting(PackContent.Entity e) {
            if (!anywhere(e, "minecraft:sittable")) {
                return;
            }
            for (PackContent.ClientEntity c : pack.clientEntities) {
                if (c.identifier != null && c.identifier.equals(e.identifier) && !showsSitting(c)) {
                    report(c.file, e.identifier + " can be told to sit, but nothing it plays follows query.is_sitting: it "
                           + "sits standing up");
                }
            }
        }

        private boolean showsSitting(PackContent.ClientEntity c) {
            if (c.animateConditions.indexOf("query.is_sitting") >= 0) {
                return true;
            }
            for (String name : c.animations.values()) {
                PackContent.Controller own = pack.controllers.get(name);
                if (own != null && own.conditions.indexOf("query.is_sitting") >= 0 && c.animate.stream()
                        .anyMatch(s -> name.equals(c.animations.get(s)))) {
                    return true;
                }
            }
            // A game controller's conditions are not in the index; its sitting animation is.
            return playedBy.getOrDefault(c, Set.of()).stream().anyMatch(a -> a.contains(".sitting") || a.contains(".sit."));
        }

        private void checkRideableFlyer(PackContent.Entity e) {
            List<Map<String, Object>> rideableSets = new ArrayList<>();
            if (e.components.containsKey("minecraft:rideable")) {
                rideableSets.add(Map.of());
            }
            for (Map<String, Object> group : e.groups.values()) {
                if (group.containsKey("minecraft:rideable")) {
                    rideableSets.add(group);
                }
            }
            for (Map<String, Object> group : rideableSets) {
                Map<String, Object> ridden = new LinkedHashMap<>(e.components);
                ridden.putAll(group);
                if (!ridden.containsKey("minecraft:can_fly")) {
                    continue;
                }
                boolean gravity = !Boolean.FALSE.equals(PackContent.mapOrEmpty(ridden.get("minecraft:physics")).get("has_gravity"));
                if (gravity || !ridden.containsKey("minecraft:vertical_movement_action")) {
                    report(e.file, e.identifier + " can fly and be ridden, but its rider cannot fly it: a ridden flyer needs "
                           + "minecraft:physics without gravity and minecraft:vertical_movement_action");
                }
            }
        }

        /**
         * An event fired from a group that adds another group holding one of the same components, and
         * keeps the first: the added group's component replaces the first one's, and when the added
         * group goes, the component goes with it.
         */
        private void checkEventGroups(PackContent.Entity e) {
            for (Map.Entry<String, Map<String, Object>> group : e.groups.entrySet()) {
                for (String event : firedEvents(group.getValue(), new LinkedHashSet<>())) {
                    Set<String> added = new LinkedHashSet<>();
                    Set<String> removed = new HashSet<>();
                    groupChanges(e.events.get(event), added, removed, 0);
                    for (String other : added) {
                        Map<String, Object> components = e.groups.get(other);
                        if (components == null) {
                            report(e.file, "event " + event + " adds group " + other + ", which " + e.identifier + " does not have");
                            continue;
                        }
                        if (other.equals(group.getKey()) || removed.contains(group.getKey())) {
                            continue;
                        }
                        for (String component : components.keySet()) {
                            if (group.getValue().containsKey(component)) {
                                report(e.file, "event " + event + ", fired from group " + group.getKey() + ", adds " + other
                                       + " and keeps " + group.getKey() + ": both hold " + component + ", so " + other
                                       + "'s replaces it, and once " + other + " is removed " + group.getKey() + " has none");
                            }
                        }
                    }
                }
            }
        }

        private Set<String> firedEvents(Object value, Set<String> into) {
            if (value instanceof Map) {
                for (Map.Entry<String, Object> e : PackContent.mapOrEmpty(value).entrySet()) {
                    if (e.getKey().equals("event") && e.getValue() instanceof String) {
                        into.add((String) e.getValue());
                    } else {
                        firedEvents(e.getValue(), into);
                    }
                }
            } else if (value instanceof List) {
                for (Object item : PackContent.listOrEmpty(value)) {
                    firedEvents(item, into);
                }
            }
            return into;
        }

        private void groupChanges(Object event, Set<String> added, Set<String> removed, int depth) {
            Map<String, Object> e = PackContent.map(event);
            if (e == null || depth > 8) {
                return;
            }
            for (Object name : PackContent.listOrEmpty(PackContent.mapOrEmpty(e.get("add")).get("component_groups"))) {
                added.add(String.valueOf(name));
            }
            for (Object name : PackContent.listOrEmpty(PackContent.mapOrEmpty(e.get("remove")).get("component_groups"))) {
                removed.add(String.valueOf(name));
            }
            for (String branch : List.of("sequence", "randomize")) {
                for (Object inner : PackContent.listOrEmpty(e.get(branch))) {
                    groupChanges(inner, added, removed, depth + 1);
                }
            }
        }

        // Loot tables and recipes ------------------------------------------------------------------

        private void checkLootTable(PackContent.JsonFile table) {
            for (Object pool : PackContent.listOrEmpty(table.root.get("pools"))) {
                for (Object entry : PackContent.listOrEmpty(PackContent.mapOrEmpty(pool).get("entries"))) {
                    Map<String, Object> e = PackContent.mapOrEmpty(entry);
                    Object name = e.get("name");
                    if (!(name instanceof String)) {
                        continue;
                    }
                    if ("item".equals(e.get("type")) && !hasItem((String) name)) {
                        report(table.file, "drops " + name + ", an item neither the add-on nor " + game.describe() + " has");
                    } else if ("loot_table".equals(e.get("type")) && !hasLootTable((String) name)) {
                        report(table.file, "names loot table " + name + ", which neither the add-on nor " + game.describe() + " has");
                    }
                }
            }
        }

        private void checkRecipe(PackContent.JsonFile file) {
            for (Recipe recipe : Recipe.in(file)) {
                for (String item : recipe.used) {
                    if (!hasItem(item)) {
                        report(file.file, "uses " + item + ", an item neither the add-on nor " + game.describe() + " has");
                    }
                }
                // a recipe of the game's own identifier replaces it: no second way to make the same
                if (!repeatsReported || acceptedRepeats.contains(String.valueOf(recipe.identifier))
                    || (recipe.identifier != null && game.hasRecipe(recipe.identifier))) {
                    continue;
                }
                for (Object tag : recipe.tags) {
                    String kind = recipe.type + ":" + tag;
                    for (String result : recipe.results) {
                        if (game.recipeResults(kind).contains(GameFacts.withGameNamespace(result))) {
                            report(file.file, "makes " + result + ", which " + game.describe() + " already make with a "
                                   + recipe.type + " recipe at the " + tag);
                        }
                    }
                }
            }
        }

        // Names ----------------------------------------------------------------------------------

        private boolean hasEntity(String id) {
            return entitiesById.containsKey(id) || game.hasEntity(id);
        }

        private boolean hasItem(String id) {
            String full = GameFacts.withGameNamespace(id);
            return pack.items.contains(full) || pack.blocks.contains(full) || game.hasItem(full) || game.hasBlock(full)
                || (full.startsWith("minecraft:") && full.endsWith("_spawn_egg")
                    && hasEntity(full.substring(0, full.length() - "_spawn_egg".length())));
        }

        /** Loot tables are named with or without their ".json". */
        private boolean hasLootTable(String path) {
            String file = path.endsWith(".json") ? path : path + ".json";
            return pack.lootTables.containsKey(file) || game.hasLootTable(file);
        }

        private void report(String file, String message) {
            findings.add(new CheckFinding(file, message));
        }
    }
}
