#!/usr/bin/env python3
"""Writes the data tables, the property lists of the shop and the guide, and the generated sections of the language files and of sys.conf.

With --check it only reports the files that are out of date. Either way it fails when the language files differ in
their keys or in the placeholders of a text, when a language file gives a key twice, when an English text holds Chinese writing or punctuation, two spaces in
a row, or a space at either end, when a Chinese text holds an English word outside CHINESE_LATIN_WORDS, a space between
a Chinese character and a number or placeholder, ASCII brackets, or a half-width ? ! or ..., when a text calls a
thing otherwise than the glossary (see glossary.py), when a count of one would read plural in English (see
plurals.py), or when the game's sources look up a text key that a language file lacks (see textkeys.py).
"""
import re
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True

import army
import campaign
import glossary
import goals
import guide
import heroes
import plurals
import rules
import shop
import storefront
import textkeys
import town

MODULES = (town, army, heroes, campaign, shop, goals, rules, guide)
RESOURCES = Path(__file__).resolve().parent.parent / "Resources"
BEGIN, END = "// Written by content/build.py, from here...\n", "// ...to here.\n"
LANGUAGES = ("zh", "en")
# What the game fills in: "#value1#" by position, and the printf forms of the older texts.
PLACEHOLDER = re.compile(r"#value\d+#|%\d*[ds]")
# Chinese characters, the CJK and full-width punctuation (，。：“”（）【】…) that an English text should not carry.
CHINESE = re.compile(r"[\u2018\u2019\u201c\u201d\u2026\u3000-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]")
# English texts whose edge space separates them from what the screen puts beside them.
EDGE_SPACE_KEYS = {"hero.camp.skill"}
# The Latin words that a Chinese text may hold, once its markup, placeholders and file names are taken out. The game's
# tests let through on a Chinese screen only the Latin words of the Chinese texts, so these are all that they allow.
CHINESE_LATIN_WORDS = {"CD", "ID", "Lv", "QQ", "TAOYUAN", "Vandrel", "VIP", "X"}
MARKUP = re.compile(r"<[^>]*>|#value\d*#|%\d*[ds]|\\n|\S+\.txt")
# The Chinese writes a number or a placeholder against the characters around it ("每天可购买体力2次"), and its
# brackets full-width ("（2倍伤害）").
HAN = "[\u3400-\u9fff\uf900-\ufaff]"
NUMBER = r"(?:\d+|#value\d*#|%\d*[ds])"
SPACED = re.compile(f"(?=({HAN} +{NUMBER}|(?<!\\d){NUMBER} +{HAN}))")
ASCII_BRACKETS = re.compile(r"[()\[\]]")
# The game's own texts, kept as they stand: a skill's line and the experience chosen are spaced, and a unit's level
# and a soldier's favourite target are bracketed, as the game has always written them.
SPACED_KEYS = {"hero.camp.skill", "heroExpAdd.chosen"}
BRACKETED_KEYS = {"soliderInfoPanel.title", "soliderInfoPanel.doubleOnResources", "soliderInfoPanel.fortyfoldOnWalls"}
# A Chinese sentence ends with the full-width ？ and ！ and trails off with ……; these texts of the game keep the
# half-width forms that it has always shown.
HALF_WIDTH = re.compile(r"[?!]|\.\.\.")
HALF_WIDTH_KEYS = {"loading1.updating", "net.waiting", "present.placeholder", "hero.result.levelUp"}


def with_section(path, entries):
    before, rest = path.read_text(encoding="utf-8").split(BEGIN)
    return before + BEGIN + "".join(f"{key}={value}\n" for key, value in entries) + END + rest.split(END)[1]


def outputs():
    for module in MODULES:
        for table in module.tables():
            yield RESOURCES / "tables" / table.name, table.text()
    for name, text in (*storefront.files(), *guide.files()):
        yield RESOURCES / name, text
    texts = [entry for module in (*MODULES, glossary) for entry in module.texts()]
    for language in LANGUAGES:
        path = RESOURCES / "text" / f"lang_{language}.conf"
        yield path, with_section(path, ((key, getattr(text, language, text)) for key, text in texts))
    path = RESOURCES / "sys.conf"
    yield path, with_section(path, rules.settings())


def language_entries(text):
    entries = {}
    for line in text.splitlines():
        if line and not line.startswith("//") and "=" in line:
            key, value = line.split("=", 1)
            entries[key] = value
    return entries


def repeated_keys(name, text):
    """A line for each key that the file gives more than once: the game would keep only the last."""
    lines = {}
    for number, line in enumerate(text.splitlines(), 1):
        if line and not line.startswith("//") and "=" in line:
            lines.setdefault(line.split("=", 1)[0], []).append(number)
    for key, numbers in lines.items():
        if len(numbers) > 1:
            yield f"{name} gives {key} more than once, on lines {', '.join(map(str, numbers))}"


def language_mismatches(texts):
    """What keeps the language files from being used alike: a key that one of them lacks, or a text whose
    placeholders differ from the first language's, in kind or in number. An English plural form is read as for a
    count other than one, where it shows its count."""
    (first, reference), *others = ((language, language_entries(text)) for language, text in texts.items())
    for language, entries in others:
        for key in sorted(reference.keys() - entries.keys()):
            yield f"lang_{language}.conf lacks {key}"
        for key in sorted(entries.keys() - reference.keys()):
            yield f"lang_{first}.conf lacks {key}"
        for key in sorted(reference.keys() & entries.keys()):
            expected, found = (Counter(PLACEHOLDER.findall(plurals.general(entry[key]))) for entry in (reference, entries))
            if expected != found:
                yield f"lang_{language}.conf {key}: {sorted(found.elements())} in place of {sorted(expected.elements())}"


def english_faults(text):
    for key, value in language_entries(text).items():
        if CHINESE.search(value):
            yield f"lang_en.conf {key}: Chinese writing or punctuation {CHINESE.findall(value)}"
        if "  " in value:
            yield f"lang_en.conf {key}: two spaces in a row"
        if value != value.strip() and key not in EDGE_SPACE_KEYS:
            yield f"lang_en.conf {key}: a space at an end"


def chinese_faults(text):
    for key, value in language_entries(text).items():
        words = sorted(set(re.findall(r"[A-Za-z]+", MARKUP.sub(" ", value))) - CHINESE_LATIN_WORDS)
        if words:
            yield f"lang_zh.conf {key}: English words {words}"
        spaced = SPACED.findall(value)
        if spaced and key not in SPACED_KEYS:
            yield f"lang_zh.conf {key}: a space between a Chinese character and a number or placeholder {spaced}"
        if ASCII_BRACKETS.search(value) and key not in BRACKETED_KEYS:
            yield f"lang_zh.conf {key}: ASCII brackets {ASCII_BRACKETS.findall(value)}, where the Chinese writes （）"
        if re.search(HAN, value) and HALF_WIDTH.search(value) and key not in HALF_WIDTH_KEYS:
            yield f"lang_zh.conf {key}: half-width punctuation {HALF_WIDTH.findall(value)}, where the Chinese writes ？！……"


def main():
    check = "--check" in sys.argv
    written = dict(outputs())
    stale = [(path, text.encode()) for path, text in written.items() if not path.exists() or path.read_bytes() != text.encode()]
    for path, data in stale:
        print("out of date:" if check else "wrote", path.name)
        if not check:
            path.write_bytes(data)
    texts = {language: written[RESOURCES / "text" / f"lang_{language}.conf"] for language in LANGUAGES}
    mismatches = list(language_mismatches(texts))
    for language, text in texts.items():
        mismatches += repeated_keys(f"lang_{language}.conf", text)
    mismatches += english_faults(texts["en"])
    mismatches += chinese_faults(texts["zh"])
    chinese, english = (language_entries(texts[language]) for language in LANGUAGES)
    # The glossary reads an English plural form as it reads for more than one: "sweep {#value1#|ticket|tickets}".
    mismatches += glossary.faults(chinese, {key: plurals.general(text) for key, text in english.items()})
    mismatches += plurals.faults(chinese, english)
    mismatches += textkeys.missing_keys({f"lang_{language}.conf": language_entries(text)
                                         for language, text in texts.items()})
    for mismatch in mismatches:
        print(mismatch)
    return 1 if (check and stale) or mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
