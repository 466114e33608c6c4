package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.FileTime;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Set;

/** One of the game's worlds: its folder, the name the game shows (levelname.txt) and when it was last played. */
final class GameWorld {
    static final String LEVEL_NAME = "levelname.txt";
    static final String LEVEL_DAT = "level.dat";

    final Path folder;
    final String name;
    final FileTime lastPlayed;

    private GameWorld(Path folder, String name, FileTime lastPlayed) {
        this.folder = folder;
        this.name = name;
        this.lastPlayed = lastPlayed;
    }

    /** The worlds of a game folder, the one played last first. */
    static List<GameWorld> list(Path gameDir) {
        List<GameWorld> worlds = new ArrayList<>();
        Path root = gameDir.resolve(ContentKind.WORLD.folder);
        if (!Files.isDirectory(root)) {
            return worlds;
        }
        try (DirectoryStream<Path> children = Files.newDirectoryStream(root)) {
            for (Path child : children) {
                // A linked world is listed as the game lists it; a change to it checks where it leads.
                if (Files.isDirectory(child)) {
                    worlds.add(read(child));
                }
            }
        } catch (IOException e) {
            PluginLog.warning("could not list " + root + ": " + Messages.describe(e));
        }
        worlds.sort(PLAYED_LAST_FIRST);
        return worlds;
    }

    // A named comparator, not lambdas: see ImportWorker (a subcommand's VM runs once too).
    private static final Comparator<GameWorld> PLAYED_LAST_FIRST = new Comparator<GameWorld>() {
        @Override
        public int compare(GameWorld a, GameWorld b) {
            int byPlayed = b.lastPlayed.compareTo(a.lastPlayed);
            if (byPlayed != 0) {
                return byPlayed;
            }
            int byName = a.name.compareTo(b.name);
            return byName != 0 ? byName : a.folder.getFileName().toString().compareTo(b.folder.getFileName().toString());
        }
    };

    private static GameWorld read(Path folder) {
        String name = folder.getFileName().toString();
        try {
            Path nameFile = folder.resolve(LEVEL_NAME);
            if (Files.isRegularFile(nameFile)) {
                String text = new String(Files.readAllBytes(nameFile), StandardCharsets.UTF_8).strip();
                int end = text.indexOf('\n');
                text = (end < 0 ? text : text.substring(0, end)).strip();
                if (!text.isEmpty()) {
                    name = text;
                }
            }
        } catch (IOException unreadable) {
            // the folder's name is what the player sees then
        }
        return new GameWorld(folder, name, lastChange(folder));
    }

    /** level.dat is rewritten whenever the game saves the world; the folder's own time otherwise. */
    private static FileTime lastChange(Path folder) {
        for (Path candidate : new Path[] {folder.resolve(LEVEL_DAT), folder}) {
            try {
                return Files.getLastModifiedTime(candidate);
            } catch (IOException missing) {
                // try the next
            }
        }
        return FileTime.fromMillis(0);
    }

    Path packFile(String fileName) {
        return folder.resolve(fileName);
    }

    /** The uuids both of the world's lists name; a list that cannot be read counts as empty here. */
    Set<String> enabledUuids() {
        Set<String> uuids = new LinkedHashSet<>();
        for (String fileName : new String[] {WorldPackFile.BEHAVIOR, WorldPackFile.RESOURCE}) {
            try {
                uuids.addAll(WorldPackFile.read(packFile(fileName)).uuids());
            } catch (ImportException unreadable) {
                // shown as not listing anything; turning a pack on there is refused with the reason
            }
        }
        return uuids;
    }

    /**
     * The world a player names: by its folder's name first, else by the name the game shows.
     *
     * @throws ImportException when no world or several worlds have that name
     */
    static GameWorld find(Path gameDir, String nameOrFolder) throws ImportException {
        List<GameWorld> worlds = list(gameDir);
        List<GameWorld> byName = new ArrayList<>();
        for (GameWorld world : worlds) {
            if (world.folder.getFileName().toString().equals(nameOrFolder)
                || (ContentKind.WORLD.folder + "/" + world.folder.getFileName()).equals(nameOrFolder)) {
                return world;
            }
            if (world.name.equals(nameOrFolder)) {
                byName.add(world);
            }
        }
        if (byName.size() == 1) {
            return byName.get(0);
        }
        if (byName.isEmpty()) {
            throw new ImportException(Reason.NO_WORLD, "no world is named " + nameOrFolder, nameOrFolder);
        }
        throw new ImportException(Reason.WORLDS_SAME_NAME, byName.size() + " worlds are named " + nameOrFolder
                                  + "; name one by its folder", String.valueOf(byName.size()), nameOrFolder);
    }
}
