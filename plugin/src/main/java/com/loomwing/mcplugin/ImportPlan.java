package com.loomwing.mcplugin;

import java.nio.file.Path;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * What an import of one add-on file does or would do, as the JSON object the app reads:
 * {"file", "gameDir", "outcome": "install" | "installed" | "refused", "reason", "code", "params" (refused only),
 * "pieces": [{"kind", "name", "uuid", "version", "minEngineVersion", "action": "add" | "replace" | "installed",
 * "installedVersion" (replace and installed only), "otherCopies" (replace only, when the pack is
 * installed more than once: the older copies' folders, which go), "folder" (relative to gameDir)}],
 * "worlds": [{"folder", "name"}]}, the worlds whose lists name a replaced pack and are rewritten
 * to its new version. "minEngineVersion" is the lowest game version the pack's manifest declares,
 * empty when it declares none (and for a world).
 * A refusal lists no pieces, except when a newer version of one of its packs is installed: then it
 * lists every piece as an install would, the newer one as "installed" with "installedVersion" the
 * newer version (so it differs from "version") and "folder" where it is installed; and when the game
 * folder is missing (or not a folder) but the file can be read: then it lists every piece as "add".
 * A refusal's "reason" is the English message; "code" and "params" ({name: text}) name it as a
 * {@link Reason}, for a host's own words.
 * The text is plain ASCII: everything else is written as JSON escapes.
 */
final class ImportPlan {
    final String file;
    final Path gameDir;
    /** Null unless refused. */
    final ImportException reason;
    final List<InstallStep> steps;
    /** The worlds whose lists name a replaced pack and are (or would be) rewritten to its new version. */
    final List<GameWorld> worlds;

    private ImportPlan(String file, Path gameDir, ImportException reason, List<InstallStep> steps, List<GameWorld> worlds) {
        this.file = file;
        this.gameDir = gameDir;
        this.reason = reason;
        this.steps = steps;
        this.worlds = worlds;
    }

    static ImportPlan of(String file, Path gameDir, List<InstallStep> steps) {
        return of(file, gameDir, steps, List.of());
    }

    static ImportPlan of(String file, Path gameDir, List<InstallStep> steps, List<GameWorld> worlds) {
        return new ImportPlan(file, gameDir, null, steps, worlds);
    }

    static ImportPlan refused(String file, Path gameDir, ImportException reason) {
        return refused(file, gameDir, reason, List.of());
    }

    /** A refusal that still tells what the file holds and what of it is installed. */
    static ImportPlan refused(String file, Path gameDir, ImportException reason, List<InstallStep> steps) {
        return new ImportPlan(file, gameDir, reason, steps, List.of());
    }

    /** True when every piece is installed at its version already. */
    static boolean allInstalled(List<InstallStep> steps) {
        for (InstallStep step : steps) {
            if (step.action != InstallStep.Action.KEEP) {
                return false;
            }
        }
        return true;
    }

    String outcome() {
        return reason != null ? "refused" : allInstalled(steps) ? "installed" : "install";
    }

    String toJson() {
        StringBuilder out = new StringBuilder(256);
        out.append("{\"file\":").append(quote(file))
            .append(",\"gameDir\":").append(quote(gameDir.toString()))
            .append(",\"outcome\":").append(quote(outcome()));
        if (reason != null) {
            out.append(",\"reason\":").append(quote(reason.getMessage()))
                .append(",\"code\":").append(quote(reason.reason.code))
                .append(",\"params\":{");
            boolean first = true;
            for (Map.Entry<String, Object> param : reason.params().entrySet()) {
                out.append(first ? "" : ",").append(quote(param.getKey())).append(':').append(quote((String) param.getValue()));
                first = false;
            }
            out.append('}');
        }
        out.append(",\"pieces\":[");
        for (int i = 0; i < steps.size(); i++) {
            appendPiece(out.append(i == 0 ? "" : ","), steps.get(i));
        }
        out.append("],\"worlds\":[");
        for (int i = 0; i < worlds.size(); i++) {
            out.append(i == 0 ? "" : ",").append("{\"folder\":").append(quote(worlds.get(i).folder.getFileName().toString()))
                .append(",\"name\":").append(quote(worlds.get(i).name)).append('}');
        }
        return out.append("]}").toString();
    }

    private void appendPiece(StringBuilder out, InstallStep step) {
        FoundContent content = step.content;
        boolean pack = content.manifest != null;
        out.append("{\"kind\":").append(quote(content.kind.name().toLowerCase(Locale.ROOT)))
            .append(",\"name\":").append(quote(content.ownName))
            .append(",\"uuid\":").append(quote(pack ? content.manifest.uuid : ""))
            .append(",\"version\":").append(quote(pack ? content.manifest.version.toString() : ""))
            .append(",\"minEngineVersion\":").append(quote(pack && content.manifest.minEngineVersion != null
                                                             ? content.manifest.minEngineVersion.toString() : ""))
            .append(",\"action\":").append(quote(actionName(step.action)));
        if (step.installedVersion != null) {
            out.append(",\"installedVersion\":").append(quote(step.installedVersion.toString()));
        }
        if (!step.otherCopies.isEmpty()) {
            out.append(",\"otherCopies\":[");
            for (int i = 0; i < step.otherCopies.size(); i++) {
                out.append(i == 0 ? "" : ",").append(quote(relative(step.otherCopies.get(i))));
            }
            out.append(']');
        }
        out.append(",\"folder\":").append(quote(relative(step.destination))).append('}');
    }

    private String relative(Path path) {
        return gameDir.relativize(path).toString().replace('\\', '/');
    }

    private static String actionName(InstallStep.Action action) {
        switch (action) {
            case ADD: return "add";
            case REPLACE: return "replace";
            // KEEP and KEEP_NEWER: what the game folder holds stays.
            default: return "installed";
        }
    }

    static String quote(String text) {
        StringBuilder out = new StringBuilder(text.length() + 2).append('"');
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '"' || c == '\\') {
                out.append('\\').append(c);
            } else if (c >= 0x20 && c < 0x7f) {
                out.append(c);
            } else {
                out.append(String.format("\\u%04x", (int) c));
            }
        }
        return out.append('"').toString();
    }
}
