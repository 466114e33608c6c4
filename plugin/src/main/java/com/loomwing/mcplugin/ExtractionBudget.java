package com.loomwing.mcplugin;

import java.util.zip.ZipEntry;

/**
 * Counts what one import has unpacked so far, over all nested archives, and refuses to go past the
 * limits. Bytes are counted as they are written, so sizes that an archive claims do not matter.
 */
final class ExtractionBudget {
    final ImportLimits limits;
    private final long addonFileSize;
    private long files;
    private long folders;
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

    /**
     * Counts one entry of an archive. Files count against the cap on files; folder entries, which
     * many zip tools add beside the files, against a cap of the same size of their own, so a
     * player's add-on is never called larger than it is, and a flood of folders is stopped too.
     */
    synchronized void addEntry(ZipEntry entry) throws ImportException {
        String cap = String.valueOf(limits.maxEntries);
        if (EntryPath.isFolder(entry)) {
            if (++folders > limits.maxEntries) {
                throw new ImportException(Reason.TOO_MANY_FOLDERS, "archive too large: it holds more than " + cap + " folders",
                                          cap);
            }
        } else if (++files > limits.maxEntries) {
            throw new ImportException(Reason.TOO_MANY_FILES, "archive too large: it holds more than " + cap + " files", cap);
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

    /**
     * What is needed and what is free, in one unit and with just enough decimals to tell them
     * apart: "it needs 2.04 MiB, 2.01 MiB are free"; bytes when even three decimals do not.
     */
    static String describeShortage(long needed, long free) {
        String[] sizes = shortage(needed, free);
        return "it needs " + sizes[0] + ", " + sizes[1] + " are free";
    }

    /** The two sizes of {@link #describeShortage}, each with its unit: {needed, free}. */
    static String[] shortage(long needed, long free) {
        long larger = Math.max(needed, free);
        long unit = larger >= 1L << 30 ? 1L << 30 : larger >= 1L << 20 ? 1L << 20 : larger >= 1L << 10 ? 1L << 10 : 1;
        String suffix = unit == 1L << 30 ? " GiB" : unit == 1L << 20 ? " MiB" : unit == 1L << 10 ? " KiB" : " bytes";
        if (unit > 1) {
            for (int decimals = 0; decimals <= 3; decimals++) {
                String neededText = inUnit(needed, unit, decimals);
                String freeText = inUnit(free, unit, decimals);
                // a little room is not shown as none
                boolean freeShown = free == 0 || !freeText.equals(inUnit(0, unit, decimals));
                if (!neededText.equals(freeText) && freeShown) {
                    return new String[] {neededText + suffix, freeText + suffix};
                }
            }
        }
        return new String[] {needed + " bytes", free + " bytes"};
    }

    private static String inUnit(long count, long unit, int decimals) {
        return String.format(java.util.Locale.ROOT, "%." + decimals + "f", count / (double) unit);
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
