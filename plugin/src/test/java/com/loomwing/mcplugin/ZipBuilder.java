package com.loomwing.mcplugin;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDateTime;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

/** Builds test archives, honest or hostile, in memory. */
final class ZipBuilder {
    private interface Content {
        void writeTo(OutputStream out) throws IOException;
    }

    private static final class Member {
        final String name;
        final Content content;
        final boolean stored;
        final boolean symlink;

        Member(String name, Content content, boolean stored, boolean symlink) {
            this.name = name;
            this.content = content;
            this.stored = stored;
            this.symlink = symlink;
        }
    }

    private static final LocalDateTime FIXED_TIME = LocalDateTime.of(2024, 1, 1, 0, 0);

    private final List<Member> members = new ArrayList<>();
    /** Placeholder names to overwrite with a duplicate name, which ZipOutputStream would refuse. */
    private final List<String> duplicates = new ArrayList<>();
    private String comment;
    private byte[] trailer = new byte[0];
    /** Placeholder names whose first byte becomes 0xFF, which is never UTF-8. */
    private final List<String> notUtf8 = new ArrayList<>();

    ZipBuilder file(String name, String text) {
        return file(name, text.getBytes(StandardCharsets.UTF_8));
    }

    ZipBuilder file(String name, byte[] bytes) {
        members.add(new Member(name, out -> out.write(bytes), false, false));
        return this;
    }

    /** A file whose store method is STORED, as archivers write nested archives. */
    ZipBuilder storedFile(String name, byte[] bytes) {
        members.add(new Member(name, out -> out.write(bytes), true, false));
        return this;
    }

    /** A file of count zero bytes, written without holding it in memory. */
    ZipBuilder zeros(String name, long count) {
        members.add(new Member(name, out -> {
            byte[] block = new byte[1 << 16];
            for (long left = count; left > 0; left -= block.length) {
                out.write(block, 0, (int) Math.min(block.length, left));
            }
        }, false, false));
        return this;
    }

    /** A second entry with an existing entry's name (ASCII names only). */
    ZipBuilder sameNameAs(String name, String text) {
        duplicates.add(name);
        return file("#" + name.substring(1), text);
    }

    /** An entry whose name starts with a byte that is not UTF-8 (ASCII names only). */
    ZipBuilder notUtf8Name(String name, String text) {
        notUtf8.add("%" + name);
        return file("%" + name, text);
    }

    ZipBuilder folder(String name) {
        members.add(new Member(name.endsWith("/") ? name : name + "/", null, false, false));
        return this;
    }

    /** An entry marked as a Unix symbolic link to target, the way Info-ZIP stores links. */
    ZipBuilder symlink(String name, String target) {
        byte[] bytes = target.getBytes(StandardCharsets.UTF_8);
        members.add(new Member(name, out -> out.write(bytes), false, true));
        return this;
    }

    /** The archive's comment, which ends the file. */
    ZipBuilder comment(String text) {
        comment = text;
        return this;
    }

    /** Bytes written after the archive's end record, as a careless splice leaves them. */
    ZipBuilder trailer(byte[] bytes) {
        trailer = bytes;
        return this;
    }

    /** The fixed 22 bytes of the archive's end record, without the comment that follows them. */
    static byte[] endRecord(byte[] zip) {
        for (int at = zip.length - 22; at >= 0; at--) {
            if (readInt(zip, at) == 0x06054b50) {
                return Arrays.copyOfRange(zip, at, at + 22);
            }
        }
        throw new IllegalStateException("no end record");
    }

    /** The manifest of a pack, at prefix + "manifest.json". */
    ZipBuilder manifest(String prefix, String manifestText) {
        return file(prefix + "manifest.json", manifestText);
    }

    /** An add-on file of packs with these manifests only, one folder each ("P0/", "P1/", ...). */
    static Path packs(Path file, String... manifests) throws IOException {
        ZipBuilder zip = new ZipBuilder();
        for (int i = 0; i < manifests.length; i++) {
            zip.manifest("P" + i + "/", manifests[i]);
        }
        return zip.writeTo(file);
    }

    byte[] bytes() throws IOException {
        ByteArrayOutputStream buffer = new ByteArrayOutputStream();
        try (ZipOutputStream zip = new ZipOutputStream(buffer, StandardCharsets.UTF_8)) {
            for (Member member : members) {
                write(zip, member);
            }
            if (comment != null) {
                zip.setComment(comment);
            }
        }
        buffer.write(trailer);
        byte[] bytes = buffer.toByteArray();
        for (Member member : members) {
            if (member.symlink) {
                markSymlink(bytes, member.name);
            }
        }
        for (String name : duplicates) {
            replaceAll(bytes, ("#" + name.substring(1)).getBytes(StandardCharsets.UTF_8), name.getBytes(StandardCharsets.UTF_8));
        }
        for (String name : notUtf8) {
            byte[] raw = name.getBytes(StandardCharsets.UTF_8);
            byte[] broken = raw.clone();
            broken[0] = (byte) 0xFF;
            replaceAll(bytes, raw, broken);
        }
        return bytes;
    }

    private static void replaceAll(byte[] zip, byte[] from, byte[] to) {
        for (int at = 0; at + from.length <= zip.length; at++) {
            if (matches(zip, at, from)) {
                System.arraycopy(to, 0, zip, at, to.length);
            }
        }
    }

    Path writeTo(Path file) throws IOException {
        Files.createDirectories(file.getParent());
        Files.write(file, bytes());
        return file;
    }

    private static void write(ZipOutputStream zip, Member member) throws IOException {
        ZipEntry entry = new ZipEntry(member.name);
        // Without a time of its own an entry gets the clock's: the same builder, other bytes.
        entry.setTimeLocal(FIXED_TIME);
        if (member.stored) {
            ByteArrayOutputStream content = new ByteArrayOutputStream();
            member.content.writeTo(content);
            byte[] bytes = content.toByteArray();
            CRC32 crc = new CRC32();
            crc.update(bytes);
            entry.setMethod(ZipEntry.STORED);
            entry.setSize(bytes.length);
            entry.setCompressedSize(bytes.length);
            entry.setCrc(crc.getValue());
            zip.putNextEntry(entry);
            zip.write(bytes);
        } else {
            zip.putNextEntry(entry);
            if (member.content != null) {
                member.content.writeTo(zip);
            }
        }
        zip.closeEntry();
    }

    /** Sets "made by Unix" and the symlink file type in the entry's central directory record. */
    private static void markSymlink(byte[] zip, String name) {
        byte[] wanted = name.getBytes(StandardCharsets.UTF_8);
        for (int at = 0; at + 46 <= zip.length; at++) {
            if (readInt(zip, at) != 0x02014b50) {
                continue;
            }
            int nameLength = (zip[at + 28] & 0xff) | (zip[at + 29] & 0xff) << 8;
            if (nameLength == wanted.length && matches(zip, at + 46, wanted)) {
                zip[at + 5] = 3;
                int attributes = 0120777 << 16;
                for (int i = 0; i < 4; i++) {
                    zip[at + 38 + i] = (byte) (attributes >>> (8 * i));
                }
                return;
            }
        }
        throw new IllegalStateException("entry not found: " + name);
    }

    /** What a damaged archive can get wrong about one entry, in its local and central headers alike. */
    enum Lie { CRC, SIZE_LARGER, SIZE_SMALLER }

    /** Changes what both headers of the entry say about it; its data stays as it is. */
    static void lie(byte[] zip, String name, Lie lie) {
        byte[] wanted = name.getBytes(StandardCharsets.UTF_8);
        int changed = 0;
        for (int at = 0; at + 46 <= zip.length; at++) {
            int signature = readInt(zip, at);
            int nameAt = signature == 0x04034b50 ? at + 30 : signature == 0x02014b50 ? at + 46 : -1;
            if (nameAt < 0) {
                continue;
            }
            int nameLengthAt = signature == 0x04034b50 ? at + 26 : at + 28;
            int nameLength = (zip[nameLengthAt] & 0xff) | (zip[nameLengthAt + 1] & 0xff) << 8;
            if (nameLength != wanted.length || !matches(zip, nameAt, wanted)) {
                continue;
            }
            int crcAt = signature == 0x04034b50 ? at + 14 : at + 16;
            int sizeAt = crcAt + 8;
            switch (lie) {
                case CRC:
                    writeInt(zip, crcAt, readInt(zip, crcAt) ^ 0x00010000);
                    break;
                case SIZE_LARGER:
                    writeInt(zip, sizeAt, readInt(zip, sizeAt) + 7);
                    break;
                default:
                    writeInt(zip, sizeAt, readInt(zip, sizeAt) - 7);
            }
            changed++;
        }
        if (changed == 0) {
            throw new IllegalStateException("entry not found: " + name);
        }
    }

    /**
     * Sets the access and creation times of every entry's extended timestamp field to its
     * modification time: archivers copy them from the packed files, so the same files packed
     * again give other bytes.
     */
    static byte[] withoutAccessTimes(byte[] zip) {
        byte[] bytes = zip.clone();
        for (int at = 0; at + 46 <= bytes.length; at++) {
            int signature = readInt(bytes, at);
            int nameLengthAt = signature == 0x04034b50 ? at + 26 : signature == 0x02014b50 ? at + 28 : -1;
            if (nameLengthAt < 0) {
                continue;
            }
            int extraAt = (signature == 0x04034b50 ? at + 30 : at + 46) + readShort(bytes, nameLengthAt);
            int extraEnd = Math.min(bytes.length, extraAt + readShort(bytes, nameLengthAt + 2));
            for (int field = extraAt; field + 4 <= extraEnd; field += 4 + readShort(bytes, field + 2)) {
                int size = readShort(bytes, field + 2);
                if (readShort(bytes, field) == 0x5455 && size >= 5 && field + 4 + size <= extraEnd) {
                    for (int time = field + 9; time + 4 <= field + 4 + size; time += 4) {
                        System.arraycopy(bytes, field + 5, bytes, time, 4);
                    }
                }
            }
        }
        return bytes;
    }

    private static int readShort(byte[] bytes, int at) {
        return (bytes[at] & 0xff) | (bytes[at + 1] & 0xff) << 8;
    }

    /** {offset, length} of the entry's packed data. */
    static int[] dataRange(byte[] zip, String name) {
        byte[] wanted = name.getBytes(StandardCharsets.UTF_8);
        for (int at = 0; at + 30 <= zip.length; at++) {
            if (readInt(zip, at) != 0x04034b50) {
                continue;
            }
            int nameLength = (zip[at + 26] & 0xff) | (zip[at + 27] & 0xff) << 8;
            int extraLength = (zip[at + 28] & 0xff) | (zip[at + 29] & 0xff) << 8;
            if (nameLength == wanted.length && matches(zip, at + 30, wanted)) {
                int start = at + 30 + nameLength + extraLength;
                int next = start;
                while (next + 4 <= zip.length && readInt(zip, next) != 0x04034b50 && readInt(zip, next) != 0x02014b50
                       && readInt(zip, next) != 0x08074b50) {
                    next++;
                }
                return new int[] {start, next - start};
            }
        }
        throw new IllegalStateException("entry not found: " + name);
    }

    private static void writeInt(byte[] bytes, int at, int value) {
        for (int i = 0; i < 4; i++) {
            bytes[at + i] = (byte) (value >>> (8 * i));
        }
    }

    private static boolean matches(byte[] zip, int offset, byte[] wanted) {
        for (int i = 0; i < wanted.length; i++) {
            if (zip[offset + i] != wanted[i]) {
                return false;
            }
        }
        return true;
    }

    private static int readInt(byte[] bytes, int at) {
        return (bytes[at] & 0xff) | (bytes[at + 1] & 0xff) << 8 | (bytes[at + 2] & 0xff) << 16 | (bytes[at + 3] & 0xff) << 24;
    }
}
