#!/usr/bin/env python3
"""Writes the test fixture of the game's own packs: for a few of the game's mobs, the facts the
add-on check reads about them in the game makers' public sample packs (github: Mojang/bedrock-samples),
laid out as those packs are, and nothing of their content.

    python3 tools/make_check_fixture.py SAMPLES_DIR [OUTPUT]

OUTPUT defaults to plugin/src/test/fixtures/game-packs (resource_pack/ and behavior_pack/, each with
a manifest.json naming the samples' uuids and version). What is written is names and shapes only:
client entities with the names they use, geometries with their texture sizes and bone names (no
cubes), animations with the bones they move (no key frames), animation controllers with their
states' animations and conditions, render controllers by name, pictures of the same width and
height as the game's (blank, made here), entities with their components' names (the values kept
only where the check reads them: loot tables, gravity) and their events' group changes, loot
tables' entries, spawn rules' ids and a few recipes. The same samples give the same bytes.
"""
import base64
import json
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_vanilla_index import as_dict, entry_names, json_files, read_json  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEFAULT_OUTPUT = os.path.join(ROOT, "plugin", "src", "test", "fixtures", "game-packs")
# Mobs add-ons often override or build on, each with a habit of the game's own packs the check
# must take as the game does: the wolf's setup animation, the zombie's husk texture of another
# shape, the cat's sitting, the sheep's older form, the ender crystal's beam, the guardian's loot
# table named without ".json".
MOBS = ["minecraft:wolf", "minecraft:zombie", "minecraft:husk", "minecraft:creeper", "minecraft:cat",
        "minecraft:sheep", "minecraft:ender_crystal", "minecraft:guardian", "minecraft:pig"]
RECIPES = ["name_tag.json", "cooked_beef_from_campfire_cooking.json", "stick.json", "bread.json"]
KEPT_VALUES = {"minecraft:loot", "minecraft:equipment", "minecraft:physics"}


def png(width, height):
    """A blank greyscale picture of that size: only its size is a fact the check reads."""
    row = b"\0" + b"\0" * width
    raw = zlib.compress(row * height, 9)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def picture_size(path):
    with open(path, "rb") as f:
        head = f.read(32)
    if head[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack(">II", head[16:24])
    if path.lower().endswith(".tga"):
        return struct.unpack("<HH", head[12:16])
    return None


def write_json(out, relative, value):
    path = os.path.join(out, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii") as f:
        json.dump(value, f, indent=1, sort_keys=True)
        f.write("\n")


def definitions(folder, key):
    """name -> (file, definition) of every definition under a folder's documents' key."""
    found = {}
    for path, doc in json_files(folder):
        for name, definition in as_dict(as_dict(doc).get(key)).items():
            found[name] = (path, definition)
    return found


def geometry_facts(rp):
    """name -> its document's form and facts: (format 1.12 entry) or (1.8 key with parent)."""
    found = {}
    for _, doc in json_files(os.path.join(rp, "models")):
        for entry in as_dict(doc).get("minecraft:geometry", []) or []:
            d = as_dict(as_dict(entry).get("description"))
            if d.get("identifier"):
                found[d["identifier"]] = {"minecraft:geometry": [{
                    "description": {k: d[k] for k in ("identifier", "texture_width", "texture_height") if k in d},
                    "bones": [{"name": b["name"]} for b in entry.get("bones", []) or [] if b.get("name")]}]}
        for key, entry in as_dict(doc).items():
            if key.startswith("geometry.") and isinstance(entry, dict):
                name = key.partition(":")[0]
                kept = {k: entry[k] for k in ("texturewidth", "textureheight") if k in entry}
                kept["bones"] = [{"name": b["name"]} for b in entry.get("bones", []) or [] if b.get("name")]
                found[name] = {key: kept}
    return found


def components(value):
    return {k: (v if k in KEPT_VALUES else {}) for k, v in as_dict(value).items()}


def group_changes(event):
    if not isinstance(event, dict):
        return {}
    kept = {k: {"component_groups": as_dict(event[k]).get("component_groups", [])} for k in ("add", "remove") if k in event}
    for branch in ("sequence", "randomize"):
        if isinstance(event.get(branch), list):
            kept[branch] = [group_changes(inner) for inner in event[branch]]
    return kept


def behavior(bp, out):
    tables = set()
    for path, doc in json_files(os.path.join(bp, "entities")):
        entity = as_dict(as_dict(doc).get("minecraft:entity"))
        d = as_dict(entity.get("description"))
        if d.get("identifier") not in MOBS:
            continue
        groups = {name: components(group) for name, group in as_dict(entity.get("component_groups")).items()}
        kept = {"description": {k: d[k] for k in ("identifier", "is_spawnable", "is_summonable") if k in d},
                "components": components(entity.get("components")), "component_groups": groups,
                "events": {name: group_changes(e) for name, e in as_dict(entity.get("events")).items()}}
        for components_ in [kept["components"]] + list(groups.values()):
            for key in ("minecraft:loot", "minecraft:equipment"):
                table = as_dict(components_.get(key)).get("table")
                if isinstance(table, str):
                    tables.add(table if table.endswith(".json") else table + ".json")
        write_json(out, os.path.relpath(path, bp), {"format_version": doc.get("format_version"), "minecraft:entity": kept})
    done = set()
    while tables - done:
        table = sorted(tables - done)[0]
        done.add(table)
        source = os.path.join(bp, table)
        if not os.path.exists(source):
            continue
        pools = []
        for pool in as_dict(read_json(source)).get("pools", []) or []:
            entries = []
            for entry in as_dict(pool).get("entries", []) or []:
                entries.append({k: entry[k] for k in ("type", "name") if k in entry})
                if entry.get("type") == "loot_table" and isinstance(entry.get("name"), str):
                    name = entry["name"]
                    tables.add(name if name.endswith(".json") else name + ".json")
            pools.append({"entries": entries})
        write_json(out, table, {"pools": pools})
    for path, doc in json_files(os.path.join(bp, "spawn_rules")):
        rules = as_dict(as_dict(doc).get("minecraft:spawn_rules"))
        identifier = as_dict(rules.get("description")).get("identifier")
        if identifier in MOBS:
            write_json(out, os.path.relpath(path, bp), {"format_version": doc.get("format_version"), "minecraft:spawn_rules": {
                "description": {"identifier": identifier}, "conditions": []}})
    for name in RECIPES:
        path = os.path.join(bp, "recipes", name)
        if os.path.exists(path):
            write_json(out, os.path.join("recipes", name), read_json(path))


def resources(rp, out):
    geometry = geometry_facts(rp)
    animations = definitions(os.path.join(rp, "animations"), "animations")
    controllers = definitions(os.path.join(rp, "animation_controllers"), "animation_controllers")
    renders = definitions(os.path.join(rp, "render_controllers"), "render_controllers")
    used = {"geometry": set(), "animation": set(), "controller": set(), "render": set(), "texture": set()}
    for path, doc in json_files(os.path.join(rp, "entity")):
        d = as_dict(as_dict(as_dict(doc).get("minecraft:client_entity")).get("description"))
        if d.get("identifier") not in MOBS:
            continue
        kept = {k: d[k] for k in ("identifier", "materials", "textures", "geometry", "animations", "scripts",
                                  "animation_controllers", "render_controllers", "spawn_egg") if k in d}
        if "scripts" in kept:
            kept["scripts"] = {k: v for k, v in as_dict(kept["scripts"]).items() if k == "animate"}
        write_json(out, os.path.relpath(path, rp), {"format_version": doc.get("format_version"),
                                                    "minecraft:client_entity": {"description": kept}})
        used["geometry"].update(v for v in as_dict(d.get("geometry")).values() if isinstance(v, str))
        used["texture"].update(v for v in as_dict(d.get("textures")).values() if isinstance(v, str))
        used["render"].update(entry_names(d.get("render_controllers")))
        for name in as_dict(d.get("animations")).values():
            if isinstance(name, str):
                used["controller" if name in controllers else "animation"].add(name)
        for entry in d.get("animation_controllers", []) or []:
            used["controller"].update(v for v in as_dict(entry).values() if isinstance(v, str))
    for name in sorted(used["geometry"]):
        while name in geometry:
            facts = geometry[name]
            form = "1.12.0" if "minecraft:geometry" in facts else "1.8.0"
            write_json(out, os.path.join("models", "entity", name + ".geo.json"), dict(facts, format_version=form))
            key = next(iter(k for k in facts if k != "minecraft:geometry"), "")
            name = key.partition(":")[2] if ":" in key else None
    kept_animations = {n: {"bones": {b: {} for b in as_dict(animations[n][1].get("bones"))}}
                       for n in sorted(used["animation"]) if n in animations}
    write_json(out, "animations/mobs.animation.json", {"format_version": "1.8.0", "animations": kept_animations})
    kept_controllers = {}
    for name in sorted(used["controller"]):
        if name in controllers:
            states = {}
            for state, s in as_dict(controllers[name][1].get("states")).items():
                states[state] = {k: s[k] for k in ("animations", "transitions") if k in s}
            kept_controllers[name] = {"states": states}
    write_json(out, "animation_controllers/mobs.animation_controllers.json",
               {"format_version": "1.10.0", "animation_controllers": kept_controllers})
    write_json(out, "render_controllers/mobs.render_controllers.json",
               {"format_version": "1.8.0", "render_controllers": {n: {} for n in sorted(used["render"]) if n in renders}})
    for texture in sorted(used["texture"]):
        for ending in (".png", ".tga"):
            source = os.path.join(rp, texture + ending)
            if os.path.exists(source):
                size = picture_size(source)
                target = os.path.join(out, texture + ".png")
                os.makedirs(os.path.dirname(target), exist_ok=True)
                with open(target, "wb") as f:
                    f.write(png(*size))
                break


def manifest(source, out):
    doc = read_json(os.path.join(source, "manifest.json"))
    write_json(out, "manifest.json", doc)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__.split("\n\n")[1])
    samples = sys.argv[1]
    output = sys.argv[2] if len(sys.argv) == 3 else DEFAULT_OUTPUT
    for kind, make in (("resource_pack", resources), ("behavior_pack", behavior)):
        out = os.path.join(output, kind)
        if os.path.isdir(out):
            for base, dirs, files in os.walk(out, topdown=False):
                for name in files:
                    os.remove(os.path.join(base, name))
                for name in dirs:
                    os.rmdir(os.path.join(base, name))
        os.makedirs(out, exist_ok=True)
        manifest(os.path.join(samples, kind), out)
        make(os.path.join(samples, kind), out)
    version = read_json(os.path.join(samples, "version.json"))["latest"]["version"]
    with open(os.path.join(output, "version.txt"), "w", encoding="ascii") as f:
        f.write(version + "\n")
    count = sum(len(files) for _, _, files in os.walk(output))
    print(f"{output}: {count} files from bedrock-samples {version}")


if __name__ == "__main__":
    main()
