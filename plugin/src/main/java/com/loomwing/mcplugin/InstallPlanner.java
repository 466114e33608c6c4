package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.EnumMap;
import java.util.HashSet;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;

/**
 * Decides, before anything in the game folder changes, where each found piece goes.
 *
 * <p>Packs are matched to installed ones by uuid: the same version is kept, an older one replaced in
 * its folder, a newer one refuses the whole import (a survey still lists it, as KEEP_NEWER). New folders are named from the save name; when
 * the add-on installs several pieces, each gets the save name followed by its kind ("Name BP",
 * "Name RP", "Name Skins", "Name Template", "Name World"). Without a save name each piece is named
 * after itself (the manifest's header name, a world's level name). Names are made safe and unique.
 */
final class InstallPlanner {
    private final Path gameDir;
    private final Map<ContentKind, Map<String, InstalledPacks.Installed>> installed = new EnumMap<>(ContentKind.class);
    private final Map<ContentKind, Set<String>> takenNames = new EnumMap<>(ContentKind.class);
    private GameFolderBounds bounds;

    InstallPlanner(Path gameDir) {
        this.gameDir = gameDir;
    }

    List<InstallStep> plan(List<FoundContent> contents, String saveFileName) throws ImportException {
        List<InstallStep> steps = survey(contents, saveFileName);
        ImportException refusal = newerInstalled(steps);
        if (refusal != null) {
            throw refusal;
        }
        return steps;
    }

    /** Where each piece would go, a piece older than its installed pack too; to plan, never to commit. */
    List<InstallStep> survey(List<FoundContent> contents, String saveFileName) throws ImportException {
        checkContents(contents);
        String saveName = saveFileName == null ? "" : saveFileName.strip();
        boolean several = contents.size() > 1;
        List<InstallStep> steps = new ArrayList<>();
        for (FoundContent content : contents) {
            steps.add(planOne(content, saveName, several));
        }
        return steps;
    }

    /** The refusal of the steps when an installed pack is newer than the add-on's, else null. */
    static ImportException newerInstalled(List<InstallStep> steps) {
        for (InstallStep step : steps) {
            if (step.action == InstallStep.Action.KEEP_NEWER) {
                String version = String.valueOf(step.installedVersion);
                return new ImportException(Reason.NEWER_INSTALLED, "a newer version (" + version + ") of " + step.content.ownName
                                           + " is already installed", step.content.ownName, version);
            }
        }
        return null;
    }

    private static void checkContents(List<FoundContent> contents) throws ImportException {
        if (contents.isEmpty()) {
            throw new ImportException(Reason.NO_MANIFEST, "not a Minecraft add-on: no manifest.json found");
        }
        int worlds = 0;
        for (FoundContent content : contents) {
            if (content.kind == ContentKind.WORLD) {
                worlds++;
            }
        }
        if (worlds > 1) {
            throw new ImportException(Reason.SEVERAL_WORLDS, "an add-on can hold at most one world; this one holds " + worlds,
                                      String.valueOf(worlds));
        }
        Set<String> uuids = new HashSet<>();
        for (FoundContent content : contents) {
            if (content.manifest != null && !uuids.add(content.manifest.uuid)) {
                throw new ImportException(Reason.PACK_TWICE, "the add-on holds the pack " + content.ownName + " ("
                                          + content.manifest.uuid + ") twice", content.ownName);
            }
        }
    }

    private InstallStep planOne(FoundContent content, String saveName, boolean several) throws ImportException {
        Path kindFolder = inside(gameDir.resolve(content.kind.folder));
        if (content.kind.hasUuid()) {
            InstalledPacks.Installed existing = installedIn(content.kind, kindFolder).get(content.manifest.uuid);
            if (existing != null) {
                inside(existing.folder);
                int order = content.manifest.version.compareTo(existing.version);
                InstallStep.Action action = order < 0 ? InstallStep.Action.KEEP_NEWER
                                            : order == 0 ? InstallStep.Action.KEEP : InstallStep.Action.REPLACE;
                if (action != InstallStep.Action.REPLACE) {
                    return new InstallStep(content, action, existing.folder, existing.version);
                }
                // One uuid, one copy: an update replaces the newest copy and takes the older ones away.
                for (Path copy : existing.otherCopies) {
                    inside(copy);
                }
                return new InstallStep(content, action, existing.folder, existing.version, existing.otherCopies);
            }
        }
        String base = saveName.isEmpty() ? content.ownName
                                         : several ? saveName + " " + content.kind.nameSuffix : saveName;
        Set<String> taken = takenIn(content.kind, kindFolder);
        String name = SafeFolderName.unique(SafeFolderName.sanitize(base), taken);
        taken.add(name.toLowerCase(Locale.ROOT));
        return new InstallStep(content, InstallStep.Action.ADD, kindFolder.resolve(name), null);
    }

    /** Nothing an import reads or writes leaves the game folder through a link. */
    private Path inside(Path path) throws ImportException {
        // Without a game folder nothing can lead out of it yet: the plan then only says what the
        // file holds (an import refuses a missing game folder before it plans).
        if (bounds == null && !Files.isDirectory(gameDir)) {
            return path;
        }
        if (bounds == null) {
            bounds = GameFolderBounds.of(gameDir, AddonImporter.OPERATION);
        }
        bounds.check(path, AddonImporter.OPERATION);
        return path;
    }

    private Map<String, InstalledPacks.Installed> installedIn(ContentKind kind, Path kindFolder) {
        Map<String, InstalledPacks.Installed> packs = installed.get(kind);
        if (packs == null) {
            packs = InstalledPacks.scan(kindFolder);
            installed.put(kind, packs);
        }
        return packs;
    }

    private Set<String> takenIn(ContentKind kind, Path kindFolder) throws ImportException {
        Set<String> taken = takenNames.get(kind);
        if (taken != null) {
            return taken;
        }
        taken = new HashSet<>();
        if (Files.isDirectory(kindFolder)) {
            try (DirectoryStream<Path> children = Files.newDirectoryStream(kindFolder)) {
                for (Path child : children) {
                    taken.add(child.getFileName().toString().toLowerCase(Locale.ROOT));
                }
            } catch (IOException e) {
                String shown = Messages.shortPath(kindFolder);
                throw new ImportException(Reason.CANNOT_READ_GAME_FOLDER, e, "could not install the add-on: cannot read "
                                          + shown + " (" + Messages.describe(e) + ")", shown);
            }
        }
        takenNames.put(kind, taken);
        return taken;
    }
}
