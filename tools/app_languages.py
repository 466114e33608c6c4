"""The app's languages, read from its one table of them (src/platform/localization/AppLanguages.h)."""
import re
from pathlib import Path

_TABLE = Path(__file__).resolve().parent.parent / "src" / "platform" / "localization" / "AppLanguages.h"


_ROW = re.compile(r'\{"([A-Z][a-z]+)", "([a-z]{2})", "([a-z ]+)"\}')


def app_languages():
    """(English name, two-letter code) of each language, in the table's order."""
    return [(name, code) for name, code, _ in _ROW.findall(_TABLE.read_text(encoding="utf-8"))]


def plural_categories():
    """English name -> the CLDR plural categories its whole numbers take, as the table says."""
    return {name: plurals.split() for name, _, plurals in _ROW.findall(_TABLE.read_text(encoding="utf-8"))}
