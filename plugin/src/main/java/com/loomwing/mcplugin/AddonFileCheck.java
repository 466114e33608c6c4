package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * What the game would find broken in any add-on file, before it goes in: everything the add-on check
 * looks for (names that resolve nowhere, textures of another shape than their geometry, ...),
 * against the player's installed game where the game folder's launcher has one, else against the
 * bundled index; and, against the game folder: a pack that needs a newer game than the installed
 * one, a pack whose dependency is neither in the file nor installed, and a pack that overrides a
 * vanilla entity or file that an installed pack overrides too (only one of them takes effect).
 * It reads the archive and never changes anything; a check never stops an install.
 */
final class AddonFileCheck {
    /** Files the game merges from every pack rather than taking one pack's: never a conflict. */
    private static final Set<String> MERGED_FILES = Set.of(
        ManifestReader.FILE_NAME, "pack_icon.png", "contents.json", "blocks.json", "sounds.json", "biomes_client.json",
        "textures/terrain_texture.json", "textures/item_texture.json", "textures/flipbook_textures.json",
        "textures/textures_list.json", "sounds/sound_definitions.json", "sounds/music_definitions.json",
        "ui/_ui_defs.json", "ui/_global_variables.json");

    private static final Map<Path, InstalledGameFacts> INSTALLED = new HashMap<>();

    private final PluginSettings settings;

    AddonFileCheck(PluginSettings settings) {
        this.settings = settings;
    }

    /**
     * {"outcome": "checked" | "refused", "reason" (refused only), "file", "gameDir", "facts":
     * {"source": "installed" | "index", "version", "folder" (the installed game's; "" for the
     * index)}, "findings": [{"file", "message"}]}; never throws.
     */
    String check(String path) {
        Map<String, Object> answer = new LinkedHashMap<>();
        answer.put("outcome", "checked");
        answer.put("file", path == null ? "" : path.substring(path.lastIndexOf('/') + 1));
        answer.put("gameDir", settings.gameDir.toString());
        try {
            AddonFile addon = AddonFile.check(path);
            GameFacts facts = facts();
            answer.put("facts", describe(facts));
            List<Object> findings = new ArrayList<>();
            for (CheckFinding finding : findings(addon, facts)) {
                Map<String, Object> f = new LinkedHashMap<>();
                f.put("file", finding.file);
                f.put("message", finding.message);
                findings.add(f);
            }
            answer.put("findings", findings);
        } catch (ImportException e) {
            refuse(answer, e);
        } catch (IOException e) {
            refuse(answer, new ImportException(Reason.CHECK_FAILED, e, "could not check the add-on: " + Messages.describe(e)));
        } catch (RuntimeException | StackOverflowError e) {
            refuse(answer, ImportException.unexpected("could not check the add-on: ", e, ""));
        }
        return JsonWriter.write(answer);
    }

    /** The caller reports the refusal to its player: here it is only an information line. */
    private static void refuse(Map<String, Object> answer, ImportException refusal) {
        PluginLog.info("not checked: " + refusal.getMessage());
        Object file = answer.get("file");
        Object gameDir = answer.get("gameDir");
        answer.clear();
        answer.put("outcome", "refused");
        refusal.describeIn(answer);
        answer.put("file", file);
        answer.put("gameDir", gameDir);
        answer.put("findings", List.of());
    }

    /** The installed game's packs where the game folder's launcher has the game; else the bundled index. */
    GameFacts facts() throws IOException {
        InstalledGame game = InstalledGame.besideGameFolder(settings.gameDir);
        if (game == null || game.packs(ContentKind.RESOURCE_PACK).isEmpty()) {
            return VanillaIndex.bundled();
        }
        synchronized (INSTALLED) {
            InstalledGameFacts known = INSTALLED.get(game.folder);
            if (known == null) {
                known = InstalledGameFacts.read(game, VanillaIndex.bundled());
                INSTALLED.put(game.folder, known);
            }
            return known;
        }
    }

    private static Map<String, Object> describe(GameFacts facts) {
        Map<String, Object> described = new LinkedHashMap<>();
        boolean installed = facts instanceof InstalledGameFacts;
        described.put("source", installed ? "installed" : "index");
        PackVersion version = facts.gameVersion();
        described.put("version", installed ? ((InstalledGameFacts) facts).game().versionName
                                           : version == null ? "" : ((VanillaIndex) facts).version());
        described.put("folder", installed ? ((InstalledGameFacts) facts).game().folder.toString() : "");
        return described;
    }

    private List<CheckFinding> findings(AddonFile addon, GameFacts facts) throws ImportException, IOException {
        ExtractionBudget budget = new ExtractionBudget(settings.limits, addon.size);
        try (ArchiveIndex index = ArchiveIndex.ofFile(addon.path, addon.label, budget).keepingContent()) {
            Map<String, AddonFolder> packs = AddonCheck.packFolders(new ArchivedFolder(index, index.root), addon.label);
            PackContent content = PackContent.read(packs);
            List<CheckFinding> findings = new AddonCheck(facts).withoutRepeatedResults().check(content);
            Map<String, PackManifest> manifests = manifests(packs, findings);
            checkEngine(manifests, facts, findings);
            checkDependencies(manifests, findings);
            checkConflicts(manifests, content, facts, findings);
            return findings;
        }
    }

    private static Map<String, PackManifest> manifests(Map<String, AddonFolder> packs, List<CheckFinding> findings) {
        Map<String, PackManifest> manifests = new LinkedHashMap<>();
        for (Map.Entry<String, AddonFolder> pack : packs.entrySet()) {
            try {
                manifests.put(pack.getKey(), ManifestReader.read(pack.getValue(), pack.getKey()));
            } catch (ImportException e) {
                findings.add(new CheckFinding(pack.getKey() + "/" + ManifestReader.FILE_NAME, e.getMessage()));
            }
        }
        return manifests;
    }

    private static void checkEngine(Map<String, PackManifest> manifests, GameFacts facts, List<CheckFinding> findings) {
        PackVersion game = facts.gameVersion();
        if (game == null) {
            return;
        }
        for (Map.Entry<String, PackManifest> pack : manifests.entrySet()) {
            PackVersion needs = pack.getValue().minEngineVersion;
            if (needs != null && needs.compareTo(game) > 0) {
                findings.add(new CheckFinding(pack.getKey() + "/" + ManifestReader.FILE_NAME, pack.getValue().describe()
                    + " needs the game " + needs + " or newer (its min_engine_version); "
                    + (facts instanceof InstalledGameFacts ? "the installed game is " : "the newest game this check knows is ")
                    + game + ": the game refuses the pack"));
            }
        }
    }

    private void checkDependencies(Map<String, PackManifest> manifests, List<CheckFinding> findings) {
        Map<String, PackManifest> inFile = new HashMap<>();
        for (PackManifest manifest : manifests.values()) {
            inFile.put(manifest.uuid, manifest);
        }
        Map<String, InstalledPacks.Listed> installed = PackInventory.newestByUuid(PackInventory.list(settings.gameDir));
        for (Map.Entry<String, PackManifest> pack : manifests.entrySet()) {
            for (PackDependency dependency : pack.getValue().dependencies) {
                PackManifest own = inFile.get(dependency.uuid);
                InstalledPacks.Listed there = installed.get(dependency.uuid);
                if ((own != null && dependency.metBy(own.version)) || (there != null && dependency.metBy(there.manifest.version))) {
                    continue;
                }
                String where = pack.getKey() + "/" + ManifestReader.FILE_NAME;
                if (own == null && there == null) {
                    findings.add(new CheckFinding(where, pack.getValue().describe() + " needs a pack that neither the add-on"
                        + " nor the game folder has: " + dependency + "; the game turns it on without it"));
                } else {
                    PackManifest found = own == null ? there.manifest : there == null ? own
                        : own.version.compareTo(there.manifest.version) >= 0 ? own : there.manifest;
                    findings.add(new CheckFinding(where, pack.getValue().describe() + " needs " + Messages.oneLine(found.name)
                        + " " + dependency.version + " or newer; " + (found == own ? "the add-on holds " : "the game folder has ")
                        + found.version));
                }
            }
        }
    }

    /**
     * A vanilla entity or file the add-on's packs override that an installed pack (another one)
     * overrides too: the game takes one pack's, so the other's change is lost.
     */
    private void checkConflicts(Map<String, PackManifest> manifests, PackContent content, GameFacts facts,
                                List<CheckFinding> findings) {
        Set<String> own = new HashSet<>();
        for (PackManifest manifest : manifests.values()) {
            own.add(manifest.uuid);
        }
        Map<String, AddonFolder> others = new LinkedHashMap<>();
        Map<String, InstalledPacks.Listed> byLabel = new HashMap<>();
        for (InstalledPacks.Listed pack : PackInventory.list(settings.gameDir)) {
            ContentKind kind = pack.manifest.kind;
            if (!own.contains(pack.manifest.uuid) && (kind == ContentKind.BEHAVIOR_PACK || kind == ContentKind.RESOURCE_PACK)) {
                String label = PackInventory.relative(settings.gameDir, pack.folder);
                others.put(label, new UnpackedFolder(pack.folder, null, null));
                byLabel.put(label, pack);
            }
        }
        if (others.isEmpty()) {
            return;
        }
        PackContent installed = PackContent.readNames(others);
        Map<String, String> overriders = new HashMap<>();
        for (PackContent.Entity entity : installed.entities) {
            overriders.putIfAbsent("entity " + entity.identifier, labelOf(entity.file, byLabel));
        }
        for (PackContent.ClientEntity client : installed.clientEntities) {
            overriders.putIfAbsent("client entity " + client.identifier, labelOf(client.file, byLabel));
        }
        for (PackContent.Entity entity : content.entities) {
            conflict(findings, entity.file, "entity " + entity.identifier, entity.identifier, facts, overriders, byLabel);
        }
        for (PackContent.ClientEntity client : content.clientEntities) {
            conflict(findings, client.file, "client entity " + client.identifier, client.identifier, facts, overriders, byLabel);
        }
        for (Map.Entry<String, List<String>> pack : content.filesByPack.entrySet()) {
            PackManifest manifest = manifests.get(pack.getKey());
            if (manifest == null) {
                continue;
            }
            for (String file : pack.getValue()) {
                if (MERGED_FILES.contains(file) || file.startsWith("texts/") || file.startsWith("entity/")
                    || file.startsWith("entities/") || !facts.hasPackFile(manifest.kind, file)) {
                    continue;
                }
                for (Map.Entry<String, List<String>> other : installed.filesByPack.entrySet()) {
                    InstalledPacks.Listed there = byLabel.get(other.getKey());
                    if (there.manifest.kind == manifest.kind && other.getValue().contains(file)) {
                        findings.add(new CheckFinding(pack.getKey() + "/" + file, "overrides the game's " + file + ", as "
                            + PackInventory.describe(settings.gameDir, List.of(there)) + " installed does too: the game"
                            + " takes one pack's, and the other's is lost"));
                    }
                }
            }
        }
    }

    private void conflict(List<CheckFinding> findings, String file, String what, String identifier, GameFacts facts,
                          Map<String, String> overriders, Map<String, InstalledPacks.Listed> byLabel) {
        String installed = identifier == null || !facts.hasEntity(identifier) ? null : overriders.get(what);
        if (installed != null) {
            findings.add(new CheckFinding(file, "overrides the game's " + identifier + ", as "
                + PackInventory.describe(settings.gameDir, List.of(byLabel.get(installed))) + " installed does too: the"
                + " game takes one pack's, and the other's is lost"));
        }
    }

    /** The installed pack a file of theirs is in ("behavior_packs/X/entities/a.json" is behavior_packs/X's). */
    private static String labelOf(String file, Map<String, InstalledPacks.Listed> byLabel) {
        for (String label : byLabel.keySet()) {
            if (file.startsWith(label + "/")) {
                return label;
            }
        }
        return null;
    }
}
