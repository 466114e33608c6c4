package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;

/** The packs already in one of the game's pack folders, found by the uuids in their manifests. */
final class InstalledPacks {
    /** An installed pack: its folder and version. */
    static final class Installed {
        final Path folder;
        final PackVersion version;

        Installed(Path folder, PackVersion version) {
            this.folder = folder;
            this.version = version;
        }
    }

    private InstalledPacks() {
    }

    /**
     * @return uuid to installed pack; when a uuid is installed twice, its highest version. Folders
     *     without a readable manifest are someone else's business and are skipped.
     */
    static Map<String, Installed> scan(Path packFolder) {
        Map<String, Installed> byUuid = new HashMap<>();
        if (!Files.isDirectory(packFolder)) {
            return byUuid;
        }
        try (DirectoryStream<Path> children = Files.newDirectoryStream(packFolder)) {
            for (Path child : children) {
                Path manifestFile = child.resolve(ManifestReader.FILE_NAME);
                if (!Files.isRegularFile(manifestFile)) {
                    continue;
                }
                try {
                    PackManifest manifest = ManifestReader.read(manifestFile, child.getFileName().toString());
                    Installed known = byUuid.get(manifest.uuid);
                    if (known == null || manifest.version.compareTo(known.version) > 0) {
                        byUuid.put(manifest.uuid, new Installed(child, manifest.version));
                    }
                } catch (ImportException unreadable) {
                    // not ours to judge; the game shows such packs as broken
                }
            }
        } catch (IOException e) {
            PluginLog.warning("could not list " + Messages.shortPath(packFolder) + ": " + Messages.describe(e));
        }
        return byUuid;
    }
}
