package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.file.Path;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** What the player reads stays one short line, whatever the names and paths are. */
public class MessagesTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    @Test
    public void controlCharactersAreEscapedAndLongTextsShortened() {
        String[][] cases = {
            {"plain name.mcpack", "plain name.mcpack"},
            {"two\nlines\r.mcpack", "two\\nlines\\r.mcpack"},
            {"tab\tand bell\u0007", "tab\\tand bell\\u0007"},
            {"Caf\u00e9 \u2028", "Caf\u00e9 \\u2028"},
        };
        for (String[] c : cases) {
            assertEquals(c[1], Messages.oneLine(c[0]));
        }
        String longPath = "/home/" + "a".repeat(4000) + "/com.mojang";
        String shortened = Messages.shorten(longPath);
        assertTrue(shortened, shortened.length() <= Messages.MAX_PATH_CHARS);
        assertTrue(shortened, shortened.startsWith("/home/aaa") && shortened.endsWith("a/com.mojang") && shortened.contains("..."));
    }

    @Test
    public void aShortageOfRoomShowsBothSizesInOneUnitThatTellsThemApart() {
        long mib = 1L << 20;
        Object[][] cases = {
            {2 * mib + 40_000, 2 * mib + 10_000, "it needs 2.04 MiB, 2.01 MiB are free"},
            {3 * mib, 512L << 10, "it needs 3 MiB, 1 MiB are free"},
            {5L << 30, 900 * mib, "it needs 5 GiB, 1 GiB are free"},
            {40 * mib, 12 * mib, "it needs 40 MiB, 12 MiB are free"},
            {2 * mib + 1, 2 * mib, "it needs 2097153 bytes, 2097152 bytes are free"},
            {3000, 100, "it needs 2.9 KiB, 0.1 KiB are free"},
            {700, 12, "it needs 700 bytes, 12 bytes are free"},
        };
        for (Object[] c : cases) {
            assertEquals(c[2], ExtractionBudget.describeShortage(((Number) c[0]).longValue(), ((Number) c[1]).longValue()));
        }
    }

    @Test
    public void refusalsOfOddPathsStayOneShortLine() throws Exception {
        GameFolder game = new GameFolder(scratch.newFolder("game").toPath());
        Path odd = scratch.getRoot().toPath().resolve("odd\nname.mcpack");
        java.nio.file.Files.writeString(odd, "plain text");
        Path deep = scratch.getRoot().toPath().resolve("d".repeat(250)).resolve("e".repeat(250)).resolve("missing.mcpack");
        String[] errors = {game.apply(odd, "").error, game.apply(deep, "").error};
        assertTrue(errors[0], errors[0].startsWith("broken archive: odd\\nname.mcpack is not a valid zip file"));
        for (String error : errors) {
            assertTrue(error, !error.contains("\n") && error.length() < 240);
        }
        assertTrue(errors[1], errors[1].startsWith("the add-on file does not exist: ") && errors[1].contains("..."));
        game.host.with(PluginSettings.GAME_DIR, game.gameDir.resolve("x".repeat(300)).toString());
        game.use();
        String missingGame = game.apply(odd, "").error;
        assertTrue(missingGame, missingGame.startsWith("the game was not found: ") && missingGame.length() < 240);
    }
}
