package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;

/**
 * What the packs of one add-on define and name, read from their folders the way the game reads
 * them: a resource pack's models, animations, animation and render controllers, materials,
 * textures, client entities and texts; a behavior pack's entities, items, blocks, loot tables,
 * recipes and spawn rules. A file that cannot be read becomes a finding; the rest is read on.
 */
final class PackContent {
    private static final int MAX_JSON_BYTES = 4 << 20;
    // the game's own language files are over a mebibyte
    private static final int MAX_LANG_BYTES = 4 << 20;
    private static final int MAX_FOLDER_DEPTH = 12;
    private static final String[] TEXTURE_EXTENSIONS = {".png", ".tga", ".jpg", ".jpeg"};
    /** The folders whose JSON files the check reads. */
    private static final Set<String> JSON_FOLDERS = Set.of("models", "animations", "animation_controllers",
        "render_controllers", "entity", "attachables", "entities", "items", "blocks", "loot_tables", "recipes", "spawn_rules");

    /**
     * A geometry of the add-on: its declared texture size, its bones (lower case: the game compares
     * them so), and the geometry it builds on ("geometry.a:geometry.b"), whose bones it has too and
     * whose size it keeps when it declares none; null for none.
     */
    static final class Geometry {
        final int[] textureSize;
        final boolean sizeDeclared;
        final Set<String> bones;
        final String parent;

        Geometry(int[] textureSize, boolean sizeDeclared, Set<String> bones, String parent) {
            this.textureSize = textureSize;
            this.sizeDeclared = sizeDeclared;
            this.bones = bones;
            this.parent = parent;
        }
    }

    /** An animation controller of the add-on: what its states play, and the text of its conditions. */
    static final class Controller {
        final String file;
        final List<String> plays = new ArrayList<>();
        final StringBuilder conditions = new StringBuilder();

        Controller(String file) {
            this.file = file;
        }
    }

    /** A client entity of the add-on's resource pack. */
    static final class ClientEntity {
        final String file;
        final String identifier;
        final Map<String, String> materials;
        final Map<String, String> textures;
        final Map<String, String> geometry;
        final Map<String, String> animations;
        /** Short names the entity plays, from its animate script and the older animation_controllers list. */
        final List<String> animate = new ArrayList<>();
        final StringBuilder animateConditions = new StringBuilder();
        final List<String> renderControllers = new ArrayList<>();
        final boolean hasSpawnEgg;

        ClientEntity(String file, Map<String, Object> description) {
            this.file = file;
            identifier = (String) description.get("identifier");
            materials = texts(description.get("materials"));
            textures = texts(description.get("textures"));
            geometry = texts(description.get("geometry"));
            animations = texts(description.get("animations"));
            Map<String, Object> scripts = map(description.get("scripts"));
            addEntries(scripts == null ? null : scripts.get("animate"), animate, animateConditions);
            for (Object entry : listOrEmpty(description.get("animation_controllers"))) {
                Map<String, Object> controllers = map(entry);
                if (controllers != null) {
                    for (Map.Entry<String, Object> c : controllers.entrySet()) {
                        animate.add(c.getKey());
                        if (c.getValue() instanceof String) {
                            animations.putIfAbsent(c.getKey(), (String) c.getValue());
                        }
                    }
                }
            }
            addEntries(description.get("render_controllers"), renderControllers, new StringBuilder());
            hasSpawnEgg = description.get("spawn_egg") != null;
        }
    }

    /** A behavior pack entity. */
    static final class Entity {
        final String file;
        final String identifier;
        final boolean spawnable;
        final Map<String, Object> components;
        final Map<String, Map<String, Object>> groups = new LinkedHashMap<>();
        final Map<String, Object> events;

        Entity(String file, Map<String, Object> entity) {
            this.file = file;
            Map<String, Object> description = mapOrEmpty(entity.get("description"));
            identifier = description.get("identifier") instanceof String ? (String) description.get("identifier") : null;
            spawnable = Boolean.TRUE.equals(description.get("is_spawnable"));
            components = mapOrEmpty(entity.get("components"));
            for (Map.Entry<String, Object> g : mapOrEmpty(entity.get("component_groups")).entrySet()) {
                groups.put(g.getKey(), mapOrEmpty(g.getValue()));
            }
            events = mapOrEmpty(entity.get("events"));
        }
    }

    /** A file of the add-on read as JSON, and where it is. */
    static final class JsonFile {
        final String file;
        final Map<String, Object> root;

        JsonFile(String file, Map<String, Object> root) {
            this.file = file;
            this.root = root;
        }
    }

    final List<CheckFinding> unreadable = new ArrayList<>();
    final Map<String, Geometry> geometries = new HashMap<>();
    final Map<String, Set<String>> animationBones = new HashMap<>();
    final Map<String, Controller> controllers = new HashMap<>();
    final Set<String> renderControllers = new HashSet<>();
    final Set<String> materials = new HashSet<>();
    /** Texture path without extension to its size (null when its header could not be read), and file. */
    final Map<String, int[]> textureSizes = new HashMap<>();
    final Map<String, String> textureFiles = new HashMap<>();
    final List<ClientEntity> clientEntities = new ArrayList<>();
    /** Items' looks when held or worn: named like client entities. */
    final List<ClientEntity> attachables = new ArrayList<>();
    /** texts/*.lang file to the keys it defines. */
    final Map<String, Set<String>> langKeys = new LinkedHashMap<>();
    final List<Entity> entities = new ArrayList<>();
    final Set<String> items = new HashSet<>();
    final Set<String> blocks = new HashSet<>();
    /** "loot_tables/..." path to the file. */
    final Map<String, JsonFile> lootTables = new LinkedHashMap<>();
    final List<JsonFile> recipes = new ArrayList<>();
    final List<JsonFile> spawnRules = new ArrayList<>();
    /** Each pack's label to the paths of its files, relative to the pack. */
    final Map<String, List<String>> filesByPack = new LinkedHashMap<>();

    /** Whether texture files are opened for their sizes and texts read; the game's own packs need neither. */
    private final boolean wholly;

    private PackContent(boolean wholly) {
        this.wholly = wholly;
    }

    /** Reads every pack; {@code packs} maps each pack's label (its folder name) to its folder. */
    static PackContent read(Map<String, AddonFolder> packs) {
        return read(packs, true);
    }

    /** Like {@link #read}, naming the textures without opening them and leaving the texts out. */
    static PackContent readNames(Map<String, AddonFolder> packs) {
        return read(packs, false);
    }

    private static PackContent read(Map<String, AddonFolder> packs, boolean wholly) {
        PackContent content = new PackContent(wholly);
        for (Map.Entry<String, AddonFolder> pack : packs.entrySet()) {
            content.readPack(pack.getKey(), pack.getValue());
        }
        return content;
    }

    private void readPack(String label, AddonFolder root) {
        List<String> files = new ArrayList<>();
        collect(root, "", 0, files, label);
        filesByPack.put(label, files);
        for (String path : files) {
            try {
                readFile(label, root, path);
            } catch (IOException | ImportException e) {
                unreadable.add(new CheckFinding(label + "/" + path, "could not be read: " + e.getMessage()));
            } catch (JsonException e) {
                unreadable.add(new CheckFinding(label + "/" + path, "is not valid JSON: " + e.getMessage()));
            } catch (ClassCastException e) {
                unreadable.add(new CheckFinding(label + "/" + path, "is not shaped as the game expects"));
            }
        }
    }

    private void collect(AddonFolder folder, String prefix, int depth, List<String> files, String label) {
        try {
            for (String name : folder.fileNames()) {
                files.add(prefix + name);
            }
            if (depth < MAX_FOLDER_DEPTH) {
                for (String name : folder.folderNames()) {
                    collect(folder.folder(name), prefix + name + "/", depth + 1, files, label);
                }
            }
        } catch (ImportException e) {
            unreadable.add(new CheckFinding(label + "/" + prefix, "could not be listed: " + e.getMessage()));
        }
    }

    private void readFile(String label, AddonFolder root, String path) throws IOException, ImportException, JsonException {
        String where = label + "/" + path;
        String lower = path.toLowerCase(Locale.ROOT);
        String top = path.contains("/") ? path.substring(0, path.indexOf('/')) : "";
        if (top.equals("textures")) {
            for (String extension : TEXTURE_EXTENSIONS) {
                if (lower.endsWith(extension)) {
                    String texture = path.substring(0, path.length() - extension.length());
                    textureSizes.put(texture, wholly ? ImageSize.of(path, head(root, path, ImageSize.HEADER_BYTES)) : null);
                    textureFiles.put(texture, where);
                }
            }
            return;
        }
        if (top.equals("texts") && lower.endsWith(".lang") && wholly) {
            langKeys.put(where, langKeys(new String(read(root, path, MAX_LANG_BYTES), StandardCharsets.UTF_8)));
            return;
        }
        if (top.equals("materials") && lower.endsWith(".material")) {
            for (String key : json(root, path).keySet()) {
                materials.add(key.contains(":") ? key.substring(0, key.indexOf(':')) : key);
            }
            return;
        }
        if (!lower.endsWith(".json") || !JSON_FOLDERS.contains(top)) {
            return;
        }
        Map<String, Object> doc = json(root, path);
        switch (top) {
            case "models":
                readGeometries(doc);
                break;
            case "animations":
                for (Map.Entry<String, Object> a : mapOrEmpty(doc.get("animations")).entrySet()) {
                    animationBones.put(a.getKey(), VanillaIndex.lowerCase(mapOrEmpty(mapOrEmpty(a.getValue()).get("bones")).keySet()));
                }
                break;
            case "animation_controllers":
                for (Map.Entry<String, Object> c : mapOrEmpty(doc.get("animation_controllers")).entrySet()) {
                    controllers.put(c.getKey(), controller(where, mapOrEmpty(c.getValue())));
                }
                break;
            case "render_controllers":
                renderControllers.addAll(mapOrEmpty(doc.get("render_controllers")).keySet());
                break;
            case "entity":
                Map<String, Object> client = map(doc.get("minecraft:client_entity"));
                if (client != null && map(client.get("description")) != null) {
                    clientEntities.add(new ClientEntity(where, map(client.get("description"))));
                }
                break;
            case "attachables":
                Map<String, Object> attachable = map(doc.get("minecraft:attachable"));
                if (attachable != null && map(attachable.get("description")) != null) {
                    attachables.add(new ClientEntity(where, map(attachable.get("description"))));
                }
                break;
            case "entities":
                Map<String, Object> entity = map(doc.get("minecraft:entity"));
                if (entity != null) {
                    entities.add(new Entity(where, entity));
                }
                break;
            case "items":
                addIdentifier(doc, "minecraft:item", items);
                break;
            case "blocks":
                addIdentifier(doc, "minecraft:block", blocks);
                break;
            case "loot_tables":
                lootTables.put(path, new JsonFile(where, doc));
                break;
            case "recipes":
                recipes.add(new JsonFile(where, doc));
                break;
            case "spawn_rules":
                spawnRules.add(new JsonFile(where, doc));
                break;
            default:
                break;
        }
    }

    private void readGeometries(Map<String, Object> doc) {
        for (Object entry : listOrEmpty(doc.get("minecraft:geometry"))) {
            Map<String, Object> geometry = mapOrEmpty(entry);
            Map<String, Object> description = mapOrEmpty(geometry.get("description"));
            if (description.get("identifier") instanceof String) {
                geometries.put((String) description.get("identifier"), new Geometry(
                    size(description.get("texture_width"), description.get("texture_height")),
                    description.get("texture_width") instanceof Number, boneNames(geometry), null));
            }
        }
        for (Map.Entry<String, Object> e : doc.entrySet()) {
            if (e.getKey().startsWith("geometry.") && e.getValue() instanceof Map) {
                Map<String, Object> geometry = mapOrEmpty(e.getValue());
                int colon = e.getKey().indexOf(':');
                String name = colon >= 0 ? e.getKey().substring(0, colon) : e.getKey();
                geometries.put(name, new Geometry(size(geometry.get("texturewidth"), geometry.get("textureheight")),
                                                  geometry.get("texturewidth") instanceof Number, boneNames(geometry),
                                                  colon >= 0 ? e.getKey().substring(colon + 1) : null));
            }
        }
    }

    /** The geometry format's own default, 64 by 64, where a model declares no size. */
    private static int[] size(Object width, Object height) {
        return new int[] {width instanceof Number ? ((Number) width).intValue() : 64,
                          height instanceof Number ? ((Number) height).intValue() : 64};
    }

    private static Set<String> boneNames(Map<String, Object> geometry) {
        Set<String> names = new HashSet<>();
        for (Object bone : listOrEmpty(geometry.get("bones"))) {
            Object name = mapOrEmpty(bone).get("name");
            if (name instanceof String) {
                names.add(((String) name).toLowerCase(Locale.ROOT));
            }
        }
        return names;
    }

    private static Controller controller(String where, Map<String, Object> definition) {
        Controller controller = new Controller(where);
        for (Object state : mapOrEmpty(definition.get("states")).values()) {
            Map<String, Object> s = mapOrEmpty(state);
            addEntries(s.get("animations"), controller.plays, controller.conditions);
            for (Object transition : listOrEmpty(s.get("transitions"))) {
                for (Object condition : mapOrEmpty(transition).values()) {
                    controller.conditions.append(condition).append('\n');
                }
            }
        }
        return controller;
    }

    private static void addIdentifier(Map<String, Object> doc, String key, Set<String> into) {
        Object identifier = mapOrEmpty(mapOrEmpty(doc.get(key)).get("description")).get("identifier");
        if (identifier instanceof String) {
            into.add((String) identifier);
        }
    }

    /** Keys of a .lang file: "key=value" lines; "##" starts a comment. */
    private static Set<String> langKeys(String text) {
        Set<String> keys = new HashSet<>();
        for (String line : text.split("\n")) {
            String trimmed = line.strip();
            int equals = trimmed.indexOf('=');
            if (!trimmed.startsWith("#") && equals > 0) {
                keys.add(trimmed.substring(0, equals).strip());
            }
        }
        return keys;
    }

    /** Adds the names of a list of "name" or {"name": condition} entries, and the conditions' text. */
    private static void addEntries(Object entries, List<String> names, StringBuilder conditions) {
        for (Object entry : listOrEmpty(entries)) {
            if (entry instanceof String) {
                names.add((String) entry);
            } else if (entry instanceof Map) {
                for (Map.Entry<String, Object> e : mapOrEmpty(entry).entrySet()) {
                    names.add(e.getKey());
                    conditions.append(e.getValue()).append('\n');
                }
            }
        }
    }

    /** The first {@code count} bytes of a file (fewer when it is shorter). */
    private static byte[] head(AddonFolder root, String path, int count) throws IOException {
        AddonFolder folder = root;
        String[] parts = path.split("/");
        for (int i = 0; i < parts.length - 1; i++) {
            folder = folder.folder(parts[i]);
        }
        return folder.read(parts[parts.length - 1], count);
    }

    private static byte[] read(AddonFolder root, String path, int max) throws IOException {
        byte[] bytes = head(root, path, max + 1);
        if (bytes.length > max) {
            throw new IOException("larger than " + ExtractionBudget.describeBytes(max));
        }
        return bytes;
    }

    private static Map<String, Object> json(AddonFolder root, String path) throws IOException, JsonException {
        Object parsed = JsonReader.parse(new String(read(root, path, MAX_JSON_BYTES), StandardCharsets.UTF_8));
        if (!(parsed instanceof Map)) {
            throw new JsonException("the document is not an object");
        }
        return mapOrEmpty(parsed);
    }

    static Map<String, String> texts(Object value) {
        Map<String, String> texts = new LinkedHashMap<>();
        for (Map.Entry<String, Object> e : mapOrEmpty(value).entrySet()) {
            if (e.getValue() instanceof String) {
                texts.put(e.getKey(), (String) e.getValue());
            }
        }
        return texts;
    }

    @SuppressWarnings("unchecked")
    static Map<String, Object> map(Object value) {
        return value instanceof Map ? (Map<String, Object>) value : null;
    }

    static Map<String, Object> mapOrEmpty(Object value) {
        Map<String, Object> map = map(value);
        return map == null ? Map.of() : map;
    }

    @SuppressWarnings("unchecked")
    static List<Object> listOrEmpty(Object value) {
        return value instanceof List ? (List<Object>) value : List.of();
    }
}
