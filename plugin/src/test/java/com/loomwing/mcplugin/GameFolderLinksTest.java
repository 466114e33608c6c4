package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.stream.Stream;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * Nothing outside the game folder is read for a change or written, whichever level of it is a
 * link that leads out: every link is made for real, and what lies outside must stay byte for byte.
 */
public class GameFolderLinksTest {
    private static final String WORLD_LIST = "[{\"pack_id\": \"" + Manifests.BP_UUID + "\", \"version\": [1, 0, 0]}]";

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;
    private Path outside;

    @Before
    public void setUp() throws IOException {
        game = new GameFolder(scratch.newFolder("game").toPath());
        outside = scratch.newFolder("outside").toPath();
    }

    /** Makes the game's path a link to a new folder (or file) outside, filled by the case. */
    private interface Setup {
        void make(GameFolder game, Path outside) throws Exception;
    }

    /** What a player does; answers the refusal's code and message: "code: message". */
    private interface Change {
        String run(GameFolder game, Path outside) throws Exception;
    }

    private static final class Case {
        final String name;
        final Setup setup;
        final Change change;
        final String refusal;

        /** @param refusal how the refusal begins: its code, then its message ("link_outside: could not ...") */
        Case(String name, Setup setup, Change change, String refusal) {
            this.name = name;
            this.setup = setup;
            this.change = change;
            this.refusal = refusal;
        }
    }

    private static Path pack(Path folder, String manifest) throws IOException {
        Files.createDirectories(folder);
        Files.writeString(folder.resolve("manifest.json"), manifest);
        return folder;
    }

    private static Path world(Path folder, String name) throws IOException {
        Files.createDirectories(folder.resolve("db"));
        Files.writeString(folder.resolve("levelname.txt"), name);
        Files.writeString(folder.resolve("level.dat"), "level");
        Files.writeString(folder.resolve(WorldPackFile.BEHAVIOR), WORLD_LIST);
        return folder;
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> parse(String answer) throws JsonException {
        return (Map<String, Object>) JsonReader.parse(answer);
    }

    private static String reasonOf(String answer) throws JsonException {
        Map<String, Object> parsed = parse(answer);
        assertEquals(answer, "refused", parsed.get("outcome"));
        return parsed.get("code") + ": " + parsed.get("reason");
    }

    private static GameFolderAnswers answers(GameFolder game) {
        return new GameFolderAnswers(PluginSettings.from(game.host), GameFiles.REAL);
    }

    private Path addon(String name, String... manifests) throws IOException {
        return ZipBuilder.packs(scratch.getRoot().toPath().resolve(name), manifests);
    }

    private String imported(GameFolder game, Path addon) throws InterruptedException {
        RecordingCallback.Report report = game.apply(addon, "Linked");
        assertFalse("expected a refusal, got " + report, report.succeeded());
        return report.code + ": " + report.error;
    }

    @Test
    public void aChangeThroughALinkLeadingOutIsRefusedAndNothingOutsideChanges() throws Exception {
        Path upgrade = addon("upgrade.mcpack", Manifests.resources("Linked RP", "2, 0, 0"));
        Path newBehavior = addon("new.mcpack", Manifests.behavior("New BP", "1, 0, 0"));
        Path aWorld = new ZipBuilder().file("level.dat", "level").file("levelname.txt", "Imported")
            .writeTo(scratch.getRoot().toPath().resolve("imported.mcworld"));
        List<Case> cases = List.of(
            new Case("resource_packs linked out, remove",
                (g, out) -> linkTo(g, "resource_packs", pack(out.resolve("Linked RP"), Manifests.resources("Linked RP", "1, 0, 0")).getParent()),
                (g, out) -> reasonOf(answers(g).remove(Manifests.RP_UUID, false, false)),
                "link_outside: could not remove the add-on: resource_packs is a link to "),
            new Case("resource_packs linked out, upgrade",
                (g, out) -> linkTo(g, "resource_packs", pack(out.resolve("Linked RP"), Manifests.resources("Linked RP", "1, 0, 0")).getParent()),
                (g, out) -> imported(g, upgrade),
                "link_outside: could not install the add-on: resource_packs is a link to "),
            new Case("behavior_packs linked out, import",
                (g, out) -> linkTo(g, "behavior_packs", out),
                (g, out) -> imported(g, newBehavior),
                "link_outside: could not install the add-on: behavior_packs is a link to "),
            new Case("behavior_packs a link to nothing, import",
                (g, out) -> linkTo(g, "behavior_packs", out.resolve("gone")),
                (g, out) -> imported(g, newBehavior),
                "link_broken: could not install the add-on: behavior_packs is a link to something that does not exist"),
            new Case("minecraftWorlds linked out, enable",
                (g, out) -> {
                    pack(g.gameDir.resolve("behavior_packs/New BP"), Manifests.behavior("New BP", "1, 0, 0"));
                    linkTo(g, "minecraftWorlds", world(out.resolve("w1"), "Castle").getParent());
                },
                (g, out) -> reasonOf(answers(g).enable("Castle", Manifests.BP_UUID, false)),
                "link_outside: could not turn the packs on: minecraftWorlds is a link to "),
            new Case("minecraftWorlds linked out, world import",
                (g, out) -> linkTo(g, "minecraftWorlds", out),
                (g, out) -> imported(g, aWorld),
                "link_outside: could not install the add-on: minecraftWorlds is a link to "),
            new Case("a world linked out, disable",
                (g, out) -> {
                    Files.createDirectories(g.gameDir.resolve("minecraftWorlds"));
                    linkTo(g, "minecraftWorlds/w1", world(out.resolve("w1"), "Castle"));
                },
                (g, out) -> reasonOf(answers(g).disable("Castle", Manifests.BP_UUID, false)),
                "link_outside: could not turn the packs off: minecraftWorlds/w1 is a link to "),
            new Case("a world's list linked out, removal from worlds",
                (g, out) -> {
                    pack(g.gameDir.resolve("behavior_packs/New BP"), Manifests.behavior("New BP", "1, 0, 0"));
                    Path w1 = world(g.gameDir.resolve("minecraftWorlds/w1"), "Castle");
                    Files.delete(w1.resolve(WorldPackFile.BEHAVIOR));
                    Files.writeString(out.resolve("list.json"), WORLD_LIST);
                    linkTo(g, "minecraftWorlds/w1/" + WorldPackFile.BEHAVIOR, out.resolve("list.json"));
                },
                (g, out) -> reasonOf(answers(g).remove(Manifests.BP_UUID, true, false)),
                "link_outside: could not remove the add-on: minecraftWorlds/w1/" + WorldPackFile.BEHAVIOR + " is a link to "),
            new Case("the lock a dangling link out",
                (g, out) -> linkTo(g, GameFolderLock.FILE_NAME, out.resolve("made-by-the-lock")),
                (g, out) -> imported(g, newBehavior),
                "own_file_link: could not install the add-on: the plugin's file " + GameFolderLock.FILE_NAME
                + " in the game folder is a link"),
            new Case("the journal a link out",
                (g, out) -> {
                    Files.writeString(out.resolve("journal"), "loomwing-journal 1\nsteps\n");
                    linkTo(g, CommitJournal.FILE_NAME, out.resolve("journal"));
                },
                (g, out) -> reasonOf(answers(g).enable("Castle", Manifests.BP_UUID, false)),
                "own_file_link: could not turn the packs on: the plugin's file " + CommitJournal.FILE_NAME
                + " in the game folder is a link"));
        for (Case c : cases) {
            game = new GameFolder(scratch.newFolder().toPath());
            outside = scratch.newFolder().toPath();
            c.setup.make(game, outside);
            SortedMap<String, String> outsideBefore = tree(outside);
            SortedMap<String, String> gameBefore = withoutLock(game.snapshot());
            String refusal = c.change.run(game, outside);
            assertTrue(c.name + ": " + refusal, refusal.startsWith(c.refusal));
            assertTrue(c.name + ": " + refusal, refusal.endsWith("the game folder was left as it was"));
            assertEquals(c.name, outsideBefore, tree(outside));
            assertEquals(c.name, gameBefore, withoutLock(game.snapshot()));
            if (!Files.isSymbolicLink(game.gameDir.resolve(CommitJournal.FILE_NAME))) {
                game.assertNoScratchLeft();
            }
        }
    }

    @Test
    public void aLinkThatStaysInsideIsWhatTheGameSeesAndIsFollowed() throws Exception {
        Path shared = Files.createDirectories(game.gameDir.resolve("shared packs"));
        Files.createSymbolicLink(game.gameDir.resolve("behavior_packs"), shared);
        game.applyExpectingSuccess(addon("new.mcpack", Manifests.behavior("New BP", "1, 0, 0")), "New");
        assertTrue(Files.isRegularFile(shared.resolve("New/manifest.json")));
        Map<String, Object> removed = parse(answers(game).remove(Manifests.BP_UUID, false, false));
        assertEquals(removed.toString(), "done", removed.get("outcome"));
        assertFalse(Files.exists(shared.resolve("New")));
    }

    /**
     * A journal whose step renames through a folder linked out of the game folder is neither
     * finished nor undone at the next start: what it names outside stays, and every change says why.
     */
    @Test
    public void aJournalStepThroughALinkIsNotRecovered() throws Exception {
        Path victim = pack(outside.resolve("Victim"), Manifests.resources("Victim", "1, 0, 0"));
        linkTo(game, "resource_packs", outside);
        Files.createDirectories(game.gameDir.resolve(StagingArea.PREFIX + "1"));
        Files.writeString(game.gameDir.resolve(CommitJournal.FILE_NAME),
                          "loomwing-journal 1\n[\"resource_packs/Victim\",\"" + StagingArea.PREFIX + "1/removed-1\"]\nsteps\n",
                          StandardCharsets.UTF_8);
        SortedMap<String, String> outsideBefore = tree(outside);
        game.use();
        Map<String, Object> listed = parse(PluginMinecraft.ListPacks());
        assertEquals("done", listed.get("outcome"));
        String refusal = reasonOf(answers(game).enable("Castle", Manifests.BP_UUID, false));
        assertTrue(refusal, refusal.startsWith("recovery_failed: could not turn the packs on: an earlier change to the game folder could not be"
                                               + " finished or undone (a step of the journal leads outside the game folder:"
                                               + " resource_packs is a link "));
        assertEquals(outsideBefore, tree(outside));
        assertTrue(Files.isRegularFile(victim.resolve("manifest.json")));
        assertTrue(Files.exists(game.gameDir.resolve(CommitJournal.FILE_NAME)));
    }

    private static void linkTo(GameFolder game, String name, Path target) throws IOException {
        Files.createSymbolicLink(game.gameDir.resolve(name), target);
    }

    private static SortedMap<String, String> withoutLock(SortedMap<String, String> snapshot) {
        snapshot.remove(GameFolderLock.FILE_NAME);
        return snapshot;
    }

    /** Every path under a folder (links not followed) with its bytes' digest or where a link leads. */
    private static SortedMap<String, String> tree(Path root) throws IOException {
        SortedMap<String, String> entries = new TreeMap<>();
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path path : (Iterable<Path>) paths::iterator) {
                String key = root.relativize(path).toString();
                entries.put(key, Files.isSymbolicLink(path) ? "link " + Files.readSymbolicLink(path)
                                 : Files.isDirectory(path) ? "folder" : GameFolder.digest(Files.readAllBytes(path)));
            }
        }
        return entries;
    }
}
