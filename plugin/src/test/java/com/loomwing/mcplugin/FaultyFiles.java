package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Path;

/**
 * The real file operations, numbered one by one, with one fault at a chosen operation: an I/O
 * failure, a new file whose writing stops half way, or the end of the process (every operation from
 * there on throws {@link Killed}, and nothing of the import runs any more, as after a kill).
 */
class FaultyFiles implements GameFiles {
    enum Fault { NONE, FAIL, HALF_WRITE, KILL }

    /** The process "died": nothing after this point happens. */
    static final class Killed extends Error {
        private static final long serialVersionUID = 1L;

        Killed(int operation) {
            super("killed at operation " + operation);
        }
    }

    private final Fault fault;
    private final int at;
    private int count;
    private boolean dead;
    private final java.util.List<String> operations = new java.util.ArrayList<>();

    FaultyFiles(Fault fault, int at) {
        this.fault = fault;
        this.at = at;
    }

    /** Counts the operations of a healthy run. */
    static FaultyFiles counting() {
        return new FaultyFiles(Fault.NONE, 0);
    }

    synchronized int count() {
        return count;
    }

    /** "createFolder NAME", "create NAME", "rename NAME", ... of every operation so far. */
    synchronized java.util.List<String> operations() {
        return new java.util.ArrayList<>(operations);
    }

    /** @return true when this operation is the one that gets the half write. */
    private synchronized boolean step(Path path) throws IOException {
        if (dead) {
            throw new Killed(count);
        }
        count++;
        operations.add(StackWalker.getInstance().walk(frames -> frames.skip(1).findFirst().get().getMethodName())
                       + " " + path.getFileName());
        if (count != at) {
            return false;
        }
        switch (fault) {
            case FAIL:
                throw new IOException("injected failure at operation " + count + " on " + path.getFileName());
            case KILL:
                dead = true;
                throw new Killed(count);
            case HALF_WRITE:
                return true;
            default:
                return false;
        }
    }

    @Override
    public void rename(Path from, Path to) throws IOException {
        step(to);
        REAL.rename(from, to);
    }

    @Override
    public void createFolder(Path folder) throws IOException {
        step(folder);
        REAL.createFolder(folder);
    }

    @Override
    public NewFile create(Path file) throws IOException {
        boolean half = step(file);
        NewFile out = REAL.create(file);
        return half ? new HalfWay(out) : out;
    }

    @Override
    public void writeDurably(Path file, byte[] bytes) throws IOException {
        if (step(file)) {
            try (NewFile out = new HalfWay(REAL.create(file))) {
                out.write(bytes, 0, bytes.length);
            }
        }
        REAL.writeDurably(file, bytes);
    }

    @Override
    public void appendDurably(Path file, byte[] bytes) throws IOException {
        if (step(file)) {
            REAL.appendDurably(file, java.util.Arrays.copyOf(bytes, bytes.length / 2));
            throw new IOException("injected: the disk filled up half way");
        }
        REAL.appendDurably(file, bytes);
    }

    @Override
    public void syncFolder(Path folder) throws IOException {
        step(folder);
        REAL.syncFolder(folder);
    }

    @Override
    public void delete(Path path) throws IOException {
        step(path);
        REAL.delete(path);
    }

    /**
     * Takes half of the first bytes it is given, written or copied by the kernel, then fails as a
     * full disk does.
     */
    static final class HalfWay implements NewFile {
        private final NewFile out;
        private boolean wrote;

        HalfWay(NewFile out) {
            this.out = out;
        }

        @Override
        public void write(byte[] bytes, int offset, int length) throws IOException {
            if (!wrote && length > 1) {
                wrote = true;
                out.write(bytes, offset, length / 2);
            }
            throw new IOException("No space left on device (injected)");
        }

        @Override
        public long copyFrom(FileChannel source, long position, long count) throws IOException {
            if (!wrote && count > 1) {
                wrote = true;
                out.copyFrom(source, position, count / 2);
            }
            throw new IOException("No space left on device (injected)");
        }

        @Override
        public void close() throws IOException {
            out.close();
        }
    }
}
