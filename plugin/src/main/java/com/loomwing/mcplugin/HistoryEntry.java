package com.loomwing.mcplugin;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * One change to the game folder as the history keeps it: when, what kind, the packs it changed
 * (from which version to which), the worlds whose lists it rewrote, and, path by path, where what
 * was there before the change is now: moved into the history's folder of this change ("kept"), or
 * moved to another path of the game folder (a world list that became its NAME.bak). That is
 * everything an undo needs to put each path back as it was.
 */
final class HistoryEntry {
    static final String IMPORT = "import";
    static final String REMOVE = "remove";
    static final String ENABLE = "enable";
    static final String DISABLE = "disable";
    static final String UNDO = "undo";

    /** A path the change touched (relative to the game folder, with forward slashes). */
    static final class Item {
        final String path;
        /** The name in this change's kept folder of what was at the path before; null when nothing was kept. */
        String kept;
        /** The game-folder path what was here before was moved to (NAME.bak); null when none. */
        String movedTo;
        /** The path holds something after the change. */
        boolean after;
        /** The change made this (empty) folder: an undo takes it away again when it is empty. */
        boolean made;
        /** A file the change left here: its size and CRC-32, to see that nothing rewrote it since; -1 when not a file. */
        long size = -1;
        long crc = -1;
        /** A kept pack folder: its uuid and version, for the history's bound; null otherwise. */
        String packUuid;
        String packVersion;

        Item(String path) {
            this.path = path;
        }
    }

    /** A pack the change concerned: its version in the game folder (or a world's lists) before and after; "" for none. */
    static final class Pack {
        final String uuid;
        final String name;
        final String kind;
        final String from;
        final String to;

        Pack(String uuid, String name, String kind, String from, String to) {
            this.uuid = uuid;
            this.name = name;
            this.kind = kind;
            this.from = from;
            this.to = to;
        }
    }

    final int id;
    final long time;
    final String kind;
    /** What the player named: the add-on file, the world, the change undone. */
    final String what;
    final List<Pack> packs = new ArrayList<>();
    /** Each world's folder name and the name the game shows. */
    final List<String[]> worlds = new ArrayList<>();
    final List<Item> items = new ArrayList<>();
    long bytes;
    /** An undo's change; 0 otherwise. */
    int undoes;
    /** The undo that reversed this change; 0 while it has not been. */
    int undoneBy;

    HistoryEntry(int id, long time, String kind, String what) {
        this.id = id;
        this.time = time;
        this.kind = kind;
        this.what = what;
    }

    /** The folder in the history that holds this change's kept copies. */
    String folderName() {
        return Integer.toString(id);
    }

    Item item(String path) {
        for (Item item : items) {
            if (item.path.equals(path)) {
                return item;
            }
        }
        Item item = new Item(path);
        items.add(item);
        return item;
    }

    void addWorld(String folder, String name) {
        for (String[] world : worlds) {
            if (world[0].equals(folder)) {
                return;
            }
        }
        worlds.add(new String[] {folder, name});
    }

    /** Every game-folder path it touched: the later changes that touch one of them depend on it. */
    List<String> touchedPaths() {
        List<String> paths = new ArrayList<>();
        for (Item item : items) {
            paths.add(item.path);
            if (item.movedTo != null) {
                paths.add(item.movedTo);
            }
        }
        return paths;
    }

    List<String> packUuids() {
        List<String> uuids = new ArrayList<>();
        for (Pack pack : packs) {
            uuids.add(pack.uuid);
        }
        return uuids;
    }

    Map<String, Object> toJson() {
        Map<String, Object> entry = new LinkedHashMap<>();
        entry.put("id", (long) id);
        entry.put("time", time);
        entry.put("kind", kind);
        entry.put("what", what);
        List<Object> packList = new ArrayList<>();
        for (Pack pack : packs) {
            Map<String, Object> p = new LinkedHashMap<>();
            p.put("uuid", pack.uuid);
            p.put("name", pack.name);
            p.put("kind", pack.kind);
            p.put("from", pack.from);
            p.put("to", pack.to);
            packList.add(p);
        }
        entry.put("packs", packList);
        List<Object> worldList = new ArrayList<>();
        for (String[] world : worlds) {
            Map<String, Object> w = new LinkedHashMap<>();
            w.put("folder", world[0]);
            w.put("name", world[1]);
            worldList.add(w);
        }
        entry.put("worlds", worldList);
        entry.put("bytes", bytes);
        entry.put("undoes", (long) undoes);
        entry.put("undoneBy", (long) undoneBy);
        List<Object> itemList = new ArrayList<>();
        for (Item item : items) {
            Map<String, Object> i = new LinkedHashMap<>();
            i.put("path", item.path);
            i.put("kept", item.kept);
            i.put("movedTo", item.movedTo);
            i.put("after", item.after);
            i.put("made", item.made);
            i.put("size", item.size);
            i.put("crc", item.crc);
            i.put("packUuid", item.packUuid);
            i.put("packVersion", item.packVersion);
            itemList.add(i);
        }
        entry.put("items", itemList);
        return entry;
    }

    /** @throws ClassCastException, NullPointerException when it is not shaped as {@link #toJson} writes it */
    @SuppressWarnings("unchecked")
    static HistoryEntry fromJson(Object value) {
        Map<String, Object> e = (Map<String, Object>) value;
        HistoryEntry entry = new HistoryEntry(((Number) e.get("id")).intValue(), ((Number) e.get("time")).longValue(),
                                              (String) e.get("kind"), (String) e.get("what"));
        for (Object p : (List<Object>) e.get("packs")) {
            Map<String, Object> pack = (Map<String, Object>) p;
            entry.packs.add(new Pack((String) pack.get("uuid"), (String) pack.get("name"), (String) pack.get("kind"),
                                     (String) pack.get("from"), (String) pack.get("to")));
        }
        for (Object w : (List<Object>) e.get("worlds")) {
            Map<String, Object> world = (Map<String, Object>) w;
            entry.worlds.add(new String[] {(String) world.get("folder"), (String) world.get("name")});
        }
        entry.bytes = ((Number) e.get("bytes")).longValue();
        entry.undoes = ((Number) e.get("undoes")).intValue();
        entry.undoneBy = ((Number) e.get("undoneBy")).intValue();
        for (Object i : (List<Object>) e.get("items")) {
            Map<String, Object> read = (Map<String, Object>) i;
            Item item = new Item((String) read.get("path"));
            item.kept = (String) read.get("kept");
            item.movedTo = (String) read.get("movedTo");
            item.after = Boolean.TRUE.equals(read.get("after"));
            item.made = Boolean.TRUE.equals(read.get("made"));
            item.size = ((Number) read.get("size")).longValue();
            item.crc = ((Number) read.get("crc")).longValue();
            item.packUuid = (String) read.get("packUuid");
            item.packVersion = (String) read.get("packVersion");
            entry.items.add(item);
        }
        if (entry.kind == null || entry.what == null || entry.id <= 0) {
            throw new ClassCastException("an entry without its id, kind or what");
        }
        return entry;
    }
}
