package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.zip.GZIPInputStream;

/**
 * The game's own packs as an index of names and facts (vanilla-index.json.gz, a resource of this
 * jar, written by tools/make_vanilla_index.py from the game makers' public sample packs).
 */
final class VanillaIndex extends GameFactSets {
    static final String RESOURCE = "vanilla-index.json.gz";
    private static final int SUPPORTED_FORMAT = 1;
    private static VanillaIndex bundled;

    private final String version;
    private final Map<String, int[]> textureSizes = new HashMap<>();
    private final Map<String, Set<String>> bones = new HashMap<>();

    @SuppressWarnings("unchecked")
    private VanillaIndex(Map<String, Object> index) {
        version = (String) index.get("version");
        for (Map.Entry<String, Object> e : ((Map<String, Object>) index.get("geometries")).entrySet()) {
            Map<String, Object> geometry = (Map<String, Object>) e.getValue();
            List<Object> size = (List<Object>) geometry.get("texture");
            textureSizes.put(e.getKey(), new int[] {((Number) size.get(0)).intValue(), ((Number) size.get(1)).intValue()});
            bones.put(e.getKey(), lowerCase((List<String>) (List<?>) geometry.get("bones")));
        }
        animations.addAll(names(index, "animations"));
        for (Map.Entry<String, Object> e : ((Map<String, Object>) index.get("animation_controllers")).entrySet()) {
            controllers.put(e.getKey(), (List<String>) e.getValue());
        }
        renderControllers.addAll(names(index, "render_controllers"));
        materials.addAll(names(index, "materials"));
        textures.addAll(names(index, "textures"));
        for (Map.Entry<String, Object> e : ((Map<String, Object>) index.get("setup_by_geometry")).entrySet()) {
            setup.put(e.getKey(), (List<String>) e.getValue());
        }
        items.addAll(names(index, "items"));
        blocks.addAll(names(index, "blocks"));
        entities.addAll(names(index, "entities"));
        lootTables.addAll(names(index, "loot_tables"));
        for (Map.Entry<String, Object> e : ((Map<String, Object>) index.get("recipe_results")).entrySet()) {
            recipeResults.put(e.getKey(), new HashSet<>((List<String>) e.getValue()));
        }
        // Added since the first indexes: an older index has none of them.
        if (index.containsKey("geometries_named")) {
            namedGeometries.addAll(names(index, "geometries_named"));
        }
        if (index.containsKey("recipe_ids")) {
            recipeIds.addAll(names(index, "recipe_ids"));
        }
    }

    @SuppressWarnings("unchecked")
    private static Set<String> names(Map<String, Object> index, String key) {
        return new HashSet<>((List<String>) (List<?>) index.get(key));
    }

    static Set<String> lowerCase(java.util.Collection<String> names) {
        Set<String> lowered = new HashSet<>();
        for (String name : names) {
            lowered.add(name.toLowerCase(java.util.Locale.ROOT));
        }
        return lowered;
    }

    /** The index this jar carries, read once. */
    static synchronized VanillaIndex bundled() throws IOException {
        if (bundled == null) {
            try (InputStream in = VanillaIndex.class.getResourceAsStream(RESOURCE)) {
                if (in == null) {
                    throw new IOException("the vanilla index " + RESOURCE + " is missing from the plugin");
                }
                bundled = read(in);
            }
        }
        return bundled;
    }

    /** An index from its gzip-compressed JSON. */
    @SuppressWarnings("unchecked")
    static VanillaIndex read(InputStream gzipped) throws IOException {
        try (GZIPInputStream in = new GZIPInputStream(gzipped)) {
            Object parsed = JsonReader.parse(new String(in.readAllBytes(), StandardCharsets.UTF_8));
            if (!(parsed instanceof Map) || !Long.valueOf(SUPPORTED_FORMAT).equals(((Map<String, Object>) parsed).get("format"))) {
                throw new IOException("the vanilla index is not of format " + SUPPORTED_FORMAT);
            }
            return new VanillaIndex((Map<String, Object>) parsed);
        } catch (JsonException | ClassCastException | NullPointerException e) {
            throw new IOException("the vanilla index is damaged: " + e.getMessage(), e);
        }
    }

    String version() {
        return version;
    }

    @Override
    public String describe() {
        return "the game's packs " + version;
    }

    @Override
    public boolean hasGeometry(String geometry) {
        return textureSizes.containsKey(geometry) || namedGeometries.contains(geometry);
    }

    @Override
    public PackVersion gameVersion() {
        return PackVersion.parseDotted(version);
    }

    @Override
    public boolean hasPackFile(ContentKind kind, String path) {
        if (kind == ContentKind.RESOURCE_PACK && path.startsWith("textures/") && path.lastIndexOf('.') > path.lastIndexOf('/')) {
            return textures.contains(path.substring(0, path.lastIndexOf('.')));
        }
        return kind == ContentKind.BEHAVIOR_PACK && lootTables.contains(path);
    }

    @Override
    public int[] geometryTextureSize(String geometry) {
        int[] size = textureSizes.get(geometry);
        return size == null ? null : size.clone();
    }

    @Override
    public Set<String> geometryBones(String geometry) {
        return bones.get(geometry);
    }

}
