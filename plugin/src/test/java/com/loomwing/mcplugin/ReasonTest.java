package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/**
 * The reasons a host says in its own words: each code is stable and listed once, Reasons() gives
 * the table, the README documents it, and every kind of answer carries the code and parameters.
 */
public class ReasonTest {
    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    @Test
    @SuppressWarnings("unchecked")
    public void theTableListsEachCodeOnceWithItsParameterNames() throws Exception {
        List<Object> table = (List<Object>) JsonReader.parse(PluginMinecraft.Reasons());
        assertEquals(Reason.values().length, table.size());
        Set<String> codes = new HashSet<>();
        for (int i = 0; i < table.size(); i++) {
            Map<String, Object> entry = (Map<String, Object>) table.get(i);
            String code = (String) entry.get("code");
            assertTrue("a code is lower_snake_case: " + code, code.matches("[a-z][a-z_]*"));
            assertTrue("listed twice: " + code, codes.add(code));
            assertEquals(code, Reason.values()[i].code);
            assertEquals(code, List.of(Reason.values()[i].params), entry.get("params"));
        }
    }

    @Test
    public void theReadmeDocumentsEveryCode() throws Exception {
        Path readme = Paths.get(System.getProperty("loomwing.plugin.readme"));
        String text = new String(Files.readAllBytes(readme), StandardCharsets.UTF_8);
        List<String> missing = new ArrayList<>();
        for (Reason reason : Reason.values()) {
            if (!text.contains("| `" + reason.code + "` |")) {
                missing.add(reason.code);
            }
        }
        assertEquals("codes missing from the table in " + readme, List.of(), missing);
    }

    @Test
    @SuppressWarnings("unchecked")
    public void everyKindOfAnswerCarriesTheCodeAndParametersBesideTheMessage() throws Exception {
        Path missingGame = scratch.getRoot().toPath().resolve("no game");
        Path missingFile = scratch.getRoot().toPath().resolve("none.mcpack");
        PluginMinecraft.Init(new TestHost(missingGame, scratch.getRoot().toPath()));
        Map<String, Object> plan = (Map<String, Object>) JsonReader.parse(PluginMinecraft.InspectMod(missingFile.toString(), ""));
        assertEquals("file_missing", plan.get("code"));
        assertEquals(Map.of("path", missingFile.toString()), plan.get("params"));
        assertEquals("the add-on file does not exist: " + missingFile, plan.get("reason"));

        Map<String, Object> worlds = (Map<String, Object>) JsonReader.parse(PluginMinecraft.ListWorlds());
        assertEquals("game_missing", worlds.get("code"));
        assertEquals(Map.of("path", missingGame.toString()), worlds.get("params"));

        RecordingCallback callback = new RecordingCallback();
        PluginMinecraft.SetCallbacks(callback);
        PluginMinecraft.ApplyMod(missingFile.toString(), "", "");
        RecordingCallback.Report report = callback.awaitOnlyReport();
        assertEquals("file_missing", report.code);
        assertEquals(Map.of("path", missingFile.toString()), report.params);
        Map<String, Object> afterwards = (Map<String, Object>) JsonReader.parse(PluginMinecraft.ImportReport(missingFile.toString()));
        assertEquals("file_missing", afterwards.get("code"));
    }
}
