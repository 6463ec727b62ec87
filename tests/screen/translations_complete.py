#!/usr/bin/env python3
"""The translations are whole: every text of translations/vibrano_CODE.ts has its
translation (lupdate adds a new text unfinished), with each %N of its source,
and French puts a no-break space before a colon or semicolon that ends a
clause.

Usage: translations_complete.py TRANSLATIONS_FOLDER"""
import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

NO_BREAK = "\u00a0"


def faults(path):
    found = []
    french = path.stem.endswith("_fr")
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text or "" if translation is not None else ""
            where = f"{path.name}: {name}: {source!r}"
            if translation is None or translation.get("type") or not text:
                found.append(f"{where}: not translated")
                continue
            numbers = collections.Counter(re.findall(r"%\d", source))
            if collections.Counter(re.findall(r"%\d", text)) != numbers:
                found.append(f"{where}: the %N differ in {text!r}")
            if french and re.search(r"[^" + NO_BREAK + r"][:;](\s|$)", text):
                found.append(f"{where}: no no-break space before its colon or semicolon in {text!r}")
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    files = sorted(pathlib.Path(sys.argv[1]).glob("vibrano_*.ts"))
    found = [fault for path in files for fault in faults(path)]
    print("\n".join(found) or f"{len(files)} translations whole")
    return 1 if found or not files else 0


if __name__ == "__main__":
    sys.exit(main())
