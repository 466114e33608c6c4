package com.loomwing.mcplugin;

import java.nio.charset.StandardCharsets;
import java.util.Locale;
import java.util.Set;

/**
 * Makes a folder name from a save name or a pack's own name, safe on every file system the game
 * runs on, and unique among its siblings.
 *
 * <p>Removed: the game's "§" colour codes, path separators and the other characters Windows forbids
 * ({@code : * ? " < > |}), control characters, ".." (runs of dots become one dot), leading dots
 * (hidden folders), and trailing dots and spaces. Runs of white space become one space. Windows'
 * reserved device names (CON, NUL, COM1, ...) get a leading "_". The result is at most
 * {@link #MAX_CODE_POINTS} characters and {@link #MAX_UTF8_BYTES} bytes; an empty result becomes
 * {@link #FALLBACK}.
 */
final class SafeFolderName {
    static final int MAX_CODE_POINTS = 64;
    static final int MAX_UTF8_BYTES = 200;
    static final String FALLBACK = "Add-on";
    private static final String FORBIDDEN = "/\\:*?\"<>|";
    private static final int MAX_COPIES = 10_000;

    private SafeFolderName() {
    }

    static String sanitize(String raw) {
        String text = keepAllowedCharacters(raw == null ? "" : raw);
        text = withoutTrailingDotsOrSpaces(withoutLeadingDotsOrSpaces(oneDotPerRun(text)));
        text = withoutTrailingDotsOrSpaces(shorten(text));
        if (text.isEmpty()) {
            return FALLBACK;
        }
        return isReservedOnWindows(text) ? "_" + text : text;
    }

    /** The name itself, or the name followed by " (2)", " (3)", ... that no sibling has, ignoring case. */
    static String unique(String name, Set<String> takenLowerCase) {
        if (!takenLowerCase.contains(name.toLowerCase(Locale.ROOT))) {
            return name;
        }
        for (int copy = 2; copy < MAX_COPIES; copy++) {
            String candidate = name + " (" + copy + ")";
            if (!takenLowerCase.contains(candidate.toLowerCase(Locale.ROOT))) {
                return candidate;
            }
        }
        return name + " (" + System.nanoTime() + ")";
    }

    private static String keepAllowedCharacters(String raw) {
        StringBuilder out = new StringBuilder();
        boolean lastWasSpace = false;
        for (int i = 0; i < raw.length(); ) {
            int c = raw.codePointAt(i);
            i += Character.charCount(c);
            if (c == '\u00a7') {
                // a colour code: "§" and the letter after it
                if (i < raw.length()) {
                    i += Character.charCount(raw.codePointAt(i));
                }
                continue;
            }
            if (Character.isWhitespace(c) || Character.isSpaceChar(c)) {
                if (!lastWasSpace && out.length() > 0) {
                    out.append(' ');
                }
                lastWasSpace = true;
                continue;
            }
            if (FORBIDDEN.indexOf(c) >= 0 || Character.isISOControl(c) || Character.getType(c) == Character.FORMAT
                || Character.getType(c) == Character.SURROGATE) {
                continue;
            }
            out.appendCodePoint(c);
            lastWasSpace = false;
        }
        return out.toString();
    }

    // Plain loops, not regular expressions: the command-line import's VM runs once, and in a VM
    // that has just started the first regular expression costs milliseconds.
    private static String oneDotPerRun(String text) {
        StringBuilder out = new StringBuilder(text.length());
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c != '.' || out.length() == 0 || out.charAt(out.length() - 1) != '.') {
                out.append(c);
            }
        }
        return out.toString();
    }

    private static boolean isDotOrSpace(char c) {
        return c == '.' || c == ' ';
    }

    private static String withoutLeadingDotsOrSpaces(String text) {
        int start = 0;
        while (start < text.length() && isDotOrSpace(text.charAt(start))) {
            start++;
        }
        return text.substring(start);
    }

    private static String withoutTrailingDotsOrSpaces(String text) {
        int end = text.length();
        while (end > 0 && isDotOrSpace(text.charAt(end - 1))) {
            end--;
        }
        return text.substring(0, end);
    }

    private static String shorten(String text) {
        int codePoints = text.codePointCount(0, text.length());
        if (codePoints > MAX_CODE_POINTS) {
            text = text.substring(0, text.offsetByCodePoints(0, MAX_CODE_POINTS));
        }
        while (text.getBytes(StandardCharsets.UTF_8).length > MAX_UTF8_BYTES) {
            text = text.substring(0, text.offsetByCodePoints(0, text.codePointCount(0, text.length()) - 1));
        }
        return text;
    }

    private static boolean isReservedOnWindows(String name) {
        int dot = name.indexOf('.');
        String stem = (dot < 0 ? name : name.substring(0, dot)).trim().toUpperCase(Locale.ROOT);
        switch (stem) {
            case "CON":
            case "PRN":
            case "AUX":
            case "NUL":
                return true;
            default:
                return stem.length() == 4 && (stem.startsWith("COM") || stem.startsWith("LPT"))
                    && stem.charAt(3) >= '0' && stem.charAt(3) <= '9';
        }
    }
}
