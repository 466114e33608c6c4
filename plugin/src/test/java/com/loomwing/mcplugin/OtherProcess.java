package com.loomwing.mcplugin;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;

/**
 * A second Loomwing process for the tests of the game folder's lock, started with this class path:
 * "hold GAME_DIR" takes the folder's lock, prints "locked" and keeps it until its standard input
 * ends; "import GAME_DIR FILE SAVE_NAME" imports through the plugin and prints its report
 * ("ok " + the import's report, or "error " + the message).
 */
public final class OtherProcess {
    private OtherProcess() {
    }

    @SuppressWarnings("try")
    public static void main(String[] args) throws Exception {
        Path gameDir = Paths.get(args[1]);
        if (args[0].equals("hold")) {
            try (GameFolderLock lock = GameFolderLock.acquire(gameDir, 60_000)) {
                System.out.println("locked");
                System.out.flush();
                while (System.in.read() >= 0) {
                    // held until the test closes our input
                }
            }
            return;
        }
        PluginMinecraft.Init(new TestHost(gameDir, gameDir.getParent()));
        RecordingCallback callback = new RecordingCallback();
        PluginMinecraft.SetCallbacks(callback);
        PluginMinecraft.ApplyMod(args[2], args[3], "com.loomwing.mods.provider");
        RecordingCallback.Report report = callback.awaitOnlyReport();
        System.out.println(report.succeeded() ? "ok " + PluginMinecraft.ImportReport(args[2]) : "error " + report.error);
    }

    /** Starts one with these words after the class name. */
    static Process start(String... words) throws IOException {
        List<String> command = new ArrayList<>();
        command.add(Paths.get(System.getProperty("java.home"), "bin", "java").toString());
        command.add("-XX:-UsePerfData");
        command.add("-cp");
        command.add(System.getProperty("java.class.path"));
        command.add(OtherProcess.class.getName());
        command.addAll(List.of(words));
        return new ProcessBuilder(command).redirectError(ProcessBuilder.Redirect.INHERIT).start();
    }

    /** Its next line of output; null at its end. */
    static String nextLine(Process process) throws IOException {
        return new BufferedReader(new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8)).readLine();
    }
}
