#!/usr/bin/env python3
"""The content check reads a few texts in both languages: each that calls a thing by another name than the glossary's,
or whose Chinese spaces a number or holds ASCII brackets or half-width punctuation, must be reported as expected,
naming the key, the term and both words, and no other."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))
import build
import glossary
import reports


# What the check says of a text, given its key.
def lacks(term, english):
    return reports.said("en", f"{term} is {english} in the glossary, and the English lacks it")


def aside(word, term):
    return reports.said("zh", f"{word} where the glossary has {term}")


def spaced(places):
    return reports.said("zh", f"a space between a Chinese character and a number or placeholder {places}")


def brackets(found):
    return reports.said("zh", f"ASCII brackets {found}, where the Chinese writes （）")


def half_width(found):
    return reports.said("zh", f"half-width punctuation {found}, where the Chinese writes ？！……")


# key: Chinese, English, what the check says of it (None when it lets the text through)
CASES = {
    "old.name": ("凤仪亭", "Phoenix Pavilion", lacks("凤仪亭", "Fengyi Pavilion")),
    "small.letter": ("凤仪亭之约", "A meeting at fengyi Pavilion", None),
    "name.case": ("开启魂匣", "Opens the soul box", lacks("魂匣", "Soul Box")),
    "common.noun": ("收取粮食", "COLLECT FOOD", None),
    "other.word": ("屯田积谷", "More Grain", None),
    "grain.for.food": ("收取粮食", "Collect Grain", lacks("粮食", "food")),
    "plural": ("升级城墙", "Upgrade your Walls", None),
    "plural.in.es": ("武将出征", "The heroes march", None),
    "listed.form": ("银库已满", "Your Treasuries are full", None),
    "after.break": ("当前荣誉：1", "Best day: 2\\nGlory now: 1", None),
    # A term is a whole word: another word that begins with it is not the term.
    "star.in.start": ("武将升星", "Start the hero", lacks("升星", "star")),
    "star.in.starting": ("可以升星", "Starting now", lacks("升星", "star")),
    "wall.in.wallpaper": ("城墙", "Wallpaper", lacks("城墙", "Wall")),
    "pit.in.pitfall": ("陷坑", "Pitfall", lacks("陷坑", "Pit")),
    # The longer term is read, and the shorter inside it is not read again.
    "longer.term": ("获得扫荡券", "You receive sweep tickets", None),
    "inside.longer": ("建造计谋府", "Build the Altar", lacks("计谋府", "Spell Altar")),
    "another.sense": ("钻研兵法", "Studies the art of war", None),
    "put.aside": ("再收集20个魂魄", "20 more souls", aside("魂魄", "武魂")),
    # A word put aside is refused inside a longer word, and across a longer term read before it.
    "grade.for.size": ("初级经验丹已用完", "No more small pills", aside("初级经验丹", "小经验丹")),
    "across.a.term": ("新兵营地", "The recruits' Barracks", aside("营地", "校场")),
    # A word that a new term replaces: in Chinese it is put aside, and in English the term's own is wanted.
    "power.in.full": ("战斗力：#value1#", "Power: #value1#", aside("战斗力", "战力")),
    "ranks.for.rankings": ("排名", "Ranks", lacks("排名", "ranking")),
    "rank.kept": ("排名不变", "Rank kept", None),
    "my.rank": ("我的排名：", "My rank:", lacks("我的排名", "your rank")),
    "rate.alone": ("攻速", "Rate", lacks("攻速", "attack rate")),
    "campaign.for.raid": ("征战获胜可赢得荣誉", "Win raids to earn glory", lacks("征战", "campaign")),
    "raid.as.battle": ("赢得5场掠夺战", "Win 5 battles", lacks("掠夺", "raid")),
    "raid.loot": ("可掠夺", "Loot", None),
    "grade.for.rank": ("级别", "Ranks", aside("级别", "段位")),
    "splash.in.full": ("范围伤害", "Splash damage", aside("范围伤害", "溅射")),
    "favourite.target": ("优先目标", "Favourite target", aside("优先目标", "攻击偏好")),
    "became": ("转化为#value1#武魂", "Became #value1# souls", aside("转化为", "转换为")),
    "cure": ("治疗", "Cure", lacks("治疗", "healing")),
    "damage.alone": ("伤害类型", "Damage", lacks("伤害类型", "damage type")),
    "army.camps": ("校场人口：#value1#/#value2#", "Army Camps: #value1#/#value2#", lacks("校场人口", "Camp space")),
    "army.size": ("军队人口@#value1#/#value2#", "Camp space@#value1#/#value2#", aside("军队人口", "校场人口")),
    "ground.and.air": ("地面与空中", "Air & Ground", aside("地面与空中", "地面和空中")),
    "events.window": ("前往活动中心领取", "Claim it under Events", aside("活动中心", "活动")),
    "per.h": ("/小时", "/h", lacks("小时", "hour")),
    "on.duty": ("已上阵", "On duty", lacks("已上阵", "stationed")),
    "red.cliffs": ("赤壁鏖兵", "Battle of Red Cliffs", lacks("赤壁鏖兵", "Red Cliffs Ablaze")),
    "feedback": ("联系客服", "Feedback", lacks("联系客服", "Contact Us")),
    "get.stronger": ("变强", "Get Stronger", lacks("变强", "Improve")),
    "town.hall.n": ("主城#value1#级后开放", "Opens at Town Hall #value1#", lacks("主城#value1#级", "Town Hall level")),
    "lord.computer4": ("卧牛山寨", "Ox Hill Bandits", None),
    # The names that the campaign, the shops and the activities go by, and the words that they replace.
    "campaign.as.battle": ("在战役中获得20颗星", "Win 20 stars in the campaign", aside("战役", "征战")),
    "old.spell.name": ("筹备1次巨石天降", "Prepare Heaven's Wrath", aside("巨石天降", "九天神雷")),
    "bowmen": ("弓手在后", "The Archers behind", aside("弓手", "弓箭手")),
    "destiny.bond": ("激活缘分加成", "Destiny bonus", aside("缘分", "天命")),
    "foreign.invasion": ("外敌入侵", "Invasion", aside("外敌入侵", "敌军入侵")),
    "attack.power": ("以230%的攻击力治疗", "Heals for 230% of the damage", aside("攻击力", "伤害")),
    "market.alone": ("黑市", "Market", lacks("黑市", "Black Market")),
    "shop.alone": ("英雄商店", "Shop", lacks("英雄商店", "Hero Shop")),
    "late.sign.in": ("补签", "Late Sign-In", lacks("补签", "catch up")),
    "catch.up.sentence": ("花费10元宝补签周一吗？", "Spend 10 yuanbao to catch up on Monday's sign-in?", None),
    "rank.rewards": ("排名奖励", "Rank Rewards", lacks("排名奖励", "ranking reward")),
    "one.ranking.reward": ("竞技场排名奖励", "Arena Ranking Reward", None),
    "golden": ("黄金免战牌", "Golden Shield", lacks("黄金", "Gold")),
    "lord.guan": ("为关公扛刀", "He bore Lord Guan's blade", lacks("关公", "Guan Yu")),
    "gift.for.pack": ("购买礼包", "Buy a Gift", lacks("礼包", "pack")),
    "gift.codes": ("礼包兑换", "Codes", None),
    "top.up.noun": ("每日充值", "Daily Top-Up", None),
    # The Chinese writes numbers and placeholders against its characters, and its brackets full-width.
    "number.spaced": ("每日可购买 2 次", "2 purchases a day", spaced(['买 2', '2 次'])),
    "placeholder.spaced": ("花费 #value1#元宝", "Spend #value1# yuanbao", spaced(['费 #value1#'])),
    "latin.number": ("VIP2起可连续扫荡10次", "Sweep 10 times from VIP 2", None),
    "ascii.brackets": ("(可越墙)", "(leaps walls)", brackets(['(', ')'])),
    "full.width": ("（可越墙）", "(leaps walls)", None),
    "soliderInfoPanel.doubleOnResources": ("资源(2倍伤害)", "Resources (double damage)", None),
    "half.width": ("确定要离开吗?加载中...", "Leave? Loading...", half_width(['?', '...'])),
    "full.width.marks": ("确定要离开吗？加载中……", "Leave? Loading...", None),
    "hero.result.levelUp": ("恭喜升级!", "Level up!", None),
}


def main():
    chinese, english, expected = reports.split(CASES)
    chinese_file = "".join(f"{key}={text}\n" for key, text in chinese.items())
    return reports.compared("glossary", expected, [*glossary.faults(chinese, english), *build.chinese_faults(chinese_file)])


if __name__ == "__main__":
    sys.exit(main())
