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
}
