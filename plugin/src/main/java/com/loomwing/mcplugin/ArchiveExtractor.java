package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Enumeration;
import java.util.List;
import java.util.Set;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;

/**
 * Unpacks one zip archive into an empty folder, streaming each entry through one large buffer.
 * Every entry is checked before anything is written for it (see {@link EntryPath}); symbolic links
 * are refused, never created, and the shared {@link ExtractionBudget} stops oversized archives while
 * they are being written. What is written is checked against the central directory: an entry whose
 * CRC-32 or size differs refuses the whole add-on. Writes go through {@link GameFiles}.
 */
final class ArchiveExtractor {
    private static final int BUFFER_SIZE = 1 << 18;

    private final ExtractionBudget budget;
    private final GameFiles files;
    private final byte[] buffer = new byte[BUFFER_SIZE];
    private final CRC32 crc = new CRC32();

    ArchiveExtractor(ExtractionBudget budget, GameFiles files) {
        this.budget = budget;
        this.files = files;
    }

    /** @param label how the archive is named in messages. */
    void extract(Path archive, Path destination, String label) throws ImportException {
        try (ZipFile zip = new ZipFile(archive.toFile(), StandardCharsets.UTF_8)) {
            budget.addEntries(zip.size());
            Set<String> links = ZipCentralDirectory.symlinkNames(archive);
            Enumeration<? extends ZipEntry> entries = zip.entries();
            while (entries.hasMoreElements()) {
                extractEntry(zip, entries.nextElement(), destination, links);
            }
        } catch (ZipException e) {
            throw new ImportException("broken archive: " + label + " is not a valid zip file (" + e.getMessage() + ")", e);
        } catch (IllegalArgumentException e) {
            throw new ImportException("broken archive: " + label + " is not a valid zip file (" + ArchiveIndex.BAD_NAME
                                      + ")", e);
        } catch (IOException e) {
            throw new ImportException("could not unpack " + label + ": " + Messages.describe(e), e);
        }
    }

    /** Writing into the scratch folder failed: nothing outside it has changed. */
    private void write(OutputStream out, int count) throws ImportException {
        try {
            out.write(buffer, 0, count);
        } catch (IOException e) {
            throw writeFailure(e);
        }
    }

    static ImportException writeFailure(IOException e) {
        String message = e.getMessage();
        boolean noRoom = message != null && message.contains("No space left");
        return new ImportException("could not install the add-on: " + (noRoom ? "not enough room" : "cannot write")
                                   + " in the game folder (" + Messages.describe(e) + "); the game folder was left as it was", e);
    }

    private void extractEntry(ZipFile zip, ZipEntry entry, Path destination, Set<String> links)
        throws ImportException, IOException {
        String name = entry.getName();
        if (links.contains(name)) {
            throw new ImportException("unsafe archive: entry is a symbolic link: " + Messages.oneLine(name));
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
            throw new ImportException("unsafe archive: entry escapes its folder: " + Messages.oneLine(name));
        }
        try {
            if (entry.isDirectory() || name.endsWith("\\")) {
                createFolder(target);
            } else {
                createFolder(target.getParent());
                writeEntry(zip, entry, target);
            }
        } catch (FileAlreadyExistsException e) {
            throw new ImportException("broken archive: entry " + Messages.oneLine(name)
                                      + " appears twice or clashes with another entry", e);
        }
    }

    private void createFolder(Path folder) throws ImportException, FileAlreadyExistsException {
        if (Files.isDirectory(folder)) {
            return;
        }
        createFolder(folder.getParent());
        try {
            files.createFolder(folder);
        } catch (FileAlreadyExistsException e) {
            throw e;
        } catch (IOException e) {
            throw writeFailure(e);
        }
    }

    private void writeEntry(ZipFile zip, ZipEntry entry, Path target) throws ImportException, IOException {
        long packedSize = entry.getCompressedSize();
        long written = 0;
        crc.reset();
        OutputStream out;
        try {
            out = files.create(target);
        } catch (FileAlreadyExistsException e) {
            throw e;
        } catch (IOException e) {
            throw writeFailure(e);
        }
        try (InputStream in = zip.getInputStream(entry); OutputStream output = out) {
            int count;
            while ((count = in.read(buffer)) > 0) {
                written += count;
                budget.addBytes(count, written, packedSize, entry.getName());
                crc.update(buffer, 0, count);
                write(output, count);
            }
        } catch (ZipException | java.io.EOFException e) {
            throw new ImportException("damaged archive: " + Messages.oneLine(entry.getName()) + " cannot be unpacked ("
                                      + Messages.describe(e) + ")", e);
        }
        if (entry.getSize() >= 0 && written != entry.getSize()) {
            throw new ImportException("damaged archive: " + Messages.oneLine(entry.getName()) + " unpacks to " + written
                                      + " bytes, not the " + entry.getSize() + " its directory says");
        }
        if (entry.getCrc() >= 0 && crc.getValue() != entry.getCrc()) {
            throw new ImportException("damaged archive: " + Messages.oneLine(entry.getName()) + " fails its checksum");
        }
    }
}
