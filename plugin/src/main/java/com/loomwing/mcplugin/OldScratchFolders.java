package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;

/**
 * Scratch folders that earlier versions of the plugin made beside the game folder and left there
 * when an import was cut short. Those versions made them with {@code Files.createTempDirectory(parent,
 * ".loomwing-import-")}, so the name is the prefix and an unsigned decimal number, and put in them
 * only folders named "unpacked-N" (the add-on's unpacked copy), "undone-N" (that copy moved back out
 * of the game folder) and "replaced-N" (an installed pack moved aside while its new version moved in).
 *
 * <p>A folder is removed only when its name and everything directly in it match what those versions
 * made, and it holds no "replaced-N": that one may be the only copy left of a player's pack. Any
 * other folder with the prefix is left as it is, with a line in the log.
 */
final class OldScratchFolders {
    private static final int MAX_NAME_DIGITS = 20;
    private static final int MAX_COPY_DIGITS = 10;

    private OldScratchFolders() {
    }

    /** Only under the game folder's lock. @return how many were removed. */
    static int removeBeside(Path gameDir, GameFiles files) {
        Path parent = gameDir.toAbsolutePath().getParent();
        if (parent == null) {
            return 0;
        }
        int removed = 0;
        try (DirectoryStream<Path> children = Files.newDirectoryStream(parent)) {
            for (Path child : children) {
                if (StagingArea.isScratch(child) && removeIfOurs(child, files)) {
                    removed++;
                }
            }
        } catch (IOException e) {
            PluginLog.warning("could not look for old scratch folders in " + Messages.shortPath(parent) + ": "
                              + Messages.describe(e));
        }
        return removed;
    }

    private static boolean removeIfOurs(Path folder, GameFiles files) {
        try {
            String notOurs = whyNotOurs(folder);
            if (notOurs != null) {
                PluginLog.info("left " + Messages.shortPath(folder) + " as it is: " + notOurs);
                return false;
            }
            FileTrees.delete(folder, files);
            return true;
        } catch (IOException e) {
            PluginLog.warning("could not remove the old scratch folder " + Messages.shortPath(folder) + ": "
                              + Messages.describe(e));
            return false;
        }
    }

    /** @return null when an earlier version made the folder and it holds only copies. */
    private static String whyNotOurs(Path folder) throws IOException {
        if (!NameShapes.isNumbered(folder.getFileName().toString(), StagingArea.PREFIX, MAX_NAME_DIGITS, false)) {
            return "its name is not one an earlier import gave its scratch folder";
        }
        if (!Files.isDirectory(folder, LinkOption.NOFOLLOW_LINKS)) {
            return "it is not a folder (a link or a file)";
        }
        int copies = 0;
        try (DirectoryStream<Path> children = Files.newDirectoryStream(folder)) {
            for (Path child : children) {
                String name = child.getFileName().toString();
                if (NameShapes.isNumbered(name, "replaced-", MAX_COPY_DIGITS, true)) {
                    return "it holds " + name + ", a pack an import cut short had moved aside";
                }
                if (!NameShapes.isNumbered(name, "unpacked-", MAX_COPY_DIGITS, true)
                    && !NameShapes.isNumbered(name, "undone-", MAX_COPY_DIGITS, true)) {
                    return "it holds " + Messages.oneLine(name) + ", which no earlier import made";
                }
                if (!Files.isDirectory(child, LinkOption.NOFOLLOW_LINKS)) {
                    return "its " + name + " is not a folder, as an earlier import made it";
                }
                copies++;
            }
        }
        return copies == 0 ? "it is empty, so nothing shows an earlier import made it" : null;
    }
}
