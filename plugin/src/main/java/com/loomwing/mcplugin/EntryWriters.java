package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.channels.FileChannel;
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
 *
 * <p>A large stored entry (a picture or sound its maker's tool did not compress) is copied from
 * the archive to its file by the kernel, at the disk's speed, and its CRC-32 is computed from the
 * archive's bytes read back from the page cache right after each piece is copied (a second read
 * costs less than passing every byte through the VM's buffers on the way). Deflated entries are
 * inflated through a buffer sized to the entry, up to 1 MiB, so a large one takes few calls.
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
    /** A large deflated entry's buffer, grown for it (then kept by its thread for the rest). */
    private static final int MOST_BUFFER_SIZE = 1 << 20;
    private static final int MOST_THREADS = 4;

    /** Stored entries from this size on are copied by the kernel; smaller ones take the buffer. */
    static final long KERNEL_COPY_FROM = BUFFER_SIZE;
    private static volatile long kernelCopyFrom = KERNEL_COPY_FROM;
    /** What the kernel copies before the piece's checksum is read back, while it is in the cache. */
    private static final int COPY_PIECE = 1 << 20;
    private static final int LOCAL_HEADER_SIGNATURE = 0x04034b50;
    private static final int LOCAL_HEADER_SIZE = 30;

    /** With fewer files, the import's own thread writes them all: starting threads would cost more. */
    static final int FILES_FOR_THREADS = 24;
    /**
     * Also with a few files that unpack to this much in all: copying or inflating one large entry
     * keeps a core busy, and several go at once.
     */
    private static final long BYTES_FOR_THREADS = 16L << 20;
    private static volatile int filesForThreads = FILES_FOR_THREADS;

    private final ExtractionBudget budget;
    private final GameFiles files;
    /** The import's own thread's buffer, kept for the nested archives of the same import. */
    private final Writer own = new Writer();

    EntryWriters(ExtractionBudget budget, GameFiles files) {
        this.budget = budget;
        this.files = files;
    }

    /** What the entries' directory says they unpack to; a lie only misjudges the threads. */
    private static long declaredBytes(List<Pending> pending) {
        long bytes = 0;
        for (Pending file : pending) {
            bytes += Math.max(file.entry.getSize(), 0);
        }
        return bytes;
    }

    /** Tests: from how many files on an archive's files are written by several threads. */
    static void useThreadsFrom(int fileCount) {
        filesForThreads = fileCount;
    }

    /** Tests: from which size on stored entries are copied by the kernel. */
    static void useKernelCopyFrom(long size) {
        kernelCopyFrom = size;
    }

    static long kernelCopyFrom() {
        return kernelCopyFrom;
    }

    /**
     * @param archive the archive's own file, open for reading, when {@code directory} lists stored
     *                entries for the kernel to copy; null otherwise.
     */
    void writeAll(ZipFile zip, FileChannel archive, ZipCentralDirectory.Listing directory, List<Pending> pending)
        throws ImportException, IOException {
        boolean manyFiles = pending.size() >= filesForThreads;
        boolean fewLargeFiles = pending.size() > 1 && declaredBytes(pending) >= BYTES_FOR_THREADS;
        int threads = manyFiles || fewLargeFiles ? Math.min(MOST_THREADS, Runtime.getRuntime().availableProcessors()) : 1;
        Batch batch = new Batch(new Source(zip, archive, directory), pending);
        // Those that started, and this one, write it all.
        Thread[] helpers = HelperThreads.start(threads - 1, THREAD_NAME, new Helper(batch));
        batch.writeWith(own);
        HelperThreads.joinAll(helpers);
        batch.rethrow();
    }

    /** One archive, as the writers read it. */
    private static final class Source {
        final ZipFile zip;
        final FileChannel archive;
        final ZipCentralDirectory.Listing directory;

        Source(ZipFile zip, FileChannel archive, ZipCentralDirectory.Listing directory) {
            this.zip = zip;
            this.archive = archive;
            this.directory = directory;
        }
    }

    /** The entries of one archive, handed out in order, and the first failure among them. */
    private final class Batch {
        private final Source zip;
        private final List<Pending> pending;
        private final AtomicInteger next = new AtomicInteger();
        private int failedAt = Integer.MAX_VALUE;
        private Throwable failure;

        Batch(Source zip, List<Pending> pending) {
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

    /** One thread's buffers and checksum. */
    private final class Writer {
        private byte[] buffer = new byte[BUFFER_SIZE];
        private final CRC32 crc = new CRC32();
        private final ByteBuffer localHeader = ByteBuffer.allocate(LOCAL_HEADER_SIZE).order(ByteOrder.LITTLE_ENDIAN);
        /** Where copied pieces are read back for their checksum; made on the first kernel copy. */
        private ByteBuffer readBack;

        void write(Source zip, Pending file) throws ImportException, IOException {
            try {
                long dataStart = kernelCopyStart(zip, file.entry);
                if (dataStart >= 0) {
                    copyStored(zip.archive, file.entry, file.target, dataStart);
                } else {
                    inflate(zip.zip, file.entry, file.target);
                }
            } catch (FileAlreadyExistsException e) {
                throw ArchiveExtractor.clash(file.entry.getName(), e);
            }
        }

        /**
         * Where the entry's bytes start in the archive when the kernel is to copy them, else -1:
         * the directory and the zip reader agree on what the entry is, its local header is one,
         * and its bytes end before the directory. Anything else takes the zip reader's path, which
         * reports what is wrong with it.
         */
        private long kernelCopyStart(Source zip, ZipEntry entry) throws IOException {
            long[] stored = zip.archive == null ? null : zip.directory.stored.get(entry.getName());
            if (stored == null || entry.getMethod() != ZipEntry.STORED || entry.getSize() != stored[1]
                || entry.getCompressedSize() != stored[1] || entry.getCrc() != stored[2]) {
                return -1;
            }
            localHeader.clear();
            while (localHeader.hasRemaining()) {
                if (zip.archive.read(localHeader, stored[0] + localHeader.position()) < 0) {
                    return -1;
                }
            }
            if (localHeader.getInt(0) != LOCAL_HEADER_SIGNATURE) {
                return -1;
            }
            long dataStart = stored[0] + LOCAL_HEADER_SIZE + (localHeader.getShort(26) & 0xffff)
                             + (localHeader.getShort(28) & 0xffff);
            return dataStart + stored[1] <= zip.directory.directoryStart ? dataStart : -1;
        }

        private NewFile create(Path target) throws ImportException, IOException {
            try {
                return files.create(target);
            } catch (FileAlreadyExistsException e) {
                throw e;
            } catch (IOException e) {
                throw ArchiveExtractor.writeFailure(e);
            }
        }

        private void copyStored(FileChannel archive, ZipEntry entry, Path target, long dataStart)
            throws ImportException, IOException {
            long size = entry.getSize();
            long written = 0;
            crc.reset();
            if (readBack == null) {
                readBack = ByteBuffer.allocateDirect(COPY_PIECE);
            }
            try (NewFile output = create(target)) {
                while (written < size) {
                    long copied = copyPiece(output, archive, dataStart + written, Math.min(COPY_PIECE, size - written));
                    if (copied <= 0) {
                        break;
                    }
                    addToChecksum(archive, dataStart + written, copied);
                    written += copied;
                    budget.addBytes(copied, written, size, entry.getName());
                }
            }
            check(entry, written);
        }

        private long copyPiece(NewFile output, FileChannel archive, long position, long count) throws ImportException {
            try {
                return output.copyFrom(archive, position, count);
            } catch (IOException e) {
                throw ArchiveExtractor.writeFailure(e);
            }
        }

        /** The archive's bytes just copied, read again while the page cache holds them. */
        private void addToChecksum(FileChannel archive, long position, long count) throws IOException {
            readBack.clear().limit((int) count);
            while (readBack.hasRemaining()) {
                if (archive.read(readBack, position + readBack.position()) < 0) {
                    throw new java.io.EOFException("the archive ends inside an entry");
                }
            }
            readBack.flip();
            crc.update(readBack);
        }

        private void inflate(ZipFile zip, ZipEntry entry, Path target) throws ImportException, IOException {
            long packedSize = entry.getCompressedSize();
            long written = 0;
            crc.reset();
            fitBufferTo(entry.getSize());
            try (NewFile output = create(target); InputStream in = zip.getInputStream(entry)) {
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
            check(entry, written);
        }

        /** A larger buffer for an entry that unpacks to more than this one holds, up to 1 MiB. */
        private void fitBufferTo(long size) {
            if (size > buffer.length && buffer.length < MOST_BUFFER_SIZE) {
                buffer = new byte[(int) Math.min(MOST_BUFFER_SIZE, Long.highestOneBit(size - 1) << 1)];
            }
        }

        /** What was written against what the central directory says. */
        private void check(ZipEntry entry, long written) throws ImportException {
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
        private void writeBuffer(NewFile out, int count) throws ImportException {
            try {
                out.write(buffer, 0, count);
            } catch (IOException e) {
                throw ArchiveExtractor.writeFailure(e);
            }
        }
    }
}
