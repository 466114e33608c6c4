package com.loomwing.mcplugin;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * A strict JSON reader for pack manifests and our own catalogue files.
 *
 * <p>Objects become {@code Map<String, Object>} (in document order; a repeated key keeps its last
 * value), arrays {@code List<Object>}, numbers {@code Long} when integral and in range, otherwise
 * {@code Double}, and JSON null becomes Java null. Beyond the standard it accepts only what real
 * manifests carry: a leading byte-order mark and "//" or "/* *&#47;" comments. Nesting is capped so
 * hostile input cannot exhaust the stack.
 */
final class JsonReader {
    private static final int MAX_DEPTH = 64;

    private final String text;
    private int pos;
    private int depth;

    private JsonReader(String text) {
        this.text = text;
    }

    static Object parse(String text) throws JsonException {
        JsonReader reader = new JsonReader(text);
        if (reader.peekIs('\uFEFF')) {
            reader.pos++;
        }
        Object value = reader.readValue();
        reader.skipBlanks();
        if (reader.pos < text.length()) {
            throw reader.error("unexpected text after the end of the document");
        }
        return value;
    }

    private Object readValue() throws JsonException {
        skipBlanks();
        if (pos >= text.length()) {
            throw error("unexpected end of text");
        }
        char c = text.charAt(pos);
        switch (c) {
            case '{':
                return readObject();
            case '[':
                return readArray();
            case '"':
                return readString();
            case 't':
                return readWord("true", Boolean.TRUE);
            case 'f':
                return readWord("false", Boolean.FALSE);
            case 'n':
                return readWord("null", null);
            default:
                if (c == '-' || (c >= '0' && c <= '9')) {
                    return readNumber();
                }
                throw error("unexpected character '" + printable(c) + "'");
        }
    }

    private Map<String, Object> readObject() throws JsonException {
        enterNesting();
        pos++;
        Map<String, Object> object = new LinkedHashMap<>();
        skipBlanks();
        if (peekIs('}')) {
            pos++;
            depth--;
            return object;
        }
        while (true) {
            skipBlanks();
            if (!peekIs('"')) {
                throw error(pos >= text.length() ? "unexpected end of text, expected a key"
                                                 : "expected a key in double quotes");
            }
            String key = readString();
            skipBlanks();
            expect(':');
            object.put(key, readValue());
            skipBlanks();
            if (peekIs(',')) {
                pos++;
                continue;
            }
            expectEither(',', '}');
            depth--;
            return object;
        }
    }

    private List<Object> readArray() throws JsonException {
        enterNesting();
        pos++;
        List<Object> array = new ArrayList<>();
        skipBlanks();
        if (peekIs(']')) {
            pos++;
            depth--;
            return array;
        }
        while (true) {
            array.add(readValue());
            skipBlanks();
            if (peekIs(',')) {
                pos++;
                continue;
            }
            expectEither(',', ']');
            depth--;
            return array;
        }
    }

    private String readString() throws JsonException {
        int start = pos;
        pos++;
        StringBuilder out = new StringBuilder();
        while (true) {
            if (pos >= text.length()) {
                pos = start;
                throw error("unterminated string");
            }
            char c = text.charAt(pos++);
            if (c == '"') {
                return out.toString();
            }
            if (c < 0x20) {
                pos--;
                throw error("control character in a string");
            }
            if (c == '\\') {
                out.append(readEscape());
            } else {
                out.append(c);
            }
        }
    }

    private char readEscape() throws JsonException {
        if (pos >= text.length()) {
            throw error("unterminated escape");
        }
        char c = text.charAt(pos++);
        switch (c) {
            case '"': return '"';
            case '\\': return '\\';
            case '/': return '/';
            case 'b': return '\b';
            case 'f': return '\f';
            case 'n': return '\n';
            case 'r': return '\r';
            case 't': return '\t';
            case 'u': return readUnicodeEscape();
            default:
                pos--;
                throw error("unknown escape '\\" + printable(c) + "'");
        }
    }

    private char readUnicodeEscape() throws JsonException {
        if (pos + 4 > text.length()) {
            throw error("incomplete \\u escape");
        }
        int value = 0;
        for (int i = 0; i < 4; i++) {
            int digit = Character.digit(text.charAt(pos), 16);
            if (digit < 0) {
                throw error("bad hex digit in \\u escape");
            }
            value = value * 16 + digit;
            pos++;
        }
        return (char) value;
    }

    private Object readNumber() throws JsonException {
        int start = pos;
        if (peekIs('-')) {
            pos++;
        }
        if (peekIs('0')) {
            pos++;
        } else if (!skipDigits()) {
            throw error("expected a digit");
        }
        boolean integral = true;
        if (peekIs('.')) {
            integral = false;
            pos++;
            if (!skipDigits()) {
                throw error("expected a digit after the decimal point");
            }
        }
        if (peekIs('e') || peekIs('E')) {
            integral = false;
            pos++;
            if (peekIs('+') || peekIs('-')) {
                pos++;
            }
            if (!skipDigits()) {
                throw error("expected a digit in the exponent");
            }
        }
        String literal = text.substring(start, pos);
        if (integral) {
            try {
                return Long.parseLong(literal);
            } catch (NumberFormatException tooLarge) {
                // falls through to a floating-point value
            }
        }
        return Double.parseDouble(literal);
    }

    private boolean skipDigits() {
        int start = pos;
        while (pos < text.length() && text.charAt(pos) >= '0' && text.charAt(pos) <= '9') {
            pos++;
        }
        return pos > start;
    }

    private Object readWord(String word, Object value) throws JsonException {
        if (!text.startsWith(word, pos)) {
            throw error("unexpected word");
        }
        pos += word.length();
        return value;
    }

    private void skipBlanks() throws JsonException {
        while (pos < text.length()) {
            char c = text.charAt(pos);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                pos++;
            } else if (c == '/' && text.startsWith("//", pos)) {
                skipLineComment();
            } else if (c == '/' && text.startsWith("/*", pos)) {
                skipBlockComment();
            } else {
                return;
            }
        }
    }

    private void skipLineComment() {
        while (pos < text.length() && text.charAt(pos) != '\n') {
            pos++;
        }
    }

    private void skipBlockComment() throws JsonException {
        int end = text.indexOf("*/", pos + 2);
        if (end < 0) {
            throw error("unterminated comment");
        }
        pos = end + 2;
    }

    private void expect(char c) throws JsonException {
        if (!peekIs(c)) {
            throw error(pos >= text.length() ? "unexpected end of text, expected '" + c + "'"
                                             : "expected '" + c + "'");
        }
        pos++;
    }

    /** Expects the closing character, naming both it and the separator that could have come instead. */
    private void expectEither(char separator, char closing) throws JsonException {
        if (!peekIs(closing)) {
            String wanted = "'" + separator + "' or '" + closing + "'";
            throw error(pos >= text.length() ? "unexpected end of text, expected " + wanted : "expected " + wanted);
        }
        pos++;
    }

    private boolean peekIs(char c) {
        return pos < text.length() && text.charAt(pos) == c;
    }

    private void enterNesting() throws JsonException {
        if (++depth > MAX_DEPTH) {
            throw error("nested more than " + MAX_DEPTH + " levels deep");
        }
    }

    private JsonException error(String what) {
        int line = 1;
        int column = 1;
        for (int i = 0; i < pos && i < text.length(); i++) {
            if (text.charAt(i) == '\n') {
                line++;
                column = 1;
            } else {
                column++;
            }
        }
        return new JsonException(what + " at line " + line + ", column " + column);
    }

    private static String printable(char c) {
        return c < 0x20 ? String.format("\\u%04x", (int) c) : String.valueOf(c);
    }
}
