package com.loomwing.mcplugin;

import java.util.List;
import java.util.Set;

/**
 * What the game itself brings, as the add-on check asks it: the names its own packs define and the
 * facts about them. {@link VanillaIndex} answers from the index made from the game makers' sample
 * packs; the same questions can be answered from the vanilla packs of an installed game.
 */
interface GameFacts {
    /** An id as the game reads it: without a namespace it is the game's own ("bone" is "minecraft:bone"). */
    static String withGameNamespace(String id) {
        return id.indexOf(':') < 0 ? "minecraft:" + id : id;
    }

    /** Names the source in findings, e.g. "the game's packs 1.26.40.5". */
    String describe();

    /** Width and height the geometry declares for its texture; null when the game has no such geometry, or does not say. */
    int[] geometryTextureSize(String geometry);

    /** Whether the game has the geometry (some it names without saying its size). */
    default boolean hasGeometry(String geometry) {
        return geometryTextureSize(geometry) != null;
    }

    /** Whether a recipe of that identifier is the game's own (a pack that names it replaces it). */
    boolean hasRecipe(String id);

    /** The version of the game these facts are of (major.minor.patch); null when not known. */
    PackVersion gameVersion();

    /**
     * Whether the game's own pack of this kind (behavior or resource) has a file at this path
     * relative to the pack ("textures/entity/wolf/wolf.png"): a pack that has it too overrides it.
     */
    boolean hasPackFile(ContentKind kind, String path);

    /** The bones of the geometry, lower case (the game compares them so); null when the game has no such geometry. */
    Set<String> geometryBones(String geometry);

    boolean hasAnimation(String name);

    /** The animation names the controller's states play; null when the game has no such controller. */
    List<String> controllerPlays(String controller);

    boolean hasRenderController(String name);

    boolean hasMaterial(String name);

    /** A texture path without its extension, as a client entity names it ("textures/entity/wolf/wolf"). */
    boolean hasTexture(String path);

    /** The setup animations every one of the game's client entities with this geometry plays (may be empty). */
    List<String> setupAnimations(String geometry);

    boolean hasItem(String id);

    boolean hasBlock(String id);

    boolean hasEntity(String id);

    /** A loot table path as entities name it ("loot_tables/entities/creeper.json"). */
    boolean hasLootTable(String path);

    /** What the game's recipes of one kind make; the kind is the recipe type and tag ("shaped:crafting_table"). */
    Set<String> recipeResults(String kind);
}
