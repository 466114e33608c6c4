package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Path;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.zip.CRC32;
import java.util.zip.ZipEntry;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;

/**
 * Writes the files of one open archive into folders made already, each thread through one buffer,
 * checking each against the central directory. With many files, a few threads write at once: most
 * of an entry's time is the VM's own file and zip code, run cold, and the system calls, not the
 * disk. Whatever fails, the failure reported is that of the first failing entry in archive order
 * (as when one thread writes them all), and only after every thread has stopped, so nothing is
 * written once the import has moved on to putting things back.
 */
final class EntryWriters {
    /** A file entry and where it goes. */
    static final class Pending {
        final ZipEntry entry;
        final Path target;

        Pending(ZipEntry entry, Path target) {
            this.entry = entry;
            this.target = target;
        }
    }

    static final String THREAD_NAME = "loomwing-plugin-unpack";
    /** Each thread has one; four of 256 KB alone filled half the VM's young generation. */
    private static final int BUFFER_SIZE = 1 << 16;
    private static final int MOST_THREADS = 4;

    /** With fewer files, the import's own thread writes them all: starting threads would cost more. */
    static final int FILES_FOR_THREADS = 24;
    private static volatile int filesForThreads = FILES_FOR_THREADS;

    private final ExtractionBudget budget;
    private final GameFiles files;
    /** The import's own thread's buffer, kept for the nested archives of the same import. */
    private final Writer own = new Writer();

    EntryWriters(ExtractionBudget budget, GameFiles files) {
        this.budget = budget;
        this.files = files;
    }

    /** Tests: from how many files on an archive's files are written by several threads. */
    static void useThreadsFrom(int fileCount) {
        filesForThreads = fileCount;
    }

    void writeAll(ZipFile zip, List<Pending> pending) throws ImportException, IOException {
        int threads = pending.size() < filesForThreads ? 1
                      : Math.min(MOST_THREADS, Runtime.getRuntime().availableProcessors());
        Batch batch = new Batch(zip, pending);
        Thread[] helpers = new Thread[threads - 1];
        for (int i = 0; i < helpers.length; i++) {
            Thread helper = new Thread(new Helper(batch), THREAD_NAME);
            helper.setDaemon(true);
            try {
                helper.start();
            } catch (OutOfMemoryError e) {
                break;  // no room for another thread: those started, and this one, write it all
            }
            helpers[i] = helper;
        }
        batch.writeWith(own);
        joinAll(helpers);
        batch.rethrow();
    }

    /** Waits for every helper, even when this thread is interrupted (then it stays interrupted). */
    private static void joinAll(Thread[] helpers) {
        boolean interrupted = false;
        for (Thread helper : helpers) {
            while (helper != null && helper.isAlive()) {
                try {
                    helper.join();
                } catch (InterruptedException e) {
                    interrupted = true;
                }
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
    }

    /** The entries of one archive, handed out in order, and the first failure among them. */
    private final class Batch {
        private final ZipFile zip;
        private final List<Pending> pending;
        private final AtomicInteger next = new AtomicInteger();
        private int failedAt = Integer.MAX_VALUE;
        private Throwable failure;

        Batch(ZipFile zip, List<Pending> pending) {
            this.zip = zip;
            this.pending = pending;
        }

        /** Writes entries until none is left or one before the next has failed. */
        void writeWith(Writer writer) {
            for (int index = next.getAndIncrement(); index < pending.size() && !failedBefore(index);
                 index = next.getAndIncrement()) {
                try {
                    writer.write(zip, pending.get(index));
                } catch (Throwable e) {
                    failed(index, e);
                }
            }
        }

        private synchronized boolean failedBefore(int index) {
            return failedAt < index;
        }

        private synchronized void failed(int index, Throwable e) {
            if (index < failedAt) {
                failedAt = index;
                failure = e;
            }
        }

        /** Throws the first failure again on the import's thread, as it was thrown. */
        synchronized void rethrow() throws ImportException, IOException {
            if (failure instanceof ImportException) {
                throw (ImportException) failure;
            }
            if (failure instanceof IOException) {
                throw (IOException) failure;
            }
            if (failure instanceof RuntimeException) {
                throw (RuntimeException) failure;
            }
            if (failure instanceof Error) {
                throw (Error) failure;
            }
        }
    }

    /** A thread that writes entries of a batch beside the import's own. */
    private final class Helper implements Runnable {
        private final Batch batch;

        Helper(Batch batch) {
            this.batch = batch;
        }

        @Override
        public void run() {
            batch.writeWith(new Writer());
        }
    }

    /** One thread's buffer and checksum. */
    private final class Writer {
        private final byte[] buffer = new byte[BUFFER_SIZE];
        private final CRC32 crc = new CRC32();

        void write(ZipFile zip, Pending file) throws ImportException, IOException {
            try {
                writeEntry(zip, file.entry, file.target);
            } catch (FileAlreadyExistsException e) {
                throw ArchiveExtractor.clash(file.entry.getName(), e);
            }
        }

        private void writeEntry(ZipFile zip, ZipEntry entry, Path target) throws ImportException, IOException {
            long packedSize = entry.getCompressedSize();
            long written = 0;
            crc.reset();
            OutputStream out;
            try {
                out = files.create(target);
            } catch (FileAlreadyExistsException e) {
                throw e;
            } catch (IOException e) {
                throw ArchiveExtractor.writeFailure(e);
            }
            try (InputStream in = zip.getInputStream(entry); OutputStream output = out) {
                int count;
                while ((count = in.read(buffer)) > 0) {
                    written += count;
                    budget.addBytes(count, written, packedSize, entry.getName());
                    crc.update(buffer, 0, count);
                    writeBuffer(output, count);
                }
            } catch (ZipException | java.io.EOFException e) {
                String shown = Messages.oneLine(entry.getName());
                throw new ImportException(Reason.DAMAGED_ENTRY, e, "damaged archive: " + shown + " cannot be unpacked ("
                                          + Messages.describe(e) + ")", shown);
            }
            if (entry.getSize() >= 0 && written != entry.getSize()) {
                String shown = Messages.oneLine(entry.getName());
                throw new ImportException(Reason.DAMAGED_ENTRY, "damaged archive: " + shown + " unpacks to " + written
                                          + " bytes, not the " + entry.getSize() + " its directory says", shown);
            }
            if (entry.getCrc() >= 0 && crc.getValue() != entry.getCrc()) {
                String shown = Messages.oneLine(entry.getName());
                throw new ImportException(Reason.DAMAGED_ENTRY, "damaged archive: " + shown + " fails its checksum", shown);
            }
        }

        /** Writing into the scratch folder failed: nothing outside it has changed. */
        private void writeBuffer(OutputStream out, int count) throws ImportException {
            try {
                out.write(buffer, 0, count);
            } catch (IOException e) {
                throw ArchiveExtractor.writeFailure(e);
            }
        }
    }
}
