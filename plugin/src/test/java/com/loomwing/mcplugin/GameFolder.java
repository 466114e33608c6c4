package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.ArrayList;
import java.util.List;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/**
 * A throw-away com.mojang folder in its own parent, with helpers to import into it and to prove
 * that nothing changed.
 */
final class GameFolder {
    final Path parent;
    final Path gameDir;
    final Path filesDir;
    final TestHost host;

    GameFolder(Path scratch) throws IOException {
        parent = Files.createDirectories(scratch.resolve("games"));
        gameDir = Files.createDirectories(parent.resolve("com.mojang"));
        filesDir = Files.createDirectories(scratch.resolve("files"));
        host = new TestHost(gameDir, filesDir);
        use();
    }

    /** Makes this folder the plugin's game folder (again, after the host's settings changed). */
    void use() {
        PluginMinecraft.Init(host);
    }

    /** ApplyMod with a fresh callback; returns its only report. */
    RecordingCallback.Report apply(Path addon, String saveName) throws InterruptedException {
        RecordingCallback callback = new RecordingCallback();
        PluginMinecraft.SetCallbacks(callback);
        PluginMinecraft.ApplyMod(addon.toString(), saveName, "com.loomwing.mods.provider");
        return callback.awaitOnlyReport();
    }

    RecordingCallback.Report applyExpectingSuccess(Path addon, String saveName) throws InterruptedException {
        RecordingCallback.Report report = apply(addon, saveName);
        assertTrue("expected success, got " + report, report.succeeded());
        return report;
    }

    Path folder(ContentKind kind) {
        return gameDir.resolve(kind.folder);
    }

    /** Names in one of the game's folders, sorted. */
    List<String> names(ContentKind kind) throws IOException {
        Path folder = folder(kind);
        if (!Files.isDirectory(folder)) {
            return new ArrayList<>();
        }
        try (Stream<Path> children = Files.list(folder)) {
            return children.map(p -> p.getFileName().toString()).sorted().collect(Collectors.toList());
        }
    }

    /**
     * Every path in the game folder with a digest of each file's bytes; the (empty) lock file left
     * out. The history's index is digested with its changes' times left out, so that the same
     * changes made at other moments compare equal.
     */
    SortedMap<String, String> snapshot() throws IOException {
        SortedMap<String, String> entries = new TreeMap<>();
        try (Stream<Path> paths = Files.walk(gameDir)) {
            for (Path path : (Iterable<Path>) paths::iterator) {
                String key = gameDir.relativize(path).toString();
                if (key.equals(GameFolderLock.FILE_NAME)) {
                    continue;
                }
                // a link to nothing is recorded as where it leads
                entries.put(key, Files.isDirectory(path) ? "folder"
                                 : !Files.exists(path) ? "link " + Files.readSymbolicLink(path)
                                 : key.equals(HISTORY_INDEX) ? timeless(path) : digest(path));
            }
        }
        return entries;
    }

    static final String HISTORY_INDEX = ChangeHistory.FOLDER + "/" + ChangeHistory.INDEX;

    /** The game folder as the game sees it: {@link #snapshot} without the history. */
    SortedMap<String, String> gameView() throws IOException {
        SortedMap<String, String> entries = snapshot();
        entries.keySet().removeIf(key -> key.equals(ChangeHistory.FOLDER) || key.startsWith(ChangeHistory.FOLDER + "/"));
        return entries;
    }

    private static String timeless(Path index) throws IOException {
        return digest(Files.readString(index).replaceAll("\"time\": \\d+", "\"time\": 0").getBytes(StandardCharsets.UTF_8));
    }

    /** No scratch folder or journal is left in the game folder, beside it, or in the files folder. */
    void assertNoScratchLeft() throws IOException {
        assertTrue("a journal was left", !Files.exists(gameDir.resolve(CommitJournal.FILE_NAME)));
        for (Path folder : new Path[] {gameDir, parent, filesDir}) {
            try (Stream<Path> children = Files.list(folder)) {
                List<String> left = children.map(p -> p.getFileName().toString())
                    .filter(n -> n.startsWith(StagingArea.PREFIX)).collect(Collectors.toList());
                assertEquals("scratch folders left in " + folder, List.of(), left);
            }
        }
    }

    private static String digest(Path file) throws IOException {
        return digest(Files.readAllBytes(file));
    }

    /** SHA-256 of bytes, in lower-case hex. */
    static String digest(byte[] bytes) {
        try {
            MessageDigest sha = MessageDigest.getInstance("SHA-256");
            StringBuilder hex = new StringBuilder();
            for (byte b : sha.digest(bytes)) {
                hex.append(String.format("%02x", b));
            }
            return hex.toString();
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException(e);
        }
    }

    /** Copies a folder and all it holds to {@code to}, keeping its layout. */
    static void copyTree(Path from, Path to) throws IOException {
        try (Stream<Path> paths = Files.walk(from)) {
            for (Path path : (Iterable<Path>) paths::iterator) {
                Path target = to.resolve(from.relativize(path).toString());
                if (Files.isDirectory(path)) {
                    Files.createDirectories(target);
                } else {
                    Files.copy(path, target);
                }
            }
        }
    }
}
