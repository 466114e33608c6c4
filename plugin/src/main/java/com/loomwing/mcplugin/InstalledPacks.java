package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** The packs already in one of the game's pack folders, found by the uuids in their manifests. */
final class InstalledPacks {
    /** An installed pack: its folder and version, and the folders of its other copies (one uuid twice). */
    static final class Installed {
        final Path folder;
        final PackVersion version;
        final List<Path> otherCopies = new ArrayList<>();

        Installed(Path folder, PackVersion version) {
            this.folder = folder;
            this.version = version;
        }
    }

    private InstalledPacks() {
    }

    /** A pack folder whose manifest could be read. */
    // A named comparator, not a lambda: see ImportWorker.
    private static final Comparator<Listed> BY_FOLDER_NAME = new Comparator<Listed>() {
        @Override
        public int compare(Listed a, Listed b) {
            return a.folder.getFileName().toString().compareTo(b.folder.getFileName().toString());
        }
    };

    static final class Listed {
        final Path folder;
        final PackManifest manifest;

        Listed(Path folder, PackManifest manifest) {
            this.folder = folder;
            this.manifest = manifest;
        }
    }

    /**
     * @return uuid to installed pack; when a uuid is installed more than once, its highest version,
     *     with the folders of the other copies. Folders without a readable manifest are someone
     *     else's business and are skipped.
     */
    static Map<String, Installed> scan(Path packFolder) {
        Map<String, Installed> byUuid = new HashMap<>();
        for (Listed pack : list(packFolder)) {
            Installed known = byUuid.get(pack.manifest.uuid);
            if (known == null) {
                byUuid.put(pack.manifest.uuid, new Installed(pack.folder, pack.manifest.version));
            } else if (pack.manifest.version.compareTo(known.version) > 0) {
                Installed higher = new Installed(pack.folder, pack.manifest.version);
                higher.otherCopies.addAll(known.otherCopies);
                higher.otherCopies.add(known.folder);
                byUuid.put(pack.manifest.uuid, higher);
            } else {
                known.otherCopies.add(pack.folder);
            }
        }
        return byUuid;
    }

    /** Every pack in the folder with a readable manifest, in folder-name order. */
    static List<Listed> list(Path packFolder) {
        List<Listed> packs = new ArrayList<>();
        if (!Files.isDirectory(packFolder)) {
            return packs;
        }
        try (DirectoryStream<Path> children = Files.newDirectoryStream(packFolder)) {
            for (Path child : children) {
                Path manifestFile = child.resolve(ManifestReader.FILE_NAME);
                if (!Files.isRegularFile(manifestFile)) {
                    continue;
                }
                try {
                    packs.add(new Listed(child, ManifestReader.read(manifestFile, child.getFileName().toString())));
                } catch (ImportException unreadable) {
                    // not ours to judge; the game shows such packs as broken
                }
            }
        } catch (IOException e) {
            PluginLog.warning("could not list " + Messages.shortPath(packFolder) + ": " + Messages.describe(e));
        }
        packs.sort(BY_FOLDER_NAME);
        return packs;
    }
}
