package com.loomwing.mcplugin;

import java.io.Closeable;
import java.io.IOException;
import java.nio.channels.FileChannel;

/**
 * A file an import is writing, made by {@link GameFiles#create}: bytes from a buffer (what an
 * entry inflates to), or a range of another file copied by the kernel (a stored entry, straight
 * from the archive: {@code copy_file_range} or {@code sendfile}, no trip through the VM's
 * buffers).
 */
interface NewFile extends Closeable {
    void write(byte[] bytes, int offset, int length) throws IOException;

    /**
     * Copies up to {@code count} bytes of {@code source} from {@code position} to the end of this
     * file; answers how many were copied (fewer, even none, where the source ends).
     */
    long copyFrom(FileChannel source, long position, long count) throws IOException;

    /** The real file, through its channel. */
    final class OfChannel implements NewFile {
        private final FileChannel channel;

        OfChannel(FileChannel channel) {
            this.channel = channel;
        }

        @Override
        public void write(byte[] bytes, int offset, int length) throws IOException {
            java.nio.ByteBuffer buffer = java.nio.ByteBuffer.wrap(bytes, offset, length);
            while (buffer.hasRemaining()) {
                channel.write(buffer);
            }
        }

        @Override
        public long copyFrom(FileChannel source, long position, long count) throws IOException {
            return source.transferTo(position, count, channel);
        }

        @Override
        public void close() throws IOException {
            channel.close();
        }
    }
}
