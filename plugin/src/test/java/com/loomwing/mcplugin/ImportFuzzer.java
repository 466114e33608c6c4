package com.loomwing.mcplugin;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.Set;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.stream.Stream;
import java.util.zip.ZipEntry;
import java.util.zip.ZipInputStream;

/**
 * Imports mutated real-shaped add-ons (flipped bytes, cut archives, edited entry tables, archives
 * wrapped in archives) into a throw-away game folder, one after another, and checks after each:
 * exactly one report; a refusal, never an unexpected error; a refused add-on leaves the game folder
 * as it was; nothing is written outside it; no scratch is left. The same seed gives the same inputs.
 *
 * <p>Run by hand: {@code java -Dloomwing.fuzz.seconds=600 [-Dloomwing.fuzz.seed=S]
 * [-Dloomwing.fuzz.inputs=N] [-Dloomwing.fuzz.keepGoing=true]
 * -cp plugin.jar:plugin-tests.jar:junit4.jar:hamcrest-core.jar com.loomwing.mcplugin.ImportFuzzer}
 */
public final class ImportFuzzer {
    /** What one run did. */
    static final class Tally {
        int inputs;
        int imported;
        int refused;
        /** Distinct findings by kind (the first of each), when the run goes on after one. */
        final SortedMap<String, String> findings = new TreeMap<>();

        @Override
        public String toString() {
            return inputs + " inputs (" + imported + " imported, " + refused + " refused, " + findings.size()
                + " kinds of finding)";
        }
    }

    /** The import's scratch folders, beside or inside the game folder. */
    private static final String SCRATCH_PREFIX = ".loomwing-import-";
    /** Damaged entries taken in as if they were whole. */
    static final String DAMAGED_DATA = "installed files whose bytes are in no file of the add-on (damaged data taken in)";
    private static final String UNEXPECTED = "could not install the add-on: unexpected error";
    private static final String[] EXTENSIONS = {".mcpack", ".mcaddon", ".mcworld", ".mcpack", ".mcaddon"};
    private static final long LARGEST_SHIPPED_SEED = 2L << 20;

    private final long seed;
    private final Path inputs;
    private final GameFolder game;
    private final Path base;
    private final List<byte[]> seeds;
    private final List<String> events = new ArrayList<>();
    /** Digests of every file in every seed, archives inside archives included. */
    private final Set<String> seedContents = new HashSet<>();

    private final boolean keepGoing;

    /** keepGoing: note each kind of finding once and go on, instead of stopping at the first. */
    ImportFuzzer(Path scratch, long seed, boolean keepGoing) throws Exception {
        this.seed = seed;
        this.keepGoing = keepGoing;
        this.inputs = Files.createDirectories(scratch.resolve("inputs"));
        this.game = new GameFolder(scratch.resolve("area"));
        this.seeds = seeds();
        for (byte[] addon : seeds) {
            collectContents(addon, seedContents);
        }
        // The game folder already holds a pack, so that upgrades and clashes are tried too.
        game.applyExpectingSuccess(write("installed.mcpack", seeds.get(0)), "Installed");
        this.base = Files.createDirectories(scratch.resolve("base"));
        GameFolder.copyTree(game.gameDir, base);
    }

    /** Imports inputs until maxInputs are done or maxMillis have passed; throws on the first finding. */
    Tally run(long maxInputs, long maxMillis) throws Exception {
        Random random = new Random(seed);
        Tally tally = new Tally();
        long end = System.currentTimeMillis() + maxMillis;
        SortedMap<String, String> outside = outsideSnapshot();
        SortedMap<String, String> before = game.snapshot();
        while (tally.inputs < maxInputs && System.currentTimeMillis() < end) {
            events.clear();
            byte[] addon = mutate(random);
            String name = "input" + EXTENSIONS[random.nextInt(EXTENSIONS.length)];
            Path file = write(name, addon);
            try {
                if (importAndCheck(file, before, outside)) {
                    tally.imported++;
                } else {
                    tally.refused++;
                }
            } catch (AssertionError | Exception e) {
                Path kept = inputs.resolve("finding-" + seed + "-" + tally.inputs + "-" + name);
                Files.copy(file, kept);
                String finding = "import fuzz: finding with seed " + seed + " at input " + tally.inputs + " ("
                    + String.join(", ", events) + "), kept as " + kept + ": " + e.getMessage();
                String kind = String.valueOf(e.getMessage()).split(":")[0];
                if (keepGoing) {
                    tally.findings.putIfAbsent(kind, finding);
                } else {
                    throw new AssertionError(finding, e);
                }
                restoreBase();
            }
            tally.inputs++;
        }
        return tally;
    }

    /** True when the add-on was imported; false when it was refused. */
    private boolean importAndCheck(Path file, SortedMap<String, String> before, SortedMap<String, String> outside)
            throws Exception {
        RecordingCallback.Report report = game.apply(file, "Fuzzed");
        check(report.succeeded() || !report.error.startsWith(UNEXPECTED), "an unexpected error: " + report);
        check(outsideSnapshot().equals(outside), "something outside the game folder changed");
        game.assertNoScratchLeft();
        check(scratchIn(game.gameDir).isEmpty(), "scratch left in the game folder: " + scratchIn(game.gameDir));
        if (!report.succeeded()) {
            check(game.snapshot().equals(before), "a refusal changed the game folder: " + report);
            return false;
        }
        List<String> damaged = damagedFiles(before);
        check(damaged.isEmpty(), DAMAGED_DATA + ": " + damaged);
        restoreBase();
        return true;
    }

    /**
     * New or changed files of the game folder whose bytes match no file of any seed, nor (moved into
     * the history) a file that was there before. The history's index is the plugin's own.
     */
    private List<String> damagedFiles(SortedMap<String, String> before) throws IOException {
        List<String> damaged = new ArrayList<>();
        for (Map.Entry<String, String> entry : game.snapshot().entrySet()) {
            String digest = entry.getValue();
            if (!digest.equals("folder") && !digest.equals(before.get(entry.getKey())) && !seedContents.contains(digest)
                && !before.containsValue(digest) && !entry.getKey().equals(GameFolder.HISTORY_INDEX)) {
                damaged.add(entry.getKey());
            }
        }
        return damaged;
    }

    private static void collectContents(byte[] archive, Set<String> digests) throws IOException {
        try (ZipInputStream zip = new ZipInputStream(new ByteArrayInputStream(archive))) {
            for (ZipEntry entry = zip.getNextEntry(); entry != null; entry = zip.getNextEntry()) {
                byte[] bytes = zip.readAllBytes();
                digests.add(GameFolder.digest(bytes));
                if (entry.getName().matches(".*\\.(mcpack|mcaddon|mcworld|mctemplate|zip)")) {
                    collectContents(bytes, digests);
                }
            }
        }
    }

    private static void check(boolean holds, String finding) {
        if (!holds) {
            throw new AssertionError(finding);
        }
    }

    private byte[] mutate(Random random) throws IOException {
        int which = random.nextInt(seeds.size());
        byte[] bytes = seeds.get(which).clone();
        events.add("seed " + which);
        int steps = 1 + random.nextInt(3);
        for (int i = 0; i < steps; i++) {
            bytes = ArchiveMutation.apply(bytes, random, seeds, events);
        }
        return bytes;
    }

    /** Everything beside the game folder: its parent (scratch goes there) and the host's files folder. */
    private SortedMap<String, String> outsideSnapshot() throws IOException {
        SortedMap<String, String> entries = new TreeMap<>();
        Path area = game.parent.getParent();
        try (Stream<Path> paths = Files.walk(area)) {
            for (Path path : (Iterable<Path>) paths::iterator) {
                if (path.startsWith(game.gameDir)) {
                    continue;
                }
                entries.put(area.relativize(path).toString(),
                            Files.isDirectory(path) ? "folder" : Long.toString(Files.size(path)));
            }
        }
        Path temp = Paths.get(System.getProperty("java.io.tmpdir"));
        try (Stream<Path> children = Files.list(temp)) {
            children.map(p -> p.getFileName().toString()).filter(n -> n.startsWith("loomwing-import"))
                .forEach(n -> entries.put("tmp/" + n, "scratch"));
        }
        return entries;
    }

    private static List<String> scratchIn(Path folder) throws IOException {
        List<String> found = new ArrayList<>();
        try (Stream<Path> paths = Files.walk(folder)) {
            paths.map(p -> p.getFileName().toString()).filter(n -> n.startsWith(SCRATCH_PREFIX)).forEach(found::add);
        }
        return found;
    }

    private void restoreBase() throws IOException {
        deleteTree(game.gameDir);
        GameFolder.copyTree(base, game.gameDir);
    }

    private Path write(String name, byte[] bytes) throws IOException {
        return Files.write(inputs.resolve(name), bytes);
    }

    /** Add-ons shaped like real ones: packs, wrapped packs, add-ons of packs, nested archives, a world. */
    private static List<byte[]> seeds() throws Exception {
        List<byte[]> list = new ArrayList<>();
        byte[] behaviour = new ZipBuilder().manifest("", Manifests.behavior("Fuzz", "1, 0, 0"))
            .file("entities/wolf.json", "{\"format_version\": \"1.20.0\", \"minecraft:entity\": {}}")
            .file("pack_icon.png", new byte[] {(byte) 0x89, 'P', 'N', 'G', 1, 2, 3}).bytes();
        byte[] resources = new ZipBuilder().manifest("Fuzz RP/", Manifests.resources("Fuzz", "1, 0, 0"))
            .file("Fuzz RP/textures/blocks/ore.png", new byte[64]).folder("Fuzz RP/sounds").bytes();
        list.add(behaviour);
        list.add(resources);
        list.add(new ZipBuilder().manifest("BP/", Manifests.behavior("Fuzz", "1, 1, 0"))
            .manifest("RP/", Manifests.resources("Fuzz", "1, 1, 0")).file("RP/texts/en_US.lang", "a=b\n").bytes());
        list.add(new ZipBuilder().storedFile("Fuzz BP.mcpack", behaviour).file("Fuzz RP.mcpack", resources).bytes());
        byte[] sound = new byte[700];
        new Random(3).nextBytes(sound);
        list.add(new ZipBuilder().manifest("", Manifests.resources("Fuzz Sounds", "1, 0, 0"))
            .storedFile("sounds/step.ogg", sound).storedFile("textures/empty.png", new byte[0]).bytes());
        list.add(new ZipBuilder().file("Island/level.dat", new byte[] {8, 0, 0, 0, 10})
            .file("Island/levelname.txt", "Island").file("Island/db/CURRENT", "MANIFEST-000001\n").bytes());
        Path shipped = Paths.get(System.getProperty("loomwing.addons.dir", "build/default/assets/addons"));
        if (Files.isDirectory(shipped)) {
            try (Stream<Path> files = Files.list(shipped)) {
                for (Path file : (Iterable<Path>) files.sorted()::iterator) {
                    String name = file.getFileName().toString();
                    if (name.matches(".*\\.mc(pack|addon|world)") && Files.size(file) <= LARGEST_SHIPPED_SEED) {
                        list.add(ZipBuilder.withoutAccessTimes(Files.readAllBytes(file)));
                    }
                }
            }
        }
        return list;
    }

    private static void deleteTree(Path root) throws IOException {
        try (Stream<Path> paths = Files.walk(root)) {
            for (Path path : (Iterable<Path>) paths.sorted(Comparator.reverseOrder())::iterator) {
                Files.delete(path);
            }
        }
    }

    public static void main(String[] args) throws Exception {
        long seed = Long.getLong("loomwing.fuzz.seed", System.nanoTime());
        long inputs = Long.getLong("loomwing.fuzz.inputs", Long.MAX_VALUE);
        long seconds = Long.getLong("loomwing.fuzz.seconds", inputs == Long.MAX_VALUE ? 60 : Long.MAX_VALUE / 2000);
        boolean keepGoing = Boolean.getBoolean("loomwing.fuzz.keepGoing");
        System.out.println("import fuzz: seed " + seed + " (rerun with -Dloomwing.fuzz.seed=" + seed + ")");
        Path scratch = Files.createTempDirectory("fuzz-area");
        long start = System.currentTimeMillis();
        Tally tally;
        try {
            tally = new ImportFuzzer(scratch, seed, keepGoing).run(inputs, seconds * 1000);
        } catch (Throwable e) {
            System.out.println("import fuzz: failed with seed " + seed + ": " + e.getMessage());
            e.printStackTrace(System.out);
            System.exit(1);
            return;
        }
        tally.findings.values().forEach(System.out::println);
        if (tally.findings.isEmpty()) {
            deleteTree(scratch);
        }
        System.out.println("import fuzz: " + tally + " in " + (System.currentTimeMillis() - start) / 1000
                           + " s, seed " + seed);
        System.exit(tally.findings.isEmpty() ? 0 : 1);
    }
}
