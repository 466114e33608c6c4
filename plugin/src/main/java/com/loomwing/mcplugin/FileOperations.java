package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/**
 * The writes a change to the game folder is made of. Tests hand in one that fails at a chosen
 * step, to prove that every failure leaves the folder as it was.
 */
interface FileOperations {
    /** Creates a new file (it must not exist yet) with these bytes, flushed to the disk. */
    void create(Path file, byte[] bytes) throws IOException;

    /** Moves a file or folder to a path that does not exist yet. */
    void move(Path source, Path target) throws IOException;

    /** Puts source in target's place in one step: a reader sees the old file or the new one. */
    void replace(Path source, Path target) throws IOException;

    FileOperations REAL = new FileOperations() {
        @Override
        public void create(Path file, byte[] bytes) throws IOException {
            try (FileChannel channel = FileChannel.open(file, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE)) {
                channel.write(java.nio.ByteBuffer.wrap(bytes));
                channel.force(true);
            }
        }

        @Override
        public void move(Path source, Path target) throws IOException {
            FileTrees.move(source, target);
        }

        @Override
        public void replace(Path source, Path target) throws IOException {
            Files.move(source, target, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
        }
    };
}
