package com.loomwing.mcplugin;

import java.util.function.LongSupplier;

/**
 * How far an import's unpacking has come, passed on to a listener at most once per interval: an
 * import quicker than one interval reports nothing, a longer one a few times a second, and the
 * last report never claims more than the total.
 */
final class ImportProgress {
    /** Called one call at a time, on the import's thread or one of the threads writing its files. */
    interface Listener {
        void onProgress(long bytesWritten, long bytesTotal);
    }

    static final long INTERVAL_NANOS = 100_000_000L;
    /** The clock every import's progress reads; tests replace it to make any import "long". */
    private static volatile LongSupplier clock = new SystemClock();

    /** System.nanoTime, as a named class rather than a method reference: see ImportWorker. */
    static final class SystemClock implements LongSupplier {
        @Override
        public long getAsLong() {
            return System.nanoTime();
        }
    }

    private final long total;
    private final Listener listener;
    private final LongSupplier nanoClock;
    private long lastReport;

    /** Progress of one import, on the shared clock. */
    static ImportProgress of(long total, Listener listener) {
        return new ImportProgress(total, listener, clock);
    }

    /** Tests: the clock imports read from now on ({@code new SystemClock()} to go back). */
    static void useClock(LongSupplier nanoClock) {
        clock = nanoClock;
    }

    ImportProgress(long total, Listener listener, LongSupplier nanoClock) {
        this.total = Math.max(total, 1);
        this.listener = listener;
        this.nanoClock = nanoClock;
        this.lastReport = nanoClock.getAsLong();
    }

    void written(long bytes) {
        long now = nanoClock.getAsLong();
        if (now - lastReport < INTERVAL_NANOS) {
            return;
        }
        lastReport = now;
        try {
            listener.onProgress(Math.min(bytes, total), total);
        } catch (RuntimeException e) {
            PluginLog.warning("the progress listener failed: " + e);
        }
    }
}
