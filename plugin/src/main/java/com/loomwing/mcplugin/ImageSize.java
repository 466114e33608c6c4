package com.loomwing.mcplugin;

/** Width and height of a PNG or TGA texture, read from its header. */
final class ImageSize {
    /** Bytes of a file enough to read its size. */
    static final int HEADER_BYTES = 32;
    private static final byte[] PNG_SIGNATURE = {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    private static final int TGA_HEADER_BYTES = 18;

    private ImageSize() {
    }

    /** {width, height}, or null when the header is not one of a PNG (by name .png) or a TGA (.tga). */
    static int[] of(String fileName, byte[] header) {
        String lower = fileName.toLowerCase(java.util.Locale.ROOT);
        if (lower.endsWith(".png")) {
            return png(header);
        }
        if (lower.endsWith(".tga")) {
            return tga(header);
        }
        return null;
    }

    private static int[] png(byte[] h) {
        if (h.length < 24) {
            return null;
        }
        for (int i = 0; i < PNG_SIGNATURE.length; i++) {
            if (h[i] != PNG_SIGNATURE[i]) {
                return null;
            }
        }
        return new int[] {bigEndian(h, 16), bigEndian(h, 20)};
    }

    private static int[] tga(byte[] h) {
        if (h.length < TGA_HEADER_BYTES) {
            return null;
        }
        int width = (h[12] & 0xff) | (h[13] & 0xff) << 8;
        int height = (h[14] & 0xff) | (h[15] & 0xff) << 8;
        return width > 0 && height > 0 ? new int[] {width, height} : null;
    }

    private static int bigEndian(byte[] h, int at) {
        return (h[at] & 0xff) << 24 | (h[at + 1] & 0xff) << 16 | (h[at + 2] & 0xff) << 8 | (h[at + 3] & 0xff);
    }
}
