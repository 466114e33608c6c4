package com.loomwing.mcplugin;

/** Caps that keep a hostile or broken archive from filling the disk or hiding files in nesting. */
final class ImportLimits {
    static final long DEFAULT_MAX_ENTRIES = 10_000;
    static final long DEFAULT_MAX_BYTES = 512L << 20;
    static final long DEFAULT_MAX_RATIO = 200;
    static final long DEFAULT_MAX_DEPTH = 3;

    /** Entries in all archives of one add-on together, folders included. */
    final long maxEntries;
    /** Bytes written for one add-on, counted while writing. */
    final long maxBytes;
    /** Largest unpacked-to-packed size ratio of an entry and of the whole add-on. */
    final long maxRatio;
    /** Archive levels: the add-on itself is level 1, a pack archive inside it level 2. */
    final long maxDepth;

    ImportLimits(long maxEntries, long maxBytes, long maxRatio, long maxDepth) {
        this.maxEntries = maxEntries;
        this.maxBytes = maxBytes;
        this.maxRatio = maxRatio;
        this.maxDepth = maxDepth;
    }

    static ImportLimits defaults() {
        return new ImportLimits(DEFAULT_MAX_ENTRIES, DEFAULT_MAX_BYTES, DEFAULT_MAX_RATIO, DEFAULT_MAX_DEPTH);
    }
}
