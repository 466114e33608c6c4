package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;

import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import org.junit.After;
import org.junit.Test;

/** The "log.level" threshold: lines below it are left out, an unknown level keeps them all. */
public class PluginLogTest {
    private final PrintStream standardError = System.err;

    @After
    public void restore() {
        System.setErr(standardError);
        PluginLog.setLevel("info");
    }

    private String linesAt(String level) {
        ByteArrayOutputStream written = new ByteArrayOutputStream();
        System.setErr(new PrintStream(written, true, StandardCharsets.UTF_8));
        PluginLog.setLevel(level);
        PluginLog.info("i");
        PluginLog.warning("w");
        PluginLog.error("e");
        System.setErr(standardError);
        return written.toString(StandardCharsets.UTF_8).replace("[loomwing-plugin] ", "");
    }

    @Test
    public void eachLevelLeavesOutTheLinesBelowIt() {
        String[][] cases = {
            {"info", "i\nwarning: w\nerror: e\n"},
            {"warning", "warning: w\nerror: e\n"},
            {"error", "error: e\n"},
            {"off", ""},
            {"loud", "warning: log.level loud is not info, warning, error or off; every line is logged\n"
                     + "i\nwarning: w\nerror: e\n"},
        };
        for (String[] c : cases) {
            assertEquals(c[0], c[1], linesAt(c[0]));
        }
    }
}
