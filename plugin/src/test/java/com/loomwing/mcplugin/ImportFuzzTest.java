package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;

import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** A short, fixed run of the import fuzzer: the same inputs on every run. */
public class ImportFuzzTest {
    private static final long SEED = 0x5EED_F00DL;
    private static final int INPUTS = 150;

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    @Test
    public void mutatedAddonsAreImportedWholeOrRefusedLeavingTheGameFolderAsItWas() throws Exception {
        ImportFuzzer.Tally tally = new ImportFuzzer(scratch.getRoot().toPath(), SEED, false).run(INPUTS, Long.MAX_VALUE / 2);
        System.out.println("import fuzz: " + tally + ", seed " + SEED);
        assertEquals(INPUTS, tally.inputs);
    }

    /** The same with every archive's files written by several threads, however few they are. */
    @Test
    public void theSameHoldsWhenThreadsWriteTheFiles() throws Exception {
        EntryWriters.useThreadsFrom(1);
        try {
            ImportFuzzer.Tally tally = new ImportFuzzer(scratch.getRoot().toPath(), SEED + 1, false).run(INPUTS, Long.MAX_VALUE / 2);
            System.out.println("import fuzz, files written by threads: " + tally + ", seed " + (SEED + 1));
            assertEquals(INPUTS, tally.inputs);
        } finally {
            EntryWriters.useThreadsFrom(EntryWriters.FILES_FOR_THREADS);
        }
    }

    /** The same with every stored entry, however small, copied from the archive by the kernel. */
    @Test
    public void theSameHoldsWhenTheKernelCopiesStoredEntries() throws Exception {
        EntryWriters.useKernelCopyFrom(1);
        try {
            ImportFuzzer.Tally tally = new ImportFuzzer(scratch.getRoot().toPath(), SEED + 2, false).run(INPUTS, Long.MAX_VALUE / 2);
            System.out.println("import fuzz, stored entries copied by the kernel: " + tally + ", seed " + (SEED + 2));
            assertEquals(INPUTS, tally.inputs);
        } finally {
            EntryWriters.useKernelCopyFrom(EntryWriters.KERNEL_COPY_FROM);
        }
    }
}
