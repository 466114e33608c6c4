package com.loomwing.mcplugin;

import java.nio.file.Path;
import java.util.List;

/** What the import does with one found piece. */
final class InstallStep {
    enum Action {
        /** Move it into a new folder. */
        ADD,
        /** Put it in place of an older version of the same pack, in that pack's folder. */
        REPLACE,
        /** The same version is installed already: leave everything as it is. */
        KEEP,
        /** A newer version of the same pack is installed: the import is refused and leaves it as it is. */
        KEEP_NEWER
    }

    final FoundContent content;
    final Action action;
    final Path destination;
    /** The version in the destination now; null when the step adds a new folder. */
    final PackVersion installedVersion;
    /** REPLACE: the folders of older copies of the same pack, which go with the replaced one. */
    final List<Path> otherCopies;

    InstallStep(FoundContent content, Action action, Path destination, PackVersion installedVersion) {
        this(content, action, destination, installedVersion, List.of());
    }

    InstallStep(FoundContent content, Action action, Path destination, PackVersion installedVersion,
                List<Path> otherCopies) {
        this.content = content;
        this.action = action;
        this.destination = destination;
        this.installedVersion = installedVersion;
        this.otherCopies = otherCopies;
    }
}
