package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Set;
import java.util.TreeSet;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** The symbolic links of an archive are found wherever its directory lies and however large it is. */
public class ZipCentralDirectoryTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    /** Thousands of entries with long names, so the directory is read in several pieces. */
    private static ZipBuilder manyEntries(int count, int... links) {
        ZipBuilder builder = new ZipBuilder();
        String padding = "x".repeat(60);
        for (int i = 0; i < count; i++) {
            String name = "textures/" + padding + i;
            if (Arrays.binarySearch(links, i) >= 0) {
                builder.symlink(name, "/etc");
            } else {
                builder.file(name, "");
            }
        }
        return builder;
    }

    private Set<String> linksOf(byte[] before, ZipBuilder archive) throws IOException {
        Path file = scratch.newFile().toPath();
        byte[] bytes = archive.bytes();
        byte[] whole = Arrays.copyOf(before, before.length + bytes.length);
        System.arraycopy(bytes, 0, whole, before.length, bytes.length);
        Files.write(file, whole);
        return new TreeSet<>(ZipCentralDirectory.symlinkNames(file));
    }

    @Test
    public void linksAreFoundWhereverTheDirectoryIs() throws Exception {
        String padding = "x".repeat(60);
        Object[][] cases = {
            {"one link", new byte[0], new ZipBuilder().file("a.json", "{}").symlink("textures", "/etc"),
             Set.of("textures")},
            {"no link", new byte[0], new ZipBuilder().file("a.json", "{}").folder("textures"), Set.of()},
            {"a comment after and other bytes before the archive", "#!/bin/sh\n".getBytes(java.nio.charset.StandardCharsets.UTF_8),
             new ZipBuilder().symlink("l", "/etc").file("a.json", "{}").comment("made by hand"), Set.of("l")},
            {"a directory larger than one read", new byte[0], manyEntries(2500, 0, 1700, 2499),
             Set.of("textures/" + padding + 0, "textures/" + padding + 1700, "textures/" + padding + 2499)},
            {"a zip64 end record (65,536 entries)", new byte[0], manyEntries(65536, 65535),
             Set.of("textures/" + padding + 65535)},
        };
        for (Object[] c : cases) {
            @SuppressWarnings("unchecked")
            Set<String> expected = new TreeSet<>((Set<String>) c[3]);
            assertEquals((String) c[0], expected, linksOf((byte[]) c[1], (ZipBuilder) c[2]));
        }
    }
}
