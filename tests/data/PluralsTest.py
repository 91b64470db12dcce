#!/usr/bin/env python3
"""The content check reads a few texts in both languages: each English text that would read a count of one in the
plural, each plural form not written {#valueN#|one|other}, and each Chinese text with a form, must be reported as
expected, naming the key, and no other; the placeholders of a form are compared with the Chinese as they read for more
than one."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))
import build
import plurals
import reports


# What the check says of a text, given its key.
def plural(counted):
    return reports.said("en", f"{counted!r} reads a count of one in the plural; write it {{#valueN#|one|other}}")


malformed = reports.said("en", "a plural form not written {#valueN#|one|other}")
chinese_form = reports.said("zh", "a plural form, which the Chinese never carries")


def form(fault):
    return reports.said("en", f"the form {fault}")


def name_counted(name):
    return reports.said("en", f"{name} is a count in the Chinese, and not a name")


def placeholders(found, expected):
    return reports.said("en", f"{found} in place of {expected}")


# key: Chinese, English, what the check says of it (None when it lets the text through)
CASES = {
    "count.before.plural": ("可占领#value1#小时", "Yours for #value1# hours", plural("#value1# hours")),
    "more.between": ("再收集#value1#个武魂", "#value1# more souls", plural("#value1# more souls")),
    "compound.noun": ("获得#value1#张扫荡券", "#value1# free sweep tickets", plural("#value1# free sweep tickets")),
    "irregular": ("训练#value1#个刀兵", "Train #value1# Swordsmen", plural("#value1# Swordsmen")),
    "only.the.noun": ("可占领#value1#小时", "Yours for #value1# {#value1#|hour|hours}", None),
    "whole.phrase": ("每#value1#分钟", "every {#value1#|minute|#value1# minutes}", None),
    "verb.agrees": ("集齐#value1#个武魂可召唤#value2#", "#value1# {#value1#|soul summons|souls summon} #value2#", None),
    "two.forms": ("还需#value1#个，是否购买？", "#value1# more {#value1#|soul|souls}. Buy {#value1#|it|them}?", None),
    # A count that the noun does not follow, a name, and a term of a sum need no form.
    "of.your": ("#value1#名武将", "#value1# of your heroes", None),
    "name.has": ("#value1#已满星", "#value1# has every star", None),
    "name.listed": ("#value1#武魂", "#value1# Souls", None),
    "sum": ("#value1#+#value2#格", "Range #value1#+#value2# tiles", None),
    "name.counted": ("#value1#个武魂", "#value1# Souls", name_counted("#value1#")),
    # Malformed forms.
    "one.form": ("#value1#小时", "#value1# {#value1#|hours}", malformed),
    "three.forms": ("#value1#小时", "#value1# {#value1#|hour|hours|hrs}", malformed),
    "unclosed": ("#value1#小时", "#value1# {#value1#|hour|hours", malformed),
    "not.numbered": ("%d小时", "%d {%d|hour|hours}", form("{%d|hour|hours} is not chosen by a placeholder #valueN#")),
    "not.shown": ("#value1#星", "{#value2#|star|stars}", form("{#value2#|star|stars} is chosen by #value2#, which the text does not show")),
    "one.only": ("#value1#星", "#value1# {#value1#|#value2# star|stars}", form("{#value1#|#value2# star|stars} shows #value2# for one only")),
    "same.forms": ("#value1#星", "#value1# {#value1#|stars|stars}", form("{#value1#|stars|stars} reads the same for one as for more")),
    "swapped": ("#value1#小时", "{#value1#|#value1# hours|#value1# hour}",
                form("{#value1#|#value1# hours|#value1# hour} reads a count of one in the plural, '#value1# hours'")),
    "count.inside": ("#value1#天#value2#小时", "{#value1#|a day|#value1# days, #value2# hours}",
                     form("{#value1#|a day|#value1# days, #value2# hours} puts a count of its own before a plural, '#value2# hours'")),
    "wrong.count": ("#value1#个#value2#武魂", "#value1# more {#value2#|soul|souls} of #value2#",
                    reports.said("en", "#value1# counts the noun of a form chosen by #value2#")),
    "chinese.form": ("#value1#{#value1#|个|个}小时", "#value1# {#value1#|hour|hours}", chinese_form),
    # The Chinese has #value1# once, as the English reads for more than one.
    "twice": ("#value1#小时", "#value1# {#value1#|hour|#value1# hours}", placeholders(["#value1#", "#value1#"], ["#value1#"])),
}


# The cases whose placeholders are compared between the languages.
COMPARED = ("only.the.noun", "whole.phrase", "verb.agrees", "two.forms", "twice")


def main():
    chinese, english, expected = reports.split(CASES)
    plurals.NAMES.update({"name.listed": {"#value1#"}, "name.counted": {"#value1#"}})
    files = {language: "".join(f"{key}={texts[key]}\n" for key in COMPARED) for language, texts in (("zh", chinese), ("en", english))}
    return reports.compared("plurals", expected, [*plurals.faults(chinese, english), *build.language_mismatches(files)])


if __name__ == "__main__":
    sys.exit(main())
