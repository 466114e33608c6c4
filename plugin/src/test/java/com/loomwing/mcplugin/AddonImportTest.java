package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.SortedMap;
import org.junit.Test;

/** Imports of honest add-ons: where each piece goes, names, and installing a pack again. */
public class AddonImportTest extends ImportFolders {
    private static ZipBuilder behaviorPack(String prefix, String version) {
        return new ZipBuilder()
            .manifest(prefix, Manifests.behavior("Test Behavior", version))
            .file(prefix + "entities/wolf.json", "{\"version\": \"" + version + "\"}")
            .file(prefix + "pack_icon.png", new byte[] {1, 2, 3});
    }

    private String installedManifest(ContentKind kind, String folder) throws Exception {
        return Files.readString(game.folder(kind).resolve(folder).resolve("manifest.json"));
    }

    @Test
    public void aPackAtTheRootGoesToItsKindsFolderUnderTheSaveName() throws Exception {
        game.applyExpectingSuccess(addon("rp.mcpack", new ZipBuilder()
            .manifest("", Manifests.resources("Test Resources", "1, 0, 0"))
            .file("textures/blocks/stone.png", new byte[] {9})), "My Textures");
        assertEquals(List.of("My Textures"), game.names(ContentKind.RESOURCE_PACK));
        assertEquals(List.of(), game.names(ContentKind.BEHAVIOR_PACK));
        assertTrue(Files.isRegularFile(game.folder(ContentKind.RESOURCE_PACK).resolve("My Textures/textures/blocks/stone.png")));
        game.assertNoScratchLeft();
    }

    @Test
    public void oneWrappingFolderAroundAPackIsTolerated() throws Exception {
        game.applyExpectingSuccess(addon("wrapped.mcpack", behaviorPack("Wrapper/", "1, 0, 0")), "Wrapped");
        assertEquals(List.of("Wrapped"), game.names(ContentKind.BEHAVIOR_PACK));
        assertTrue(Files.isRegularFile(game.folder(ContentKind.BEHAVIOR_PACK).resolve("Wrapped/entities/wolf.json")));
    }

    @Test
    public void anEmptySaveNameUsesThePacksOwnName() throws Exception {
        game.applyExpectingSuccess(addon("bp.mcpack", behaviorPack("", "1, 0, 0")), "");
        assertEquals(List.of("Test Behavior"), game.names(ContentKind.BEHAVIOR_PACK));
    }

    @Test
    public void anAddonWithBehaviorAndResourcePacksNamesEachByItsKind() throws Exception {
        Path file = addon("both.mcaddon", behaviorPack("BP/", "1, 0, 0")
            .manifest("RP/", Manifests.resources("Test Resources", "1, 0, 0")));
        game.applyExpectingSuccess(file, "Dragons");
        assertEquals(List.of("Dragons BP"), game.names(ContentKind.BEHAVIOR_PACK));
        assertEquals(List.of("Dragons RP"), game.names(ContentKind.RESOURCE_PACK));

        GameFolder other = new GameFolder(scratch.newFolder("other").toPath());
        other.applyExpectingSuccess(file, "");
        assertEquals(List.of("Test Behavior"), other.names(ContentKind.BEHAVIOR_PACK));
        assertEquals(List.of("Test Resources"), other.names(ContentKind.RESOURCE_PACK));
    }

    @Test
    public void packsInsideAWrappedAddonAndNestedArchivesAreFound() throws Exception {
        byte[] nestedRp = new ZipBuilder().manifest("", Manifests.resources("Nested", "1, 0, 0")).bytes();
        game.applyExpectingSuccess(addon("nested.mcaddon", behaviorPack("Addon/BP/", "1, 0, 0")
            .storedFile("Addon/textures.mcpack", nestedRp)), "Nested");
        assertEquals(List.of("Nested BP"), game.names(ContentKind.BEHAVIOR_PACK));
        assertEquals(List.of("Nested RP"), game.names(ContentKind.RESOURCE_PACK));
    }

    @Test
    public void theEndRecordsSignatureInsideTheArchiveCommentIsNotTakenForTheRecord() throws Exception {
        // Read as a record, these bytes would put the directory 2 GB before the file's start.
        String fakeRecord = "PK\u0005\u0006" + "z".repeat(18);
        game.applyExpectingSuccess(addon("commented.mcpack", behaviorPack("", "1, 0, 0").comment(fakeRecord)), "Wolves");
        assertEquals(List.of("Wolves"), game.names(ContentKind.BEHAVIOR_PACK));
    }

    @Test
    public void installingTheSameVersionAgainAddsNothing() throws Exception {
        Path file = addon("bp.mcpack", behaviorPack("", "1, 0, 0"));
        game.applyExpectingSuccess(file, "Wolves");
        SortedMap<String, String> before = game.snapshot();
        game.applyExpectingSuccess(file, "Wolves");
        game.applyExpectingSuccess(file, "Another Name");
        assertEquals(before, game.snapshot());
    }

    @Test
    public void aHigherVersionReplacesTheOldOneInItsFolder() throws Exception {
        game.applyExpectingSuccess(addon("old.mcpack", behaviorPack("", "1, 0, 0")
            .file("only_in_old.json", "{}")), "Wolves");
        game.applyExpectingSuccess(addon("new.mcpack", behaviorPack("", "1, 2, 0")), "Different Save Name");
        assertEquals(List.of("Wolves"), game.names(ContentKind.BEHAVIOR_PACK));
        assertTrue(installedManifest(ContentKind.BEHAVIOR_PACK, "Wolves").contains("[1, 2, 0]"));
        assertFalse(Files.exists(game.folder(ContentKind.BEHAVIOR_PACK).resolve("Wolves/only_in_old.json")));
        game.assertNoScratchLeft();
    }

    @Test
    public void aLowerVersionIsRefusedAndChangesNothing() throws Exception {
        game.applyExpectingSuccess(addon("new.mcpack", behaviorPack("", "1, 2, 0")), "Wolves");
        SortedMap<String, String> before = game.snapshot();
        RecordingCallback.Report report = game.apply(addon("old.mcpack", behaviorPack("", "1, 0, 0")), "Wolves");
        assertEquals("a newer version (1.2.0) of Test Behavior is already installed", report.error);
        assertEquals(before, game.snapshot());
        game.assertNoScratchLeft();
    }

    @Test
    public void packsAreFoundByUuidWhateverTheirFolderIsCalled() throws Exception {
        game.applyExpectingSuccess(addon("bp.mcpack", behaviorPack("", "1, 0, 0")), "Wolves");
        Files.move(game.folder(ContentKind.BEHAVIOR_PACK).resolve("Wolves"),
                   game.folder(ContentKind.BEHAVIOR_PACK).resolve("renamed by the player"));
        game.applyExpectingSuccess(addon("bp2.mcpack", behaviorPack("", "2, 0, 0")), "Wolves");
        assertEquals(List.of("renamed by the player"), game.names(ContentKind.BEHAVIOR_PACK));
    }

    @Test
    public void aFolderNameInUseByAnotherPackGetsANumber() throws Exception {
        Files.createDirectories(game.folder(ContentKind.BEHAVIOR_PACK).resolve("wolves"));
        game.applyExpectingSuccess(addon("bp.mcpack", behaviorPack("", "1, 0, 0")), "Wolves");
        assertEquals(List.of("Wolves (2)", "wolves"), game.names(ContentKind.BEHAVIOR_PACK));
    }

    @Test
    public void hostileSaveNamesStayInsideTheGameFolder() throws Exception {
        game.applyExpectingSuccess(addon("bp.mcpack", behaviorPack("", "1, 0, 0")), "../../outside");
        assertEquals(List.of("outside"), game.names(ContentKind.BEHAVIOR_PACK));
        assertFalse(Files.exists(game.parent.resolve("outside")));
    }

    @Test
    public void skinPacksAndWorldTemplatesGoToTheirFolders() throws Exception {
        game.applyExpectingSuccess(addon("skins.mcpack", new ZipBuilder()
            .manifest("", Manifests.pack("Skins", "11111111-2222-4333-8444-555555555555", "1, 0, 0", "skin_pack"))
            .file("skins.json", "{}")), "Capes");
        assertEquals(List.of("Capes"), game.names(ContentKind.SKIN_PACK));

        game.applyExpectingSuccess(addon("island.mctemplate", new ZipBuilder()
            .manifest("Island/", Manifests.pack("Island", "21111111-2222-4333-8444-555555555555", "1, 0, 0", "world_template"))
            .file("Island/level.dat", new byte[] {1})
            .file("Island/db/CURRENT", "MANIFEST-000001\n")), "Island");
        assertEquals(List.of("Island"), game.names(ContentKind.WORLD_TEMPLATE));
        assertTrue(Files.isRegularFile(game.folder(ContentKind.WORLD_TEMPLATE).resolve("Island/db/CURRENT")));
    }

    @Test
    public void worldsGoToMinecraftWorldsAsANewWorldEachTime() throws Exception {
        Path atRoot = addon("world.mcworld", new ZipBuilder()
            .file("level.dat", new byte[] {8, 0, 0, 0})
            .file("levelname.txt", "Sky Island\n")
            .file("db/000005.ldb", new byte[] {1, 2}));
        game.applyExpectingSuccess(atRoot, "");
        game.applyExpectingSuccess(atRoot, "");
        game.applyExpectingSuccess(addon("wrapped.mcworld", new ZipBuilder()
            .file("My World/level.dat", new byte[] {8})), "Saved");
        assertEquals(List.of("Saved", "Sky Island", "Sky Island (2)"), game.names(ContentKind.WORLD));
        assertTrue(Files.isRegularFile(game.folder(ContentKind.WORLD).resolve("Sky Island/db/000005.ldb")));
        assertTrue(Files.isRegularFile(game.folder(ContentKind.WORLD).resolve("Saved/level.dat")));
    }

    @Test
    public void anAddonMayCarryOneWorldBesideItsPacks() throws Exception {
        game.applyExpectingSuccess(addon("adventure.mcaddon", behaviorPack("BP/", "1, 0, 0")
            .file("World/level.dat", new byte[] {8})), "Adventure");
        assertEquals(List.of("Adventure BP"), game.names(ContentKind.BEHAVIOR_PACK));
        assertEquals(List.of("Adventure World"), game.names(ContentKind.WORLD));
    }

    @Test
    public void aMissingGameFolderIsRefusedNotMade() throws Exception {
        Path fresh = scratch.getRoot().toPath().resolve("new-home/games/com.mojang");
        game.host.with(PluginSettings.GAME_DIR, fresh.toString());
        game.use();
        RecordingCallback.Report report = game.apply(addon("bp.mcpack", behaviorPack("", "1, 0, 0")), "Wolves");
        assertEquals("the game was not found: " + fresh + " does not exist", report.error);
        assertFalse(Files.exists(fresh.getParent().getParent()));
    }

    @Test
    public void aFailedMoveIsRolledBackCompletely() throws Exception {
        game.applyExpectingSuccess(addon("old.mcaddon", behaviorPack("BP/", "1, 0, 0")), "Kept");
        Files.writeString(game.folder(ContentKind.RESOURCE_PACK), "a file where the folder should be");
        SortedMap<String, String> before = game.snapshot();
        RecordingCallback.Report report = game.apply(addon("both.mcaddon", behaviorPack("BP/", "2, 0, 0")
            .manifest("RP/", Manifests.resources("Test Resources", "1, 0, 0"))), "New");
        assertTrue(report.error, report.error.startsWith("could not install the add-on: cannot write "));
        assertTrue(report.error, report.error.endsWith("; the game folder was left as it was"));
        assertEquals(before, game.snapshot());
        game.assertNoScratchLeft();
    }

    @Test
    public void limitsComeFromTheHostsSettings() throws Exception {
        Path file = addon("big.mcpack", behaviorPack("", "1, 0, 0").file("data.bin", new byte[4096]));
        game.host.with(PluginSettings.MAX_BYTES, "2048");
        game.use();
        assertEquals("archive too large: it unpacks to more than 2 KiB", game.apply(file, "Big").error);
        game.host.with(PluginSettings.MAX_BYTES, "not a number");
        game.use();
        game.applyExpectingSuccess(file, "Big");
    }
}
