package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.zip.ZipEntry;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;
import java.util.zip.ZipInputStream;

/**
 * The folders and files of an archive, read from its directory (an add-on file) or by streaming it
 * once (an archive inside one), without writing anything. Small files the scanner reads
 * (manifest.json, levelname.txt) are kept from the stream; nested archives are streamed again when
 * opened. Entry names are checked like the extractor checks them, so a plan refuses what the import
 * would refuse.
 */
final class ArchiveIndex implements AutoCloseable {
    /** How an entry name that is not valid UTF-8 is reported. */
    static final String BAD_NAME = "an entry name is not valid UTF-8";

    /** Files whose bytes a streamed archive keeps for the scanner. */
    private static final Set<String> KEPT_FILES = Set.of(ManifestReader.FILE_NAME, ContentScanner.LEVEL_NAME_FILE);
    private static final int KEPT_MAX_BYTES = ManifestReader.MAX_BYTES + 1;

    /** Opens the archive's bytes from their start. */
    interface Source {
        InputStream open() throws IOException;
    }

    /** One folder: sub folders and files (name to entry name). */
    static final class Folder {
        final TreeMap<String, Folder> folders = new TreeMap<>();
        final TreeMap<String, String> files = new TreeMap<>();
    }

    final Folder root = new Folder();
    /** What the entries say they unpack to, over this archive's own entries. */
    long declaredBytes;
    private final ZipFile zip;
    private final Source source;
    private final Map<String, byte[]> kept = new HashMap<>();
    private final ExtractionBudget budget;
    /** Streamed archives inside keep what the add-on check reads too (see {@link #keepingContent}). */
    private boolean keepContent;
    private long keptBytes;

    private ArchiveIndex(ZipFile zip, Source source, ExtractionBudget budget) {
        this.zip = zip;
        this.source = source;
        this.budget = budget;
    }

    /** The add-on file itself, through its central directory. */
    static ArchiveIndex ofFile(Path archive, String label, ExtractionBudget budget) throws ImportException {
        ZipFile zip = null;
        try {
            zip = new ZipFile(archive.toFile(), StandardCharsets.UTF_8);
            ArchiveIndex index = new ArchiveIndex(zip, null, budget);
            Set<String> links = ZipCentralDirectory.symlinkNames(archive);
            Enumeration<? extends ZipEntry> entries = zip.entries();
            while (entries.hasMoreElements()) {
                ZipEntry entry = entries.nextElement();
                budget.addEntry(entry);
                if (links.contains(entry.getName())) {
                    throw symbolicLink(entry.getName());
                }
                index.add(entry);
                index.declaredBytes += Math.max(entry.getSize(), 0);
            }
            return index;
        } catch (ZipException e) {
            close(zip);
            throw notAnArchive(label, e.getMessage(), e);
        } catch (IllegalArgumentException e) {
            close(zip);
            throw notAnArchive(label, BAD_NAME, e);
        } catch (IOException e) {
            close(zip);
            throw UnpackedFolder.cannotUnpack(label, e);
        } catch (ImportException | RuntimeException e) {
            close(zip);
            throw e;
        }
    }

    static ImportException notAnArchive(String label, String why, Exception cause) {
        return new ImportException(Reason.NOT_AN_ARCHIVE, cause,
                                   "broken archive: " + label + " is not a valid zip file (" + why + ")", label);
    }

    static ImportException symbolicLink(String name) {
        String shown = Messages.oneLine(name);
        return new ImportException(Reason.UNSAFE_LINK, "unsafe archive: entry is a symbolic link: " + shown, shown);
    }

    /**
     * From now on, archives inside keep, while they are streamed, the files the add-on check reads
     * (JSON, texts, materials, and the head of each picture), up to {@link #MOST_KEPT_BYTES} each.
     */
    ArchiveIndex keepingContent() {
        keepContent = true;
        return this;
    }

    /** What a streamed archive keeps for the add-on check at most; what does not fit is not read. */
    static final long MOST_KEPT_BYTES = 64L << 20;
    private static final int MOST_KEPT_FILE_BYTES = (4 << 20) + 1;

    /** How much of a streamed file the add-on check reads; 0 for none. */
    private static int keptForCheck(String leaf) {
        String lower = leaf.toLowerCase(java.util.Locale.ROOT);
        if (lower.endsWith(".json") || lower.endsWith(".lang") || lower.endsWith(".material")) {
            return MOST_KEPT_FILE_BYTES;
        }
        if (lower.endsWith(".png") || lower.endsWith(".tga") || lower.endsWith(".jpg") || lower.endsWith(".jpeg")) {
            return ImageSize.HEADER_BYTES;
        }
        return 0;
    }

    /** An archive inside another one, streamed once now. */
    static ArchiveIndex ofStream(Source source, String label, ExtractionBudget budget) throws ImportException {
        return ofStream(source, label, budget, false);
    }

    private static ArchiveIndex ofStream(Source source, String label, ExtractionBudget budget, boolean keepContent)
        throws ImportException {
        ArchiveIndex index = new ArchiveIndex(null, source, budget);
        index.keepContent = keepContent;
        long entries = 0;
        try (ZipInputStream in = new ZipInputStream(source.open(), StandardCharsets.UTF_8)) {
            ZipEntry entry;
            while ((entry = in.getNextEntry()) != null) {
                budget.addEntry(entry);
                entries++;
                String leaf = index.add(entry);
                if (leaf != null && KEPT_FILES.contains(leaf)) {
                    index.kept.put(entry.getName(), in.readNBytes(KEPT_MAX_BYTES));
                } else if (leaf != null && keepContent && keptForCheck(leaf) > 0 && index.keptBytes < MOST_KEPT_BYTES) {
                    byte[] bytes = in.readNBytes(keptForCheck(leaf));
                    index.keptBytes += bytes.length;
                    index.kept.put(entry.getName(), bytes);
                }
            }
        } catch (ZipException e) {
            throw notAnArchive(label, e.getMessage(), e);
        } catch (IllegalArgumentException e) {
            // The JDK's stream reader reports an entry name it cannot decode this way.
            throw notAnArchive(label, BAD_NAME, e);
        } catch (IOException e) {
            throw UnpackedFolder.cannotUnpack(label, e);
        }
        if (entries == 0) {
            throw notAnArchive(label, "no entries", null);
        }
        return index;
    }

    /** @return the file's own name, or null for a folder entry. */
    private String add(ZipEntry entry) throws ImportException {
        String name = entry.getName();
        List<String> parts = EntryPath.parts(name);
        if (parts.isEmpty()) {
            return null;
        }
        boolean folder = EntryPath.isFolder(entry);
        Folder at = root;
        int folders = folder ? parts.size() : parts.size() - 1;
        for (int i = 0; i < folders; i++) {
            Folder inner = at.folders.get(parts.get(i));
            if (inner == null) {
                inner = new Folder();
                at.folders.put(parts.get(i), inner);
            }
            at = inner;
        }
        if (folder) {
            return null;
        }
        String leaf = parts.get(parts.size() - 1);
        at.files.put(leaf, name);
        return leaf;
    }

    byte[] read(String entryName, int max) throws IOException {
        if (zip == null) {
            byte[] bytes = kept.get(entryName);
            if (bytes == null) {
                throw new IOException("not kept while streaming");
            }
            return bytes.length <= max ? bytes : java.util.Arrays.copyOf(bytes, max);
        }
        ZipEntry entry = zip.getEntry(entryName);
        if (entry == null) {
            throw new IOException("missing entry");
        }
        try (InputStream in = zip.getInputStream(entry)) {
            return in.readNBytes(max);
        }
    }

    /** The archive held in one of this archive's entries. */
    ArchiveIndex nested(String entryName, String label) throws ImportException {
        Source inner = zip != null ? new EntryOfZip(zip, entryName) : new EntryOfSource(source, entryName);
        return ofStream(inner, label, budget, keepContent);
    }

    // Named classes, not lambdas, on the import path: see ImportWorker.
    private static final class EntryOfZip implements Source {
        private final ZipFile zip;
        private final String entryName;

        EntryOfZip(ZipFile zip, String entryName) {
            this.zip = zip;
            this.entryName = entryName;
        }

        @Override
        public InputStream open() throws IOException {
            return zip.getInputStream(zip.getEntry(entryName));
        }
    }

    private static final class EntryOfSource implements Source {
        private final Source outer;
        private final String entryName;

        EntryOfSource(Source outer, String entryName) {
            this.outer = outer;
            this.entryName = entryName;
        }

        @Override
        public InputStream open() throws IOException {
            return streamTo(outer, entryName);
        }
    }

    private static InputStream streamTo(Source outer, String entryName) throws IOException {
        ZipInputStream in = new ZipInputStream(outer.open(), StandardCharsets.UTF_8);
        ZipEntry entry;
        while ((entry = in.getNextEntry()) != null) {
            if (entry.getName().equals(entryName)) {
                return in;
            }
        }
        in.close();
        throw new IOException("missing entry");
    }

    @Override
    public void close() {
        close(zip);
    }

    private static void close(ZipFile zip) {
        if (zip == null) {
            return;
        }
        try {
            zip.close();
        } catch (IOException ignored) {
            // read only: nothing to lose
        }
    }
}
