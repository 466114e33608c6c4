package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** An add-on folder unpacked into the scratch folder; nested archives are unpacked beside it. */
final class UnpackedFolder implements AddonFolder {
    private final Path folder;
    private final StagingArea staging;
    private final ArchiveExtractor extractor;

    UnpackedFolder(Path folder, StagingArea staging, ArchiveExtractor extractor) {
        this.folder = folder;
        this.staging = staging;
        this.extractor = extractor;
    }

    /** Unpacks an archive into a new folder of the scratch area. */
    static UnpackedFolder unpack(Path archive, String label, StagingArea staging, ArchiveExtractor extractor)
        throws ImportException {
        Path unpacked;
        try {
            unpacked = staging.newFolder("unpacked");
        } catch (IOException e) {
            throw cannotUnpack(label, e);
        }
        extractor.extract(archive, unpacked, label);
        return new UnpackedFolder(unpacked, staging, extractor);
    }

    @Override
    public List<String> folderNames() throws ImportException {
        return children(true);
    }

    @Override
    public List<String> fileNames() throws ImportException {
        return children(false);
    }

    @Override
    public boolean hasFile(String name) {
        return Files.isRegularFile(folder.resolve(name));
    }

    @Override
    public AddonFolder folder(String name) {
        return new UnpackedFolder(folder.resolve(name), staging, extractor);
    }

    @Override
    public byte[] read(String name, int max) throws IOException {
        try (InputStream in = Files.newInputStream(folder.resolve(name))) {
            return in.readNBytes(max);
        }
    }

    @Override
    public AddonFolder openArchive(String name, String label) throws ImportException {
        return unpack(folder.resolve(name), label, staging, extractor);
    }

    @Override
    public Path path() {
        return folder;
    }

    private List<String> children(boolean folders) throws ImportException {
        List<String> names = new ArrayList<>();
        try (DirectoryStream<Path> stream = Files.newDirectoryStream(folder)) {
            for (Path child : stream) {
                if (Files.isDirectory(child) == folders) {
                    names.add(child.getFileName().toString());
                }
            }
        } catch (IOException e) {
            throw cannotUnpack(Messages.shortPath(folder), e);
        }
        names.sort(null);
        return names;
    }

    static ImportException cannotUnpack(String label, IOException e) {
        return new ImportException(Reason.CANNOT_UNPACK, e, "could not unpack " + label + ": " + Messages.describe(e), label);
    }
}
