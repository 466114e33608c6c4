package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/**
 * Every change an import or a removal makes in the game folder goes through this: the one place a
 * test can make a write fail, stop half way, or the process "die" between two steps.
 *
 * <p>Contract of {@link #REAL}: {@link #rename} is a rename and nothing else (never a copy; a
 * target that exists or another file system is an error); {@link #writeDurably} and
 * {@link #syncFolder} return once the bytes or the folder's entries are on the disk.
 */
interface GameFiles {
    /** Renames a file or folder; the target must not exist and must be on the same file system. */
    void rename(Path from, Path to) throws IOException;

    /** Makes one folder; its parent must exist. */
    void createFolder(Path folder) throws IOException;

    /** A new file to write; it must not exist yet. */
    NewFile create(Path file) throws IOException;

    /** Writes a whole file and forces it to the disk. */
    void writeDurably(Path file, byte[] bytes) throws IOException;

    /** Adds bytes at the end of a file and forces them to the disk; a cut write only loses its own bytes. */
    void appendDurably(Path file, byte[] bytes) throws IOException;

    /** Forces a folder's entries (names made, renamed, removed in it) to the disk. */
    void syncFolder(Path folder) throws IOException;

    /** Removes a file or an empty folder; nothing when it is gone already. */
    void delete(Path path) throws IOException;

    GameFiles REAL = new GameFiles() {
        @Override
        public void rename(Path from, Path to) throws IOException {
            if (Files.exists(to, LinkOption.NOFOLLOW_LINKS)) {
                throw new FileAlreadyExistsException(to.toString());
            }
            Files.move(from, to, StandardCopyOption.ATOMIC_MOVE);
        }

        @Override
        public void createFolder(Path folder) throws IOException {
            Files.createDirectory(folder);
        }

        @Override
        public NewFile create(Path file) throws IOException {
            return new NewFile.OfChannel(FileChannel.open(file, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE));
        }

        @Override
        public void writeDurably(Path file, byte[] bytes) throws IOException {
            // Never through a link: a dangling one would make the file somewhere else.
            try (FileChannel channel = FileChannel.open(file, StandardOpenOption.CREATE, StandardOpenOption.WRITE,
                                                        StandardOpenOption.TRUNCATE_EXISTING, LinkOption.NOFOLLOW_LINKS)) {
                java.nio.ByteBuffer buffer = java.nio.ByteBuffer.wrap(bytes);
                while (buffer.hasRemaining()) {
                    channel.write(buffer);
                }
                channel.force(true);
            }
        }

        @Override
        public void appendDurably(Path file, byte[] bytes) throws IOException {
            try (FileChannel channel = FileChannel.open(file, StandardOpenOption.WRITE, StandardOpenOption.APPEND,
                                                        LinkOption.NOFOLLOW_LINKS)) {
                java.nio.ByteBuffer buffer = java.nio.ByteBuffer.wrap(bytes);
                while (buffer.hasRemaining()) {
                    channel.write(buffer);
                }
                channel.force(true);
            }
        }

        @Override
        public void syncFolder(Path folder) throws IOException {
            try (FileChannel channel = FileChannel.open(folder, StandardOpenOption.READ)) {
                channel.force(true);
            } catch (IOException notSupported) {
                // Some file systems cannot sync a folder; the rename itself is still atomic there.
            }
        }

        @Override
        public void delete(Path path) throws IOException {
            Files.deleteIfExists(path);
        }
    };
}
