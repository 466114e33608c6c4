package com.loomwing.mcplugin;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;

/**
 * A command line from the settings, split into arguments the way a shell would split words (white
 * space, '...' and "..." quotes, backslash escapes) but never run through a shell, so nothing in it
 * can chain or redirect commands.
 */
final class LauncherCommand {
    private LauncherCommand() {
    }

    static List<String> split(String commandLine) {
        List<String> words = new ArrayList<>();
        StringBuilder word = new StringBuilder();
        boolean inWord = false;
        char quote = 0;
        for (int i = 0; i < commandLine.length(); i++) {
            char c = commandLine.charAt(i);
            if (quote != 0) {
                if (c == quote) {
                    quote = 0;
                } else if (c == '\\' && quote == '"' && i + 1 < commandLine.length()) {
                    word.append(commandLine.charAt(++i));
                } else {
                    word.append(c);
                }
            } else if (c == '\'' || c == '"') {
                quote = c;
                inWord = true;
            } else if (c == '\\' && i + 1 < commandLine.length()) {
                word.append(commandLine.charAt(++i));
                inWord = true;
            } else if (Character.isWhitespace(c)) {
                if (inWord) {
                    words.add(word.toString());
                    word.setLength(0);
                    inWord = false;
                }
            } else {
                word.append(c);
                inWord = true;
            }
        }
        if (inWord) {
            words.add(word.toString());
        }
        return words;
    }

    /**
     * @return the program file: a path given with a folder in it as is, a bare name looked up in PATH;
     *     null when there is no such executable.
     */
    static Path findProgram(String program) {
        if (program == null || program.isEmpty()) {
            return null;
        }
        try {
            if (program.indexOf('/') >= 0 || program.indexOf(File.separatorChar) >= 0) {
                Path path = Paths.get(program);
                return isExecutable(path) ? path : null;
            }
            String searchPath = System.getenv("PATH");
            if (searchPath == null) {
                return null;
            }
            for (String folder : searchPath.split(File.pathSeparator)) {
                if (folder.isEmpty()) {
                    continue;
                }
                Path candidate = Paths.get(folder, program);
                if (isExecutable(candidate)) {
                    return candidate;
                }
            }
        } catch (InvalidPathException e) {
            return null;
        }
        return null;
    }

    /** True when the command line's program exists. */
    static boolean isAvailable(String commandLine) {
        List<String> argv = split(commandLine);
        return !argv.isEmpty() && findProgram(argv.get(0)) != null;
    }

    /** Starts the command and does not wait for it; null when its program is not there. */
    static Process start(String commandLine) throws IOException {
        List<String> argv = split(commandLine);
        if (argv.isEmpty()) {
            return null;
        }
        Path program = findProgram(argv.get(0));
        if (program == null) {
            return null;
        }
        argv.set(0, program.toString());
        Process process = new ProcessBuilder(argv)
            .redirectOutput(ProcessBuilder.Redirect.DISCARD)
            .redirectError(ProcessBuilder.Redirect.INHERIT)
            .start();
        process.getOutputStream().close();
        return process;
    }

    private static boolean isExecutable(Path path) {
        return Files.isRegularFile(path) && Files.isExecutable(path);
    }
}
