package com.loomwing.mcplugin;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Random;

/** One random change to an archive's bytes, of the kinds broken downloads and hostile files show. */
final class ArchiveMutation {
    private static final int LOCAL_HEADER = 0x04034b50;
    private static final int CENTRAL_HEADER = 0x02014b50;
    private static final int END_OF_DIRECTORY = 0x06054b50;
    /** Field offsets (from the signature) and widths of the numbers worth editing in each record. */
    private static final int[][] LOCAL_FIELDS = {{6, 2}, {8, 2}, {14, 4}, {18, 4}, {22, 4}, {26, 2}, {28, 2}};
    private static final int[][] CENTRAL_FIELDS = {
        {8, 2}, {10, 2}, {16, 4}, {20, 4}, {24, 4}, {28, 2}, {30, 2}, {32, 2}, {38, 4}, {42, 4}};
    private static final int[][] END_FIELDS = {{8, 2}, {10, 2}, {12, 4}, {16, 4}, {20, 2}};
    private static final long[] INTERESTING = {0, 1, 0x7f, 0xff, 0xffff, 0x7fffffffL, 0xffffffffL, 0xA1ED0000L};
    private static final byte[] NAME_BYTES = {'/', '\\', '.', ':', 0, '~', (byte) 0xc3, (byte) 0xff};

    private ArchiveMutation() {
    }

    static byte[] apply(byte[] bytes, Random random, List<byte[]> seeds, List<String> events) throws IOException {
        switch (random.nextInt(7)) {
            case 0:
                events.add("flip");
                return flip(bytes, random);
            case 1:
                events.add("truncate");
                return bytes.length < 2 ? bytes : Arrays.copyOf(bytes, random.nextInt(bytes.length));
            case 2:
            case 3:
                return editRecord(bytes, random, events);
            case 4:
                return editName(bytes, random, events);
            case 5:
                events.add("nest");
                return nest(bytes, random, seeds);
            default:
                events.add("splice");
                return splice(bytes, seeds.get(random.nextInt(seeds.size())), random);
        }
    }

    private static byte[] flip(byte[] bytes, Random random) {
        byte[] out = bytes.clone();
        int count = 1 + random.nextInt(8);
        for (int i = 0; i < count && out.length > 0; i++) {
            out[random.nextInt(out.length)] ^= (byte) (1 + random.nextInt(255));
        }
        return out;
    }

    /** Sets one number of a local header, central directory entry or end record. */
    private static byte[] editRecord(byte[] bytes, Random random, List<String> events) {
        List<int[]> records = new ArrayList<>();  // {offset, kind}
        for (int at = 0; at + 4 <= bytes.length; at++) {
            int signature = readInt(bytes, at, 4);
            int kind = signature == LOCAL_HEADER ? 0 : signature == CENTRAL_HEADER ? 1 : signature == END_OF_DIRECTORY ? 2 : -1;
            if (kind >= 0) {
                records.add(new int[] {at, kind});
            }
        }
        if (records.isEmpty()) {
            events.add("flip (no records)");
            return flip(bytes, random);
        }
        int[] record = records.get(random.nextInt(records.size()));
        int[][] fields = record[1] == 0 ? LOCAL_FIELDS : record[1] == 1 ? CENTRAL_FIELDS : END_FIELDS;
        int[] field = fields[random.nextInt(fields.length)];
        int at = record[0] + field[0];
        if (at + field[1] > bytes.length) {
            return bytes;
        }
        long old = readInt(bytes, at, field[1]) & 0xffffffffL;
        long value;
        switch (random.nextInt(3)) {
            case 0:
                value = INTERESTING[random.nextInt(INTERESTING.length)];
                break;
            case 1:
                value = old + random.nextInt(65) - 32;
                break;
            default:
                value = random.nextLong();
        }
        events.add("record " + new String[] {"local", "central", "end"}[record[1]] + "+" + field[0] + "=" + value);
        byte[] out = bytes.clone();
        for (int i = 0; i < field[1]; i++) {
            out[at + i] = (byte) (value >>> (8 * i));
        }
        return out;
    }

    /** Changes one byte of an entry name in the central directory (or, if there is none, anywhere). */
    private static byte[] editName(byte[] bytes, Random random, List<String> events) {
        List<Integer> names = new ArrayList<>();
        for (int at = 0; at + 46 <= bytes.length; at++) {
            if (readInt(bytes, at, 4) == CENTRAL_HEADER && readInt(bytes, at + 28, 2) > 0) {
                names.add(at);
            }
        }
        byte[] out = bytes.clone();
        if (names.isEmpty() || out.length == 0) {
            events.add("flip (no names)");
            return flip(bytes, random);
        }
        int entry = names.get(random.nextInt(names.size()));
        int length = readInt(bytes, entry + 28, 2);
        int at = Math.min(out.length - 1, entry + 46 + random.nextInt(length));
        out[at] = NAME_BYTES[random.nextInt(NAME_BYTES.length)];
        events.add("name byte " + at);
        return out;
    }

    /** The archive inside another one, stored or packed, alone or beside a pack. */
    private static byte[] nest(byte[] bytes, Random random, List<byte[]> seeds) throws IOException {
        String name = new String[] {"inner.mcpack", "Inner.mcaddon", "world.mcworld", "folder/inner.zip"}[random.nextInt(4)];
        ZipBuilder outer = new ZipBuilder();
        if (random.nextBoolean()) {
            outer.storedFile(name, bytes);
        } else {
            outer.file(name, bytes);
        }
        if (random.nextBoolean()) {
            outer.storedFile("other.mcpack", seeds.get(random.nextInt(seeds.size())));
        }
        return outer.bytes();
    }

    /** A stretch of another archive copied over or into this one. */
    private static byte[] splice(byte[] bytes, byte[] other, Random random) {
        if (other.length == 0) {
            return bytes;
        }
        int from = random.nextInt(other.length);
        int length = 1 + random.nextInt(Math.min(512, other.length - from));
        int to = bytes.length == 0 ? 0 : random.nextInt(bytes.length);
        byte[] out = new byte[bytes.length + length];
        System.arraycopy(bytes, 0, out, 0, to);
        System.arraycopy(other, from, out, to, length);
        System.arraycopy(bytes, to, out, to + length, bytes.length - to);
        return random.nextBoolean() ? out : Arrays.copyOf(out, Math.max(bytes.length, 1));
    }

    private static int readInt(byte[] bytes, int at, int width) {
        int value = 0;
        for (int i = width - 1; i >= 0; i--) {
            value = (value << 8) | (bytes[at + i] & 0xff);
        }
        return value;
    }
}
