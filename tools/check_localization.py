#!/usr/bin/env python3
"""Checks the app's language files in assets/localization/.

Every language file must parse, hold the same phrases in the same order as English.json, use only
the markup the app's rich-text label understands, and keep short texts short enough for the
phone layout. A phrase that shows a count comes as plural variants (phrase_one, phrase_few,
phrase_many, phrase_other), exactly those its language's plural rules use; placeholders agree
with English; each language names one concept with one term (its glossary below); and every
reason the installer can refuse with has its phrase refusal_CODE, using only the reason's
parameters. Prints one line per problem and exits with 1 if there is any.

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
from app_languages import app_languages, plural_categories  # noqa: E402

LANGUAGES = [name for name, _ in app_languages()]
PLURALS = plural_categories()
PLURAL_SUFFIXES = ("one", "few", "many", "other")
# The placeholder a plural form may leave out: the count itself ("in this world" for one).
COUNT_PLACEHOLDERS = {"0", "count"}

ROOT = Path(__file__).resolve().parent.parent
# The installer's reasons (the plugin's table, and the app's own beside it) and their parameters.
PLUGIN_REASONS = ROOT / "plugin" / "src" / "main" / "java" / "com" / "loomwing" / "mcplugin" / "Reason.java"
APP_REASONS = ROOT / "src" / "install" / "Refusal.h"

# One term per concept in each language: (concept, the term used, terms that must not be used).
# The game's own names where it has them. The brand "Loomwing Mods" is left out of the search.
GLOSSARY = {
    "English": [("add-on", "add-on", [r"\baddons?\b", r"\bmods?\b", r"\bextensions?\b"])],
    "Russian": [
        ("add-on", "аддон", [r"дополнени", r"\bмод(ы|ов|ам|ами|ах|а|у|ом|е)?\b"]),
        ("behavior pack", "набор параметров поведения", [r"набор\w* поведения", r"пакет\w* поведения"]),
        ("resource pack", "набор ресурсов", [r"пакет\w* ресурсов", r"ресурс-пак"]),
    ],
    "Turkish": [("add-on", "eklenti", [r"\badd-?ons?\b", r"\bmod(lar)?\b"])],
    "Portuguese": [
        ("add-on", "add-on", [r"complemento", r"\bmods?\b"]),
        ("behavior pack", "pacote de comportamento", [r"pack\w* de comportamento"]),
        ("resource pack", "pacote de recursos", [r"pack\w* de recursos"]),
    ],
    "Spanish": [
        ("add-on", "complemento", [r"\badd-?ons?\b", r"\bmods?\b"]),
        ("behavior pack", "paquete de comportamiento", [r"pack\w* de comportamiento"]),
        ("resource pack", "paquete de recursos", [r"pack\w* de recursos"]),
    ],
    "Indonesian": [
        ("add-on", "add-on", [r"pengaya", r"\bmod\b"]),
        ("behavior pack", "paket perilaku", [r"behaviou?r pack"]),
        ("resource pack", "paket sumber daya", [r"resource pack"]),
    ],
}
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
    "remove_from_worlds_yes", "world_turn_off_yes", "world_needed_by_yes",
    "consent_decline", "consent_save", "privacy_ad_settings", "details_show", "details_hide",
    "game_running_retry", "addon_file_close",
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
    "world_button", "saving_progress", "size_kb", "size_mb", "world_is_on",
    # The install screen's facts: each a line of its own, or a piece of one.
    "addon_facts_min_game", "addon_facts_version", "addon_facts_inside", "addon_facts_version_of",
    "addon_facts_count", "addon_facts_list", "addon_facts_list_last", "addon_facts_unreadable",
    "addon_facts_piece_behavior_pack", "addon_facts_piece_resource_pack", "addon_facts_piece_skin_pack",
    "addon_facts_piece_world_template", "addon_facts_piece_world",
]
LIMITS = {}
for keys, limits in ((BUTTONS, (16, 20)), (LINK_BUTTONS, (24, 28)), (TITLES, (22, 24)),
                     (CAPTIONS, (40, 48)), (ONE_LINERS, (64, 80))):
    for key in keys:
        LIMITS[key] = limits
# Phrases shown on one line: a line break in them would break the layout.
SINGLE_LINE = set(LIMITS)

KEY_NAME = re.compile(r"[a-z][a-z0-9_]*\Z")
PLACEHOLDER = re.compile(r"\{(\d+|[a-z][a-z_]*)\}")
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
    """Braces only as {0} or {name} placeholders; returns the placeholders in order."""
    found = PLACEHOLDER.findall(text)
    rest = PLACEHOLDER.sub("", text)
    if "{" in rest or "}" in rest:
        report.add(where, "braces are only allowed as {0} or {name} placeholders")
    if any(p.isdigit() for p in found) and any(not p.isdigit() for p in found):
        report.add(where, "placeholders are all numbered or all named, not both")
    return found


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
        for key in (f"mod_name_{n}", f"mod_caption_{n}", f"mod_description_{n}"):
            if key not in phrases:
                report.add(f"{language}.json", f"add-on {n} has no {key}")
    if phrases.get("app_name") not in (None, BRAND_NAME):
        report.add(f"{language}.json: app_name", f"the brand stays {BRAND_NAME!r} in every language")


def plural_base(key, phrases):
    """The phrase a plural variant belongs to (key without its _one/_few/... suffix), or None."""
    stem, _, suffix = key.rpartition("_")
    if suffix in PLURAL_SUFFIXES and stem and stem not in phrases:
        return stem
    return None


def phrase_names(phrases):
    """The phrases of a file in order, a group of plural variants counted once by its base."""
    names = []
    for key in phrases:
        name = plural_base(key, phrases) or key
        if not names or names[-1] != name:
            names.append(name)
    return names


def check_plurals(language, phrases, report):
    """Each plural group has exactly the variants its language's plural rules use."""
    groups = {}
    for key in phrases:
        base = plural_base(key, phrases)
        if base:
            groups.setdefault(base, []).append(key.rpartition("_")[2])
    wanted = PLURALS.get(language, ["other"])
    for base, suffixes in groups.items():
        missing = [c for c in wanted if c not in suffixes]
        extra = [c for c in suffixes if c not in wanted]
        where = f"{language}.json: {base}"
        if missing:
            report.add(where, f"plural forms missing: {', '.join(base + '_' + c for c in missing)} "
                              f"({language} uses {', '.join(wanted)})")
        if extra:
            report.add(where, f"plural forms {language} does not use: {', '.join(base + '_' + c for c in extra)}")
    return groups


def check_same_keys(language, phrases, reference, report):
    name = f"{language}.json"
    ours, theirs = phrase_names(phrases), phrase_names(reference)
    missing = [key for key in theirs if key not in ours]
    extra = [key for key in ours if key not in theirs]
    for key in missing:
        report.add(name, f"missing phrase {key}")
    for key in extra:
        report.add(name, f"phrase {key} is not in {REFERENCE_LANGUAGE}.json")
    if not missing and not extra:
        for position, (mine, expected) in enumerate(zip(ours, theirs)):
            if mine != expected:
                report.add(name, f"order differs from {REFERENCE_LANGUAGE}.json at position "
                                 f"{position + 1}: {mine} where {expected} is expected")
                break


def check_glossary(language, phrases, report):
    """No phrase names a concept by another term than the language's one."""
    for concept, term, others in GLOSSARY.get(language, []):
        for key, value in phrases.items():
            if not isinstance(value, str):
                continue
            text = value.replace(BRAND_NAME, "").replace("loomwing-mods", "")
            for other in others:
                found = re.search(other, text, flags=re.IGNORECASE)
                if found:
                    report.add(f"{language}.json: {key}",
                               f"{found.group(0)!r} for {concept}; {language} says {term!r}")


# Advice the player cannot follow: what the app does not have or do.
UNFOLLOWABLE = [
    (re.compile(r"(?<![-\w])game\.dir\b"), "the app has no game.dir setting; its game folder is the launcher's, "
                                            "or the one given with --game-dir"),
]


def check_advice(language, phrases, report):
    for key, value in phrases.items():
        if not isinstance(value, str):
            continue
        for pattern, why in UNFOLLOWABLE:
            if pattern.search(value):
                report.add(f"{language}.json: {key}", why)


def installer_reasons():
    """{code: [parameter names]} of every reason the installer refuses with."""
    reasons = {}
    java = PLUGIN_REASONS.read_text(encoding="utf-8")
    for code, params in re.findall(r'^\s+[A-Z_]+\("([a-z_]+)"((?:, "[a-z]+")*)\)[,;]', java, flags=re.M):
        reasons[code] = re.findall(r'"([a-z]+)"', params)
    header = APP_REASONS.read_text(encoding="utf-8")
    for code, params in re.findall(r'\{"([a-z_]+)", \{([^}]*)\}\}', header):
        reasons[code] = re.findall(r'"([a-z]+)"', params)
    return reasons


def check_refusals(language, phrases, reasons, report):
    """Every reason has its phrase, with placeholders only of the reason's parameters."""
    for code, params in reasons.items():
        phrase = f"refusal_{code}"
        texts = {k: v for k, v in phrases.items() if k == phrase or plural_base(k, phrases) == phrase}
        if not texts:
            report.add(f"{language}.json", f"no phrase {phrase} for the installer's reason {code}")
            continue
        for key, text in texts.items():
            unknown = [p for p in PLACEHOLDER.findall(text) if p not in params]
            if unknown:
                report.add(f"{language}.json: {key}",
                           f"placeholders {unknown} are not parameters of {code} ({params or 'none'})")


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

    reasons = installer_reasons()
    for language, phrases in loaded.items():
        check_plurals(language, phrases, report)
        check_glossary(language, phrases, report)
        check_advice(language, phrases, report)
        check_refusals(language, phrases, reasons, report)

    reference = loaded.get(REFERENCE_LANGUAGE)
    if reference is not None:
        # A plural group's placeholders: those of all its English forms together.
        group_placeholders = {}
        for key, facts in shared[REFERENCE_LANGUAGE].items():
            base = plural_base(key, reference)
            if base and facts is not None:
                group_placeholders.setdefault(base, set()).update(facts["placeholders"])
        for language, phrases in loaded.items():
            if language == REFERENCE_LANGUAGE:
                continue
            check_same_keys(language, phrases, reference, report)
            for key, facts in shared[language].items():
                if facts is None:
                    continue
                base = plural_base(key, phrases)
                if base:
                    wanted = group_placeholders.get(base, set())
                    have = set(facts["placeholders"])
                    if have - wanted or (wanted - COUNT_PLACEHOLDERS) - have:
                        report.add(f"{language}.json: {key}",
                                   f"placeholders {sorted(have)} differ from {REFERENCE_LANGUAGE}'s "
                                   f"{sorted(wanted)} (only the count may be left out)")
                    continue
                expected = shared[REFERENCE_LANGUAGE].get(key)
                if expected is None:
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
    count = len(phrase_names(reference)) if reference else 0
    print(f"OK: {len(loaded)} languages, {count} phrases each, in {args.dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
