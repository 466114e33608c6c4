package com.loomwing.mcplugin;

import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * Reads a pack's manifest.json (format_version 1, 2 or 3) into a {@link PackManifest}.
 *
 * <p>The pack's kind comes from its modules: "world_template" wins over "skin_pack", which wins over
 * the behavior modules ("data", "script", "javascript", "client_data"), which win over "resources".
 * Every problem becomes "broken manifest.json in &lt;pack&gt;: &lt;reason&gt;".
 */
final class ManifestReader {
    static final String FILE_NAME = "manifest.json";
    static final int MAX_BYTES = 1 << 20;
    private static final int MAX_VERSION_DIGITS = 9;

    private ManifestReader() {
    }

    /** @param packLabel how the pack is named in messages (its folder inside the add-on). */
    static PackManifest read(Path manifestFile, String packLabel) throws ImportException {
        try {
            return interpret(JsonReader.parse(readText(manifestFile)));
        } catch (JsonException | Problem problem) {
            throw broken(packLabel, problem);
        }
    }

    /** The manifest of an add-on folder, unpacked or still in its archive. */
    static PackManifest read(AddonFolder folder, String packLabel) throws ImportException {
        try {
            byte[] bytes;
            try {
                bytes = folder.read(FILE_NAME, MAX_BYTES + 1);
            } catch (IOException e) {
                throw new Problem("cannot be read (" + Messages.describe(e) + ")");
            }
            return interpret(JsonReader.parse(decode(bytes)));
        } catch (JsonException | Problem problem) {
            throw broken(packLabel, problem);
        }
    }

    /** Parses manifest text; for checks that have the text, not a file. */
    static PackManifest parse(String text, String packLabel) throws ImportException {
        try {
            return interpret(JsonReader.parse(text));
        } catch (JsonException | Problem problem) {
            throw broken(packLabel, problem);
        }
    }

    private static String readText(Path file) throws Problem {
        byte[] bytes;
        try (InputStream in = Files.newInputStream(file)) {
            bytes = in.readNBytes(MAX_BYTES + 1);
        } catch (IOException e) {
            throw new Problem("cannot be read (" + Messages.describe(e) + ")");
        }
        return decode(bytes);
    }

    private static String decode(byte[] bytes) throws Problem {
        if (bytes.length > MAX_BYTES) {
            throw new Problem("larger than 1 MiB");
        }
        try {
            return StandardCharsets.UTF_8.newDecoder()
                .onMalformedInput(CodingErrorAction.REPORT)
                .onUnmappableCharacter(CodingErrorAction.REPORT)
                .decode(ByteBuffer.wrap(bytes))
                .toString();
        } catch (CharacterCodingException e) {
            throw new Problem("not UTF-8 text");
        }
    }

    private static PackManifest interpret(Object root) throws Problem {
        Map<String, Object> manifest = asObject(root, "the document");
        int formatVersion = readFormatVersion(manifest.get("format_version"));
        Map<String, Object> header = asObject(required(manifest, "header", ""), "header");
        String name = asText(required(header, "name", "header."), "header.name");
        String uuid = readUuid(header, formatVersion);
        PackVersion version = readHeaderVersion(header, formatVersion);
        ContentKind kind = readKind(required(manifest, "modules", ""));
        return new PackManifest(formatVersion, name, uuid.toLowerCase(Locale.ROOT), version, kind,
                                readMinEngineVersion(header.get("min_engine_version")),
                                readDependencies(manifest.get("dependencies")));
    }

    /**
     * The packs the manifest depends on, by uuid. Read leniently, as the game reads them: entries
     * that are not a pack's (a "module_name" of the game's, no uuid) are not packs, and a version it
     * cannot read only means no lowest version is known.
     */
    private static List<PackDependency> readDependencies(Object value) {
        List<PackDependency> dependencies = new ArrayList<>();
        if (!(value instanceof List)) {
            return dependencies;
        }
        for (Object entry : (List<?>) value) {
            if (!(entry instanceof Map)) {
                continue;
            }
            Object uuid = ((Map<?, ?>) entry).get("uuid");
            if (!(uuid instanceof String) || !NameShapes.isUuid((String) uuid)) {
                continue;
            }
            PackVersion version = null;
            Object given = ((Map<?, ?>) entry).get("version");
            try {
                version = given instanceof List ? parseVersionArray((List<?>) given)
                        : given instanceof String ? parseVersionText((String) given) : null;
            } catch (Problem unreadable) {
                // no lowest version, then
            }
            dependencies.add(new PackDependency(((String) uuid).toLowerCase(Locale.ROOT), version));
        }
        return dependencies;
    }

    private static int readFormatVersion(Object value) throws Problem {
        if (value == null) {
            throw new Problem("format_version is missing");
        }
        if (value instanceof Long && (Long) value >= 1 && (Long) value <= 3) {
            return ((Long) value).intValue();
        }
        String shown = value instanceof Long || value instanceof Double && Double.isFinite((Double) value) ? value.toString()
            : value instanceof String ? "\"" + Messages.oneLine(Messages.shorten((String) value)) + "\"" : null;
        throw new Problem(shown == null ? "unsupported format_version (expected 1, 2 or 3)"
                                        : "unsupported format_version " + shown + " (expected 1, 2 or 3)");
    }

    private static String readUuid(Map<String, Object> header, int formatVersion) throws Problem {
        Object value = header.get("uuid");
        if (value == null && formatVersion == 1) {
            value = header.get("pack_id");
        }
        if (value == null) {
            throw new Problem("header.uuid is missing");
        }
        String uuid = asText(value, "header.uuid");
        if (!NameShapes.isUuid(uuid)) {
            throw new Problem("header.uuid is not a UUID: " + uuid);
        }
        return uuid;
    }

    private static PackVersion readHeaderVersion(Map<String, Object> header, int formatVersion) throws Problem {
        Object value = header.get("version");
        if (value == null && formatVersion == 1) {
            value = header.get("packs_version");
        }
        if (value == null) {
            throw new Problem("header.version is missing");
        }
        // Every format takes either form: the game's schema for format 2 allows a version text too.
        if (value instanceof String) {
            return parseVersionText((String) value);
        }
        if (value instanceof List) {
            return parseVersionArray((List<?>) value);
        }
        throw new Problem("header.version must be an array of three numbers or a text like \"1.2.3\"");
    }

    /**
     * The lowest game version the pack declares, in either form; null when it declares none or one
     * that is not a version. Whether the game runs the pack is the game's to decide, so a malformed
     * one does not refuse the pack: it is only not shown.
     */
    private static PackVersion readMinEngineVersion(Object value) {
        try {
            if (value instanceof String) {
                return parseVersionText((String) value);
            }
            if (value instanceof List) {
                return parseVersionArray((List<?>) value);
            }
        } catch (Problem notAVersion) {
            return null;
        }
        return null;
    }

    /** "MAJOR.MINOR.PATCH", each of 1 to 9 digits, then nothing or a "-" or "+" and anything. */
    private static PackVersion parseVersionText(String text) throws Problem {
        long[] numbers = new long[3];
        int at = 0;
        for (int i = 0; i < 3; i++) {
            if (i > 0) {
                if (at >= text.length() || text.charAt(at) != '.') {
                    throw notAVersion(text);
                }
                at++;
            }
            int digits = NameShapes.countDigits(text, at);
            if (digits < 1 || digits > MAX_VERSION_DIGITS) {
                throw notAVersion(text);
            }
            numbers[i] = Long.parseLong(text.substring(at, at + digits));
            at += digits;
        }
        if (at < text.length() && text.charAt(at) != '-' && text.charAt(at) != '+') {
            throw notAVersion(text);
        }
        return new PackVersion(numbers[0], numbers[1], numbers[2]);
    }

    private static Problem notAVersion(String text) {
        return new Problem("header.version is not a version like \"1.2.3\": " + text);
    }

    private static PackVersion parseVersionArray(List<?> parts) throws Problem {
        if (parts.size() != 3) {
            throw new Problem("header.version must have three numbers, not " + parts.size());
        }
        long[] numbers = new long[3];
        for (int i = 0; i < 3; i++) {
            Object part = parts.get(i);
            if (!(part instanceof Long) || (Long) part < 0) {
                throw new Problem("header.version must hold whole numbers of 0 or more");
            }
            numbers[i] = (Long) part;
        }
        return new PackVersion(numbers[0], numbers[1], numbers[2]);
    }

    private static ContentKind readKind(Object value) throws Problem {
        if (!(value instanceof List) || ((List<?>) value).isEmpty()) {
            throw new Problem("modules must be a list with at least one module");
        }
        ContentKind best = null;
        for (Object module : (List<?>) value) {
            String type = asText(required(asObject(module, "a module"), "type", "module."), "module.type");
            ContentKind kind = kindOfModule(type);
            if (kind != null && (best == null || rank(kind) > rank(best))) {
                best = kind;
            }
        }
        if (best == null) {
            throw new Problem("no module of a known type (data, script, resources, skin_pack, world_template)");
        }
        return best;
    }

    private static ContentKind kindOfModule(String type) {
        switch (type) {
            case "resources":
                return ContentKind.RESOURCE_PACK;
            case "data":
            case "script":
            case "javascript":
            case "client_data":
                return ContentKind.BEHAVIOR_PACK;
            case "skin_pack":
                return ContentKind.SKIN_PACK;
            case "world_template":
                return ContentKind.WORLD_TEMPLATE;
            default:
                return null;
        }
    }

    private static int rank(ContentKind kind) {
        switch (kind) {
            case WORLD_TEMPLATE: return 4;
            case SKIN_PACK: return 3;
            case BEHAVIOR_PACK: return 2;
            default: return 1;
        }
    }

    private static Object required(Map<String, Object> object, String key, String prefix) throws Problem {
        Object value = object.get(key);
        if (value == null) {
            throw new Problem(prefix + key + " is missing");
        }
        return value;
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> asObject(Object value, String what) throws Problem {
        if (!(value instanceof Map)) {
            throw new Problem(what + " must be a JSON object");
        }
        return (Map<String, Object>) value;
    }

    private static String asText(Object value, String what) throws Problem {
        if (!(value instanceof String)) {
            throw new Problem(what + " must be a text");
        }
        return (String) value;
    }

    /** A manifest that parses as JSON but does not describe a pack. */
    private static ImportException broken(String packLabel, Exception problem) {
        return new ImportException(Reason.BROKEN_MANIFEST, problem,
                                   "broken manifest.json in " + packLabel + ": " + problem.getMessage(), packLabel);
    }

    private static final class Problem extends Exception {
        private static final long serialVersionUID = 1L;

        Problem(String message) {
            super(message);
        }
    }
}
