package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertNotNull;
import static org.junit.Assert.assertNull;
import static org.junit.Assert.assertTrue;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.TimeUnit;
import org.junit.Before;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** IsMcpeInstalled, IsAppInstalled and OpenAppByName on the desktop. */
public class AppQueriesTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    private GameFolder game;

    @Before
    public void setUp() throws Exception {
        game = new GameFolder(scratch.newFolder("game").toPath());
    }

    @Test
    public void theGameIsInstalledWhenItsFolderOrItsLauncherIsThere() throws Exception {
        assertTrue(PluginMinecraft.IsMcpeInstalled());
        assertTrue(PluginMinecraft.IsAppInstalled(PluginMinecraft.GAME_PACKAGE));

        game.host.with(PluginSettings.GAME_DIR, scratch.getRoot().toPath().resolve("absent").toString());
        game.use();
        assertFalse(PluginMinecraft.IsMcpeInstalled());
        assertFalse(PluginMinecraft.IsAppInstalled(PluginMinecraft.GAME_PACKAGE));

        game.host.with(PluginSettings.LAUNCHER_COMMAND, "sh -c true");
        game.use();
        assertTrue(PluginMinecraft.IsMcpeInstalled());
    }

    @Test
    public void otherAppsAreProgramsInPath() {
        assertTrue(PluginMinecraft.IsAppInstalled("sh"));
        assertFalse(PluginMinecraft.IsAppInstalled("loomwing-test-no-such-program"));
        assertFalse(PluginMinecraft.IsAppInstalled("../../bin/sh"));
        assertFalse(PluginMinecraft.IsAppInstalled("/bin/sh"));
        assertFalse(PluginMinecraft.IsAppInstalled(""));
        assertFalse(PluginMinecraft.IsAppInstalled(null));
        // Only a plain name is looked up: no path, option, space or non-ASCII letter.
        for (String name : new String[] {"-sh", ".sh", "s h", "sh;ls", "sh\n", "\u0455h", "sh/"}) {
            assertFalse(name, PluginMinecraft.IsAppInstalled(name));
        }
    }

    @Test
    public void launcherCommandsSplitLikeShellWords() {
        Object[][] cases = {
            {"mcpelauncher-client", List.of("mcpelauncher-client")},
            {"  launcher   -v  ", List.of("launcher", "-v")},
            {"launcher --dir '/home/a b' \"x \\\"y\\\"\"", List.of("launcher", "--dir", "/home/a b", "x \"y\"")},
            {"a\\ b ''", List.of("a b", "")},
            {"launcher; rm -rf ~", List.of("launcher;", "rm", "-rf", "~")},
            {"", List.of()},
        };
        for (Object[] c : cases) {
            assertEquals((String) c[0], c[1], LauncherCommand.split((String) c[0]));
        }
    }

    @Test
    public void theLauncherStartsWithoutAShell() throws Exception {
        Path folder = scratch.newFolder("marks").toPath();
        Path marker = folder.resolve("started");
        Process process = LauncherCommand.start("touch '" + marker + "' " + folder.resolve("a;") + " " + folder.resolve("$(b)"));
        assertNotNull(process);
        assertTrue(process.waitFor(30, TimeUnit.SECONDS));
        assertTrue(Files.exists(marker));
        assertTrue(Files.exists(folder.resolve("a;")));
        assertTrue(Files.exists(folder.resolve("$(b)")));
        assertNull(LauncherCommand.start("loomwing-test-no-such-launcher --flag"));
    }

    @Test
    public void openingAnAppThatIsNotThereOnlyLogs() {
        PluginMinecraft.OpenAppByName(PluginMinecraft.GAME_PACKAGE);
        PluginMinecraft.OpenAppByName("com.example.other");
        PluginMinecraft.OpenAppByName(null);
    }

    @Test
    public void initWithoutAHostUsesSystemPropertiesAndDefaults() {
        String previous = System.getProperty(PluginSettings.GAME_DIR);
        System.setProperty(PluginSettings.GAME_DIR, "~/games/com.mojang");
        try {
            PluginSettings settings = PluginSettings.from(null);
            assertEquals(Path.of(System.getProperty("user.home"), "games", "com.mojang"), settings.gameDir);
            assertEquals(PluginSettings.DEFAULT_LAUNCHER_COMMAND, settings.launcherCommand);
            assertEquals(ImportLimits.DEFAULT_MAX_BYTES, settings.limits.maxBytes);
        } finally {
            if (previous == null) {
                System.clearProperty(PluginSettings.GAME_DIR);
            } else {
                System.setProperty(PluginSettings.GAME_DIR, previous);
            }
        }
        assertTrue(PluginSettings.from(null).gameDir.endsWith(Path.of("mcpelauncher", "games", "com.mojang")));
    }

    @Test
    public void theDesktopHostCarriesSettings() {
        DesktopHostActivity host = new DesktopHostActivity("com.loomwing.mods", "/home/player/.local/share/loomwing-mods");
        host.setSetting(PluginSettings.GAME_DIR, "/srv/games/com.mojang");
        host.setSetting(PluginSettings.MAX_DEPTH, "5");
        PluginSettings settings = PluginSettings.from(host);
        assertEquals(Path.of("/srv/games/com.mojang"), settings.gameDir);
        assertEquals(5, settings.limits.maxDepth);
        host.setSetting(PluginSettings.MAX_DEPTH, null);
        assertEquals(ImportLimits.DEFAULT_MAX_DEPTH, PluginSettings.from(host).limits.maxDepth);
    }
}
