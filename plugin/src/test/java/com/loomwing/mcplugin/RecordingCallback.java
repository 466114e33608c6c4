package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertFalse;
import static org.junit.Assert.assertTrue;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Records every report the plugin makes, with the thread it came on. */
final class RecordingCallback implements McPluginCallback {
    /** One report: null error for onSuccess; else the refusal's English message, code and parameters. */
    static final class Report {
        final String error;
        final String code;
        final Map<String, Object> params;
        final Thread thread;

        @SuppressWarnings("unchecked")
        Report(String report, Thread thread) {
            this.thread = thread;
            if (report == null) {
                this.error = null;
                this.code = null;
                this.params = null;
                return;
            }
            Map<String, Object> parsed;
            try {
                parsed = (Map<String, Object>) JsonReader.parse(report);
            } catch (JsonException | ClassCastException e) {
                throw new AssertionError("onError's text is no refusal report: " + report, e);
            }
            this.error = (String) parsed.get("message");
            this.code = (String) parsed.get("code");
            this.params = (Map<String, Object>) parsed.get("params");
            assertTrue("no message in " + report, error != null);
            assertTrue("no code in " + report, code != null);
            assertTrue("no params in " + report, params != null);
            // Every parameter its reason names, each with a value: a refusal made with one too few says so here.
            for (Reason reason : Reason.values()) {
                if (reason.code.equals(code)) {
                    assertEquals(report, Arrays.asList(reason.params), new ArrayList<>(params.keySet()));
                    for (Object value : params.values()) {
                        assertFalse("a parameter without a value in " + report, ((String) value).isEmpty());
                    }
                    return;
                }
            }
            throw new AssertionError("a code that is no reason's: " + report);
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
