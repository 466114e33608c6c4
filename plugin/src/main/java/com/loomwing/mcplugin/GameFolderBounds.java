package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;

/**
 * Keeps every change inside the game folder: a path a change reads or writes must stay inside
 * com.mojang when every link on its way is followed. A link at any level (a pack kind's folder,
 * minecraftWorlds, a world, a world's list, a pack folder) that leads outside, or nowhere, is
 * refused before anything changes; a link that stays inside is what the game sees too, and is
 * allowed. The plugin's own files in the game folder (the lock, the journal) are never links.
 */
final class GameFolderBounds {
    final Path gameDir;
    private final Path real;

    private GameFolderBounds(Path gameDir, Path real) {
        this.gameDir = gameDir;
        this.real = real;
    }

    /** The bounds of an existing game folder (it may itself be reached through a link). */
    static GameFolderBounds of(Path gameDir) throws IOException {
        return new GameFolderBounds(gameDir, gameDir.toRealPath());
    }

    /** Like {@link #of}, with the refusal worded for the operation ("could not remove the add-on"). */
    static GameFolderBounds of(Path gameDir, String operation) throws ImportException {
        try {
            return of(gameDir);
        } catch (IOException e) {
            String shown = Messages.shortPath(gameDir);
            throw new ImportException(Reason.CANNOT_READ_GAME_FOLDER, e, operation + ": the game folder " + shown
                                      + " cannot be read (" + Messages.describe(e) + ")", shown);
        }
    }

    /**
     * Refuses a path that leaves the game folder through a link, naming the link.
     *
     * @param operation how the refusal begins ("could not turn the packs on")
     */
    void check(Path path, String operation) throws ImportException {
        ReasonText problem = problemWith(path);
        if (problem != null) {
            throw new ImportException(problem.reason, operation + ": " + problem.text + "; the game folder was left as it was",
                                      problem.values);
        }
    }

    /** Like {@link #check}, for recovery, which reads the paths from its journal: the folder a step renames in. */
    void checkStep(Path path) throws IOException {
        ReasonText problem = problemWith(path);
        if (problem != null) {
            throw new IOException("a step of the journal leads outside the game folder: " + problem.text);
        }
    }

    /** What takes the path outside, or null when it stays inside. Missing parts are inside: nothing leads out of them. */
    private ReasonText problemWith(Path path) {
        Path normal = path.normalize();
        if (!normal.startsWith(gameDir)) {
            String shown = Messages.shortPath(path);
            return new ReasonText(Reason.PATH_OUTSIDE, shown + " is not inside the game folder", shown);
        }
        if (normal.equals(gameDir)) {
            return null;
        }
        Path at = gameDir;
        for (Path name : gameDir.relativize(normal)) {
            at = at.resolve(name);
            if (!Files.isSymbolicLink(at)) {
                if (!Files.exists(at, LinkOption.NOFOLLOW_LINKS)) {
                    return null;
                }
                continue;
            }
            String shown = relative(at);
            try {
                Path target = at.toRealPath();
                if (!target.startsWith(real)) {
                    String targetShown = Messages.shortPath(target);
                    return new ReasonText(Reason.LINK_OUTSIDE, shown + " is a link to " + targetShown
                                          + ", outside the game folder", shown, targetShown);
                }
            } catch (NoSuchFileException dangling) {
                return new ReasonText(Reason.LINK_BROKEN, shown + " is a link to something that does not exist", shown);
            } catch (IOException e) {
                return new ReasonText(Reason.LINK_BROKEN, shown + " is a link that cannot be followed ("
                                      + Messages.describe(e) + ")", shown);
            }
        }
        return null;
    }

    /** The plugin's own file (lock, journal) must be a plain file or missing, never a link. */
    static void checkOwnFile(Path file, String operation) throws ImportException {
        if (Files.isSymbolicLink(file)) {
            String name = Messages.oneLine(file.getFileName().toString());
            throw new ImportException(Reason.OWN_FILE_LINK, operation + ": the plugin's file " + name
                                      + " in the game folder is a link, which the plugin never makes; remove the link"
                                      + " to go on; the game folder was left as it was", name);
        }
    }

    private String relative(Path path) {
        return Messages.oneLine(Messages.shorten(gameDir.relativize(path).toString().replace('\\', '/')));
    }
}
