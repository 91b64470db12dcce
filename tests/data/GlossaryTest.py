#!/usr/bin/env python3
"""The glossary check reads a few texts in both languages: each that calls a thing by another name than the glossary's
must be reported as expected, naming the key, the term and both words, and no other."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))
import glossary

# key: Chinese, English, what the check says of it (None when it lets the text through)
CASES = {
    "old.name": ("凤仪亭", "Phoenix Pavilion", "lang_en.conf old.name: 凤仪亭 is Fengyi Pavilion in the glossary, and the English lacks it"),
    "small.letter": ("凤仪亭之约", "A meeting at fengyi Pavilion", None),
    "name.case": ("开启魂匣", "Opens the soul box", "lang_en.conf name.case: 魂匣 is Soul Box in the glossary, and the English lacks it"),
    "common.noun": ("收取粮食", "COLLECT FOOD", None),
    "other.word": ("屯田积谷", "More Grain", None),
    "grain.for.food": ("收取粮食", "Collect Grain", "lang_en.conf grain.for.food: 粮食 is food in the glossary, and the English lacks it"),
    "plural": ("银库已满", "Your Treasuries are full", None),
    "after.break": ("当前荣誉：1", "Best day: 2\\nGlory now: 1", None),
    # The longer term is read, and the shorter inside it is not read again.
    "longer.term": ("获得扫荡券", "You receive sweep tickets", None),
    "inside.longer": ("建造计谋府", "Build the Altar", "lang_en.conf inside.longer: 计谋府 is Spell Altar in the glossary, and the English lacks it"),
    "another.sense": ("钻研兵法", "Studies the art of war", None),
    "put.aside": ("再收集 20 个魂魄", "20 more souls",
                  "lang_zh.conf put.aside: 魂魄 where the glossary has 武魂"),
    "lord.computer4": ("卧牛山寨", "Ox Hill Bandits", None),
}


def main():
    chinese = {key: case[0] for key, case in CASES.items()}
    english = {key: case[1] for key, case in CASES.items()}
    expected = sorted(case[2] for case in CASES.values() if case[2])
    found = sorted(glossary.faults(chinese, english))
    for line in sorted(set(expected) - set(found)):
        print("not reported:", line)
    for line in sorted(set(found) - set(expected)):
        print("reported wrongly:", line)
    print(f"glossary: {len(expected)} reports expected, {len(found)} made")
    return 0 if found == expected else 1


if __name__ == "__main__":
    sys.exit(main())
