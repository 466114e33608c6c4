package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The game the player has installed beside a game folder, with its own packs. The Linux launcher
 * keeps its data in one folder (~/.local/share/mcpelauncher): the game folder in
 * {@code games/com.mojang}, and each downloaded version of the game in {@code versions/DIR},
 * unpacked from the game's package, its packs under {@code assets/resource_packs/} and
 * {@code assets/behavior_packs/} ({@code vanilla}, and older forms in {@code vanilla_1.14} ...);
 * {@code versions/versions.ini} names each folder's version ({@code [DIR]} then
 * {@code versionName=1.21.50.07}). The newest version found is the one the launcher starts by
 * default, and the one the check uses.
 */
final class InstalledGame {
    static final String VERSIONS = "versions";
    static final String VERSIONS_INDEX = "versions.ini";
    private static final String VANILLA = "vanilla";

    final Path folder;
    final String versionName;
    final PackVersion version;

    private InstalledGame(Path folder, String versionName, PackVersion version) {
        this.folder = folder;
        this.versionName = versionName;
        this.version = version;
    }

    /**
     * The newest version of the game installed by the launcher whose data folder holds the game
     * folder ({@code DATA/games/com.mojang}); null when there is none, or the game folder is not
     * a launcher's.
     */
    static InstalledGame besideGameFolder(Path gameDir) {
        Path games = gameDir.toAbsolutePath().getParent();
        if (games == null || games.getFileName() == null || !games.getFileName().toString().equals("games")
            || games.getParent() == null) {
            return null;
        }
        Path versions = games.getParent().resolve(VERSIONS);
        Map<String, String> names = versionNames(versions.resolve(VERSIONS_INDEX));
        InstalledGame newest = null;
        try (DirectoryStream<Path> children = Files.newDirectoryStream(versions)) {
            for (Path child : children) {
                if (!Files.isDirectory(child.resolve("assets").resolve("resource_packs").resolve(VANILLA))) {
                    continue;
                }
                String dir = child.getFileName().toString();
                String name = names.getOrDefault(dir, dir);
                PackVersion version = PackVersion.parseDotted(name);
                if (version != null && (newest == null || version.compareTo(newest.version) > 0)) {
                    newest = new InstalledGame(child, name, version);
                }
            }
        } catch (IOException none) {
            return null;
        }
        return newest;
    }

    /** The game's own packs of one kind: its vanilla pack and its older forms, in name order. */
    List<Path> packs(ContentKind kind) {
        List<Path> packs = new ArrayList<>();
        Path kindFolder = folder.resolve("assets").resolve(kind.folder);
        try (DirectoryStream<Path> children = Files.newDirectoryStream(kindFolder)) {
            for (Path child : children) {
                if (child.getFileName().toString().startsWith(VANILLA) && Files.isDirectory(child)) {
                    packs.add(child);
                }
            }
        } catch (IOException none) {
            return packs;
        }
        packs.sort(null);
        return packs;
    }

    /** [DIR] groups and their versionName lines; an unreadable file names nothing. */
    private static Map<String, String> versionNames(Path ini) {
        Map<String, String> names = new HashMap<>();
        String group = null;
        try {
            for (String line : new String(Files.readAllBytes(ini), StandardCharsets.UTF_8).split("\n")) {
                String trimmed = line.strip();
                if (trimmed.startsWith("[") && trimmed.endsWith("]")) {
                    group = trimmed.substring(1, trimmed.length() - 1);
                } else if (group != null && trimmed.startsWith("versionName=")) {
                    names.put(group, trimmed.substring("versionName=".length()).strip());
                }
            }
        } catch (IOException none) {
            // the folders' own names then
        }
        return names;
    }
}
