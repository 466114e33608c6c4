package com.loomwing.mcplugin;

import java.nio.file.Path;

/** One pack, template or world found in an unpacked add-on, still in the staging folder. */
final class FoundContent {
    final ContentKind kind;
    final Path root;
    /** Null for worlds. */
    final PackManifest manifest;
    /** Where it sits in the add-on, for messages ("file.mcaddon/BP"). */
    final String label;
    /** The name the content gives itself: the manifest's header name, or a world's level name. */
    final String ownName;

    FoundContent(ContentKind kind, Path root, PackManifest manifest, String label, String ownName) {
        this.kind = kind;
        this.root = root;
        this.manifest = manifest;
        this.label = label;
        this.ownName = ownName;
    }

    String describe() {
        return manifest == null ? "world " + ownName : ownName + " " + manifest.version;
    }
}
