package com.loomwing.mcplugin;

/** A JSON text that does not parse; the message names the place ("at line 3, column 7"). */
final class JsonException extends Exception {
    private static final long serialVersionUID = 1L;

    JsonException(String message) {
        super(message);
    }
}
