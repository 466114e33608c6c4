package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;

import static org.junit.Assert.assertTrue;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicLong;
import org.junit.After;
import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** Progress of an import's unpacking: throttled, never past the total, counted as bytes are written. */
public class ImportProgressTest {
    private static final long TOTAL = 40L << 20;

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    @After
    public void realClock() {
        ImportProgress.useClock(System::nanoTime);
    }

    /** Records the progress reports and then the outcome, in the order they came. */
    private static final class ProgressCallback implements McPluginCallback {
        final List<long[]> progress = new ArrayList<>();
        final List<String> order = new ArrayList<>();
        final java.util.concurrent.CountDownLatch ended = new java.util.concurrent.CountDownLatch(1);

        @Override
        public synchronized void onProgress(long written, long total) {
            progress.add(new long[] {written, total});
            order.add("progress");
        }

        @Override
        public synchronized void onSuccess() {
            order.add("success");
            ended.countDown();
        }

        @Override
        public synchronized void onError(String message) {
            order.add("error " + message);
            ended.countDown();
        }
    }

    /** An import that takes longer than a moment (a clock that moves a whole interval per look). */
    @Test
    public void aLongImportReportsItsBytesBeforeItsOutcome() throws Exception {
        AtomicLong now = new AtomicLong();
        ImportProgress.useClock(() -> now.addAndGet(ImportProgress.INTERVAL_NANOS));
        GameFolder game = new GameFolder(scratch.getRoot().toPath());
        long size = 3L << 20;
        java.nio.file.Path addon = new ZipBuilder()
            .manifest("", Manifests.behavior("Big", "1, 0, 0"))
            .zeros("sounds/a.bin", size).zeros("sounds/b.bin", size)
            .writeTo(scratch.getRoot().toPath().resolve("big.mcpack"));
        ProgressCallback callback = new ProgressCallback();
        PluginMinecraft.SetCallbacks(callback);
        PluginMinecraft.ApplyMod(addon.toString(), "Big", "com.loomwing.mods.provider");
        assertTrue(callback.ended.await(60, java.util.concurrent.TimeUnit.SECONDS));
        synchronized (callback) {
            assertEquals("success", callback.order.get(callback.order.size() - 1));
            assertTrue(callback.progress.size() >= 2);
            long previous = 0;
            for (long[] report : callback.progress) {
                assertTrue(report[0] >= previous && report[0] <= report[1] && report[1] >= 2 * size);
                previous = report[0];
            }
        }
        assertTrue(game.names(ContentKind.BEHAVIOR_PACK).contains("Big"));
    }

    /** A clock the test moves. */
    private static final class Clock {
        long nanos;
    }

    @Test
    public void reportsAtMostOncePerIntervalAndNeverPastTheTotal() throws Exception {
        Clock clock = new Clock();
        List<String> reports = new ArrayList<>();
        ExtractionBudget budget = new ExtractionBudget(ImportLimits.defaults(), TOTAL);
        budget.reportTo(new ImportProgress(TOTAL / 2, (written, total) -> reports.add(written + "/" + total), () -> clock.nanos));
        long[][] steps = {
            // nanoseconds since the start, bytes written in this chunk
            {10_000_000L, 1 << 20},                    // quicker than a moment: nothing
            {ImportProgress.INTERVAL_NANOS, 1 << 20},  // a moment: the first report
            {ImportProgress.INTERVAL_NANOS + 50_000_000L, 1 << 20},  // too soon after it
            {3 * ImportProgress.INTERVAL_NANOS, TOTAL},  // more than the add-on said it holds
        };
        for (long[] step : steps) {
            clock.nanos = step[0];
            budget.addBytes(step[1], step[1], step[1], "big.bin");
        }
        assertEquals(List.of((2L << 20) + "/" + TOTAL / 2, TOTAL / 2 + "/" + TOTAL / 2), reports);
    }
}
