package com.loomwing.mcplugin;

/** Caps that keep a hostile or broken archive from filling the disk or hiding files in nesting. */
final class ImportLimits {
    /** The game's own packs hold close to 20,000 files; a hundred thousand leaves room for big worlds. */
    static final long DEFAULT_MAX_ENTRIES = 100_000;
    static final long DEFAULT_MAX_BYTES = 512L << 20;
    static final long DEFAULT_MAX_RATIO = 200;
    static final long DEFAULT_RATIO_FROM = 64L << 20;
    static final long DEFAULT_MAX_DEPTH = 3;

    /** Files in all archives of one add-on together; folder entries have a cap of this size of their own. */
    final long maxEntries;
    /** Bytes written for one add-on, counted while writing. */
    final long maxBytes;
    /** Largest unpacked-to-packed size ratio of an entry and of the whole add-on. */
    final long maxRatio;
    /**
     * The ratio is judged only beyond this many unpacked bytes (of one entry, or of the whole
     * add-on): small files of one colour compress absurdly well and harm no one.
     */
    final long ratioFrom;
    /** Archive levels: the add-on itself is level 1, a pack archive inside it level 2. */
    final long maxDepth;

    ImportLimits(long maxEntries, long maxBytes, long maxRatio, long ratioFrom, long maxDepth) {
        this.maxEntries = maxEntries;
        this.maxBytes = maxBytes;
        this.maxRatio = maxRatio;
        this.ratioFrom = ratioFrom;
        this.maxDepth = maxDepth;
    }

    static ImportLimits defaults() {
        return new ImportLimits(DEFAULT_MAX_ENTRIES, DEFAULT_MAX_BYTES, DEFAULT_MAX_RATIO, DEFAULT_RATIO_FROM,
                                DEFAULT_MAX_DEPTH);
    }
}
