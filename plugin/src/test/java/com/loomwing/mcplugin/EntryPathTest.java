package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.fail;

import java.util.List;
import org.junit.Test;

public class EntryPathTest {
    @Test
    public void keepsOrdinaryNames() throws ImportException {
        Object[][] cases = {
            {"manifest.json", List.of("manifest.json")},
            {"textures/blocks/stone.png", List.of("textures", "blocks", "stone.png")},
            {"BP\\entities\\wolf.json", List.of("BP", "entities", "wolf.json")},
            {"./a//b/./c", List.of("a", "b", "c")},
            {"folder/", List.of("folder")},
            {"./", List.of()},
            {"..hidden/x", List.of("..hidden", "x")},
            {"a/b..c", List.of("a", "b..c")},
        };
        for (Object[] c : cases) {
            assertEquals((String) c[0], c[1], EntryPath.parts((String) c[0]));
        }
    }

    @Test
    public void refusesNamesThatCouldLeaveTheFolder() {
        String[][] cases = {
            {"../x", "unsafe archive: entry escapes its folder: ../x"},
            {"a/../../x", "unsafe archive: entry escapes its folder: a/../../x"},
            {"a/..", "unsafe archive: entry escapes its folder: a/.."},
            {"..\\x", "unsafe archive: entry escapes its folder: ..\\x"},
            {"/etc/passwd", "unsafe archive: entry has an absolute path: /etc/passwd"},
            {"\\\\server\\share\\x", "unsafe archive: entry has an absolute path: \\\\server\\share\\x"},
            {"C:\\Windows\\x", "unsafe archive: entry has an absolute path: C:\\Windows\\x"},
            {"c:x", "unsafe archive: entry has an absolute path: c:x"},
            {"a\u0000b", "unsafe archive: entry name contains a NUL character: a?b"},
            {"a\nb", "unsafe archive: entry name contains control characters: a?b"},
        };
        for (String[] c : cases) {
            try {
                EntryPath.parts(c[0]);
                fail("accepted: " + c[0]);
            } catch (ImportException e) {
                assertEquals(c[1], e.getMessage());
            }
        }
    }
}
