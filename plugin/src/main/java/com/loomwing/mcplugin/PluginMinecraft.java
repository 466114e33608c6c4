package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * The add-on installer: imports .mcpack, .mcaddon, .mcworld and .mctemplate files into the game's
 * data folder, and answers whether the game is there.
 *
 * <p>Guarantees: {@link #ApplyMod} returns at once; the import runs on the plugin's one worker
 * thread, requests in the order they were made, and each request ends in exactly one
 * {@code onSuccess()} or {@code onError(report)} on that thread, to the callback registered when
 * the request was made, whatever happens in it. An import is whole or nothing: a refused or failed
 * import leaves the game folder as it was, and one cut short by a crash is finished or undone at the
 * next start (see plugin/README.md). The plugin never makes the game folder.
 */
public final class PluginMinecraft {
    /** The game's package ids, which this plugin answers for. */
    static final String GAME_PACKAGE = "com.mojang.minecraftpe";

    /**
     * The import thread and its queue, made by the first call that imports or asks about an
     * import: `list`, `inspect` and the other questions answer on the caller's thread and never
     * set them up.
     */
    private static final class Worker {
        static final ImportWorker INSTANCE = new ImportWorker();
    }
    private static volatile PluginSettings settings;
    private static volatile McPluginCallback callback;
    private static volatile GameFiles files = GameFiles.REAL;

    public PluginMinecraft() {
    }

    /**
     * Reads the settings from the host.
     *
     * @param activity a {@link HostActivity}, or null for system properties and defaults.
     */
    public static void Init(Object activity) {
        settings = PluginSettings.from(activity);
        PluginLog.info("game folder: " + Messages.shortPath(settings.gameDir));
        recover(settings.gameDir);
    }

    /** Puts right what an import cut short left behind; an import running elsewhere does it itself. */
    private static void recover(Path gameDir) {
        if (!Files.isDirectory(gameDir) || !GameFolderRecovery.needed(gameDir)) {
            return;
        }
        try (GameFolderLock lock = GameFolderLock.tryAcquire(gameDir)) {
            if (lock != null) {
                GameFolderRecovery.run(gameDir, files, "could not put the game folder in order");
            }
        } catch (ImportException e) {
            // nobody asked for this one: the log says it; the next change tries again and reports it
            PluginLog.error(e.getMessage());
        }
    }

    /** The callback for the requests that follow; null to only log their outcome. */
    public static void SetCallbacks(McPluginCallback cb) {
        callback = cb;
    }

    /**
     * Imports an add-on file in the background.
     *
     * @param path the add-on file
     * @param saveFileName the name for the new folders; empty to use the packs' own names
     * @param authority the host's file-provider authority; an Android host hands the file to the game
     *     through it, the desktop import reads the file directly and does not use it
     */
    public static void ApplyMod(String path, String saveFileName, String authority) {
        Worker.INSTANCE.submit(currentSettings(), files, path, saveFileName, callback);
    }

    /**
     * What the last finished import of this path did, in the form of {@link #InspectMod}'s answer:
     * the pieces it added or replaced, or the ones already installed; its refusal. Null before the
     * first import of the path has ended. Lets a caller name only what its own import changed.
     */
    public static String ImportReport(String path) {
        return Worker.INSTANCE.reportOf(path);
    }

    /**
     * Waits until every import asked for before this call has ended, then answers
     * {@link #ImportReport} of the path; null when they have not ended within the time. Lets a
     * caller that can block (the command line) take the outcome without a callback.
     */
    public static String AwaitReport(String path, long timeoutMillis) {
        try {
            return Worker.INSTANCE.awaitIdle(timeoutMillis) ? ImportReport(path) : null;
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return null;
        }
    }

    /**
     * What importing an add-on file would do, without changing anything: the pieces it holds and
     * what an import would do with each, or its refusal. Reads the archive's directory and manifests
     * only; any thread; never throws. The answer is one JSON object (see {@link ImportPlan}).
     */
    public static String InspectMod(String path, String saveFileName) {
        try {
            return new AddonInspector(currentSettings()).inspect(path, saveFileName).toJson();
        } catch (RuntimeException | Error e) {
            String message = "could not install the add-on: unexpected error (" + Messages.oneLine(String.valueOf(e)) + ")";
            return "{\"file\":\"\",\"gameDir\":\"\",\"outcome\":\"refused\",\"reason\":" + ImportPlan.quote(message)
                + ",\"code\":" + ImportPlan.quote(Reason.UNEXPECTED.code) + ",\"params\":{},\"pieces\":[]}";
        }
    }

    /**
     * What the game would find broken in an add-on file, before it goes in, against the player's
     * installed game where its launcher has one, else against the bundled index of the game's packs
     * (answer's "facts" says which): {"outcome": "checked" | "refused", "reason", "code", "params"
     * (refused only), "file", "gameDir", "facts": {"source": "installed" | "index", "version",
     * "folder"}, "findings": [{"file", "message"}]}. Changes nothing; any thread; never throws. A
     * check never stops an install.
     */
    public static String CheckMod(String path) {
        return new AddonFileCheck(currentSettings()).check(path);
    }

    /**
     * Every reason the plugin refuses with, as JSON: [{"code", "params": [names]}]. Each refusal
     * (onError's report, a refused answer) carries one of these codes with its parameters, so a
     * host can say it in its player's language; see {@link Reason}.
     */
    public static String Reasons() {
        return Reason.table();
    }

    /** The game's package counts as installed when the game is; any other name when it is a program in PATH. */
    public static boolean IsAppInstalled(String packageName) {
        if (packageName == null) {
            return false;
        }
        if (packageName.equals(GAME_PACKAGE)) {
            return IsMcpeInstalled();
        }
        return NameShapes.isPlainProgramName(packageName) && LauncherCommand.findProgram(packageName) != null;
    }

    /** True when the game's data folder exists or its launcher can be started. */
    public static boolean IsMcpeInstalled() {
        PluginSettings current = currentSettings();
        return Files.isDirectory(current.gameDir) || LauncherCommand.isAvailable(current.launcherCommand);
    }

    /** Starts the game's launcher for the game's package; other apps are not started from here. */
    public static void OpenAppByName(String packageName) {
        if (!GAME_PACKAGE.equals(packageName)) {
            PluginLog.info("no app to open for " + packageName);
            return;
        }
        String command = currentSettings().launcherCommand;
        try {
            if (LauncherCommand.start(command) == null) {
                PluginLog.info("the game launcher is not installed: " + command);
            }
        } catch (IOException e) {
            PluginLog.error("could not start the game launcher " + command + ": " + e.getMessage());
        }
    }

    /**
     * The packs installed in the game folder: {"outcome", "gameDir", "packs": [{"kind", "name",
     * "uuid", "version", "folder", "dependencies": [{"uuid", "version"}]}]}. The kind is "behavior_pack", "resource_pack", "skin_pack" or
     * "world_template"; the folder is relative to the game folder. Changes nothing.
     */
    public static String ListPacks() {
        return answers().listPacks();
    }

    /**
     * The game's worlds, the one played last first: {"outcome", "gameDir", "worlds": [{"folder",
     * "name", "packs": [uuids turned on], "missing": [those of them not installed]}]}. Changes nothing.
     */
    public static String ListWorlds() {
        return answers().listWorlds();
    }

    /**
     * Turns installed packs on in a world, on top of the packs it has on already, with the installed
     * packs they depend on; a pack listed at another version is listed at the installed one.
     *
     * @param world the world's folder name, or the name the game shows when only one world has it
     * @param packs uuids or pack folders ("behavior_packs/NAME"), one a line
     * @param force turn on what is installed even when a dependency is not (else refused)
     * @return {"outcome": "done" | "unchanged" | "refused", "reason", "world": {"folder", "name"},
     *     "changed": [uuids added or updated], "missing": ["uuid version" of dependencies not installed]}
     */
    public static String EnablePacks(String world, String packs, boolean force) {
        return answers().enable(world, packs, force);
    }

    /** {@link #EnablePacks} without force. */
    public static String EnablePacks(String world, String packs) {
        return EnablePacks(world, packs, false);
    }

    /**
     * Takes packs out of a world's lists; answers as {@link #EnablePacks}.
     *
     * @param packs uuids (installed or not) or pack folders, one a line
     * @param force even when a pack that stays on in the world needs one of them; else refused
     *     with "neededBy" (as {@link #ListPacks} lists packs) and "onIn" (that world)
     */
    public static String DisablePacks(String world, String packs, boolean force) {
        return answers().disable(world, packs, force);
    }

    /** {@link #DisablePacks} without force. */
    public static String DisablePacks(String world, String packs) {
        return DisablePacks(world, packs, false);
    }

    /**
     * Removes installed packs as one change.
     *
     * @param packs uuids (every installed copy) or pack folders, one a line
     * @param alsoFromWorlds also take the packs out of every world that has them on
     * @param force even when installed packs depend on them or (without alsoFromWorlds) worlds
     *     have them on; else refused with "neededBy": [packs] and "onIn": [{"folder", "name"}]
     * @return {"outcome": "done" | "refused", "reason", "packs": [removed, as listed], "worlds": [{"folder", "name"}]}
     */
    public static String RemovePacks(String packs, boolean alsoFromWorlds, boolean force) {
        return answers().remove(packs, alsoFromWorlds, force);
    }

    /** {@link #RemovePacks} without force. */
    public static String RemovePacks(String packs, boolean alsoFromWorlds) {
        return RemovePacks(packs, alsoFromWorlds, false);
    }

    /**
     * The history of changes, newest first: {"outcome", "gameDir", "maxChanges", "maxBytes",
     * "changes": [{"id", "time" (milliseconds since 1970), "kind": "import" | "remove" | "enable" |
     * "disable" | "undo", "what" (the add-on file, the packs, the world, or the change undone),
     * "packs": [{"uuid", "name", "kind", "from", "to"}] (versions; "" for none), "worlds":
     * [{"folder", "name"}], "bytes" (kept for it), "undoes", "undoneBy" (0 for none), "undoable",
     * "whyNot"}]}. Changes nothing.
     */
    public static String History() {
        return answers().history();
    }

    /**
     * Undoes one change of the history as a new change: what it replaced or removed back in place,
     * world lists as they were.
     *
     * @param id the change's number; empty for the newest one not undone yet
     * @param force even when installed packs need a pack the undo takes away or worlds have it on;
     *     else refused with "neededBy" and "onIn" as {@link #RemovePacks}
     * @return {"outcome": "done" | "refused", "reason", "gameDir", "undone": change, "undo": change}
     */
    public static String Undo(String id, boolean force) {
        return answers().undo(id, force);
    }

    /** {@link #Undo} without force. */
    public static String Undo(String id) {
        return Undo(id, false);
    }

    private static GameFolderAnswers answers() {
        return new GameFolderAnswers(currentSettings(), gameFiles());
    }

    /** Waits until every earlier request has been reported; for tests and orderly shutdown. */
    static boolean awaitIdle(long timeoutMillis) throws InterruptedException {
        return Worker.INSTANCE.awaitIdle(timeoutMillis);
    }

    /** The file operations every change to the game folder goes through (the tests' seam). */
    static GameFiles gameFiles() {
        return files;
    }

    /** Tests: the file operations every import and recovery makes from now on. */
    static void useFiles(GameFiles gameFiles) {
        files = gameFiles;
    }

    private static PluginSettings currentSettings() {
        PluginSettings current = settings;
        if (current == null) {
            current = PluginSettings.from(null);
            settings = current;
        }
        return current;
    }
}
