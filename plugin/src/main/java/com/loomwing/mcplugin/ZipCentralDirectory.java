package com.loomwing.mcplugin;

import java.io.BufferedInputStream;
import java.io.DataInputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.channels.Channels;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.HashSet;
import java.util.Set;
import java.util.zip.ZipException;

/**
 * Reads what java.util.zip does not expose: the Unix file type that archivers store in each central
 * directory entry's external attributes. Used to refuse symbolic-link entries.
 */
final class ZipCentralDirectory {
    private static final int EOCD_SIGNATURE = 0x06054b50;
    private static final int ZIP64_LOCATOR_SIGNATURE = 0x07064b50;
    private static final int ZIP64_EOCD_SIGNATURE = 0x06064b50;
    private static final int CENTRAL_SIGNATURE = 0x02014b50;
    private static final int EOCD_SIZE = 22;
    private static final int MAX_COMMENT = 0xffff;
    private static final int HOST_UNIX = 3;
    private static final int HOST_MACOS = 19;
    private static final int FILE_TYPE_MASK = 0170000;
    private static final int SYMLINK_TYPE = 0120000;

    private ZipCentralDirectory() {
    }

    /** Names of the entries marked as symbolic links. */
    static Set<String> symlinkNames(Path zip) throws IOException {
        try (FileChannel channel = FileChannel.open(zip, StandardOpenOption.READ)) {
            long[] directory = locateDirectory(channel);
            channel.position(directory[0]);
            InputStream raw = Channels.newInputStream(channel);
            DataInputStream in = new DataInputStream(new BufferedInputStream(raw, 1 << 16));
            Set<String> links = new HashSet<>();
            for (long i = 0; i < directory[1]; i++) {
                readEntry(in, links);
            }
            return links;
        }
    }

    /** @return {offset of the central directory, number of entries}. */
    private static long[] locateDirectory(FileChannel channel) throws IOException {
        long size = channel.size();
        int tailLength = (int) Math.min(size, EOCD_SIZE + MAX_COMMENT + 20L);
        ByteBuffer tail = ByteBuffer.allocate(tailLength).order(ByteOrder.LITTLE_ENDIAN);
        channel.read(tail, size - tailLength);
        for (int at = tailLength - EOCD_SIZE; at >= 0; at--) {
            if (tail.getInt(at) != EOCD_SIGNATURE) {
                continue;
            }
            // An end record counts only where its comment ends the file: a signature inside a comment
            // or spliced-in data is not one. Bytes after the real record leave none, a broken archive.
            int commentLength = tail.getShort(at + 20) & 0xffff;
            if (at + EOCD_SIZE + commentLength != tailLength) {
                continue;
            }
            long eocdPos = size - tailLength + at;
            long entries = tail.getShort(at + 10) & 0xffffL;
            long dirSize = tail.getInt(at + 12) & 0xffffffffL;
            if (entries == 0xffffL || dirSize == 0xffffffffL || (tail.getInt(at + 16) & 0xffffffffL) == 0xffffffffL) {
                return locateZip64Directory(channel, eocdPos);
            }
            // Measured back from the end record, so data prepended to the archive does not matter.
            return checkedDirectory(eocdPos - dirSize, entries);
        }
        throw new ZipException("end of central directory not found");
    }

    private static long[] locateZip64Directory(FileChannel channel, long eocdPos) throws IOException {
        ByteBuffer locator = readAt(channel, eocdPos - 20, 20);
        if (locator.getInt(0) != ZIP64_LOCATOR_SIGNATURE) {
            throw new ZipException("zip64 locator not found");
        }
        long recordPos = locator.getLong(8);
        ByteBuffer record = readAt(channel, recordPos, 56);
        if (record.getInt(0) != ZIP64_EOCD_SIGNATURE) {
            throw new ZipException("zip64 end record not found");
        }
        long entries = record.getLong(32);
        long dirSize = record.getLong(40);
        return checkedDirectory(recordPos - dirSize, entries);
    }

    private static long[] checkedDirectory(long offset, long entries) throws IOException {
        if (offset < 0 || entries < 0) {
            throw new ZipException("bad offset in the archive's directory");
        }
        return new long[] {offset, entries};
    }

    private static ByteBuffer readAt(FileChannel channel, long position, int length) throws IOException {
        if (position < 0) {
            throw new ZipException("bad offset in the archive's directory");
        }
        ByteBuffer buffer = ByteBuffer.allocate(length).order(ByteOrder.LITTLE_ENDIAN);
        while (buffer.hasRemaining()) {
            if (channel.read(buffer, position + buffer.position()) < 0) {
                throw new EOFException("archive ends early");
            }
        }
        return buffer;
    }

    private static void readEntry(DataInputStream in, Set<String> links) throws IOException {
        byte[] fixed = new byte[46];
        in.readFully(fixed);
        ByteBuffer header = ByteBuffer.wrap(fixed).order(ByteOrder.LITTLE_ENDIAN);
        if (header.getInt(0) != CENTRAL_SIGNATURE) {
            throw new ZipException("bad central directory entry");
        }
        int host = (header.getShort(4) >> 8) & 0xff;
        int nameLength = header.getShort(28) & 0xffff;
        int extraLength = header.getShort(30) & 0xffff;
        int commentLength = header.getShort(32) & 0xffff;
        int mode = header.getInt(38) >>> 16;
        byte[] name = new byte[nameLength];
        in.readFully(name);
        in.skipNBytes(extraLength + commentLength);
        if ((host == HOST_UNIX || host == HOST_MACOS) && (mode & FILE_TYPE_MASK) == SYMLINK_TYPE) {
            links.add(new String(name, StandardCharsets.UTF_8));
        }
    }
}
