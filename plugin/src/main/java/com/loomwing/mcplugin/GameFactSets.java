package com.loomwing.mcplugin;

import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The names the game's own packs define, kept as sets, and the answers read straight off them:
 * the bundled index and an installed game's packs hold the same kinds of names, filled each its own
 * way, and differ only where one knows more (an installed game's items fall back on the index).
 */
abstract class GameFactSets implements GameFacts {
    protected final Set<String> namedGeometries = new HashSet<>();
    protected final Set<String> animations = new HashSet<>();
    protected final Map<String, List<String>> controllers = new HashMap<>();
    protected final Set<String> renderControllers = new HashSet<>();
    protected final Set<String> materials = new HashSet<>();
    protected final Set<String> textures = new HashSet<>();
    protected final Map<String, List<String>> setup = new HashMap<>();
    protected final Set<String> items = new HashSet<>();
    protected final Set<String> blocks = new HashSet<>();
    protected final Set<String> entities = new HashSet<>();
    protected final Set<String> lootTables = new HashSet<>();
    protected final Map<String, Set<String>> recipeResults = new HashMap<>();
    protected final Set<String> recipeIds = new HashSet<>();

    @Override
    public boolean hasAnimation(String name) {
        return animations.contains(name);
    }

    @Override
    public List<String> controllerPlays(String controller) {
        return controllers.get(controller);
    }

    @Override
    public boolean hasRenderController(String name) {
        return renderControllers.contains(name);
    }

    @Override
    public boolean hasMaterial(String name) {
        return materials.contains(name);
    }

    @Override
    public boolean hasTexture(String path) {
        return textures.contains(path);
    }

    @Override
    public List<String> setupAnimations(String geometry) {
        return setup.getOrDefault(geometry, List.of());
    }

    @Override
    public boolean hasItem(String id) {
        return items.contains(GameFacts.withGameNamespace(id));
    }

    @Override
    public boolean hasBlock(String id) {
        return blocks.contains(GameFacts.withGameNamespace(id));
    }

    @Override
    public boolean hasEntity(String id) {
        return entities.contains(GameFacts.withGameNamespace(id));
    }

    @Override
    public boolean hasLootTable(String path) {
        return lootTables.contains(path);
    }

    @Override
    public Set<String> recipeResults(String kind) {
        return recipeResults.getOrDefault(kind, Set.of());
    }

    @Override
    public boolean hasRecipe(String id) {
        return recipeIds.contains(id);
    }
}
