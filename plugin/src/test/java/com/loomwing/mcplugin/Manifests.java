package com.loomwing.mcplugin;

/** manifest.json texts for test packs. */
final class Manifests {
    static final String BP_UUID = "2f0c1f52-0d5e-4c61-9a6b-8b1f7f0d2a11";
    static final String RP_UUID = "7a3d2c4b-1e5f-4a6b-8c7d-9e0f1a2b3c4d";

    private Manifests() {
    }

    static String pack(String name, String uuid, String version, String moduleType) {
        return "{\n"
            + "  // written by a test\n"
            + "  \"format_version\": 2,\n"
            + "  \"header\": {\"name\": \"" + name + "\", \"uuid\": \"" + uuid + "\", \"version\": [" + version
            + "], \"min_engine_version\": [1, 20, 0]},\n"
            + "  \"modules\": [{\"type\": \"" + moduleType + "\", \"uuid\": \"" + uuid.substring(0, 35) + "f\","
            + " \"version\": [1, 0, 0]}]\n"
            + "}\n";
    }

    /** A pack whose manifest depends on other packs, each given as "UUID" and "VERSION" ("1, 0, 0"). */
    static String needing(String name, String uuid, String version, String moduleType, String... dependencies) {
        StringBuilder list = new StringBuilder();
        for (int i = 0; i < dependencies.length; i += 2) {
            list.append(i == 0 ? "" : ", ").append("{\"uuid\": \"").append(dependencies[i]).append("\", \"version\": [")
                .append(dependencies[i + 1]).append("]}");
        }
        String plain = pack(name, uuid, version, moduleType);
        return plain.substring(0, plain.lastIndexOf('}')).stripTrailing()
            + ",\n  \"dependencies\": [" + list + ", {\"module_name\": \"@minecraft/server\", \"version\": \"1.8.0\"}]\n}\n";
    }

    static String behavior(String name, String version) {
        return pack(name, BP_UUID, version, "data");
    }

    static String resources(String name, String version) {
        return pack(name, RP_UUID, version, "resources");
    }
}
