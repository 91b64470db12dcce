"""The English plural forms. "{#value2#|star|stars}" reads "star" where the game fills #value2# with the number 1, and
"stars" otherwise; either form may hold placeholders ("every {#value1#|minute|#value1# minutes}").

build.py refuses an English text that puts a count before a plural noun outside a form, a form not written so, and a
form in a Chinese text. A placeholder is a count unless NAMES says that it is a name in that text.
"""
import re

# The placeholders that stand for a name before a word that looks plural: "#value1# Souls" is the souls of a hero.
NAMES = {
    "com.hero.upstar": {"#value1#"},
    "messagePanel.getFragReward": {"#value2#"},
    "packet.descrbe": {"#value3#"},
    "packet.detail.title.3": {"#value1#"},
}
# Texts whose bars are not forms.
BARRED_KEYS = {"glossary.names"}
# What the Chinese writes after a number: a name in NAMES that the Chinese counts is a count after all.
MEASURES = re.compile(r"#value\d+#(?=[个颗张次天日时分秒格星名位件枚只把本份场轮关块株棵支队倍点级人])")

FORM = re.compile(r"\{([^{}|]*)\|([^{}|]*)\|([^{}|]*)\}")
SELECTOR = re.compile(r"#value[1-9]\d*#")
PLACEHOLDER = re.compile(r"#value\d*#|%\d*[ds]")
# A count and the words after it, up to three, that a plural noun may stand among: "#value1# more sweep tickets".
# A count after "+" is a term of a sum ("#value1#+#value2# tiles"), whose noun counts the sum.
COUNTED = re.compile(r"(?<!\+)(#value\d+#)((?: [A-Za-z]+){1,3})")
# Words that end the search for a count's noun: "#value1# of your heroes" does not count heroes.
ENDS = set("""a an the of to and or for in at on by from with as than into your their his her its this these those is
are was were has have had will can may must left ago until""".split())
IRREGULAR = ("men", "people", "children")


def plural(word):
    lower = word.lower()
    return lower.endswith(IRREGULAR) or (lower.endswith("s") and not lower.endswith(("ss", "us", "is")))


def general(text):
    """The text as it reads for any count but one: what its placeholders are compared by."""
    return FORM.sub(lambda form: form[3], text)


def counts_before_plurals(text, names=()):
    """The counts in the text that stand before a plural noun."""
    for found in COUNTED.finditer(text):
        if found[1] in names:
            continue
        words = found[2].split()
        for at, word in enumerate(words):
            if word.lower() in ENDS:
                break
            if plural(word):
                yield " ".join([found[1], *words[: at + 1]])
                break


def english_faults(key, text):
    if key in BARRED_KEYS:
        return
    names = NAMES.get(key, set())
    reading = general(text)
    for form in FORM.finditer(text):
        selector, one, other = form.groups()
        if not SELECTOR.fullmatch(selector):
            yield f"lang_en.conf {key}: the form {form[0]} is not chosen by a placeholder #valueN#"
        elif selector not in PLACEHOLDER.findall(reading):
            yield f"lang_en.conf {key}: the form {form[0]} is chosen by {selector}, which the text does not show"
        if one == other:
            yield f"lang_en.conf {key}: the form {form[0]} reads the same for one as for more"
        for placeholder in PLACEHOLDER.findall(one):
            if placeholder not in PLACEHOLDER.findall(reading):
                yield f"lang_en.conf {key}: the form {form[0]} shows {placeholder} for one only"
        for counted in counts_before_plurals(one, names):
            yield f"lang_en.conf {key}: the form {form[0]} reads a count of one in the plural, {counted!r}"
        for counted in counts_before_plurals(other, names | {selector}):
            yield f"lang_en.conf {key}: the form {form[0]} puts a count of its own before a plural, {counted!r}"
    # Each form stands as a word that no count may come before, other than its own.
    rest = FORM.sub(lambda form: f"{form[1]}form", text)
    if re.search(r"[{}|]", FORM.sub(" ", text)):
        yield f"lang_en.conf {key}: a plural form not written {{#valueN#|one|other}}"
    for found in re.finditer(r"(?<!\+)(#value\d+#)((?: [A-Za-z]+){0,2}) (#value\d+#)form", rest):
        if found[1] != found[3] and found[1] not in names:
            yield f"lang_en.conf {key}: {found[1]} counts the noun of a form chosen by {found[3]}"
    for counted in counts_before_plurals(rest, names):
        yield f"lang_en.conf {key}: {counted!r} reads a count of one in the plural; write it {{#valueN#|one|other}}"


def chinese_faults(key, text):
    if key not in BARRED_KEYS and re.search(r"[{}]", text):
        yield f"lang_zh.conf {key}: a plural form, which the Chinese never carries"


def faults(chinese, english):
    """A line for each text that the plural forms refuse, given the language files' entries."""
    for key, text in english.items():
        yield from english_faults(key, text)
        for name in NAMES.get(key, ()):
            if name in MEASURES.findall(chinese.get(key, "")):
                yield f"lang_en.conf {key}: {name} is a count in the Chinese, and not a name"
    for key, text in chinese.items():
        yield from chinese_faults(key, text)
