package com.loomwing.mcplugin;

import java.util.ArrayList;
import java.util.List;
import java.util.zip.ZipEntry;

/**
 * Turns an archive entry's name into a safe relative path, or refuses it.
 *
 * <p>Backslashes count as folder separators, as archivers on Windows write them, so "..\x" is caught
 * like "../x". Refused: NUL and other control characters, absolute paths ("/x", "C:x", "\\host\x"),
 * and any ".." part. Empty and "." parts are dropped.
 */
final class EntryPath {
    private EntryPath() {
    }

    /** A folder entry, as zip tools on every system write one (a name ending in "/" or "\\"). */
    static boolean isFolder(ZipEntry entry) {
        return entry.isDirectory() || entry.getName().endsWith("\\");
    }

    /** @return the parts of the path; empty for an entry that names the archive's root. */
    static List<String> parts(String entryName) throws ImportException {
        if (entryName.indexOf('\0') >= 0) {
            throw new ImportException(Reason.UNSAFE_NAME, "unsafe archive: entry name contains a NUL character: "
                                      + entryName.replace('\0', '?'));
        }
        for (int i = 0; i < entryName.length(); i++) {
            char c = entryName.charAt(i);
            if (c < 0x20 || c == 0x7f) {
                throw new ImportException(Reason.UNSAFE_NAME, "unsafe archive: entry name contains control characters: "
                                          + printable(entryName));
            }
        }
        String name = entryName.replace('\\', '/');
        if (name.startsWith("/") || hasDriveLetter(name)) {
            throw new ImportException(Reason.UNSAFE_PATH, "unsafe archive: entry has an absolute path: " + entryName, entryName);
        }
        List<String> parts = new ArrayList<>();
        for (String part : name.split("/")) {
            if (part.isEmpty() || part.equals(".")) {
                continue;
            }
            if (part.equals("..")) {
                throw new ImportException(Reason.UNSAFE_PATH, "unsafe archive: entry escapes its folder: " + entryName, entryName);
            }
            parts.add(part);
        }
        return parts;
    }

    private static boolean hasDriveLetter(String name) {
        return name.length() >= 2 && name.charAt(1) == ':' && Character.isLetter(name.charAt(0));
    }

    private static String printable(String text) {
        StringBuilder out = new StringBuilder();
        for (char c : text.toCharArray()) {
            out.append(c < 0x20 || c == 0x7f ? '?' : c);
        }
        return out.toString();
    }
}
