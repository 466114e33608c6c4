package com.loomwing.mcplugin;

/**
 * Every reason the plugin can refuse an import or a change to the game folder for: a stable code
 * and the names of the parameters that go with it, in order. A host shows the player its own
 * words for the code (its phrase "refusal_" + code, with the parameters filled in by name) and
 * keeps the English message, which says more, for whoever asks for the details. A parameter
 * named "count" is a number a host may choose a plural form by. Adding a reason is one line here;
 * {@link PluginMinecraft#Reasons} lists them all.
 */
enum Reason {
    NO_FILE("no_file"),
    FILE_MISSING("file_missing", "path"),
    NOT_A_FILE("not_a_file", "path"),
    FILE_UNREADABLE("file_unreadable", "path"),
    WRONG_FILE_TYPE("wrong_file_type", "name"),
    NO_MANIFEST("no_manifest"),
    NOT_AN_ARCHIVE("not_an_archive", "name"),
    ENTRY_TWICE("entry_twice", "entry"),
    UNSAFE_PATH("unsafe_path", "entry"),
    UNSAFE_LINK("unsafe_link", "entry"),
    UNSAFE_NAME("unsafe_name"),
    TOO_MANY_FILES("too_many_files", "count"),
    TOO_MANY_FOLDERS("too_many_folders", "count"),
    TOO_LARGE("too_large", "size"),
    TOO_COMPRESSED("too_compressed", "count"),
    NESTED_TOO_DEEP("nested_too_deep", "count"),
    BROKEN_MANIFEST("broken_manifest", "pack"),
    NEWER_INSTALLED("newer_installed", "name", "version"),
    SEVERAL_WORLDS("several_worlds", "count"),
    PACK_TWICE("pack_twice", "name"),
    NOT_A_WORLD("not_a_world", "name"),
    NOT_A_TEMPLATE("not_a_template", "name"),
    DAMAGED_ENTRY("damaged_entry", "entry"),
    CANNOT_UNPACK("cannot_unpack", "name"),
    GAME_MISSING("game_missing", "path"),
    GAME_NOT_A_FOLDER("game_not_a_folder", "path"),
    GAME_BUSY("game_busy"),
    CANNOT_LOCK("cannot_lock", "path"),
    BUSY_OTHER_USER("busy_other_user", "user"),
    LOCK_OF_OTHER_USER("lock_of_other_user", "user"),
    NOT_WRITABLE("not_writable", "path"),
    CANNOT_WRITE("cannot_write"),
    NO_ROOM("no_room"),
    NO_ROOM_FOR("no_room_for", "needed", "free"),
    OTHER_FILE_SYSTEM("other_file_system", "folder"),
    CANNOT_READ_GAME_FOLDER("cannot_read_game_folder", "folder"),
    PUT_BACK_AT_NEXT_START("put_back_at_next_start"),
    RECOVERY_FAILED("recovery_failed"),
    NO_WORLD("no_world", "name"),
    WORLDS_SAME_NAME("worlds_same_name", "count", "name"),
    NO_PACK("no_pack", "name"),
    NOT_A_WORLD_PACK("not_a_world_pack", "name"),
    BROKEN_WORLD_LIST("broken_world_list", "world", "file"),
    WORLD_LIST_UNREADABLE("world_list_unreadable", "world", "file"),
    LINKED_PACK("linked_pack", "folder"),
    LINK_OUTSIDE("link_outside", "link", "target"),
    LINK_BROKEN("link_broken", "link"),
    PATH_OUTSIDE("path_outside", "path"),
    OWN_FILE_LINK("own_file_link", "file"),
    DEPENDENCY_MISSING("dependency_missing", "pack", "dependency"),
    DEPENDENCY_TOO_OLD("dependency_too_old", "pack", "dependency", "version", "installed"),
    NEEDED_BY_PACKS("needed_by_packs", "count", "packs"),
    ON_IN_WORLDS("on_in_worlds", "count", "worlds"),
    NEEDED_AND_ON("needed_and_on", "packs", "worlds"),
    NEEDED_IN_WORLD("needed_in_world", "count", "packs", "world"),
    NOTHING_TO_UNDO("nothing_to_undo"),
    NO_SUCH_CHANGE("no_such_change", "change"),
    UNDO_OF_UNDO("undo_of_undo", "change", "undone"),
    ALREADY_UNDONE("already_undone", "change", "undo"),
    LATER_CHANGES("later_changes", "changes", "change"),
    KEPT_COPY_GONE("kept_copy_gone", "path"),
    CHANGED_SINCE("changed_since", "path", "change"),
    IN_THE_WAY("in_the_way", "path", "change"),
    HISTORY_UNREADABLE("history_unreadable"),
    CHECK_FAILED("check_failed"),
    UNEXPECTED("unexpected");

    final String code;
    final String[] params;

    Reason(String code, String... params) {
        this.code = code;
        this.params = params;
    }

    /** [{"code", "params": [names]}] of every reason, in this table's order. */
    static String table() {
        StringBuilder out = new StringBuilder(2048).append('[');
        Reason[] all = values();
        for (int i = 0; i < all.length; i++) {
            out.append(i == 0 ? "" : ",").append("{\"code\":").append(JsonWriter.quote(all[i].code)).append(",\"params\":[");
            for (int p = 0; p < all[i].params.length; p++) {
                out.append(p == 0 ? "" : ",").append(JsonWriter.quote(all[i].params[p]));
            }
            out.append("]}");
        }
        return out.append(']').toString();
    }
}
