package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * Finds the packs, templates and worlds in an add-on the way the game does.
 *
 * <p>A folder with a manifest.json is a pack (a world template when its manifest says so and it has
 * a level.dat); a folder with a level.dat is a world. Pack folders are looked for at the archive's
 * root and up to {@link #MAX_FOLDER_DEPTH} folders below it, which covers a pack at the root of an
 * .mcpack, one wrapping folder around it, and an .mcaddon's pack folders inside a wrapping folder.
 * Archives met on the way (.mcpack, .mcaddon, .mcworld, .mctemplate, .zip) are opened and searched
 * in turn, up to the nesting limit. The same rules run on an unpacked add-on and on one read from
 * its archive's directory (see {@link AddonFolder}).
 */
final class ContentScanner {
    static final int MAX_FOLDER_DEPTH = 2;
    static final String LEVEL_FILE = "level.dat";
    static final String LEVEL_NAME_FILE = "levelname.txt";
    private static final String MAC_RESOURCE_FOLDER = "__MACOSX";

    private final long maxArchiveDepth;
    private final List<FoundContent> found = new ArrayList<>();

    ContentScanner(long maxArchiveDepth) {
        this.maxArchiveDepth = maxArchiveDepth;
    }

    /** @param root the add-on file's contents; {@code label} its file name. */
    List<FoundContent> scanAddon(AddonFolder root, AddonType type, String label) throws ImportException {
        scanArchive(root, type, label, 1);
        return found;
    }

    private void scanArchive(AddonFolder unpacked, AddonType type, String label, int archiveDepth) throws ImportException {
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

    private void scanFolder(AddonFolder folder, String label, int archiveDepth, int folderDepth) throws ImportException {
        if (folder.hasFile(ManifestReader.FILE_NAME)) {
            found.add(readPack(folder, label));
            return;
        }
        if (folder.hasFile(LEVEL_FILE)) {
            found.add(world(folder, label));
            return;
        }
        Set<String> folders = new HashSet<>(folder.folderNames());
        List<String> names = new ArrayList<>(folders);
        names.addAll(folder.fileNames());
        names.sort(null);
        for (String name : names) {
            String childLabel = label + "/" + name;
            if (folders.contains(name)) {
                if (folderDepth < MAX_FOLDER_DEPTH && !name.equals(MAC_RESOURCE_FOLDER)) {
                    scanFolder(folder.folder(name), childLabel, archiveDepth, folderDepth + 1);
                }
            } else if (AddonType.ofNestedFile(name) != null) {
                if (archiveDepth + 1 > maxArchiveDepth) {
                    throw new ImportException(Reason.NESTED_TOO_DEEP, "archive nested too deeply: more than " + maxArchiveDepth
                                              + " levels of archives inside each other", String.valueOf(maxArchiveDepth));
                }
                scanArchive(folder.openArchive(name, childLabel), AddonType.ofNestedFile(name), childLabel,
                            archiveDepth + 1);
            }
        }
    }

    private FoundContent readPack(AddonFolder folder, String label) throws ImportException {
        PackManifest manifest = ManifestReader.read(folder, label);
        if (manifest.kind == ContentKind.WORLD_TEMPLATE && !folder.hasFile(LEVEL_FILE)) {
            throw new ImportException(Reason.NOT_A_TEMPLATE, "broken world template " + label + ": no level.dat found", label);
        }
        return new FoundContent(manifest.kind, folder.path(), manifest, label, manifest.name);
    }

    private FoundContent findWorld(AddonFolder unpacked, String label) throws ImportException {
        AddonFolder root = rootHolding(unpacked, LEVEL_FILE);
        if (root == null) {
            throw new ImportException(Reason.NOT_A_WORLD, "not a Minecraft world: no level.dat found in " + label, label);
        }
        return world(root, label);
    }

    private FoundContent findTemplate(AddonFolder unpacked, String label) throws ImportException {
        AddonFolder root = rootHolding(unpacked, ManifestReader.FILE_NAME);
        if (root == null) {
            throw new ImportException(Reason.NO_MANIFEST, "not a Minecraft add-on: no manifest.json found in " + label);
        }
        FoundContent template = readPack(root, label);
        if (template.kind != ContentKind.WORLD_TEMPLATE) {
            throw new ImportException(Reason.NOT_A_TEMPLATE, "not a world template: the manifest.json of " + label
                                      + " has no world_template module", label);
        }
        return template;
    }

    /** The unpacked folder itself, or its one wrapping folder, when it holds the file. */
    private static AddonFolder rootHolding(AddonFolder unpacked, String fileName) throws ImportException {
        if (unpacked.hasFile(fileName)) {
            return unpacked;
        }
        List<String> folders = new ArrayList<>(unpacked.folderNames());
        folders.remove(MAC_RESOURCE_FOLDER);
        if (folders.size() == 1 && unpacked.folder(folders.get(0)).hasFile(fileName)) {
            return unpacked.folder(folders.get(0));
        }
        return null;
    }

    private static FoundContent world(AddonFolder root, String label) {
        return new FoundContent(ContentKind.WORLD, root.path(), null, label, levelName(root, label));
    }

    /** The world's own name (first line of levelname.txt), or "World". */
    private static String levelName(AddonFolder root, String label) {
        if (root.hasFile(LEVEL_NAME_FILE)) {
            try {
                String text = new String(root.read(LEVEL_NAME_FILE, 256), StandardCharsets.UTF_8).strip();
                int newline = text.indexOf('\n');
                String first = (newline < 0 ? text : text.substring(0, newline)).strip();
                if (!first.isEmpty()) {
                    return first;
                }
            } catch (IOException e) {
                PluginLog.warning("could not read " + label + "/" + LEVEL_NAME_FILE + ": " + Messages.describe(e));
            }
        }
        return "World";
    }
}
