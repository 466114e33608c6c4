package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Records every report the plugin makes, with the thread it came on. */
final class RecordingCallback implements McPluginCallback {
    /** One report: null error for onSuccess. */
    static final class Report {
        final String error;
        final Thread thread;

        Report(String error, Thread thread) {
            this.error = error;
            this.thread = thread;
        }

        boolean succeeded() {
            return error == null;
        }

        @Override
        public String toString() {
            return succeeded() ? "onSuccess" : "onError(" + error + ")";
        }
    }

    private static final long TIMEOUT_SECONDS = 120;

    private final List<Report> reports = new ArrayList<>();
    private final CountDownLatch first = new CountDownLatch(1);

    @Override
    public synchronized void onSuccess() {
        reports.add(new Report(null, Thread.currentThread()));
        first.countDown();
    }

    @Override
    public synchronized void onError(String errorMessage) {
        reports.add(new Report(errorMessage, Thread.currentThread()));
        first.countDown();
    }

    /** Waits for the report and for the worker to go idle, then checks there was exactly one. */
    Report awaitOnlyReport() throws InterruptedException {
        assertTrue("no report within " + TIMEOUT_SECONDS + " s", first.await(TIMEOUT_SECONDS, TimeUnit.SECONDS));
        assertTrue("worker still busy", PluginMinecraft.awaitIdle(TimeUnit.SECONDS.toMillis(TIMEOUT_SECONDS)));
        synchronized (this) {
            assertEquals("reports: " + reports, 1, reports.size());
            return reports.get(0);
        }
    }

    synchronized List<Report> reports() {
        return new ArrayList<>(reports);
    }
}
