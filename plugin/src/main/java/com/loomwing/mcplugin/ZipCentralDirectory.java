package com.loomwing.mcplugin;

import java.io.EOFException;
import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;
import java.util.zip.ZipException;

/**
 * Reads what java.util.zip does not expose: the Unix file type that archivers store in each central
 * directory entry's external attributes (used to refuse symbolic-link entries), and where the
 * bytes of each large stored entry lie (the kernel copies those straight to their files). Read with plain
 * arrays through one buffer: the import runs in a VM that has just started, where each layer of
 * channels, streams and byte buffers is interpreted code run cold (the layered reader took 3 ms of
 * an import).
 */
final class ZipCentralDirectory {
    private static final int EOCD_SIGNATURE = 0x06054b50;
    private static final int ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
    private static final int ZIP64_EOCD_SIGNATURE = 0x06064b50;
    private static final int CENTRAL_SIGNATURE = 0x02014b50;
    private static final int CENTRAL_SIZE = 46;
    private static final int EOCD_SIZE = 22;
    private static final int MAX_COMMENT = 0xffff;
    private static final int HOST_UNIX = 3;
    private static final int HOST_MACOS = 19;
    private static final int FILE_TYPE_MASK = 0170000;
    private static final int SYMLINK_TYPE = 0120000;
    private static final int STORED = 0;
    private static final long ZIP64_MARK = 0xffffffffL;

    /** What one read of the directory found. */
    static final class Listing {
        /** Names of the entries marked as symbolic links. */
        final Set<String> links = new HashSet<>();
        /**
         * Stored entries of at least the size asked for, by name: {where the entry's local header
         * is in the file, its size, its CRC-32}. Entries with zip64 sizes or offsets are left out.
         */
        final Map<String, long[]> stored = new HashMap<>();
        /** Where the central directory starts: no entry's bytes reach past it. */
        long directoryStart;
    }

    private ZipCentralDirectory() {
    }

    /** Names of the entries marked as symbolic links. */
    static Set<String> symlinkNames(Path zip) throws IOException {
        return list(zip, Long.MAX_VALUE).links;
    }

    /** The links, and the stored entries of {@code storedFrom} bytes or more. */
    static Listing list(Path zip, long storedFrom) throws IOException {
        try (RandomAccessFile file = new RandomAccessFile(zip.toFile(), "r")) {
            long[] directory = locateDirectory(file);
            DirectoryReader in = new DirectoryReader(file, directory[0]);
            Listing listing = new Listing();
            listing.directoryStart = directory[0];
            // Offsets count from the archive's start as its maker wrote it: data prepended later
            // (a self-extracting stub) shifts every entry by the same amount.
            long base = directory[0] - directory[2];
            for (long i = 0; i < directory[1]; i++) {
                readEntry(in, listing, base, storedFrom);
            }
            return listing;
        }
    }

    /** @return {offset of the central directory, number of entries, the offset its end record names}. */
    private static long[] locateDirectory(RandomAccessFile file) throws IOException {
        long size = file.length();
        int tailLength = (int) Math.min(size, EOCD_SIZE + MAX_COMMENT + 20L);
        byte[] tail = readAt(file, size - tailLength, tailLength);
        for (int at = tailLength - EOCD_SIZE; at >= 0; at--) {
            if (int32(tail, at) != EOCD_SIGNATURE) {
                continue;
            }
            // An end record counts only where its comment ends the file: a signature inside a comment
            // or spliced-in data is not one. Bytes after the real record leave none, a broken archive.
            int commentLength = int16(tail, at + 20);
            if (at + EOCD_SIZE + commentLength != tailLength) {
                continue;
            }
            long eocdPos = size - tailLength + at;
            long entries = int16(tail, at + 10);
            long dirSize = uint32(tail, at + 12);
            if (entries == 0xffffL || dirSize == 0xffffffffL || uint32(tail, at + 16) == 0xffffffffL) {
                return locateZip64Directory(file, eocdPos);
            }
            // Measured back from the end record, so data prepended to the archive does not matter.
            return checkedDirectory(eocdPos - dirSize, entries, uint32(tail, at + 16));
        }
        throw new ZipException("end of central directory not found");
    }

    private static long[] locateZip64Directory(RandomAccessFile file, long eocdPos) throws IOException {
        byte[] locator = readAt(file, eocdPos - 20, 20);
        if (int32(locator, 0) != ZIP64_LOCATOR_SIGNATURE) {
            throw new ZipException("zip64 locator not found");
        }
        long recordPos = int64(locator, 8);
        byte[] record = readAt(file, recordPos, 56);
        if (int32(record, 0) != ZIP64_EOCD_SIGNATURE) {
            throw new ZipException("zip64 end record not found");
        }
        long entries = int64(record, 32);
        long dirSize = int64(record, 40);
        return checkedDirectory(recordPos - dirSize, entries, int64(record, 48));
    }

    private static long[] checkedDirectory(long offset, long entries, long named) throws IOException {
        if (offset < 0 || entries < 0) {
            throw new ZipException("bad offset in the archive's directory");
        }
        return new long[] {offset, entries, named};
    }

    private static byte[] readAt(RandomAccessFile file, long position, int length) throws IOException {
        if (position < 0) {
            throw new ZipException("bad offset in the archive's directory");
        }
        byte[] bytes = new byte[length];
        file.seek(position);
        file.readFully(bytes);
        return bytes;
    }

    private static void readEntry(DirectoryReader in, Listing listing, long base, long storedFrom) throws IOException {
        byte[] bytes = in.buffer;
        int at = in.take(CENTRAL_SIZE);
        if (int32(bytes, at) != CENTRAL_SIGNATURE) {
            throw new ZipException("bad central directory entry");
        }
        int host = bytes[at + 5] & 0xff;
        int method = int16(bytes, at + 10);
        long crc = uint32(bytes, at + 16);
        long packedSize = uint32(bytes, at + 20);
        long size = uint32(bytes, at + 24);
        int nameLength = int16(bytes, at + 28);
        int extraLength = int16(bytes, at + 30);
        int commentLength = int16(bytes, at + 32);
        int mode = int16(bytes, at + 40);
        long headerOffset = uint32(bytes, at + 42);
        int nameAt = in.take(nameLength);
        if ((host == HOST_UNIX || host == HOST_MACOS) && (mode & FILE_TYPE_MASK) == SYMLINK_TYPE) {
            listing.links.add(new String(bytes, nameAt, nameLength, StandardCharsets.UTF_8));
        } else if (method == STORED && size >= storedFrom && size == packedSize && size != ZIP64_MARK
                   && headerOffset != ZIP64_MARK) {
            listing.stored.put(new String(bytes, nameAt, nameLength, StandardCharsets.UTF_8),
                               new long[] {base + headerOffset, size, crc});
        }
        in.skip(extraLength + commentLength);
    }

    private static int int16(byte[] bytes, int at) {
        return (bytes[at] & 0xff) | (bytes[at + 1] & 0xff) << 8;
    }

    private static int int32(byte[] bytes, int at) {
        return int16(bytes, at) | int16(bytes, at + 2) << 16;
    }

    private static long uint32(byte[] bytes, int at) {
        return int32(bytes, at) & 0xffffffffL;
    }

    private static long int64(byte[] bytes, int at) {
        return uint32(bytes, at) | (long) int32(bytes, at + 4) << 32;
    }

    /** The directory's bytes in order, through one buffer that holds any entry's fixed part or name whole. */
    private static final class DirectoryReader {
        final byte[] buffer = new byte[1 << 17];
        private final RandomAccessFile file;
        private long bufferStart;
        private int length;
        private long position;

        DirectoryReader(RandomAccessFile file, long position) {
            this.file = file;
            this.position = position;
        }

        /** Makes the next {@code count} bytes (at most 64 KiB) readable; answers where they start in the buffer. */
        int take(int count) throws IOException {
            if (position + count > bufferStart + length) {
                fill(count);
            }
            int at = (int) (position - bufferStart);
            position += count;
            return at;
        }

        void skip(int count) {
            position += count;
        }

        private void fill(int count) throws IOException {
            file.seek(position);
            bufferStart = position;
            length = 0;
            while (length < count) {
                int read = file.read(buffer, length, buffer.length - length);
                if (read < 0) {
                    throw new EOFException("archive ends early");
                }
                length += read;
            }
        }
    }
}
