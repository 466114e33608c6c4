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
        List<Path> children = new ArrayList<>();
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(packFolder)) {
            for (Path child : entries) {
                children.add(child);
            }
        } catch (java.nio.file.NoSuchFileException | java.nio.file.NotDirectoryException none) {
            return packs;
        } catch (IOException e) {
            PluginLog.warning("could not list " + Messages.shortPath(packFolder) + ": " + Messages.describe(e));
        }
        Listed[] found = new ManifestReaders(children).readAll();
        for (Listed pack : found) {
            if (pack != null) {
                packs.add(pack);
            }
        }
        packs.sort(BY_FOLDER_NAME);
        return packs;
    }

    /** The pack in one folder, or null when it has no readable manifest. */
    private static Listed read(Path folder) {
        try {
            return new Listed(folder, ManifestReader.read(folder.resolve(ManifestReader.FILE_NAME), folder.getFileName().toString()));
        } catch (ImportException unreadable) {
            // no manifest, or one not ours to judge: the game shows such packs as broken
            return null;
        }
    }

    /**
     * Reads the manifests of many pack folders on a few threads at once: in a VM that has just
     * started (the `list` command's) each manifest costs the VM's cold file and JSON code far more
     * than the disk, so a thousand of them take a fraction of the time on four threads. Folders
     * are handed out in order and each answer lands in its own slot; an unexpected error on any
     * thread is thrown again on the caller's, as if it had read them all itself.
     */
    private static final class ManifestReaders implements Runnable {
        /** With fewer folders one thread reads them all: starting threads would cost more. */
        private static final int FOLDERS_FOR_THREADS = 48;
        private static final int MOST_THREADS = 4;
        private static final String THREAD_NAME = "loomwing-plugin-list";

        private final List<Path> folders;
        private final Listed[] found;
        private final java.util.concurrent.atomic.AtomicInteger next = new java.util.concurrent.atomic.AtomicInteger();
        private volatile Throwable failure;

        ManifestReaders(List<Path> folders) {
            this.folders = folders;
            this.found = new Listed[folders.size()];
        }

        Listed[] readAll() {
            int threads = folders.size() < FOLDERS_FOR_THREADS ? 1
                          : Math.min(MOST_THREADS, Runtime.getRuntime().availableProcessors());
            Thread[] helpers = HelperThreads.start(threads - 1, THREAD_NAME, this);
            run();
            HelperThreads.joinAll(helpers);
            if (failure instanceof RuntimeException) {
                throw (RuntimeException) failure;
            }
            if (failure instanceof Error) {
                throw (Error) failure;
            }
            return found;
        }

        @Override
        public void run() {
            for (int index = next.getAndIncrement(); index < found.length && failure == null; index = next.getAndIncrement()) {
                try {
                    found[index] = read(folders.get(index));
                } catch (RuntimeException | Error e) {
                    failure = e;
                }
            }
        }
    }
}
