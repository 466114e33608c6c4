package com.loomwing.mcplugin;

import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.TimeUnit;

/**
 * Runs imports one after another on the plugin's own thread and reports each exactly once: the
 * callback given with the request gets {@code onSuccess()} or {@code onError(message)} on that
 * thread; without a callback the outcome is only logged.
 *
 * <p>The plugin uses no lambdas, method references, streams or regular expressions, but named
 * classes and plain loops: the command-line import's VM (and each subcommand's) runs once and
 * ends, and in a VM that has just started the first lambda alone costs milliseconds (it starts
 * the method-handle machinery, which generates classes), as does the first regular expression,
 * which uses lambdas itself.
 */
final class ImportWorker {
    static final String THREAD_NAME = "loomwing-plugin-import";

    private final ExecutorService executor = Executors.newSingleThreadExecutor(new PluginThreads());

    /** The report of the last finished import of each add-on path (see {@link PluginMinecraft#ImportReport}). */
    private final Map<String, String> reports = new ConcurrentHashMap<>();

    void submit(PluginSettings settings, GameFiles files, String path, String saveFileName, McPluginCallback callback) {
        executor.execute(new Request(settings, files, path, saveFileName, callback));
    }

    String reportOf(String path) {
        return reports.get(path == null ? "" : path);
    }

    /**
     * Waits until every request submitted before this call has been reported. A latch, not a
     * {@code Future}: the first {@code FutureTask} starts the VM's var-handle machinery, about 2 ms
     * in a VM that has just started, beside the import it waits for.
     */
    boolean awaitIdle(long timeoutMillis) throws InterruptedException {
        Reached reached = new Reached();
        executor.execute(reached);
        return reached.latch.await(timeoutMillis, TimeUnit.MILLISECONDS);
    }

    private void run(PluginSettings settings, GameFiles files, String path, String saveFileName, McPluginCallback callback) {
        ImportException error = null;
        String file = path == null ? "" : path.substring(path.lastIndexOf('/') + 1);
        String key = path == null ? "" : path;
        try {
            AddonImporter importer = new AddonImporter(settings, files);
            List<InstallStep> steps = importer.importAddon(path, saveFileName, callback == null ? null : new ProgressTo(callback));
            logInstalled(steps, importer.worldsUpdated());
            reports.put(key, ImportPlan.of(file, settings.gameDir, steps, importer.worldsUpdated()).toJson());
        } catch (ImportException e) {
            error = e;
        } catch (Throwable e) {
            // Every request is reported, whatever went wrong in it.
            error = ImportException.unexpected("could not install the add-on: ", e, "");
        }
        if (error != null) {
            reports.put(key, ImportPlan.refused(file, settings.gameDir, error).toJson());
        }
        report(callback, path, error);
    }

    /** Run once the requests before it are done. */
    private static final class Reached implements Runnable {
        final CountDownLatch latch = new CountDownLatch(1);

        @Override
        public void run() {
            latch.countDown();
        }
    }

    private static final class PluginThreads implements ThreadFactory {
        @Override
        public Thread newThread(Runnable task) {
            Thread thread = new Thread(task, THREAD_NAME);
            thread.setDaemon(true);
            return thread;
        }
    }

    private final class Request implements Runnable {
        private final PluginSettings settings;
        private final GameFiles files;
        private final String path;
        private final String saveFileName;
        private final McPluginCallback callback;

        Request(PluginSettings settings, GameFiles files, String path, String saveFileName, McPluginCallback callback) {
            this.settings = settings;
            this.files = files;
            this.path = path;
            this.saveFileName = saveFileName;
            this.callback = callback;
        }

        @Override
        public void run() {
            ImportWorker.this.run(settings, files, path, saveFileName, callback);
        }
    }

    private static final class ProgressTo implements ImportProgress.Listener {
        private final McPluginCallback callback;

        ProgressTo(McPluginCallback callback) {
            this.callback = callback;
        }

        @Override
        public void onProgress(long bytesWritten, long bytesTotal) {
            callback.onProgress(bytesWritten, bytesTotal);
        }
    }

    private static void logInstalled(List<InstallStep> steps, List<GameWorld> worlds) {
        for (GameWorld world : worlds) {
            PluginLog.info("the world " + Messages.oneLine(world.name) + " now names the new versions");
        }
        for (InstallStep step : steps) {
            String what = Messages.oneLine(step.content.describe());
            String where = Messages.oneLine(step.destination.getParent().getFileName() + "/" + step.destination.getFileName());
            switch (step.action) {
                case ADD:
                    PluginLog.info("installed " + what + " into " + where);
                    break;
                case REPLACE:
                    PluginLog.info("upgraded " + what + " in " + where);
                    break;
                default:
                    PluginLog.info("already installed: " + what + " in " + where);
            }
        }
    }

    /** A refusal reaches onError as {@link ImportException#toReport}: its code, parameters and English message. */
    private static void report(McPluginCallback callback, String path, ImportException error) {
        // The refusal reaches the caller (its callback, or ImportReport), which reports it to its
        // player: logged here as information only, so that it is not said twice.
        if (callback == null) {
            PluginLog.info(error == null ? "add-on imported: " + Messages.oneLine(path)
                           : "add-on not imported: " + error.getMessage());
            return;
        }
        if (error != null) {
            PluginLog.info("add-on not imported: " + error.getMessage());
        }
        try {
            if (error == null) {
                callback.onSuccess();
            } else {
                callback.onError(error.toReport());
            }
        } catch (Throwable e) {
            PluginLog.error("the import callback failed: " + Messages.oneLine(String.valueOf(e)));
        }
    }
}
