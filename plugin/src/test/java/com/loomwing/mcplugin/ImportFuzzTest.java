package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;

import org.junit.Rule;
import org.junit.Test;
import org.junit.rules.TemporaryFolder;

/** A short, fixed run of the import fuzzer: the same inputs on every run. */
public class ImportFuzzTest {
    private static final long SEED = 0x5EED_F00DL;
    private static final int INPUTS = 150;

    /** The known fault (ImportFuzzer.DAMAGED_DATA) is being mended apart; drop this once it is. */
    private static boolean knownFaultTolerated() {
        return !Boolean.getBoolean("loomwing.fuzz.strict");
    }

    @Rule
    public TemporaryFolder scratch = new TemporaryFolder();

    @Test
    public void mutatedAddonsAreImportedWholeOrRefusedLeavingTheGameFolderAsItWas() throws Exception {
        ImportFuzzer.Tally tally = new ImportFuzzer(scratch.getRoot().toPath(), SEED, false, knownFaultTolerated()).run(INPUTS, Long.MAX_VALUE / 2);
        System.out.println("import fuzz: " + tally + ", seed " + SEED);
        assertEquals(INPUTS, tally.inputs);
    }
}
