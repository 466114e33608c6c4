package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.AccessDeniedException;
import java.nio.file.AtomicMoveNotSupportedException;
import java.nio.file.DirectoryNotEmptyException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.FileSystemException;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;

/** Keeps what the player reads to one short line: long paths shortened, control characters shown as escapes. */
final class Messages {
    /** Longer paths keep their first and last parts around an ellipsis. */
    static final int MAX_PATH_CHARS = 160;

    private Messages() {
    }

    /** The reason of a failed file operation, without the (possibly huge) paths the JDK adds to it. */
    static String describe(IOException e) {
        if (e instanceof FileSystemException) {
            String reason = ((FileSystemException) e).getReason();
            return reason != null ? oneLine(shorten(reason)) : kindOf((FileSystemException) e);
        }
        String message = e.getMessage();
        return message == null ? e.getClass().getSimpleName() : oneLine(shorten(message));
    }

    /** The JDK gives these without a reason, only the path. */
    private static String kindOf(FileSystemException e) {
        if (e instanceof AccessDeniedException) {
            return "permission denied";
        }
        if (e instanceof NoSuchFileException) {
            return "no such file or folder";
        }
        if (e instanceof FileAlreadyExistsException) {
            return "it exists already";
        }
        if (e instanceof DirectoryNotEmptyException) {
            return "the folder is not empty";
        }
        if (e instanceof AtomicMoveNotSupportedException) {
            return "on another file system";
        }
        return e.getClass().getSimpleName();
    }

    static String shortPath(Path path) {
        return oneLine(shorten(String.valueOf(path)));
    }

    /** Text with control characters written as escapes (\n, \t, \\u0007), so it stays on one line. */
    static String oneLine(String text) {
        StringBuilder out = null;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c >= 0x20 && c != 0x7f && c != '\u2028' && c != '\u2029') {
                if (out != null) {
                    out.append(c);
                }
                continue;
            }
            if (out == null) {
                out = new StringBuilder(text.length() + 8).append(text, 0, i);
            }
            switch (c) {
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                default: out.append(String.format("\\u%04x", (int) c));
            }
        }
        return out == null ? text : out.toString();
    }

    static String shorten(String text) {
        if (text.length() <= MAX_PATH_CHARS) {
            return text;
        }
        int keep = (MAX_PATH_CHARS - 3) / 2;
        return text.substring(0, keep) + "..." + text.substring(text.length() - keep);
    }
}
