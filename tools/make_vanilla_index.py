#!/usr/bin/env python3
"""Writes the vanilla index: identifiers and facts of the game's own packs, read from a checkout of
the game makers' public sample packs (github: Mojang/bedrock-samples), for the add-on check.

    python3 tools/make_vanilla_index.py SAMPLES_DIR [OUTPUT]

SAMPLES_DIR holds resource_pack/, behavior_pack/, metadata/vanilladata_modules/ and version.json.
OUTPUT defaults to the plugin's resource (plugin/src/main/resources/com/loomwing/mcplugin/
vanilla-index.json.gz), a gzip file written without a time stamp so that the same samples give the
same bytes. Only names and facts are written, never a pack file's content: geometry names with
their declared texture sizes and bones, animation and animation controller names (with the
animations each controller's states play), render controllers, materials, texture paths, what each
client entity plays, item, block and entity ids, recipe results per kind of crafting and recipe
identifiers, loot tables. Names the game's own packs use without defining them in the samples
(older forms kept in the game's versioned packs, legacy item names its recipes and loot tables
still use) count as the game's too: the game resolves them.

Made from bedrock-samples 1.26.40.5 (the `version` field of the index names it). The sample packs
ship no material files, so the index's materials are the ones the game's own client entities and
attachables name. Standard library only.
"""
import gzip
import io
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "plugin", "src", "main", "resources", "com", "loomwing", "mcplugin",
                              "vanilla-index.json.gz")
INDEX_FORMAT = 1
# The geometry format's own default when a model names no texture size.
DEFAULT_TEXTURE_SIZE = [64, 64]
SETUP_NAME = re.compile(r"\.(setup|base_pose)(\.|_|$)")


def strip_comments(text):
    """The game's JSON reader accepts comments and trailing commas; so does this one."""
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_string = False
            i += 1
        elif c == '"':
            in_string = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i)
            i = n if end < 0 else end + 2
        else:
            out.append(c)
            i += 1
    return re.sub(r",(\s*[}\]])", r"\1", "".join(out))


def read_json(path):
    with open(path, "rb") as f:
        return json.loads(strip_comments(f.read().decode("utf-8-sig")))


def json_files(folder):
    for base, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".json"):
                path = os.path.join(base, name)
                try:
                    yield path, read_json(path)
                except ValueError as error:
                    print(f"skipped {os.path.relpath(path, folder)}: {error}", file=sys.stderr)


def as_dict(value):
    return value if isinstance(value, dict) else {}


def geometries(rp):
    """name -> {"texture": [w, h], "bones": [...]}, parents resolved ("geometry.a:geometry.b")."""
    found, parents = {}, {}
    for _, doc in json_files(os.path.join(rp, "models")):
        if not isinstance(doc, dict):
            continue
        for entry in doc.get("minecraft:geometry", []) or []:
            description = as_dict(entry.get("description"))
            name = description.get("identifier")
            if name:
                size = [description.get("texture_width"), description.get("texture_height")]
                found[name] = {"texture": size if None not in size else None,
                               "bones": [b.get("name") for b in entry.get("bones", []) or [] if b.get("name")]}
        for key, entry in doc.items():
            if not key.startswith("geometry.") or not isinstance(entry, dict):
                continue
            name, _, parent = key.partition(":")
            size = [entry.get("texturewidth"), entry.get("textureheight")]
            found[name] = {"texture": size if None not in size else None,
                           "bones": [b.get("name") for b in entry.get("bones", []) or [] if b.get("name")]}
            if parent:
                parents[name] = parent
    def resolve(name, seen=()):
        entry = found[name]
        parent = parents.get(name)
        if parent in found and parent not in seen:
            inherited = resolve(parent, seen + (name,))
            texture = entry["texture"] or inherited["texture"]
            bones = sorted(set(entry["bones"]) | set(inherited["bones"]))
        else:
            texture, bones = entry["texture"], sorted(set(entry["bones"]))
        return {"texture": texture or DEFAULT_TEXTURE_SIZE, "bones": bones}
    return {name: resolve(name) for name in sorted(found)}


def played_names(states):
    """The short names a controller's states play (an entry is a name or {name: condition})."""
    names = set()
    for state in as_dict(states).values():
        for entry in as_dict(state).get("animations", []) or []:
            if isinstance(entry, str):
                names.add(entry)
            elif isinstance(entry, dict):
                names.update(entry.keys())
    return sorted(names)


def animations(rp):
    names = set()
    for _, doc in json_files(os.path.join(rp, "animations")):
        names.update(as_dict(as_dict(doc).get("animations")).keys())
    return sorted(names)


def animation_controllers(rp):
    found = {}
    for _, doc in json_files(os.path.join(rp, "animation_controllers")):
        for name, controller in as_dict(as_dict(doc).get("animation_controllers")).items():
            found[name] = played_names(as_dict(controller).get("states"))
    return dict(sorted(found.items()))


def render_controllers(rp):
    names = set()
    for _, doc in json_files(os.path.join(rp, "render_controllers")):
        names.update(as_dict(as_dict(doc).get("render_controllers")).keys())
    return sorted(names)


def textures(rp):
    paths = set()
    for base, _, files in os.walk(os.path.join(rp, "textures")):
        for name in files:
            stem, ext = os.path.splitext(name)
            if ext.lower() in (".png", ".tga", ".jpg", ".jpeg"):
                paths.add(os.path.relpath(os.path.join(base, stem), rp).replace(os.sep, "/"))
    return sorted(paths)


def entry_names(entries):
    """Names in an animate list or animation_controllers list: "name" or {"name": condition}."""
    names = []
    for entry in entries or []:
        if isinstance(entry, str):
            names.append(entry)
        elif isinstance(entry, dict):
            names.extend(entry.keys())
    return names


def client_descriptions(rp, folder, key):
    for _, doc in json_files(os.path.join(rp, folder)):
        description = as_dict(as_dict(as_dict(doc).get(key)).get("description"))
        if description.get("identifier"):
            yield description


def client_entities(rp, controllers):
    """One entry per client entity file: older forms of an entity keep the same identifier."""
    found = []
    for d in client_descriptions(rp, "entity", "minecraft:client_entity"):
        anims = {k: v for k, v in as_dict(d.get("animations")).items() if isinstance(v, str)}
        animate = entry_names(as_dict(d.get("scripts")).get("animate"))
        # The older form lists controllers apart from the animate script.
        for entry in d.get("animation_controllers", []) or []:
            for short, name in as_dict(entry).items():
                anims.setdefault(short, name)
                animate.append(short)
        found.append({
            "identifier": d["identifier"],
            "geometry": sorted(set(v for v in as_dict(d.get("geometry")).values() if isinstance(v, str))),
            "animations": dict(sorted(anims.items())),
            "animate": animate,
            "plays": sorted(plays(anims, animate, controllers)),
            "render_controllers": sorted(entry_names(d.get("render_controllers"))),
            "materials": sorted(set(v for v in as_dict(d.get("materials")).values() if isinstance(v, str))),
        })
    return found


def plays(anims, animate, controllers):
    """Every animation (full name) the entity plays, through its animate list and controllers."""
    played, queue, seen = set(), list(animate), set()
    while queue:
        short = queue.pop()
        if short in seen:
            continue
        seen.add(short)
        name = anims.get(short)
        if name is None:
            continue
        if name in controllers:
            queue.extend(controllers[name])
        else:
            played.add(name)
    return played


def setup_by_geometry(entities):
    """For each geometry a client entity uses: the setup animations every such entity plays."""
    by_geometry = {}
    for entity in entities:
        setup = {name for name in entity["plays"] if SETUP_NAME.search(name)}
        for geometry in entity["geometry"]:
            by_geometry.setdefault(geometry, []).append(setup)
    return {g: sorted(set.intersection(*sets)) for g, sets in sorted(by_geometry.items())
            if set.intersection(*sets)}


def materials(rp, entities):
    names = set()
    for entity in entities:
        names.update(entity["materials"])
    for d in client_descriptions(rp, "attachables", "minecraft:attachable"):
        names.update(v for v in as_dict(d.get("materials")).values() if isinstance(v, str))
    return sorted(names)


def vanilla_ids(samples, kind):
    path = os.path.join(samples, "metadata", "vanilladata_modules", f"mojang-{kind}.json")
    return {item["name"] for item in read_json(path).get("data_items", []) if item.get("name")}


def behavior_ids(bp, folder, key):
    for _, doc in json_files(os.path.join(bp, folder)):
        identifier = as_dict(as_dict(as_dict(doc).get(key)).get("description")).get("identifier")
        if identifier:
            yield identifier


# Older recipes name a dye by its data value ("minecraft:dye:2"); the items have their own ids now.
LEGACY_DYES = {0: "ink_sac", 1: "red_dye", 2: "green_dye", 3: "cocoa_beans", 4: "lapis_lazuli", 5: "purple_dye",
               6: "cyan_dye", 7: "light_gray_dye", 8: "gray_dye", 9: "pink_dye", 10: "lime_dye", 11: "yellow_dye",
               12: "light_blue_dye", 13: "magenta_dye", 14: "orange_dye", 15: "bone_meal", 16: "black_dye",
               17: "brown_dye", 18: "blue_dye", 19: "white_dye"}


def item_of(name, data=None):
    """The item a recipe names: "namespace:item:data" is the item, a legacy dye its own item."""
    parts = name.split(":")
    if len(parts) > 2 and data is None and parts[2].isdigit():
        data = int(parts[2])
    item = with_namespace(":".join(parts[:2]))
    if item == "minecraft:dye" and data in LEGACY_DYES:
        return "minecraft:" + LEGACY_DYES[data]
    return item


def result_items(result):
    if isinstance(result, str):
        return [item_of(result)]
    if isinstance(result, dict):
        return [item_of(result["item"], result.get("data"))] if isinstance(result.get("item"), str) else []
    if isinstance(result, list):
        return [item for entry in result for item in result_items(entry)]
    return []


def with_namespace(item):
    return item if ":" in item else "minecraft:" + item


def recipe_results(bp):
    """"kind:tag" (kind: shaped, shapeless, furnace, ...) -> the items such recipes make."""
    kinds = {}
    for _, doc in json_files(os.path.join(bp, "recipes")):
        for key, recipe in as_dict(doc).items():
            if not key.startswith("minecraft:recipe_") or not isinstance(recipe, dict):
                continue
            kind = key[len("minecraft:recipe_"):]
            result = recipe.get("result", recipe.get("output"))
            for tag in recipe.get("tags", []) or []:
                kinds.setdefault(f"{kind}:{tag}", set()).update(result_items(result))
    return {k: sorted(v) for k, v in sorted(kinds.items())}


def loot_tables(bp):
    paths = []
    for base, _, files in os.walk(os.path.join(bp, "loot_tables")):
        for name in files:
            if name.endswith(".json"):
                paths.append(os.path.relpath(os.path.join(base, name), bp).replace(os.sep, "/"))
    return sorted(paths)


def named_by_clients(rp):
    """What the game's own client entities and attachables name: the game resolves every one of
    them, also those the samples leave out (the game keeps older forms in versioned packs)."""
    named = {"geometry": set(), "texture": set(), "render_controller": set(), "animation": set(),
             "animation_controller": set()}
    for folder, key in (("entity", "minecraft:client_entity"), ("attachables", "minecraft:attachable")):
        for d in client_descriptions(rp, folder, key):
            named["geometry"].update(v for v in as_dict(d.get("geometry")).values() if isinstance(v, str))
            named["texture"].update(v for v in as_dict(d.get("textures")).values() if isinstance(v, str))
            named["render_controller"].update(entry_names(d.get("render_controllers")))
            for name in as_dict(d.get("animations")).values():
                if isinstance(name, str):
                    named["animation_controller" if name.startswith("controller.animation.") else "animation"].add(name)
            for entry in d.get("animation_controllers", []) or []:
                named["animation_controller"].update(v for v in as_dict(entry).values() if isinstance(v, str))
    return named


def recipe_items(part, into):
    """Item names in a recipe part: "name", {"item": name}, lists and maps of those; tags and unlock contexts are not items."""
    if isinstance(part, str):
        into.add(item_of(part))
    elif isinstance(part, list):
        for inner in part:
            recipe_items(inner, into)
    elif isinstance(part, dict):
        if isinstance(part.get("item"), str):
            into.add(item_of(part["item"]))
        elif "tag" not in part and "context" not in part:
            for inner in part.values():
                recipe_items(inner, into)


def items_named(bp):
    """Every item the game's own recipes and loot tables name, legacy names included: the game reads them."""
    items = set()
    for _, doc in json_files(os.path.join(bp, "recipes")):
        for key, recipe in as_dict(doc).items():
            if key.startswith("minecraft:recipe_") and isinstance(recipe, dict):
                for part in ("key", "ingredients", "input", "unlock", "result", "output"):
                    recipe_items(recipe.get(part), items)
    for _, doc in json_files(os.path.join(bp, "loot_tables")):
        for pool in as_dict(doc).get("pools", []) or []:
            for entry in as_dict(pool).get("entries", []) or []:
                if as_dict(entry).get("type") == "item" and isinstance(entry.get("name"), str):
                    items.add(item_of(entry["name"]))
    return items


def legacy_item_names(samples):
    """The names items had before their ids were split (music_disc_cat was record_cat): what their serialization ids keep."""
    names = set()
    for kind, prefix in (("items", "item."), ("blocks", "tile.")):
        path = os.path.join(samples, "metadata", "vanilladata_modules", f"mojang-{kind}.json")
        for item in read_json(path).get("data_items", []):
            serialization = item.get("serialization_id", "")
            if serialization.startswith(prefix):
                names.add("minecraft:" + serialization[len(prefix):])
    return names


def loot_table_path(name):
    """Loot tables are named with or without their .json."""
    return name if name.endswith(".json") else name + ".json"


def loot_tables_named(bp):
    """The loot tables the game's own entities and loot tables name (the samples leave some out)."""
    named = set()
    for _, doc in json_files(os.path.join(bp, "entities")):
        entity = as_dict(as_dict(doc).get("minecraft:entity"))
        sets = [as_dict(entity.get("components"))] + [as_dict(g) for g in as_dict(entity.get("component_groups")).values()]
        for components in sets:
            for key in ("minecraft:loot", "minecraft:equipment"):
                table = as_dict(components.get(key)).get("table")
                if isinstance(table, str):
                    named.add(loot_table_path(table))
    for _, doc in json_files(os.path.join(bp, "loot_tables")):
        for pool in as_dict(doc).get("pools", []) or []:
            for entry in as_dict(pool).get("entries", []) or []:
                if as_dict(entry).get("type") == "loot_table" and isinstance(entry.get("name"), str):
                    named.add(loot_table_path(entry["name"]))
    return named


def recipe_ids(bp):
    ids = set()
    for _, doc in json_files(os.path.join(bp, "recipes")):
        for key, recipe in as_dict(doc).items():
            identifier = as_dict(as_dict(recipe).get("description")).get("identifier")
            if key.startswith("minecraft:recipe_") and isinstance(identifier, str):
                ids.add(identifier)
    return ids


def build(samples):
    rp, bp = os.path.join(samples, "resource_pack"), os.path.join(samples, "behavior_pack")
    version = read_json(os.path.join(samples, "version.json"))["latest"]["version"]
    controllers = animation_controllers(rp)
    entities = client_entities(rp, controllers)
    items = (vanilla_ids(samples, "items") | set(behavior_ids(bp, "items", "minecraft:item")) | items_named(bp)
             | legacy_item_names(samples))
    blocks = vanilla_ids(samples, "blocks")
    mobs = (vanilla_ids(samples, "entities") | set(behavior_ids(bp, "entities", "minecraft:entity"))
            | set(behavior_ids(bp, "spawn_rules", "minecraft:spawn_rules")))
    named = named_by_clients(rp)
    found_geometries = geometries(rp)
    for controller in named["animation_controller"]:
        controllers.setdefault(controller, [])
    return {
        "format": INDEX_FORMAT,
        "source": "github.com/Mojang/bedrock-samples",
        "version": version,
        "geometries": found_geometries,
        "geometries_named": sorted(named["geometry"] - set(found_geometries)),
        "animations": sorted(set(animations(rp)) | named["animation"]),
        "animation_controllers": dict(sorted(controllers.items())),
        "render_controllers": sorted(set(render_controllers(rp)) | named["render_controller"]),
        "materials": materials(rp, entities),
        "textures": sorted(set(textures(rp)) | named["texture"]),
        "client_entities": entities,
        "setup_by_geometry": setup_by_geometry(entities),
        "items": sorted(items),
        "blocks": sorted(blocks),
        "entities": sorted(mobs),
        "recipe_results": recipe_results(bp),
        "recipe_ids": sorted(recipe_ids(bp)),
        "loot_tables": sorted(set(loot_tables(bp)) | loot_tables_named(bp)),
    }


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.split("\n\n")[1])
    output = sys.argv[2] if len(sys.argv) == 3 else DEFAULT_OUTPUT
    text = json.dumps(build(sys.argv[1]), indent=1, sort_keys=False, ensure_ascii=True) + "\n"
    buffer = io.BytesIO()
    with gzip.GzipFile(filename="", mode="wb", fileobj=buffer, mtime=0, compresslevel=9) as f:
        f.write(text.encode("ascii"))
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "wb") as f:
        f.write(buffer.getvalue())
    print(f"{output}: {len(text)} bytes of JSON, {len(buffer.getvalue())} compressed")


if __name__ == "__main__":
    main()
