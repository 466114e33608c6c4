package com.loomwing.mcplugin;

/** An import that was refused or failed; the message is meant for the player and is passed on as is. */
class ImportException extends Exception {
    private static final long serialVersionUID = 1L;

    ImportException(String message) {
        super(message);
    }

    ImportException(String message, Throwable cause) {
        super(message, cause);
    }
}
