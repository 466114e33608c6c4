package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.charset.StandardCharsets;
import java.util.HashSet;
import java.util.Set;
import org.junit.Test;

public class SafeFolderNameTest {
    @Test
    public void makesSaveNamesSafe() {
        String[][] cases = {
            {"Glowing Ores", "Glowing Ores"},
            {"  Dragon   Flight \t", "Dragon Flight"},
            {"../../etc/passwd", "etcpasswd"},
            {"..", SafeFolderName.FALLBACK},
            {"...", SafeFolderName.FALLBACK},
            {"", SafeFolderName.FALLBACK},
            {null, SafeFolderName.FALLBACK},
            {"a/b\\c", "abc"},
            {"a:b*c?d\"e<f>g|h", "abcdefgh"},
            {"line\nbreak", "line break"},
            {"bell\u0007 nul\u0000", "bell nul"},
            {"§aGreen §lBold", "Green Bold"},
            {".hidden", "hidden"},
            {"trailing dots...", "trailing dots"},
            {"a..b", "a.b"},
            {"CON", "_CON"},
            {"nul.txt", "_nul.txt"},
            {"com1", "_com1"},
            {"Console", "Console"},
            {"LPT9.pack", "_LPT9.pack"},
            {"COM10", "COM10"},
            {"com\u0663", "com\u0663"},
            {" . a....b..c . ", "a.b.c"},
            {"Драконы 🐉", "Драконы 🐉"},
            {"x".repeat(300), "x".repeat(SafeFolderName.MAX_CODE_POINTS)},
        };
        for (String[] c : cases) {
            assertEquals("for " + c[0], c[1], SafeFolderName.sanitize(c[0]));
        }
    }

    @Test
    public void limitsTheLengthInBytesWithoutSplittingCharacters() {
        String name = SafeFolderName.sanitize("🐉".repeat(100));
        assertTrue(name.getBytes(StandardCharsets.UTF_8).length <= SafeFolderName.MAX_UTF8_BYTES);
        assertEquals("🐉".repeat(name.length() / 2), name);
    }

    @Test
    public void findsAFreeNameIgnoringCase() {
        Set<String> taken = new HashSet<>();
        assertEquals("Pack", SafeFolderName.unique("Pack", taken));
        taken.add("pack");
        assertEquals("Pack (2)", SafeFolderName.unique("Pack", taken));
        taken.add("pack (2)");
        assertEquals("Pack (3)", SafeFolderName.unique("Pack", taken));
    }
}
