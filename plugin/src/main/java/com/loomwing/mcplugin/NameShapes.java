package com.loomwing.mcplugin;

/**
 * Checks of the few shapes of name the plugin recognises, as plain loops. The import path uses no
 * regular expressions (nor globs, which the JDK turns into them): the command-line import's VM
 * runs once, and in a VM that has just started the first regular expression costs milliseconds.
 */
final class NameShapes {
    private NameShapes() {
    }

    /** Five groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by "-". */
    static boolean isUuid(String text) {
        if (text.length() != 36) {
            return false;
        }
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            boolean dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash ? c != '-' : !isHexDigit(c)) {
                return false;
            }
        }
        return true;
    }

    private static boolean isHexDigit(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    /**
     * {@code name} is {@code prefix} and then 1 to {@code maxDigits} digits 0-9, the first of them
     * not 0 when {@code noLeadingZero}.
     */
    static boolean isNumbered(String name, String prefix, int maxDigits, boolean noLeadingZero) {
        if (!name.startsWith(prefix)) {
            return false;
        }
        int digits = name.length() - prefix.length();
        if (digits < 1 || digits > maxDigits || (noLeadingZero && name.charAt(prefix.length()) == '0')) {
            return false;
        }
        return countDigits(name, prefix.length()) == digits;
    }

    /** A letter or digit, then letters, digits and "._+-" (ASCII only): a name to look up in PATH. */
    static boolean isPlainProgramName(String name) {
        if (name.isEmpty() || !isAsciiLetterOrDigit(name.charAt(0))) {
            return false;
        }
        for (int i = 1; i < name.length(); i++) {
            char c = name.charAt(i);
            if (!isAsciiLetterOrDigit(c) && "._+-".indexOf(c) < 0) {
                return false;
            }
        }
        return true;
    }

    private static boolean isAsciiLetterOrDigit(char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    /** How many of the characters from {@code from} on are digits 0-9 before the first that is not. */
    static int countDigits(String text, int from) {
        int at = from;
        while (at < text.length() && text.charAt(at) >= '0' && text.charAt(at) <= '9') {
            at++;
        }
        return at - from;
    }
}
