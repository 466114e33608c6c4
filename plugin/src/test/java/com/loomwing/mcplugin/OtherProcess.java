package com.loomwing.mcplugin;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.List;

/**
 * A second Loomwing process for the tests of the game folder's lock, started with this class path:
 * "hold GAME_DIR" takes the folder's lock, prints "locked" and keeps it until its standard input
 * ends (or prints "error " + why it cannot); "import GAME_DIR FILE SAVE_NAME" imports through the plugin and prints its report
 * ("ok " + the import's report, or "error " + the message); "share GAME_DIR" opens the lock file
 * for reading only, as any user could, and prints "shared" when it holds a shared lock on it
 * (until its input ends), else "refused " + why. {@link #startAs} runs one as another user.
 */
public final class OtherProcess {
    private OtherProcess() {
    }

    @SuppressWarnings("try")
    public static void main(String[] args) throws Exception {
        Path gameDir = Paths.get(args[1]);
        if (args[0].equals("share")) {
            share(gameDir.resolve(GameFolderLock.FILE_NAME));
            return;
        }
        if (args[0].equals("hold")) {
            try (GameFolderLock lock = GameFolderLock.acquire(gameDir, 60_000, "could not hold the lock")) {
                System.out.println("locked");
                System.out.flush();
                while (System.in.read() >= 0) {
                    // held until the test closes our input
                }
            } catch (ImportException e) {
                System.out.println("error " + e.getMessage());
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

    private static void share(Path lockFile) throws IOException {
        try (FileChannel channel = FileChannel.open(lockFile, StandardOpenOption.READ);
             FileLock lock = channel.tryLock(0, Long.MAX_VALUE, true)) {
            System.out.println(lock == null ? "refused: held" : "shared");
            System.out.flush();
            while (System.in.read() >= 0) {
                // held until the test closes our input
            }
        } catch (IOException e) {
            System.out.println("refused: " + e);
        }
    }

    /** Starts one with these words after the class name. */
    static Process start(String... words) throws IOException {
        return start(List.of(), words);
    }

    /** Whether {@link #startAs} can run here: only root may take another user's identity. */
    static boolean canRunAsAnotherUser() {
        return "root".equals(System.getProperty("user.name")) && Files.isExecutable(Paths.get(SETPRIV));
    }

    /** Starts one as the user nobody (see {@link #canRunAsAnotherUser}). */
    static Process startAsNobody(String... words) throws IOException {
        return start(List.of(SETPRIV, "--reuid=nobody", "--regid=nogroup", "--clear-groups"), words);
    }

    private static final String SETPRIV = "/usr/bin/setpriv";

    private static Process start(List<String> prefix, String... words) throws IOException {
        List<String> command = new ArrayList<>(prefix);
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
