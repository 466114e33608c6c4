package com.loomwing.mcplugin;

/** One thing the add-on check found: the file (pack folder and path in it) and what is wrong. */
final class CheckFinding {
    final String file;
    final String message;

    CheckFinding(String file, String message) {
        this.file = file;
        this.message = message;
    }

    @Override
    public String toString() {
        return file + ": " + message;
    }
}
