"""The app's languages, read from its one table of them (src/platform/localization/AppLanguages.h)."""
import re
from pathlib import Path

_TABLE = Path(__file__).resolve().parent.parent / "src" / "platform" / "localization" / "AppLanguages.h"


def app_languages():
    """(English name, two-letter code) of each language, in the table's order."""
    return re.findall(r'\{"([A-Z][a-z]+)", "([a-z]{2})"\}', _TABLE.read_text(encoding="utf-8"))
