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
