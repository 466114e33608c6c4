package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.zip.ZipEntry;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;

/**
 * Unpacks one zip archive into an empty folder. Every entry is checked before anything is written
 * (see {@link EntryPath}), and every folder is made, in archive order; symbolic links are refused,
 * never created. Then {@link EntryWriters} writes the files, on several threads when there are many
 * (large stored ones copied by the kernel),
 * and the shared {@link ExtractionBudget} stops oversized archives while they are being written.
 * What is written is checked against the central directory: an entry whose CRC-32 or size differs
 * refuses the whole add-on. Writes go through {@link GameFiles}.
 */
final class ArchiveExtractor {
    private final ExtractionBudget budget;
    private final GameFiles files;
    private final EntryWriters writers;

    ArchiveExtractor(ExtractionBudget budget, GameFiles files) {
        this.budget = budget;
        this.files = files;
        this.writers = new EntryWriters(budget, files);
    }

    /** @param label how the archive is named in messages. */
    void extract(Path archive, Path destination, String label) throws ImportException {
        try (ZipFile zip = new ZipFile(archive.toFile(), StandardCharsets.UTF_8)) {
            ZipCentralDirectory.Listing directory = ZipCentralDirectory.list(archive, EntryWriters.kernelCopyFrom());
            Names names = new Names(destination);
            List<EntryWriters.Pending> pending = new ArrayList<>();
            Enumeration<? extends ZipEntry> entries = zip.entries();
            while (entries.hasMoreElements()) {
                ZipEntry entry = entries.nextElement();
                budget.addEntry(entry);
                prepareEntry(entry, destination, directory.links, names, pending);
            }
            if (directory.stored.isEmpty()) {
                writers.writeAll(zip, null, directory, pending);
            } else {
                try (FileChannel file = FileChannel.open(archive, StandardOpenOption.READ)) {
                    writers.writeAll(zip, file, directory, pending);
                }
            }
        } catch (ZipException e) {
            throw ArchiveIndex.notAnArchive(label, e.getMessage(), e);
        } catch (IllegalArgumentException e) {
            throw ArchiveIndex.notAnArchive(label, ArchiveIndex.BAD_NAME, e);
        } catch (IOException e) {
            throw UnpackedFolder.cannotUnpack(label, e);
        }
    }

    static ImportException writeFailure(IOException e) {
        String message = e.getMessage();
        boolean noRoom = message != null && message.contains("No space left");
        return new ImportException(noRoom ? Reason.NO_ROOM : Reason.CANNOT_WRITE, e,
                                   "could not install the add-on: " + (noRoom ? "not enough room" : "cannot write")
                                   + " in the game folder (" + Messages.describe(e) + "); the game folder was left as it was");
    }

    static ImportException clash(String name, FileAlreadyExistsException e) {
        String shown = Messages.oneLine(name);
        return new ImportException(Reason.ENTRY_TWICE, e,
                                   "broken archive: entry " + shown + " appears twice or clashes with another entry", shown);
    }

    /**
     * Checks one entry and makes its folders; a file is added to {@code pending}, to be written. An
     * entry whose name is taken already, by a file or a folder of an earlier entry, is refused here,
     * before any file is written: the writers find entries by name, so of two entries of one name
     * either could be read.
     */
    private void prepareEntry(ZipEntry entry, Path destination, Set<String> links, Names names,
                              List<EntryWriters.Pending> pending) throws ImportException {
        String name = entry.getName();
        if (links.contains(name)) {
            throw ArchiveIndex.symbolicLink(name);
        }
        List<String> parts = EntryPath.parts(name);
        if (parts.isEmpty()) {
            return;
        }
        Path target = destination;
        for (String part : parts) {
            target = target.resolve(part);
        }
        if (!target.normalize().startsWith(destination)) {
            String shown = Messages.oneLine(name);
            throw new ImportException(Reason.UNSAFE_PATH, "unsafe archive: entry escapes its folder: " + shown, shown);
        }
        try {
            if (EntryPath.isFolder(entry)) {
                createFolder(target, names);
            } else {
                createFolder(target.getParent(), names);
                if (names.folders.contains(target) || !names.files.add(target)) {
                    throw new FileAlreadyExistsException(target.toString());
                }
                pending.add(new EntryWriters.Pending(entry, target));
            }
        } catch (FileAlreadyExistsException e) {
            throw clash(name, e);
        }
    }

    /** Makes a folder and its parents; each is asked about once. */
    private void createFolder(Path folder, Names names) throws ImportException, FileAlreadyExistsException {
        if (names.folders.contains(folder)) {
            return;
        }
        if (names.files.contains(folder)) {
            throw new FileAlreadyExistsException(folder.toString());
        }
        if (!Files.isDirectory(folder)) {
            createFolder(folder.getParent(), names);
            try {
                files.createFolder(folder);
            } catch (FileAlreadyExistsException e) {
                throw e;
            } catch (IOException e) {
                throw writeFailure(e);
            }
        }
        names.folders.add(folder);
    }

    /** The folders known to exist and the files to be written, of one archive so far. */
    private static final class Names {
        final Set<Path> folders = new HashSet<>();
        final Set<Path> files = new HashSet<>();

        Names(Path destination) {
            folders.add(destination);
        }
    }
}
