#!/usr/bin/env python3
"""Writes the data tables, the property lists of the shop and the guide, and the generated sections of the language files and of sys.conf.

With --check it only reports the files that are out of date.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import army
import campaign
import goals
import guide
import heroes
import rules
import shop
import storefront
import town

MODULES = (town, army, heroes, campaign, shop, goals, rules, guide)
RESOURCES = Path(__file__).resolve().parent.parent / "Resources"
BEGIN, END = "// Written by content/build.py, from here...\n", "// ...to here.\n"


def with_section(path, entries):
    before, rest = path.read_text(encoding="utf-8").split(BEGIN)
    return before + BEGIN + "".join(f"{key}={value}\n" for key, value in entries) + END + rest.split(END)[1]


def outputs():
    for module in MODULES:
        for table in module.tables():
            yield RESOURCES / "tables" / table.name, table.text()
    for name, text in (*storefront.files(), *guide.files()):
        yield RESOURCES / name, text
    texts = [entry for module in MODULES for entry in module.texts()]
    for language in ("zh", "en"):
        path = RESOURCES / "text" / f"lang_{language}.conf"
        yield path, with_section(path, ((key, getattr(text, language, text)) for key, text in texts))
    path = RESOURCES / "sys.conf"
    yield path, with_section(path, rules.settings())


def main():
    check = "--check" in sys.argv
    stale = [(path, text.encode()) for path, text in outputs() if not path.exists() or path.read_bytes() != text.encode()]
    for path, data in stale:
        print("out of date:" if check else "wrote", path.name)
        if not check:
            path.write_bytes(data)
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
