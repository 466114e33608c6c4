package com.loomwing.mcplugin;

import java.util.ArrayList;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * One recipe as a recipe file declares it ({"minecraft:recipe_shaped": {...}}): its type, its
 * identifier, the tables it is made at, and the items it names.
 */
final class Recipe {
    private static final String PREFIX = "minecraft:recipe_";

    /** "shaped", "shapeless", "furnace", ... */
    final String type;
    /** Null when the recipe names none. */
    final String identifier;
    /** Where it is made ("crafting_table", "furnace"): the game's tags, as written. */
    final List<Object> tags;
    /** Every item it names, those it makes included. */
    final Set<String> used = new LinkedHashSet<>();
    final Set<String> results = new LinkedHashSet<>();

    private Recipe(String type, Map<String, Object> body) {
        this.type = type;
        Object id = PackContent.mapOrEmpty(body.get("description")).get("identifier");
        this.identifier = id instanceof String ? (String) id : null;
        this.tags = PackContent.listOrEmpty(body.get("tags"));
        for (String part : new String[] {"key", "ingredients", "input", "unlock"}) {
            AddonCheck.itemsNamed(body.get(part), used);
        }
        AddonCheck.itemsNamed(body.get("result"), results);
        AddonCheck.itemsNamed(body.get("output"), results);
        used.addAll(results);
    }

    /** The recipes a file declares, in its order. */
    static List<Recipe> in(PackContent.JsonFile file) {
        List<Recipe> recipes = new ArrayList<>();
        for (Map.Entry<String, Object> entry : file.root.entrySet()) {
            if (entry.getKey().startsWith(PREFIX)) {
                recipes.add(new Recipe(entry.getKey().substring(PREFIX.length()), PackContent.mapOrEmpty(entry.getValue())));
            }
        }
        return recipes;
    }
}
