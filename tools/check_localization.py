#!/usr/bin/env python3
"""Checks the app's language files in assets/localization/.

Every language file must parse, hold the same phrases in the same order as English.json, use only
the markup the app's rich-text label understands, and keep short texts short enough for the
phone layout. Prints one line per problem and exits with 1 if there is any.

    python3 tools/check_localization.py              # check assets/localization/
    python3 tools/check_localization.py --dir DIR    # check another folder
    python3 tools/check_localization.py --format     # also rewrite files in canonical layout

Only the Python standard library is used, so it runs anywhere the build runs.
"""
import argparse
import json
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep tools/ free of cache folders
from app_languages import app_languages  # noqa: E402

LANGUAGES = [name for name, _ in app_languages()]
REFERENCE_LANGUAGE = "English"

BRAND_NAME = "Loomwing Mods"
SUPPORT_ADDRESS = "support@loomwingmods.app"
LINK_IDS = {"policy", "email", "primary_policy", "secondary_policy"}
MOD_COUNT = 8

# Length limits in characters of visible text (markup removed): (English, any other language).
# English is the source text, so it gets the tighter limit and the translations some room.
BUTTONS = [
    "close", "back", "ok", "language", "start", "consent_settings", "consent_accept",
    "menu_mods", "menu_instructions", "menu_policy", "menu_sound", "install",
    "watch_ad_yes", "watch_ad_no", "install_auto", "install_manual", "rate_us",
    "back_to_mods", "help_policy", "privacy_accept", "message_ok", "message_no", "cancel",
    "addon_update", "addon_reinstall", "remove_button", "remove_yes", "worlds_close",
    "remove_from_worlds_yes", "consent_decline", "consent_save", "privacy_ad_settings",
]
# Full-width link rows under the consent toggles: wider than a button.
LINK_BUTTONS = ["consent_primary_policy", "consent_secondary_policy"]
TITLES = [
    "app_name", "loading_title", "consent_title", "consent_settings_title", "menu_title",
    "mods_title", "description_title", "watch_ad_title", "saving", "install_title",
    "result_title", "help_title", "privacy_title", "worlds_title", "addon_file_title",
] + [f"mod_name_{n}" for n in range(1, MOD_COUNT + 1)]
CAPTIONS = [f"mod_caption_{n}" for n in range(1, MOD_COUNT + 1)]
ONE_LINERS = [
    "loading_hint", "consent_primary_toggle", "consent_secondary_toggle", "saving_hint",
    "install_auto_hint", "install_manual_hint", "saving_result_success",
    "saving_result_error", "no_ad_available", "addon_installed", "addon_update_available",
    "world_button", "saving_progress", "size_kb", "size_mb",
]
LIMITS = {}
for keys, limits in ((BUTTONS, (16, 20)), (LINK_BUTTONS, (24, 28)), (TITLES, (22, 24)),
                     (CAPTIONS, (40, 48)), (ONE_LINERS, (64, 80))):
    for key in keys:
        LIMITS[key] = limits
# Phrases shown on one line: a line break in them would break the layout.
SINGLE_LINE = set(LIMITS)

KEY_NAME = re.compile(r"[a-z][a-z0-9_]*\Z")
PLACEHOLDER = re.compile(r"\{(\d+)\}")
# The tags the rich-text label draws; anything else is shown to the user as raw text.
TAGS = [
    ("b", re.compile(r"<b>")),
    ("/b", re.compile(r"</b>")),
    ("color", re.compile(r"<color=#[0-9A-Fa-f]{6}>")),
    ("/color", re.compile(r"</color>")),
    ("size", re.compile(r"<size=[1-9][0-9]{0,2}>")),
    ("/size", re.compile(r"</size>")),
    ("link", re.compile(r'<link="([a-z_]+)">')),
    ("/link", re.compile(r"</link>")),
]


class Report:
    def __init__(self):
        self.problems = []

    def add(self, where, message):
        self.problems.append(f"{where}: {message}")


def canonical_text(phrases):
    return json.dumps(phrases, ensure_ascii=False, indent=2) + "\n"


def load_language(path, report):
    """Returns the phrases as an ordered dict, or None when the file is unusable."""
    name = path.name
    if not path.is_file():
        report.add(name, "file is missing")
        return None
    raw = path.read_bytes()
    if raw.startswith(b"\xef\xbb\xbf"):
        report.add(name, "starts with a byte order mark; save as UTF-8 without BOM")
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        report.add(name, f"not valid UTF-8 ({error})")
        return None

    duplicates = []

    def no_duplicates(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                duplicates.append(key)
            seen[key] = value
        return seen

    try:
        phrases = json.loads(text, object_pairs_hook=no_duplicates)
    except json.JSONDecodeError as error:
        report.add(name, f"not valid JSON: {error}")
        return None
    for key in duplicates:
        report.add(f"{name}: {key}", "phrase appears more than once")
    if not isinstance(phrases, dict):
        report.add(name, "top level must be one JSON object keyed by phrase name")
        return None
    for key, value in phrases.items():
        if not isinstance(value, str):
            report.add(f"{name}: {key}", "value must be a string")
    if text != canonical_text(phrases):
        report.add(name, "layout is not canonical (2-space indent, characters not \\u-escaped, "
                         "final newline); run with --format")
    return phrases


def read_markup(text, where, report):
    """Checks the tags of one text; returns (plain text, link ids in order)."""
    plain = []
    links = []
    open_tags = []
    link_text_start = None
    i = 0
    while i < len(text):
        char = text[i]
        if char == ">":
            report.add(where, f"stray '>' at {i}")
            i += 1
            continue
        if char != "<":
            plain.append(char)
            i += 1
            continue
        for kind, pattern in TAGS:
            match = pattern.match(text, i)
            if match:
                break
        else:
            end = text.find(">", i)
            next_open = text.find("<", i + 1)
            whole_tag = end != -1 and (next_open == -1 or end < next_open)
            snippet = text[i:end + 1] if whole_tag else text[i:i + 24]
            report.add(where, f"unknown or malformed tag at {i}: {snippet!r}")
            # Skip the rest of that tag so one bad tag gives one line.
            i = end + 1 if whole_tag else i + 1
            continue
        if kind.startswith("/"):
            opened = kind[1:]
            if not open_tags:
                report.add(where, f"</{opened}> closes nothing")
            elif open_tags[-1] != opened:
                report.add(where, f"</{opened}> closes <{open_tags[-1]}>; tags must nest")
            else:
                open_tags.pop()
                if opened == "link":
                    link_text = "".join(plain[link_text_start:]).strip()
                    if not link_text:
                        report.add(where, "a link has no text to tap")
                    if links and links[-1] == "email" and link_text != SUPPORT_ADDRESS:
                        report.add(where, f"the email link must show {SUPPORT_ADDRESS}")
        else:
            if kind == "link":
                if "link" in open_tags:
                    report.add(where, "a link inside a link")
                link_id = match.group(1)
                if link_id not in LINK_IDS:
                    report.add(where, f"unknown link id {link_id!r}")
                links.append(link_id)
                link_text_start = len(plain)
            open_tags.append(kind)
        i = match.end()
    for kind in reversed(open_tags):
        report.add(where, f"<{kind}> is never closed")
    return "".join(plain), links


def check_braces(text, where, report):
    """Braces only as {0}-style placeholders; returns the placeholder numbers in order."""
    numbers = PLACEHOLDER.findall(text)
    rest = PLACEHOLDER.sub("", text)
    if "{" in rest or "}" in rest:
        report.add(where, "braces are only allowed as {0}-style placeholders")
    return numbers


def check_phrase(language, key, value, report):
    """Checks one text on its own; returns what must agree across languages."""
    where = f"{language}.json: {key}"
    if not KEY_NAME.match(key):
        report.add(where, "phrase names are lower_snake_case")
    if not value.strip():
        report.add(where, "empty text")
        return None
    if value != value.strip():
        report.add(where, "leading or trailing whitespace")
    if "\r" in value or "\t" in value:
        report.add(where, "use \\n for line breaks; no tabs or carriage returns")
    if re.search(r"[\x00-\x08\x0b-\x1f\x7f\ufeff]", value):
        report.add(where, "invisible control character")
    if "\\n" in value:
        report.add(where, "a literal backslash-n; write a real line break (\\n in JSON)")
    plain, links = read_markup(value, where, report)
    placeholders = check_braces(value, where, report)
    if key in SINGLE_LINE and "\n" in value:
        report.add(where, "must be a single line")
    if key in LIMITS:
        english_limit, other_limit = LIMITS[key]
        limit = english_limit if language == REFERENCE_LANGUAGE else other_limit
        if len(plain) > limit:
            report.add(where, f"{len(plain)} characters, limit {limit}: {plain!r}")
    return {"links": links, "placeholders": sorted(placeholders)}


def check_catalogue(language, phrases, report):
    for n in range(1, MOD_COUNT + 1):
        for key in (f"mod_name_{n}", f"mod_caption_{n}", f"mod_description_{n}", f"versions_{n}"):
            if key not in phrases:
                report.add(f"{language}.json", f"add-on {n} has no {key}")
    if phrases.get("app_name") not in (None, BRAND_NAME):
        report.add(f"{language}.json: app_name", f"the brand stays {BRAND_NAME!r} in every language")


def check_same_keys(language, phrases, reference, report):
    name = f"{language}.json"
    missing = [key for key in reference if key not in phrases]
    extra = [key for key in phrases if key not in reference]
    for key in missing:
        report.add(name, f"missing phrase {key}")
    for key in extra:
        report.add(name, f"phrase {key} is not in {REFERENCE_LANGUAGE}.json")
    if not missing and not extra:
        for position, (ours, theirs) in enumerate(zip(phrases, reference)):
            if ours != theirs:
                report.add(name, f"order differs from {REFERENCE_LANGUAGE}.json at position "
                                 f"{position + 1}: {ours} where {theirs} is expected")
                break


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_dir = Path(__file__).resolve().parent.parent / "assets" / "localization"
    parser.add_argument("--dir", type=Path, default=default_dir, help="folder with the language files")
    parser.add_argument("--format", action="store_true",
                        help="rewrite readable files in canonical layout before checking")
    args = parser.parse_args()

    report = Report()
    loaded = {}
    for language in LANGUAGES:
        path = args.dir / f"{language}.json"
        if args.format and path.is_file():
            try:
                phrases = json.loads(path.read_text(encoding="utf-8-sig"))
                path.write_text(canonical_text(phrases), encoding="utf-8")
            except (UnicodeDecodeError, json.JSONDecodeError):
                pass  # reported by the check below
        phrases = load_language(path, report)
        if phrases is not None:
            loaded[language] = phrases
    for path in sorted(args.dir.glob("*.json")):
        if path.stem not in LANGUAGES:
            report.add(path.name, "not one of the app's languages; add it to LANGUAGES here")

    shared = {}
    for language, phrases in loaded.items():
        check_catalogue(language, phrases, report)
        shared[language] = {}
        for key, value in phrases.items():
            if isinstance(value, str):
                shared[language][key] = check_phrase(language, key, value, report)

    reference = loaded.get(REFERENCE_LANGUAGE)
    if reference is not None:
        for language, phrases in loaded.items():
            if language == REFERENCE_LANGUAGE:
                continue
            check_same_keys(language, phrases, reference, report)
            for key, facts in shared[language].items():
                expected = shared[REFERENCE_LANGUAGE].get(key)
                if facts is None or expected is None:
                    continue
                if facts["links"] != expected["links"]:
                    report.add(f"{language}.json: {key}",
                               f"links {facts['links']} differ from {REFERENCE_LANGUAGE} {expected['links']}")
                if facts["placeholders"] != expected["placeholders"]:
                    report.add(f"{language}.json: {key}",
                               f"placeholders {facts['placeholders']} differ from "
                               f"{REFERENCE_LANGUAGE} {expected['placeholders']}")

    for problem in report.problems:
        print(problem)
    if report.problems:
        print(f"{len(report.problems)} problem(s) in {args.dir}", file=sys.stderr)
        return 1
    count = len(reference) if reference else 0
    print(f"OK: {len(loaded)} languages, {count} phrases each, in {args.dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
