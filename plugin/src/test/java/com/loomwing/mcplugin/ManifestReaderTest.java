package com.loomwing.mcplugin;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.fail;

import org.junit.Test;

public class ManifestReaderTest {
    private static final String UUID = "A1B2C3D4-0000-4000-8000-00000000000F";

    private static String manifest(int format, String headerExtra, String modules) {
        return "{\"format_version\": " + format + ", \"header\": {\"name\": \"Pack\"" + headerExtra + "},"
            + " \"modules\": " + modules + "}";
    }

    private static String modules(String... types) {
        StringBuilder out = new StringBuilder("[");
        for (String type : types) {
            out.append(out.length() > 1 ? ", " : "").append("{\"type\": \"").append(type).append("\"}");
        }
        return out.append("]").toString();
    }

    @Test
    public void readsTheHeaderOfEachFormat() throws ImportException {
        Object[][] cases = {
            {manifest(2, ", \"uuid\": \"" + UUID + "\", \"version\": [1, 2, 3]", modules("data")), 2, "1.2.3"},
            {manifest(2, ", \"uuid\": \"" + UUID + "\", \"version\": \"3.0.0\"", modules("data")), 2, "3.0.0"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"4.5.6\"", modules("data")), 3, "4.5.6"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"1.0.0-beta.2\"", modules("data")), 3, "1.0.0"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": [0, 0, 1]", modules("data")), 3, "0.0.1"},
            {manifest(1, ", \"pack_id\": \"" + UUID + "\", \"packs_version\": \"0.0.1\"", modules("resources")), 1, "0.0.1"},
            {manifest(1, ", \"uuid\": \"" + UUID + "\", \"version\": [2, 0, 0]", modules("resources")), 1, "2.0.0"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"007.0.123456789+build.5\"", modules("data")), 3, "7.0.123456789"},
        };
        for (Object[] c : cases) {
            PackManifest m = ManifestReader.parse((String) c[0], "test");
            assertEquals((String) c[0], c[1], m.formatVersion);
            assertEquals((String) c[0], c[2], m.version.toString());
            assertEquals("Pack", m.name);
            assertEquals(UUID.toLowerCase(), m.uuid);
        }
    }

    /** The shape community add-ons are made in: format 2 with every version written as a text. */
    @Test
    public void aFormatTwoManifestWithVersionTextsIsReadAsThoseVersions() throws ImportException {
        String text = "{\n"
            + "  \"format_version\": 2,\n"
            + "  \"header\": {\n"
            + "    \"name\": \"pack.name\",\n"
            + "    \"description\": \"pack.description\",\n"
            + "    \"uuid\": \"" + UUID + "\",\n"
            + "    \"version\": \"3.0.0\",\n"
            + "    \"min_engine_version\": \"1.20.50\"\n"
            + "  },\n"
            + "  \"modules\": [\n"
            + "    {\"type\": \"data\", \"uuid\": \"0b8f1d76-9b8e-4f57-9d1a-6f3c2f9e8a01\", \"version\": \"3.0.0\"},\n"
            + "    {\"type\": \"script\", \"language\": \"javascript\", \"entry\": \"scripts/main.js\",\n"
            + "     \"uuid\": \"5c1e4b0a-2f3d-4e6a-8b7c-9d0e1f2a3b4c\", \"version\": \"3.0.0\"}\n"
            + "  ],\n"
            + "  \"dependencies\": [\n"
            + "    {\"uuid\": \"7a3d2c4b-1e5f-4a6b-8c7d-9e0f1a2b3c4d\", \"version\": \"3.0.0\"},\n"
            + "    {\"module_name\": \"@minecraft/server\", \"version\": \"1.8.0\"}\n"
            + "  ],\n"
            + "  \"metadata\": {\"authors\": [\"someone\"]}\n"
            + "}\n";
        PackManifest m = ManifestReader.parse(text, "test");
        assertEquals(2, m.formatVersion);
        assertEquals("3.0.0", m.version.toString());
        assertEquals(0, m.version.compareTo(new PackVersion(3, 0, 0)));
        assertEquals("1.20.50", m.minEngineVersion.toString());
        assertEquals(ContentKind.BEHAVIOR_PACK, m.kind);
        assertEquals(UUID.toLowerCase(), m.uuid);
    }

    @Test
    public void theLowestGameVersionIsReadInEitherFormAndAnUnreadableOneIsLeftOut() throws ImportException {
        String[][] cases = {
            // header.min_engine_version as written; as read ("" for none)
            {", \"min_engine_version\": [1, 20, 0]", "1.20.0"},
            {", \"min_engine_version\": \"1.21.40\"", "1.21.40"},
            {"", ""},
            {", \"min_engine_version\": [1, 20]", ""},
            {", \"min_engine_version\": \"latest\"", ""},
            {", \"min_engine_version\": 1.2", ""},
        };
        for (int format = 2; format <= 3; format++) {
            for (String[] c : cases) {
                String text = manifest(format, ", \"uuid\": \"" + UUID + "\", \"version\": [1, 0, 0]" + c[0], modules("data"));
                PackManifest m = ManifestReader.parse(text, "test");
                assertEquals(text, c[1], m.minEngineVersion == null ? "" : m.minEngineVersion.toString());
                assertEquals(text, "1.0.0", m.version.toString());
            }
        }
    }

    @Test
    public void modulesDecideTheKind() throws ImportException {
        Object[][] cases = {
            {modules("resources"), ContentKind.RESOURCE_PACK},
            {modules("data"), ContentKind.BEHAVIOR_PACK},
            {modules("script"), ContentKind.BEHAVIOR_PACK},
            {modules("data", "script"), ContentKind.BEHAVIOR_PACK},
            {modules("resources", "data"), ContentKind.BEHAVIOR_PACK},
            {modules("skin_pack"), ContentKind.SKIN_PACK},
            {modules("world_template"), ContentKind.WORLD_TEMPLATE},
            {modules("interface", "resources"), ContentKind.RESOURCE_PACK},
        };
        for (Object[] c : cases) {
            String text = manifest(2, ", \"uuid\": \"" + UUID + "\", \"version\": [1, 0, 0]", (String) c[0]);
            assertEquals((String) c[0], c[1], ManifestReader.parse(text, "test").kind);
        }
    }

    @Test
    public void explainsWhatIsWrong() {
        String good = ", \"uuid\": \"" + UUID + "\", \"version\": [1, 0, 0]";
        String[][] cases = {
            {"[1]", "the document must be a JSON object"},
            {"{\"header\": {}}", "format_version is missing"},
            {manifest(4, good, modules("data")), "unsupported format_version 4 (expected 1, 2 or 3)"},
            {"{\"format_version\": 2, \"modules\": []}", "header is missing"},
            {manifest(2, ", \"version\": [1, 0, 0]", modules("data")), "header.uuid is missing"},
            {manifest(2, ", \"uuid\": \"not-a-uuid\", \"version\": [1, 0, 0]", modules("data")), "header.uuid is not a UUID: not-a-uuid"},
            {manifest(2, ", \"uuid\": \"" + UUID + "\"", modules("data")), "header.version is missing"},
            {manifest(2, ", \"uuid\": \"" + UUID + "\", \"version\": 1", modules("data")), "header.version must be an array of three numbers or a text like \"1.2.3\""},
            {manifest(2, ", \"uuid\": \"" + UUID + "\", \"version\": \"1.0\"", modules("data")), "not a version like \"1.2.3\": 1.0"},
            {manifest(2, ", \"uuid\": \"" + UUID + "\", \"version\": [1, 0]", modules("data")), "header.version must have three numbers, not 2"},
            {manifest(2, ", \"uuid\": \"" + UUID + "\", \"version\": [1, -1, 0]", modules("data")), "whole numbers of 0 or more"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"v1\"", modules("data")), "not a version like \"1.2.3\": v1"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"1.2\"", modules("data")), "not a version like"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"1.2.3x\"", modules("data")), "not a version like"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"1..3\"", modules("data")), "not a version like"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"1.2.\"", modules("data")), "not a version like"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"1234567890.0.0\"", modules("data")), "not a version like"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \".1.2.3\"", modules("data")), "not a version like"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"1.2.3.4\"", modules("data")), "not a version like"},
            {manifest(3, ", \"uuid\": \"" + UUID + "\", \"version\": \"\u0661.2.3\"", modules("data")), "not a version like"},
            {manifest(2, ", \"uuid\": \"A1B2C3D4-0000-4000-8000-00000000000\", \"version\": [1, 0, 0]", modules("data")), "header.uuid is not a UUID"},
            {manifest(2, ", \"uuid\": \"A1B2C3D40-000-4000-8000-00000000000F\", \"version\": [1, 0, 0]", modules("data")), "header.uuid is not a UUID"},
            {manifest(2, ", \"uuid\": \"A1B2C3D4-0000-4000-8000-00000000000G\", \"version\": [1, 0, 0]", modules("data")), "header.uuid is not a UUID"},
            {manifest(2, ", \"uuid\": \"A1B2C3D4-0000-4000-8000-0000000000\uff11F\", \"version\": [1, 0, 0]", modules("data")), "header.uuid is not a UUID"},
            {manifest(2, ", \"uuid\": \"A1B2C3D4_0000_4000_8000_00000000000F\", \"version\": [1, 0, 0]", modules("data")), "header.uuid is not a UUID"},
            {manifest(2, good, "[]"), "modules must be a list with at least one module"},
            {manifest(2, good, "[{}]"), "module.type is missing"},
            {manifest(2, good, modules("interface")), "no module of a known type"},
            {"{\"format_version\": 2, \"header\": {", "unexpected end of text"},
        };
        for (String[] c : cases) {
            try {
                ManifestReader.parse(c[0], "My Pack");
                fail("accepted: " + c[0]);
            } catch (ImportException e) {
                assertEquals(c[0], "broken manifest.json in My Pack: ", e.getMessage().substring(0, 33));
                if (!e.getMessage().contains(c[1])) {
                    fail("for " + c[0] + " expected \"" + c[1] + "\" in: " + e.getMessage());
                }
            }
        }
    }
}
