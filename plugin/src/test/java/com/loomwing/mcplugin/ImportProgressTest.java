package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;

import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

/** Progress of an import's unpacking: throttled, never past the total, counted as bytes are written. */
public class ImportProgressTest {
    private static final long TOTAL = 40L << 20;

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
