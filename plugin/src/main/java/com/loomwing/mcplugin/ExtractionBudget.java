package com.loomwing.mcplugin;

/**
 * Counts what one import has unpacked so far, over all nested archives, and refuses to go past the
 * limits. Bytes are counted as they are written, so sizes that an archive claims do not matter.
 */
final class ExtractionBudget {
    final ImportLimits limits;
    private final long addonFileSize;
    private long entries;
    private long bytes;
    private ImportProgress progress;

    ExtractionBudget(ImportLimits limits, long addonFileSize) {
        this.limits = limits;
        this.addonFileSize = Math.max(addonFileSize, 1);
    }

    /** Tells progress about every byte counted from now on. */
    void reportTo(ImportProgress progress) {
        this.progress = progress;
    }

    synchronized void addEntries(long count) throws ImportException {
        entries += count;
        if (entries > limits.maxEntries) {
            throw new ImportException(Reason.TOO_MANY_FILES, "archive too large: it holds more than " + limits.maxEntries + " files",
                                      String.valueOf(limits.maxEntries));
        }
    }

    /** Counts bytes of one entry; the entry's running total and its packed size judge its ratio. */
    synchronized void addBytes(long count, long entryWritten, long entryPackedSize, String entryName) throws ImportException {
        bytes += count;
        if (progress != null) {
            progress.written(bytes);
        }
        if (bytes > limits.maxBytes) {
            String size = describeBytes(limits.maxBytes);
            throw new ImportException(Reason.TOO_LARGE, "archive too large: it unpacks to more than " + size, size);
        }
        if (entryWritten > limits.ratioFrom && (double) entryWritten / Math.max(entryPackedSize, 1) > limits.maxRatio) {
            throw new ImportException(Reason.TOO_COMPRESSED, "archive too large: " + Messages.oneLine(entryName)
                                      + " unpacks to more than " + limits.maxRatio + " times its packed size",
                                      String.valueOf(limits.maxRatio));
        }
        if (bytes > limits.ratioFrom && (double) bytes / addonFileSize > limits.maxRatio) {
            throw new ImportException(Reason.TOO_COMPRESSED, "archive too large: it unpacks to more than " + limits.maxRatio
                                      + " times its size", String.valueOf(limits.maxRatio));
        }
    }

    /** A size for people: "3.2 GiB", "512 MiB", "12 KiB". */
    static String describeSize(long count) {
        if (count >= 1L << 30) {
            return String.format(java.util.Locale.ROOT, "%.1f GiB", count / (double) (1L << 30));
        }
        if (count >= 1L << 20) {
            return (count >> 20) + " MiB";
        }
        return count >= 1L << 10 ? (count >> 10) + " KiB" : count + " bytes";
    }

    static String describeBytes(long count) {
        if (count % (1L << 30) == 0) {
            return (count >> 30) + " GiB";
        }
        if (count % (1L << 20) == 0) {
            return (count >> 20) + " MiB";
        }
        if (count % (1L << 10) == 0) {
            return (count >> 10) + " KiB";
        }
        return count + " bytes";
    }
}
