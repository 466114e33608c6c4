package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Finds the packs, templates and worlds in an add-on the way the game does.
 *
 * <p>A folder with a manifest.json is a pack (a world template when its manifest says so and it has
 * a level.dat); a folder with a level.dat is a world. Pack folders are looked for at the archive's
 * root and up to {@link #MAX_FOLDER_DEPTH} folders below it, which covers a pack at the root of an
 * .mcpack, one wrapping folder around it, and an .mcaddon's pack folders inside a wrapping folder.
 * Archives met on the way (.mcpack, .mcaddon, .mcworld, .mctemplate, .zip) are unpacked and searched
 * in turn, up to the nesting limit.
 */
final class ContentScanner {
    static final int MAX_FOLDER_DEPTH = 2;
    private static final String LEVEL_FILE = "level.dat";
    private static final String LEVEL_NAME_FILE = "levelname.txt";
    private static final String MAC_RESOURCE_FOLDER = "__MACOSX";

    private final ArchiveExtractor extractor;
    private final StagingArea staging;
    private final long maxArchiveDepth;
    private final List<FoundContent> found = new ArrayList<>();

    ContentScanner(ArchiveExtractor extractor, StagingArea staging, long maxArchiveDepth) {
        this.extractor = extractor;
        this.staging = staging;
        this.maxArchiveDepth = maxArchiveDepth;
    }

    List<FoundContent> scanAddon(Path addonFile, AddonType type) throws ImportException {
        scanArchive(addonFile, type, addonFile.getFileName().toString(), 1);
        return found;
    }

    private void scanArchive(Path archive, AddonType type, String label, int archiveDepth) throws ImportException {
        if (archiveDepth > maxArchiveDepth) {
            throw new ImportException("archive nested too deeply: more than " + maxArchiveDepth
                                      + " levels of archives inside each other");
        }
        Path unpacked;
        try {
            unpacked = staging.newFolder("unpacked");
        } catch (IOException e) {
            throw new ImportException("could not unpack " + label + ": " + ArchiveExtractor.describe(e), e);
        }
        extractor.extract(archive, unpacked, label);
        switch (type) {
            case WORLD:
                found.add(findWorld(unpacked, label));
                break;
            case TEMPLATE:
                found.add(findTemplate(unpacked, label));
                break;
            default:
                scanFolder(unpacked, label, archiveDepth, 0);
        }
    }

    private void scanFolder(Path folder, String label, int archiveDepth, int folderDepth) throws ImportException {
        if (isFile(folder.resolve(ManifestReader.FILE_NAME))) {
            found.add(readPack(folder, label));
            return;
        }
        if (isFile(folder.resolve(LEVEL_FILE))) {
            found.add(world(folder, label));
            return;
        }
        for (Path child : sortedChildren(folder, label)) {
            String name = child.getFileName().toString();
            String childLabel = label + "/" + name;
            if (Files.isDirectory(child)) {
                if (folderDepth < MAX_FOLDER_DEPTH && !name.equals(MAC_RESOURCE_FOLDER)) {
                    scanFolder(child, childLabel, archiveDepth, folderDepth + 1);
                }
            } else if (AddonType.ofNestedFile(name) != null) {
                scanArchive(child, AddonType.ofNestedFile(name), childLabel, archiveDepth + 1);
            }
        }
    }

    private FoundContent readPack(Path folder, String label) throws ImportException {
        PackManifest manifest = ManifestReader.read(folder.resolve(ManifestReader.FILE_NAME), label);
        if (manifest.kind == ContentKind.WORLD_TEMPLATE && !isFile(folder.resolve(LEVEL_FILE))) {
            throw new ImportException("broken world template " + label + ": no level.dat found");
        }
        return new FoundContent(manifest.kind, folder, manifest, label, manifest.name);
    }

    private FoundContent findWorld(Path unpacked, String label) throws ImportException {
        Path root = rootHolding(unpacked, LEVEL_FILE, label);
        if (root == null) {
            throw new ImportException("not a Minecraft world: no level.dat found in " + label);
        }
        return world(root, label);
    }

    private FoundContent findTemplate(Path unpacked, String label) throws ImportException {
        Path root = rootHolding(unpacked, ManifestReader.FILE_NAME, label);
        if (root == null) {
            throw new ImportException("not a Minecraft add-on: no manifest.json found in " + label);
        }
        FoundContent template = readPack(root, label);
        if (template.kind != ContentKind.WORLD_TEMPLATE) {
            throw new ImportException("not a world template: the manifest.json of " + label
                                      + " has no world_template module");
        }
        return template;
    }

    /** The unpacked folder itself, or its one wrapping folder, when it holds the file. */
    private Path rootHolding(Path unpacked, String fileName, String label) throws ImportException {
        if (isFile(unpacked.resolve(fileName))) {
            return unpacked;
        }
        List<Path> folders = new ArrayList<>();
        for (Path child : sortedChildren(unpacked, label)) {
            if (Files.isDirectory(child) && !child.getFileName().toString().equals(MAC_RESOURCE_FOLDER)) {
                folders.add(child);
            }
        }
        if (folders.size() == 1 && isFile(folders.get(0).resolve(fileName))) {
            return folders.get(0);
        }
        return null;
    }

    private static FoundContent world(Path root, String label) {
        return new FoundContent(ContentKind.WORLD, root, null, label, levelName(root));
    }

    /** The world's own name (first line of levelname.txt), or "World". */
    private static String levelName(Path root) {
        Path file = root.resolve(LEVEL_NAME_FILE);
        if (isFile(file)) {
            try (InputStream in = Files.newInputStream(file)) {
                String text = new String(in.readNBytes(256), StandardCharsets.UTF_8).strip();
                int newline = text.indexOf('\n');
                String first = (newline < 0 ? text : text.substring(0, newline)).strip();
                if (!first.isEmpty()) {
                    return first;
                }
            } catch (IOException e) {
                PluginLog.warning("could not read " + file + ": " + ArchiveExtractor.describe(e));
            }
        }
        return "World";
    }

    private static List<Path> sortedChildren(Path folder, String label) throws ImportException {
        List<Path> children = new ArrayList<>();
        try (DirectoryStream<Path> stream = Files.newDirectoryStream(folder)) {
            for (Path child : stream) {
                children.add(child);
            }
        } catch (IOException e) {
            throw new ImportException("could not unpack " + label + ": " + ArchiveExtractor.describe(e), e);
        }
        children.sort(null);
        return children;
    }

    private static boolean isFile(Path path) {
        return Files.isRegularFile(path);
    }
}
