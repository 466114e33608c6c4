package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import org.junit.Assume;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * The check of any add-on file against the player's game (CheckMod): each fault that once shipped
 * in our add-ons is found in the file, as are a pack made for a newer game, a dependency neither
 * in the file nor installed, and an override of a vanilla entity or file that an installed pack
 * overrides too; the installed game's own packs are used where the launcher has them, the bundled
 * index where not, and the answer says which; the game makers' sample packs give no finding.
 */
public class AddonFileCheckTest {
    private static final String VERSION = "1.26.40.5";

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    /** The game's own packs as the fixture keeps their facts (see tools/make_check_fixture.py). */
    private static Path gamePacks() {
        return Paths.get(System.getProperty("loomwing.fixtures.dir", "plugin/src/test/fixtures")).resolve("game-packs");
    }

    /** A launcher's data folder: its game folder and, when {@code withGame}, the fixture's packs as a downloaded version. */
    private Path launcher(boolean withGame) throws IOException {
        Path data = scratch.newFolder().toPath().resolve("mcpelauncher");
        Path gameDir = Files.createDirectories(data.resolve("games/com.mojang"));
        if (withGame) {
            Path assets = data.resolve(InstalledGame.VERSIONS).resolve(VERSION).resolve("assets");
            GameFolder.copyTree(gamePacks().resolve("resource_pack"), assets.resolve("resource_packs/vanilla"));
            GameFolder.copyTree(gamePacks().resolve("behavior_pack"), assets.resolve("behavior_packs/vanilla"));
            Files.writeString(data.resolve(InstalledGame.VERSIONS).resolve(InstalledGame.VERSIONS_INDEX),
                              "[" + VERSION + "]\nversionName=" + VERSION + "\nversionCode=9\n");
        }
        return gameDir;
    }

    /** The folder's files zipped as an add-on file. */
    private Path zip(Path folder, String name) throws IOException {
        ZipBuilder zip = new ZipBuilder();
        try (Stream<Path> paths = Files.walk(folder)) {
            for (Path path : (Iterable<Path>) paths::iterator) {
                if (Files.isRegularFile(path)) {
                    zip.file(folder.relativize(path).toString().replace('\\', '/'), Files.readAllBytes(path));
                }
            }
        }
        return zip.writeTo(scratch.getRoot().toPath().resolve(name));
    }

    private Path addon(Map<String, String> files, String name) throws IOException {
        return zip(FaultyAddons.write(scratch.getRoot().toPath(), files), name);
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> check(Path gameDir, Path file) throws Exception {
        PluginMinecraft.Init(new TestHost(gameDir, gameDir.getParent()));
        return (Map<String, Object>) JsonReader.parse(PluginMinecraft.CheckMod(file.toString()));
    }

    @SuppressWarnings("unchecked")
    private static List<String> findings(Map<String, Object> answer) {
        assertEquals(answer.toString(), "checked", answer.get("outcome"));
        return ((List<Map<String, Object>>) answer.get("findings")).stream()
            .map(f -> f.get("file") + ": " + f.get("message")).collect(Collectors.toList());
    }

    private static boolean has(List<String> findings, String words) {
        return findings.stream().anyMatch(f -> f.contains(words));
    }

    @Test
    public void eachFaultOfTheAddOnsIsFoundInTheirFiles() throws Exception {
        Path gameDir = launcher(false);
        assertEquals(List.of(), findings(check(gameDir, addon(FaultyAddons.cleanAddon(), "clean.mcaddon"))));
        List<String> missed = new ArrayList<>();
        int at = 0;
        for (FaultyAddons.Fault fault : FaultyAddons.FAULTS) {
            if (fault.expected.startsWith("makes ")) {
                continue;  // a second way to make something is the maker's choice, not broken
            }
            Map<String, String> files = FaultyAddons.cleanAddon();
            files.putAll(fault.changes);
            List<String> found = findings(check(gameDir, addon(files, "fault" + (++at) + ".mcaddon")));
            if (!has(found, fault.expected)) {
                missed.add(fault.name + ": expected \"" + fault.expected + "\", found " + found);
            }
        }
        assertEquals("", String.join("\n", missed));
    }

    /** An .mcaddon of .mcpack files, as many are shared: the packs inside are checked together. */
    @Test
    public void packsInsideArchivesInsideTheFileAreChecked() throws Exception {
        Map<String, String> files = FaultyAddons.cleanAddon();
        files.putAll(FaultyAddons.FAULTS[1].changes);
        Path folder = FaultyAddons.write(scratch.getRoot().toPath(), files);
        ZipBuilder outer = new ZipBuilder()
            .file("Pup RP.mcpack", Files.readAllBytes(zip(folder.resolve("PupRP"), "rp.mcpack")))
            .file("Pup BP.mcpack", Files.readAllBytes(zip(folder.resolve("PupBP"), "bp.mcpack")));
        Path file = outer.writeTo(scratch.getRoot().toPath().resolve("nested.mcaddon"));
        List<String> found = findings(check(launcher(false), file));
        assertTrue(found.toString(), has(found, "Pup RP.mcpack/entity/pup.entity.json: loomwing:pup names animation animation.quadruped.move"));
        assertEquals(found.toString(), 1, found.size());
    }

    /** What the file asks of the game folder: a newer game, a pack it needs, a vanilla override another pack makes too. */
    @Test
    public void whatTheFileNeedsOfTheGameFolderIsChecked() throws Exception {
        String newer = Manifests.resources("Pup RP", "1, 0, 0").replace("[1, 20, 0]", "[1, 26, 50]");
        String needy = Manifests.needing("Pup BP", Manifests.BP_UUID, "1, 0, 0", "data", Manifests.RP_UUID, "2, 0, 0");
        String wolfOverride = """
            {"format_version": "1.20.0", "minecraft:entity": {"description": {"identifier": "minecraft:wolf",
              "is_spawnable": true}, "components": {}}}""";
        String[][] cases = {
            // the game folder holds the fixture's game (or not), the file's change, the words of the finding
            {"installed", "PupRP/manifest.json", newer, "Pup RP 1.0.0 needs the game 1.26.50 or newer (its min_engine_version);"
                                                       + " the installed game is 1.26.40"},
            {"none", "PupRP/manifest.json", newer, "the newest game this check knows is 1.26.40"},
            {"none", "PupBP/manifest.json", needy, "Pup BP 1.0.0 needs Pup RP 2.0.0 or newer; the add-on holds 1.0.0"},
            {"none", "PupBP/entities/wolf.json", wolfOverride, "overrides the game's minecraft:wolf, as Other Wolves 1.0.0"
                                                               + " (behavior_packs/Other Wolves) installed does too"},
            {"none", "PupRP/textures/entity/wolf/wolf.png", "png 64 32", "overrides the game's textures/entity/wolf/wolf.png,"
                                                                       + " as Other Looks 1.0.0 (resource_packs/Other Looks)"},
        };
        for (String[] c : cases) {
            Path gameDir = launcher(c[0].equals("installed"));
            installOverrides(gameDir);
            Map<String, String> files = FaultyAddons.cleanAddon();
            files.put(c[1], c[2]);
            Map<String, Object> answer = check(gameDir, addon(files, "needs.mcaddon"));
            List<String> found = findings(answer);
            assertTrue(c[3] + " in " + found, has(found, c[3]));
            @SuppressWarnings("unchecked")
            Map<String, Object> facts = (Map<String, Object>) answer.get("facts");
            assertEquals(c[0].equals("installed") ? "installed" : "index", facts.get("source"));
        }
        // a dependency neither in the file nor installed; installed, it is met
        Map<String, String> files = FaultyAddons.cleanAddon();
        files.remove("PupRP/manifest.json");
        files.put("PupBP/manifest.json", needy.replace("2, 0, 0", "1, 0, 0"));
        Path file = addon(files, "alone.mcaddon");
        Path gameDir = launcher(false);
        assertTrue(has(findings(check(gameDir, file)), "Pup BP 1.0.0 needs a pack that neither the add-on nor the game folder"
                                                      + " has: " + Manifests.RP_UUID + " 1.0.0"));
        Path rp = Files.createDirectories(gameDir.resolve("resource_packs/Pup RP"));
        Files.writeString(rp.resolve("manifest.json"), Manifests.resources("Pup RP", "1, 2, 0"));
        assertTrue(findings(check(gameDir, file)).stream().noneMatch(f -> f.contains("needs")));
    }

    /** Installed packs of someone else's: one overrides the game's wolf, one the wolf's texture. */
    private static void installOverrides(Path gameDir) throws IOException {
        Path bp = Files.createDirectories(gameDir.resolve("behavior_packs/Other Wolves/entities"));
        Files.writeString(bp.getParent().resolve("manifest.json"),
                          Manifests.pack("Other Wolves", "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d", "1, 0, 0", "data"));
        Files.writeString(bp.resolve("wolf.json"), """
            {"format_version": "1.20.0", "minecraft:entity": {"description": {"identifier": "minecraft:wolf"}, "components": {}}}""");
        Path rp = Files.createDirectories(gameDir.resolve("resource_packs/Other Looks/textures/entity/wolf"));
        Files.writeString(rp.getParent().getParent().getParent().resolve("manifest.json"),
                          Manifests.pack("Other Looks", "1b2c3d4e-5f6a-4b7c-8d9e-0f1a2b3c4d5e", "1, 0, 0", "resources"));
        Files.write(rp.resolve("wolf.png"), new byte[] {1});
    }

    /**
     * The game makers' sample packs checked as an add-on: nothing is found, against the game's
     * packs installed (laid out as the launcher keeps them) and against the bundled index. The
     * fixture keeps their facts for a few mobs; a checkout of the samples named by
     * loomwing.samples.dir is checked whole too.
     */
    @Test
    public void theGameMakersSamplePacksGiveNoFinding() throws Exception {
        Path file = zip(gamePacks(), "samples.mcaddon");
        for (boolean installed : new boolean[] {true, false}) {
            Map<String, Object> answer = check(launcher(installed), file);
            assertEquals(List.of(), findings(answer));
            @SuppressWarnings("unchecked")
            Map<String, Object> facts = (Map<String, Object>) answer.get("facts");
            assertEquals(installed ? "installed" : "index", facts.get("source"));
            assertEquals(VERSION, facts.get("version"));
        }
    }

    @Test
    public void theWholeSamplesCheckoutGivesNoFinding() throws Exception {
        String samples = System.getProperty("loomwing.samples.dir", "");
        Assume.assumeTrue("no checkout of github.com/Mojang/bedrock-samples given (LW_BEDROCK_SAMPLES_DIR)", !samples.isEmpty());
        Path root = Paths.get(samples);
        Path data = scratch.newFolder().toPath().resolve("mcpelauncher");
        Path assets = Files.createDirectories(data.resolve(InstalledGame.VERSIONS).resolve(VERSION).resolve("assets"));
        Files.createDirectories(assets.resolve("resource_packs"));
        Files.createDirectories(assets.resolve("behavior_packs"));
        Files.createSymbolicLink(assets.resolve("resource_packs/vanilla"), root.resolve("resource_pack").toAbsolutePath());
        Files.createSymbolicLink(assets.resolve("behavior_packs/vanilla"), root.resolve("behavior_pack").toAbsolutePath());
        InstalledGame game = InstalledGame.besideGameFolder(Files.createDirectories(data.resolve("games/com.mojang")));
        for (GameFacts facts : new GameFacts[] {InstalledGameFacts.read(game, VanillaIndex.bundled()), VanillaIndex.bundled()}) {
            List<CheckFinding> found = new AddonCheck(facts).checkFolder(root);
            assertEquals(facts.describe(), "", found.stream().map(CheckFinding::toString).collect(Collectors.joining("\n")));
        }
    }

    @Test
    public void aFileThatCannotBeReadIsRefusedWithItsReason() throws Exception {
        Path broken = Files.writeString(scratch.getRoot().toPath().resolve("broken.mcpack"), "not a zip");
        Map<String, Object> answer = check(launcher(false), broken);
        assertEquals("refused", answer.get("outcome"));
        assertTrue(answer.toString(), ((String) answer.get("reason")).startsWith("broken archive: broken.mcpack is not a valid zip file"));
    }
}
