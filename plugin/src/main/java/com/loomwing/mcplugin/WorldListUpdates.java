package com.loomwing.mcplugin;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The world lists an import must rewrite because it replaces packs they name: each such pack is
 * listed at its new version, since the game looks for the version a world names. Worlds are read
 * only when the import replaces a behavior or resource pack. A list that cannot be read is left
 * as it is, with a warning: it does not stop the import of a pack it may not even name.
 */
final class WorldListUpdates {
    /** One list's new text. */
    static final class Update {
        final GameWorld world;
        final Path file;
        final byte[] bytes;

        Update(GameWorld world, Path file, String text) {
            this.world = world;
            this.file = file;
            this.bytes = text.getBytes(StandardCharsets.UTF_8);
        }
    }

    final List<Update> updates = new ArrayList<>();

    private WorldListUpdates() {
    }

    static WorldListUpdates none() {
        return new WorldListUpdates();
    }

    /**
     * @param check refuses a list that a rewrite would reach through a link leading outside
     */
    static WorldListUpdates plan(Path gameDir, List<InstallStep> steps, GameFolderBounds check, String operation)
        throws ImportException {
        WorldListUpdates planned = new WorldListUpdates();
        Map<String, Map<String, PackVersion>> byFile = replacedPacks(steps);
        if (byFile.isEmpty()) {
            return planned;
        }
        for (GameWorld world : GameWorld.list(gameDir)) {
            for (Map.Entry<String, Map<String, PackVersion>> kind : byFile.entrySet()) {
                Path file = world.packFile(kind.getKey());
                if (!Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS) && !Files.isSymbolicLink(file)) {
                    continue;
                }
                check.check(file, operation);
                planned.plan(world, file, kind.getValue());
            }
        }
        return planned;
    }

    private void plan(GameWorld world, Path file, Map<String, PackVersion> versions) {
        WorldPackFile list;
        try {
            list = WorldPackFile.read(file);
        } catch (ImportException unreadable) {
            PluginLog.warning("left the world " + Messages.oneLine(world.name) + " as it is: " + unreadable.getMessage());
            return;
        }
        boolean changed = false;
        for (Map.Entry<String, PackVersion> pack : versions.entrySet()) {
            changed |= list.setVersion(pack.getKey(), pack.getValue());
        }
        if (changed) {
            updates.add(new Update(world, file, list.text()));
        }
    }

    /** World list file name to the uuids it may name and their new versions. */
    private static Map<String, Map<String, PackVersion>> replacedPacks(List<InstallStep> steps) {
        Map<String, Map<String, PackVersion>> byFile = new LinkedHashMap<>();
        for (InstallStep step : steps) {
            PackManifest manifest = step.content.manifest;
            String fileName = manifest == null ? null : WorldPackFile.fileNameFor(manifest.kind);
            if (step.action != InstallStep.Action.REPLACE || fileName == null) {
                continue;
            }
            Map<String, PackVersion> versions = byFile.get(fileName);
            if (versions == null) {
                versions = new LinkedHashMap<>();
                byFile.put(fileName, versions);
            }
            versions.put(manifest.uuid, manifest.version);
        }
        return byFile;
    }

    /** The worlds whose lists change, each once, in the order they are listed. */
    List<GameWorld> worlds() {
        List<GameWorld> worlds = new ArrayList<>();
        for (Update update : updates) {
            if (!worlds.contains(update.world)) {
                worlds.add(update.world);
            }
        }
        return worlds;
    }
}
