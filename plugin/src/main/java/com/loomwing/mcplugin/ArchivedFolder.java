package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** A folder of an archive read from its directory: nothing is written to look at it. */
final class ArchivedFolder implements AddonFolder {
    private final ArchiveIndex index;
    private final ArchiveIndex.Folder folder;

    ArchivedFolder(ArchiveIndex index, ArchiveIndex.Folder folder) {
        this.index = index;
        this.folder = folder;
    }

    @Override
    public List<String> folderNames() {
        return new ArrayList<>(folder.folders.keySet());
    }

    @Override
    public List<String> fileNames() {
        return new ArrayList<>(folder.files.keySet());
    }

    @Override
    public boolean hasFile(String name) {
        return folder.files.containsKey(name);
    }

    @Override
    public AddonFolder folder(String name) {
        ArchiveIndex.Folder child = folder.folders.get(name);
        return new ArchivedFolder(index, child == null ? new ArchiveIndex.Folder() : child);
    }

    @Override
    public byte[] read(String name, int max) throws IOException {
        String entry = folder.files.get(name);
        if (entry == null) {
            throw new IOException("no such file");
        }
        return index.read(entry, max);
    }

    @Override
    public AddonFolder openArchive(String name, String label) throws ImportException {
        ArchiveIndex nested = index.nested(folder.files.get(name), label);
        return new ArchivedFolder(nested, nested.root);
    }

    @Override
    public Path path() {
        return null;
    }
}
