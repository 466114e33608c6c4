package com.loomwing.mcplugin;

import java.util.Iterator;
import java.util.List;
import java.util.Map;

/**
 * Writes the values {@link JsonReader} reads (maps, lists, strings, numbers, booleans, null) as
 * indented JSON. Everything outside printable ASCII is escaped, so the text survives any channel.
 */
final class JsonWriter {
    private final StringBuilder out = new StringBuilder();

    private JsonWriter() {
    }

    static String write(Object value) {
        JsonWriter writer = new JsonWriter();
        writer.value(value, "");
        return writer.out.append('\n').toString();
    }

    static String quote(String text) {
        StringBuilder quoted = new StringBuilder(text.length() + 2).append('"');
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            switch (c) {
                case '"':
                    quoted.append("\\\"");
                    break;
                case '\\':
                    quoted.append("\\\\");
                    break;
                case '\n':
                    quoted.append("\\n");
                    break;
                case '\r':
                    quoted.append("\\r");
                    break;
                case '\t':
                    quoted.append("\\t");
                    break;
                default:
                    if (c < 0x20 || c > 0x7e) {
                        quoted.append(String.format("\\u%04x", (int) c));
                    } else {
                        quoted.append(c);
                    }
            }
        }
        return quoted.append('"').toString();
    }

    private void value(Object value, String indent) {
        if (value instanceof Map) {
            object((Map<?, ?>) value, indent);
        } else if (value instanceof List) {
            array((List<?>) value, indent);
        } else if (value instanceof String) {
            out.append(quote((String) value));
        } else if (value == null) {
            out.append("null");
        } else {
            out.append(value);
        }
    }

    private void object(Map<?, ?> map, String indent) {
        if (map.isEmpty()) {
            out.append("{}");
            return;
        }
        String inner = indent + "  ";
        out.append("{\n");
        for (Iterator<? extends Map.Entry<?, ?>> it = map.entrySet().iterator(); it.hasNext();) {
            Map.Entry<?, ?> entry = it.next();
            out.append(inner).append(quote(String.valueOf(entry.getKey()))).append(": ");
            value(entry.getValue(), inner);
            out.append(it.hasNext() ? ",\n" : "\n");
        }
        out.append(indent).append('}');
    }

    private void array(List<?> list, String indent) {
        if (list.isEmpty()) {
            out.append("[]");
            return;
        }
        if (allNumbers(list)) {
            out.append('[');
            for (int i = 0; i < list.size(); i++) {
                out.append(i == 0 ? "" : ", ").append(list.get(i));
            }
            out.append(']');
            return;
        }
        String inner = indent + "  ";
        out.append("[\n");
        for (int i = 0; i < list.size(); i++) {
            out.append(inner);
            value(list.get(i), inner);
            out.append(i + 1 < list.size() ? ",\n" : "\n");
        }
        out.append(indent).append(']');
    }

    private static boolean allNumbers(List<?> list) {
        for (Object item : list) {
            if (!(item instanceof Number)) {
                return false;
            }
        }
        return true;
    }
}
