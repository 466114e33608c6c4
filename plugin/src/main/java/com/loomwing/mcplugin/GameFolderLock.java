package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.OverlappingFileLockException;
import java.nio.file.AccessDeniedException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.OpenOption;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.PosixFilePermission;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.EnumSet;
import java.util.Set;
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
 *
 * <p>Only its owner can hold it: the file is made readable and writable by its owner only (0600,
 * and put back to that when found wider), and locked exclusively through a descriptor opened for
 * writing, so no other user can open it to hold even a shared lock. A lock file that belongs to
 * another user, or that is held by one, is reported as that. The lock file is never a link.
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

    private static final Set<PosixFilePermission> OWNER_ONLY =
        EnumSet.of(PosixFilePermission.OWNER_READ, PosixFilePermission.OWNER_WRITE);

    /**
     * @param operation how a refusal begins ("could not remove the add-on"); a busy folder is
     *     "the game folder is busy: ..." whatever the operation
     */
    static GameFolderLock acquire(Path gameDir, long waitMillis, String operation) throws ImportException {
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
            channel = openLockFile(gameDir, operation);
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
                    throw busyOrOtherUsers(gameDir);
                }
                Thread.sleep(RETRY_MILLIS);
            }
        } catch (IOException | OverlappingFileLockException e) {
            closeQuietly(channel);
            threads.release();
            String shown = Messages.shortPath(gameDir);
            throw new ImportException(Reason.CANNOT_LOCK, e, operation + ": the game folder " + shown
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

    private static FileChannel openLockFile(Path gameDir, String operation) throws ImportException {
        Path file = gameDir.resolve(FILE_NAME);
        GameFolderBounds.checkOwnFile(file, operation);
        try {
            FileChannel channel = open(file);
            keepOwnerOnly(file);
            return channel;
        } catch (AccessDeniedException e) {
            String owner = otherOwner(file);
            if (owner != null) {
                throw new ImportException(Reason.LOCK_OF_OTHER_USER, e, operation + ": the game folder's lock "
                                          + Messages.shortPath(file) + " belongs to another user (" + owner
                                          + "); only that user can change the game folder; the game folder was left as it"
                                          + " was", owner);
            }
            throw notWritable(gameDir, operation, e);
        } catch (IOException e) {
            throw notWritable(gameDir, operation, e);
        }
    }

    /** Never through a link (a dangling one would make a file elsewhere); new files are the owner's only. */
    private static FileChannel open(Path file) throws IOException {
        Set<OpenOption> options = Set.of(StandardOpenOption.CREATE, StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS);
        try {
            FileAttribute<Set<PosixFilePermission>> ownerOnly = PosixFilePermissions.asFileAttribute(OWNER_ONLY);
            return FileChannel.open(file, options, ownerOnly);
        } catch (UnsupportedOperationException noPosix) {
            // A file system without Unix permissions (some phone storage) has no other users to keep out.
            return FileChannel.open(file, options);
        }
    }

    /** An older plugin made the file readable by everyone; another user could hold a shared lock on it. */
    private static void keepOwnerOnly(Path file) {
        try {
            if (!Files.getPosixFilePermissions(file, LinkOption.NOFOLLOW_LINKS).equals(OWNER_ONLY)) {
                Files.setPosixFilePermissions(file, OWNER_ONLY);
            }
        } catch (UnsupportedOperationException | IOException e) {
            // No Unix permissions here, or not ours to change (then it is another user's: reported when busy).
        }
    }

    /** The name of the lock file's owner when that is not the user this process runs as; else null. */
    static String otherOwner(Path file) {
        try {
            String owner = Files.getOwner(file, LinkOption.NOFOLLOW_LINKS).getName();
            String self = System.getProperty("user.name");
            return self == null || self.isEmpty() || owner.equals(self) ? null : Messages.oneLine(owner);
        } catch (UnsupportedOperationException | IOException e) {
            return null;
        }
    }

    static ImportException notWritable(Path gameDir, String operation, IOException e) {
        String shown = Messages.shortPath(gameDir);
        return new ImportException(Reason.NOT_WRITABLE, e, operation + ": the game folder " + shown + " is not writable ("
                                   + Messages.describe(e) + "); the game folder was left as it was", shown);
    }

    /** Like {@link #acquire}, or null at once when the folder is busy or cannot be locked. */
    static GameFolderLock tryAcquire(Path gameDir) {
        try {
            return acquire(gameDir, 0, "could not put the game folder in order");
        } catch (ImportException busy) {
            return null;
        }
    }

    /** Held past the wait: by another user when the file is theirs (only its owner can open it for writing). */
    private static ImportException busyOrOtherUsers(Path gameDir) {
        String owner = otherOwner(gameDir.resolve(FILE_NAME));
        if (owner == null) {
            return busy(gameDir);
        }
        return new ImportException(Reason.BUSY_OTHER_USER, "the game folder is busy: another user (" + owner
                                   + ") holds its lock in " + Messages.shortPath(gameDir), owner);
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
