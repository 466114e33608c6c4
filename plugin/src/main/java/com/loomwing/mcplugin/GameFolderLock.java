package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.OverlappingFileLockException;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.Semaphore;
import java.util.concurrent.TimeUnit;

/**
 * One change at a time in a game folder (an import, a removal, a recovery), across the threads of
 * this process and across processes.
 *
 * <p>Contract: {@link #acquire} waits at most {@code waitMillis} for the folder, then refuses with
 * "the game folder is busy: another import or removal is running in PATH". Held, the lock is an
 * advisory lock ({@link FileChannel#lock}) on the file {@value #FILE_NAME} in the game folder, which
 * every Loomwing process takes before it changes the folder, plus a lock shared by the threads of
 * this process (the operating system's lock is per process). The operating system drops the lock
 * when its process dies, so a killed import never leaves the folder locked. {@link #close} releases
 * it; the lock file itself stays, empty. The game folder must exist: the lock never makes it.
 */
final class GameFolderLock implements AutoCloseable {
    static final String FILE_NAME = ".loomwing-lock";
    /** Between two tries for another process's lock; only while one is held elsewhere. */
    private static final long RETRY_MILLIS = 20;
    private static final ConcurrentHashMap<Path, Semaphore> IN_PROCESS = new ConcurrentHashMap<>();

    private final Semaphore threads;
    private final FileChannel channel;
    private final FileLock lock;

    private GameFolderLock(Semaphore threads, FileChannel channel, FileLock lock) {
        this.threads = threads;
        this.channel = channel;
        this.lock = lock;
    }

    static GameFolderLock acquire(Path gameDir, long waitMillis) throws ImportException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(waitMillis);
        // No lambda (computeIfAbsent) on the import path: see ImportWorker.
        Path identity = identity(gameDir);
        Semaphore threads = IN_PROCESS.get(identity);
        if (threads == null) {
            Semaphore made = new Semaphore(1);
            threads = IN_PROCESS.putIfAbsent(identity, made);
            if (threads == null) {
                threads = made;
            }
        }
        try {
            if (!threads.tryAcquire(waitMillis, TimeUnit.MILLISECONDS)) {
                throw busy(gameDir);
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            throw busy(gameDir);
        }
        FileChannel channel = null;
        try {
            channel = openLockFile(gameDir);
        } catch (ImportException e) {
            threads.release();
            throw e;
        }
        try {
            for (;;) {
                FileLock lock = channel.tryLock();
                if (lock != null) {
                    return new GameFolderLock(threads, channel, lock);
                }
                if (System.nanoTime() > deadline) {
                    throw busy(gameDir);
                }
                Thread.sleep(RETRY_MILLIS);
            }
        } catch (IOException | OverlappingFileLockException e) {
            closeQuietly(channel);
            threads.release();
            String shown = Messages.shortPath(gameDir);
            throw new ImportException(Reason.CANNOT_LOCK, e, "could not install the add-on: the game folder " + shown
                                      + " cannot be locked (" + (e instanceof IOException
                                          ? Messages.describe((IOException) e) : "locked twice") + ")", shown);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            closeQuietly(channel);
            threads.release();
            throw busy(gameDir);
        } catch (ImportException | RuntimeException | Error e) {
            closeQuietly(channel);
            threads.release();
            throw e;
        }
    }

    /** One folder reached by two paths (a link) is one folder to lock. */
    private static Path identity(Path gameDir) {
        try {
            return gameDir.toRealPath();
        } catch (IOException e) {
            return gameDir.toAbsolutePath().normalize();
        }
    }

    private static FileChannel openLockFile(Path gameDir) throws ImportException {
        try {
            return FileChannel.open(gameDir.resolve(FILE_NAME), StandardOpenOption.CREATE, StandardOpenOption.WRITE);
        } catch (IOException e) {
            throw StagingArea.notWritable(gameDir, e);
        }
    }

    /** Like {@link #acquire}, or null at once when the folder is busy or cannot be locked. */
    static GameFolderLock tryAcquire(Path gameDir) {
        try {
            return acquire(gameDir, 0);
        } catch (ImportException busy) {
            return null;
        }
    }

    private static ImportException busy(Path gameDir) {
        return new ImportException(Reason.GAME_BUSY, "the game folder is busy: another import or removal is running in "
                                   + Messages.shortPath(gameDir));
    }

    @Override
    public void close() {
        try {
            lock.release();
        } catch (IOException ignored) {
            // closing the channel releases it too
        }
        closeQuietly(channel);
        threads.release();
    }

    private static void closeQuietly(FileChannel channel) {
        if (channel == null) {
            return;
        }
        try {
            channel.close();
        } catch (IOException ignored) {
            // nothing was written through it
        }
    }
}
