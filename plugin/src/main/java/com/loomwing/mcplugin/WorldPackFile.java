package com.loomwing.mcplugin;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;

/**
 * One of a world's lists of the packs it has turned on (world_behavior_packs.json or
 * world_resource_packs.json): an array of {"pack_id", "version"} entries, the first one on top.
 * Entries are kept exactly as read, whatever else they hold.
 */
final class WorldPackFile {
    static final String BEHAVIOR = "world_behavior_packs.json";
    static final String RESOURCE = "world_resource_packs.json";

    final Path file;
    private final List<Object> entries;

    private WorldPackFile(Path file, List<Object> entries) {
        this.file = file;
        this.entries = entries;
    }

    /** The file of a world that lists packs of this kind; null for kinds a world does not turn on. */
    static String fileNameFor(ContentKind kind) {
        switch (kind) {
            case BEHAVIOR_PACK:
                return BEHAVIOR;
            case RESOURCE_PACK:
                return RESOURCE;
            default:
                return null;
        }
    }

    /** A missing file is an empty list; anything but an array is refused. */
    @SuppressWarnings("unchecked")
    static WorldPackFile read(Path file) throws ImportException {
        if (!Files.exists(file)) {
            return new WorldPackFile(file, new ArrayList<>());
        }
        Path world = file.getParent();
        String worldName = String.valueOf(world.getFileName());
        String listName = String.valueOf(file.getFileName());
        String where = world.getParent().getFileName() + "/" + worldName + "/" + listName;
        try {
            Object root = JsonReader.parse(new String(Files.readAllBytes(file), StandardCharsets.UTF_8));
            if (!(root instanceof List)) {
                throw new ImportException(Reason.BROKEN_WORLD_LIST, "broken " + where + ": it is not a list of packs; it was left as it was",
                                          worldName, listName);
            }
            return new WorldPackFile(file, new ArrayList<>((List<Object>) root));
        } catch (JsonException e) {
            throw new ImportException(Reason.BROKEN_WORLD_LIST, e, "broken " + where + ": " + e.getMessage() + "; it was left as it was",
                                      worldName, listName);
        } catch (IOException e) {
            throw new ImportException(Reason.WORLD_LIST_UNREADABLE, e, "cannot read " + where + ": " + Messages.describe(e),
                                      worldName, listName);
        }
    }

    /** The uuids listed, lower case, in file order. */
    List<String> uuids() {
        List<String> uuids = new ArrayList<>();
        for (Object entry : entries) {
            String uuid = uuidOf(entry);
            if (uuid != null) {
                uuids.add(uuid);
            }
        }
        return uuids;
    }

    boolean lists(String uuid) {
        return uuids().contains(uuid.toLowerCase(Locale.ROOT));
    }

    /**
     * Puts the pack on top of the others, or, when it is listed already at another version, lists
     * it at this one where it is; false when it is listed at this version already.
     */
    boolean addOnTop(String uuid, PackVersion version) {
        if (lists(uuid)) {
            return setVersion(uuid, version);
        }
        Map<String, Object> entry = new LinkedHashMap<>();
        entry.put("pack_id", uuid);
        entry.put("version", versionList(version));
        entries.add(0, entry);
        return true;
    }

    /**
     * Lists the pack at this version wherever it is listed at another one (the game looks for the
     * version a world names); every other part of its entries stays. False when nothing changed.
     */
    @SuppressWarnings("unchecked")
    boolean setVersion(String uuid, PackVersion version) {
        boolean changed = false;
        String lowered = uuid.toLowerCase(Locale.ROOT);
        for (Object entry : entries) {
            if (lowered.equals(uuidOf(entry)) && !version.equals(versionOf(entry))) {
                ((Map<String, Object>) entry).put("version", versionList(version));
                changed = true;
            }
        }
        return changed;
    }

    private static List<Object> versionList(PackVersion version) {
        return List.of(version.major, version.minor, version.patch);
    }

    /** The version an entry names as three numbers; null for anything else. */
    private static PackVersion versionOf(Object entry) {
        Object value = ((Map<?, ?>) entry).get("version");
        if (!(value instanceof List) || ((List<?>) value).size() != 3) {
            return null;
        }
        long[] numbers = new long[3];
        for (int i = 0; i < 3; i++) {
            Object part = ((List<?>) value).get(i);
            if (!(part instanceof Long)) {
                return null;
            }
            numbers[i] = (Long) part;
        }
        return new PackVersion(numbers[0], numbers[1], numbers[2]);
    }

    /** Takes out every entry of these uuids; false when none was listed. */
    boolean removeAll(Set<String> uuids) {
        boolean removed = false;
        for (Iterator<Object> it = entries.iterator(); it.hasNext();) {
            if (uuids.contains(uuidOf(it.next()))) {
                it.remove();
                removed = true;
            }
        }
        return removed;
    }

    String text() {
        return JsonWriter.write(entries);
    }

    private static String uuidOf(Object entry) {
        if (entry instanceof Map) {
            Object id = ((Map<?, ?>) entry).get("pack_id");
            if (id instanceof String) {
                return ((String) id).toLowerCase(Locale.ROOT);
            }
        }
        return null;
    }
}
