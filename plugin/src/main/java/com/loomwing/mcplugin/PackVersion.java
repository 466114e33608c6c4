package com.loomwing.mcplugin;

/** A pack's version (major.minor.patch), ordered the way the game orders them. */
final class PackVersion implements Comparable<PackVersion> {
    final long major;
    final long minor;
    final long patch;

    PackVersion(long major, long minor, long patch) {
        this.major = major;
        this.minor = minor;
        this.patch = patch;
    }

    /** "1.21.50" or a game's "1.21.50.07": its first three numbers; null when it does not begin with three. */
    static PackVersion parseDotted(String text) {
        if (text == null) {
            return null;
        }
        String[] parts = text.strip().split("\\.");
        if (parts.length < 3) {
            return null;
        }
        long[] numbers = new long[3];
        for (int i = 0; i < 3; i++) {
            if (parts[i].isEmpty() || parts[i].length() > 9 || NameShapes.countDigits(parts[i], 0) != parts[i].length()) {
                return null;
            }
            numbers[i] = Long.parseLong(parts[i]);
        }
        return new PackVersion(numbers[0], numbers[1], numbers[2]);
    }

    @Override
    public int compareTo(PackVersion other) {
        int byMajor = Long.compare(major, other.major);
        if (byMajor != 0) {
            return byMajor;
        }
        int byMinor = Long.compare(minor, other.minor);
        return byMinor != 0 ? byMinor : Long.compare(patch, other.patch);
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof PackVersion && compareTo((PackVersion) other) == 0;
    }

    @Override
    public int hashCode() {
        return Long.hashCode(major) * 961 + Long.hashCode(minor) * 31 + Long.hashCode(patch);
    }

    @Override
    public String toString() {
        return major + "." + minor + "." + patch;
    }
}
