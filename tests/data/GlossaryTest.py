#!/usr/bin/env python3
"""The content check reads a few texts in both languages: each that calls a thing by another name than the glossary's,
or whose Chinese spaces a number or holds ASCII brackets, must be reported as expected, naming the key, the term and
both words, and no other."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))
import build
import glossary

# key: Chinese, English, what the check says of it (None when it lets the text through)
CASES = {
    "old.name": ("凤仪亭", "Phoenix Pavilion", "lang_en.conf old.name: 凤仪亭 is Fengyi Pavilion in the glossary, and the English lacks it"),
    "small.letter": ("凤仪亭之约", "A meeting at fengyi Pavilion", None),
    "name.case": ("开启魂匣", "Opens the soul box", "lang_en.conf name.case: 魂匣 is Soul Box in the glossary, and the English lacks it"),
    "common.noun": ("收取粮食", "COLLECT FOOD", None),
    "other.word": ("屯田积谷", "More Grain", None),
    "grain.for.food": ("收取粮食", "Collect Grain", "lang_en.conf grain.for.food: 粮食 is food in the glossary, and the English lacks it"),
    "plural": ("升级城墙", "Upgrade your Walls", None),
    "plural.in.es": ("武将出征", "The heroes march", None),
    "listed.form": ("银库已满", "Your Treasuries are full", None),
    "after.break": ("当前荣誉：1", "Best day: 2\\nGlory now: 1", None),
    # A term is a whole word: another word that begins with it is not the term.
    "star.in.start": ("武将升星", "Start the hero", "lang_en.conf star.in.start: 升星 is star in the glossary, and the English lacks it"),
    "star.in.starting": ("可以升星", "Starting now", "lang_en.conf star.in.starting: 升星 is star in the glossary, and the English lacks it"),
    "wall.in.wallpaper": ("城墙", "Wallpaper", "lang_en.conf wall.in.wallpaper: 城墙 is Wall in the glossary, and the English lacks it"),
    "pit.in.pitfall": ("陷坑", "Pitfall", "lang_en.conf pit.in.pitfall: 陷坑 is Pit in the glossary, and the English lacks it"),
    # The longer term is read, and the shorter inside it is not read again.
    "longer.term": ("获得扫荡券", "You receive sweep tickets", None),
    "inside.longer": ("建造计谋府", "Build the Altar", "lang_en.conf inside.longer: 计谋府 is Spell Altar in the glossary, and the English lacks it"),
    "another.sense": ("钻研兵法", "Studies the art of war", None),
    "put.aside": ("再收集20个魂魄", "20 more souls", "lang_zh.conf put.aside: 魂魄 where the glossary has 武魂"),
    # A word put aside is refused inside a longer word, and across a longer term read before it.
    "grade.for.size": ("初级经验丹已用完", "No more small pills", "lang_zh.conf grade.for.size: 初级经验丹 where the glossary has 小经验丹"),
    "across.a.term": ("新兵营地", "The recruits' Barracks", "lang_zh.conf across.a.term: 营地 where the glossary has 校场"),
    # A word that a new term replaces: in Chinese it is put aside, and in English the term's own is wanted.
    "power.in.full": ("战斗力：#value1#", "Power: #value1#", "lang_zh.conf power.in.full: 战斗力 where the glossary has 战力"),
    "ranks.for.rankings": ("排名", "Ranks", "lang_en.conf ranks.for.rankings: 排名 is ranking in the glossary, and the English lacks it"),
    "rank.kept": ("排名不变", "Rank kept", None),
    "my.rank": ("我的排名：", "My rank:", "lang_en.conf my.rank: 我的排名 is your rank in the glossary, and the English lacks it"),
    "rate.alone": ("攻速", "Rate", "lang_en.conf rate.alone: 攻速 is attack rate in the glossary, and the English lacks it"),
    "campaign.for.raid": ("征战获胜可赢得荣誉", "Win raids to earn glory", "lang_en.conf campaign.for.raid: 征战 is campaign in the glossary, and the English lacks it"),
    "raid.as.battle": ("赢得5场掠夺战", "Win 5 battles", "lang_en.conf raid.as.battle: 掠夺 is raid in the glossary, and the English lacks it"),
    "raid.loot": ("可掠夺", "Loot", None),
    "grade.for.rank": ("级别", "Ranks", "lang_zh.conf grade.for.rank: 级别 where the glossary has 段位"),
    "splash.in.full": ("范围伤害", "Splash", "lang_zh.conf splash.in.full: 范围伤害 where the glossary has 溅射"),
    "favourite.target": ("优先目标", "Favourite target", "lang_zh.conf favourite.target: 优先目标 where the glossary has 攻击偏好"),
    "became": ("转化为#value1#武魂", "Became #value1# souls", "lang_zh.conf became: 转化为 where the glossary has 转换为"),
    "cure": ("治疗", "Cure", "lang_en.conf cure: 治疗 is healing in the glossary, and the English lacks it"),
    "damage.alone": ("伤害类型", "Damage", "lang_en.conf damage.alone: 伤害类型 is damage type in the glossary, and the English lacks it"),
    "army.camps": ("校场人口：#value1#/#value2#", "Army Camps: #value1#/#value2#", "lang_en.conf army.camps: 校场人口 is Camp space in the glossary, and the English lacks it"),
    "per.h": ("/小时", "/h", "lang_en.conf per.h: 小时 is hour in the glossary, and the English lacks it"),
    "on.duty": ("已上阵", "On duty", "lang_en.conf on.duty: 已上阵 is stationed in the glossary, and the English lacks it"),
    "red.cliffs": ("赤壁鏖兵", "Battle of Red Cliffs", "lang_en.conf red.cliffs: 赤壁鏖兵 is Battle of the Red Cliffs in the glossary, and the English lacks it"),
    "feedback": ("联系客服", "Feedback", "lang_en.conf feedback: 联系客服 is Contact Us in the glossary, and the English lacks it"),
    "get.stronger": ("变强", "Get Stronger", "lang_en.conf get.stronger: 变强 is Improve in the glossary, and the English lacks it"),
    "town.hall.n": ("主城#value1#级后开放", "Opens at Town Hall #value1#", "lang_en.conf town.hall.n: 主城#value1#级 is Town Hall level in the glossary, and the English lacks it"),
    "lord.computer4": ("卧牛山寨", "Ox Hill Bandits", None),
    # The Chinese writes numbers and placeholders against its characters, and its brackets full-width.
    "number.spaced": ("每日可购买 2 次", "2 purchases a day", "lang_zh.conf number.spaced: a space between a Chinese character and a number or placeholder ['买 2', '2 次']"),
    "placeholder.spaced": ("花费 #value1#元宝", "Spend #value1# yuanbao", "lang_zh.conf placeholder.spaced: a space between a Chinese character and a number or placeholder ['费 #value1#']"),
    "latin.number": ("VIP2起可连续扫荡10次", "Sweep 10 times from VIP 2", None),
    "ascii.brackets": ("(可越墙)", "(leaps walls)", "lang_zh.conf ascii.brackets: ASCII brackets ['(', ')'], where the Chinese writes （）"),
    "full.width": ("（可越墙）", "(leaps walls)", None),
    "soliderInfoPanel.doubleOnResources": ("资源(2倍伤害)", "Resources (double damage)", None),
}


def main():
    chinese = {key: case[0] for key, case in CASES.items()}
    english = {key: case[1] for key, case in CASES.items()}
    expected = sorted(case[2] for case in CASES.values() if case[2])
    chinese_file = "".join(f"{key}={text}\n" for key, text in chinese.items())
    found = sorted([*glossary.faults(chinese, english), *build.chinese_faults(chinese_file)])
    for line in sorted(set(expected) - set(found)):
        print("not reported:", line)
    for line in sorted(set(found) - set(expected)):
        print("reported wrongly:", line)
    print(f"glossary: {len(expected)} reports expected, {len(found)} made")
    return 0 if found == expected else 1


if __name__ == "__main__":
    sys.exit(main())
