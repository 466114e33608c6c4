package com.loomwing.mcplugin;

import java.util.List;

/**
 * A change refused because something needs what it would take away: installed packs whose
 * manifests depend on it, and worlds that have it on. The answer names both, so that a host can
 * ask its player and try again with force.
 */
final class PacksNeededException extends ImportException {
    private static final long serialVersionUID = 1L;

    /** The installed packs that need what the change takes away. */
    final transient List<InstalledPacks.Listed> neededBy;
    /** The worlds that have it on. */
    final transient List<GameWorld> onIn;

    /** The values are the reason's parameters, in the order it names them. */
    PacksNeededException(Reason reason, String message, List<InstalledPacks.Listed> neededBy, List<GameWorld> onIn,
                         String... values) {
        super(reason, message, values);
        this.neededBy = neededBy;
        this.onIn = onIn;
    }

    /** The refusal whose reason fits what needs it: installed packs, worlds, or both, with their names. */
    static PacksNeededException of(String message, List<InstalledPacks.Listed> neededBy, List<GameWorld> onIn) {
        List<String> worldNames = new java.util.ArrayList<>();
        for (GameWorld world : onIn) {
            worldNames.add(Messages.oneLine(world.name));
        }
        String worlds = String.join(", ", worldNames);
        if (onIn.isEmpty()) {
            return new PacksNeededException(Reason.NEEDED_BY_PACKS, message, neededBy, onIn,
                                            String.valueOf(neededBy.size()), PackInventory.names(neededBy));
        }
        if (neededBy.isEmpty()) {
            return new PacksNeededException(Reason.ON_IN_WORLDS, message, neededBy, onIn, String.valueOf(onIn.size()), worlds);
        }
        return new PacksNeededException(Reason.NEEDED_AND_ON, message, neededBy, onIn, PackInventory.names(neededBy), worlds);
    }
}
