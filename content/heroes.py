"""Heroes with their levels, stars, skills, talents and destinies, and the items that feed them."""
from collections import namedtuple

import glossary
from common import DEFENCES, GRAND_TICKET, PILLS, SCROLLS, SILVER, TICKET, TOP_HALL, Table, Text, nice

TOP_LEVEL, TOP_STAR, TOP_SKILL, TOP_TALENT = 10 * TOP_HALL, 10, 10, 5
STARS_IN_FILE = 15
WARRIOR, GUARDIAN, MARKSMAN, MAGE, HEALER = range(5)

# How the heroes built on one soldier class fight. A hero's damage is per hit.
Style = namedtuple("Style", "soldier hitpoints damage interval reach speed flies hits_air splash_radius")
SWORD = Style(21000, 480, 30, 1000, 100, 220, 0, 0, 0)
BOW = Style(21001, 300, 26, 1000, 480, 220, 0, 1, 0)
MAUL = Style(22000, 760, 34, 1500, 100, 220, 0, 0, 0)
KITE = Style(22002, 400, 70, 2000, 80, 220, 1, 0, 170)
FIRE = Style(22003, 280, 46, 1400, 420, 220, 0, 1, 0)
DANCE = Style(23000, 340, -22, 1000, 500, 220, 1, 0, 220)
CLOUD = Style(23001, 320, 40, 1500, 380, 220, 1, 1, 0)
SPEAR = Style(23002, 560, 34, 1200, 140, 220, 0, 0, 0)
RIDER = SPEAR._replace(speed=320)
# Their long swing takes twice the interval.
LONG_SWINGS = (25020, 25032)

Hero = namedtuple("Hero", "code name style career quality skill memo traits", defaults=({},))
SPLASH, CLEAVE, SIEGE = dict(batchHurt=2), dict(batchHurt=1), dict(preferedTargetBuilding=DEFENCES)

HEROES = [
    Hero(25001, glossary.LIAO_HUA, SWORD, WARRIOR, 1, 8,
         Text("出身黄巾，历经蜀汉兴亡的老先锋。", "A veteran vanguard who rose from the Yellow Turbans and saw Shu Han rise and fall.")),
    Hero(25002, glossary.ZHOU_CANG, SPEAR, GUARDIAN, 1, 2,
         Text("两臂有千斤之力，为关公扛刀一生。", "Strong enough to lift a ton, he bore Guan Yu's blade all his life.")),
    Hero(25003, glossary.GAN_NING, BOW, MARKSMAN, 3, 9,
         Text("锦帆响铃，百骑劫魏营而不折一人。", "With the bells of the Silk Sails ringing, he raided Wei's camp with a hundred riders and lost none."),
         dict(preferedHurtBuilding=[12001, 12003], preferedTargetDamageMod=2)),
    Hero(25004, glossary.MENG_HUO, MAUL, GUARDIAN, 2, 2,
         Text("南中蛮王，七擒七纵方才心服。", "King of the southern tribes, won over only after seven captures."), SIEGE),
    Hero(25005, glossary.ZHANG_JIAO, FIRE, MAGE, 2, 6,
         Text("大贤良师，呼风唤雷，搅动天下。", "The Great Teacher, who called up wind and thunder and stirred the realm."), SPLASH),
    Hero(25006, glossary.DA_QIAO, DANCE, HEALER, 2, 4,
         Text("江东国色，伞下自有一片安宁。", "The beauty of Jiangdong; under her parasol there is peace.")),
    Hero(25007, glossary.HUANG_GAI, KITE, MARKSMAN, 1, 5,
         Text("苦肉献计，一把火烧红了赤壁。", "He took a flogging to fool Cao Cao, then set the Red Cliffs ablaze."), SIEGE),
    Hero(25008, glossary.HUANG_ZHONG, BOW, MARKSMAN, 2, 1,
         Text("老当益壮，百步穿杨，箭无虚发。", "Old yet mighty, he hits a willow leaf at a hundred paces.")),
    Hero(25009, glossary.XU_CHU, MAUL, GUARDIAN, 2, 10,
         Text("人称虎痴，裸衣上阵也无人能挡。", "The Tiger Fool, who fought bare-chested and none could stop him."), CLEAVE),
    Hero(25010, glossary.YU_JI, CLOUD, MAGE, 1, 3,
         Text("云游江东的道人，以符水救人无数。", "A wandering Taoist of Jiangdong who healed countless people with charmed water.")),
    Hero(25011, glossary.WEI_YAN, SWORD, WARRIOR, 2, 7,
         Text("勇猛过人，总想走一条奇险的路。", "Bold beyond measure, he always sought the daring road.")),
    Hero(25012, glossary.ZHOU_YU, FIRE, MAGE, 3, 5,
         Text("雄姿英发，谈笑间樯橹灰飞烟灭。", "Brilliant and bold, he laughed as the enemy fleet burned."), SPLASH),
    Hero(25013, glossary.DIAO_CHAN, DANCE, HEALER, 3, 14,
         Text("闭月之貌，一支舞便改写了天下。", "Her beauty shamed the moon; one dance changed the realm.")),
    Hero(25014, glossary.HUANG_YUEYING, KITE, MARKSMAN, 3, 11,
         Text("巧手造机关，木鸢能载人飞天。", "A deft builder of machines whose wooden kites carry men."), SIEGE),
    Hero(25015, glossary.LIU_BEI, SWORD, WARRIOR, 3, 12,
         Text("汉室宗亲，以仁德聚天下英雄。", "A scion of the Han who gathered heroes with his kindness.")),
    Hero(25016, glossary.GUAN_PING, SWORD, WARRIOR, 1, 9,
         Text("关羽之子，少年英武，忠孝两全。", "Guan Yu's son, young and valiant, loyal and dutiful.")),
    Hero(25017, glossary.CAO_CAO, SWORD, WARRIOR, 4, 4,
         Text("治世之能臣，乱世之奸雄。", "An able minister in peace, a cunning hero in chaos."), CLEAVE),
    Hero(25018, glossary.ZHUGE_LIANG, CLOUD, MAGE, 4, 6,
         Text("卧龙出山，未出茅庐已定三分。", "The Sleeping Dragon planned the three kingdoms before he left his hut."), SPLASH),
    Hero(25019, glossary.ZHAO_YUN, RIDER, WARRIOR, 4, 8,
         Text("白马银枪，长坂坡上七进七出。", "White horse, silver spear: seven times in and out at Changban."), SIEGE),
    Hero(25020, glossary.ZHANG_FEI, SPEAR, GUARDIAN, 3, 10,
         Text("当阳桥头一声吼，喝退百万兵。", "One roar at the bridge of Dangyang turned back a million men."), CLEAVE),
    Hero(25029, glossary.DONG_ZHUO, MAUL, GUARDIAN, 3, 13,
         Text("西凉枭雄，贪得无厌，权倾朝野。", "The warlord of Xiliang, greedy without end, master of the court.")),
    Hero(25030, glossary.GUAN_YU, SWORD, WARRIOR, 4, 11,
         Text("义薄云天，青龙刀下不斩无名之辈。", "Righteous as the sky; his Green Dragon blade slays no nameless foe."), CLEAVE),
    Hero(25032, glossary.LU_BU, RIDER, WARRIOR, 4, 7,
         Text("人中吕布，马中赤兔，天下无双。", "Lü Bu among men, Red Hare among horses: peerless under heaven."), CLEAVE),
    Hero(25043, glossary.SUN_SHANGXIANG, BOW, MARKSMAN, 4, 1,
         Text("江东弓腰姬，不爱红妆爱武装。", "The bow maiden of Jiangdong, who loved arms more than rouge."), SPLASH),
]
BY_CODE = {hero.code: hero for hero in HEROES}
STRENGTH = {1: 1, 2: 1.2, 3: 1.45, 4: 1.75}
FIRST_STAR = {1: 1, 2: 1, 3: 2, 4: 3}

# An item is a hero row whose skill holds the experience that it gives: code, name, skill code, experience.
ITEMS = [
    (PILLS[0], glossary.SMALL_PILL, 101, 100), (PILLS[1], glossary.MEDIUM_PILL, 102, 600),
    (PILLS[2], glossary.LARGE_PILL, 103, 3000), (SCROLLS[0], Text("兵法残卷", "Worn Scroll"), 104, 20),
    (SCROLLS[1], Text("兵法要略", "Fine Scroll"), 105, 100), (SCROLLS[2], Text("兵法秘籍", "Master Scroll"), 106, 500),
]

# By effect model, which is also the skill's code: name, image, description, stats at a skill level.
SKILLS = {
    1: (glossary.ARROW_STORM, 26001,
        Text("一次射出{impactNum}支箭，每支造成{DMG}%的伤害。", "Looses {impactNum} arrows at once, each dealing {DMG}% damage."),
        lambda n: dict(impactNum=3 + n // 3, DMG=110 + 10 * n)),
    2: (glossary.DIAMOND_BODY, 26002,
        Text("{seconds}秒内反弹{reflect}%的伤害，受到的治疗提高{addCure}%。",
             "For {seconds}s, reflects {reflect}% of the damage taken and receives {addCure}% more healing."),
        lambda n: dict(duration=8000, reflect=25 + 5 * n, addCure=20 + 8 * n)),
    3: (glossary.SPRING_RAIN, 26003,
        Text("{seconds}秒内每秒治疗附近的友军，治疗量为伤害的{healing}%。",
             "For {seconds}s, heals nearby allies every second for {healing}% of the hero's damage."),
        lambda n: dict(duration=6000, interval=1000, DMG=-40 - 8 * n, impactNum=4 + n // 2, attackRange=6)),
    4: (glossary.RALLY_THE_ARMY, 26004,
        Text("{seconds}秒内全军伤害提高{addATK}%，行动更加迅捷。", "For {seconds}s, the whole army deals {addATK}% more damage, and moves and attacks faster."),
        lambda n: dict(duration=6000, addATK=12 + 3 * n, addSPD=60, addATKSPD=-80 - 10 * n)),
    5: (glossary.BURNING_CAMPS, 26005,
        Text("点燃目标脚下的土地，{seconds}秒内每秒造成{DMG}%的伤害。",
             "Sets the ground under the target ablaze, dealing {DMG}% damage every second for {seconds}s."),
        lambda n: dict(duration=5000, interval=1000, DMG=55 + 9 * n, rangeType=1, attackRange=900, damageRadius=260)),
    6: (glossary.THUNDERBOLT, 26008,
        Text("天雷对目标和周围的敌人造成{DMG}%的伤害，并使其眩晕。", "Lightning deals {DMG}% damage to the target and the enemies around it, and stuns them."),
        lambda n: dict(DMG=190 + 30 * n, damageRadius=260, stun=1500)),
    7: (glossary.SWEEPING_BLADE, 26007,
        Text("刀风环绕{seconds}秒，不断对身边的敌人造成{DMG}%的伤害。", "A whirl of blades for {seconds}s deals {DMG}% damage to nearby enemies again and again."),
        lambda n: dict(duration=5000, interval=500, effectRate=80, DMG=36 + 6 * n, damageRadius=280)),
    8: (glossary.FEARLESS, 26006, Text("{seconds}秒内自身伤害提高{addATK}%。", "Deals {addATK}% more damage for {seconds}s."),
        lambda n: dict(duration=7000, addATK=50 + 10 * n)),
    9: (glossary.DEADLY_BLOW, 26009, Text("对目标追加{DMG}%的伤害，并使其眩晕。", "Deals an extra {DMG}% damage to the target and stuns it."),
        lambda n: dict(DMG=300 + 50 * n, stun=1000)),
    10: (glossary.TIGERS_ROAR, 26010,
         Text("震慑最近的{impactNum}个敌人，造成{DMG}%的伤害并削减怒气。", "Stuns the {impactNum} nearest enemies, dealing {DMG}% damage and draining their anger."),
         lambda n: dict(impactNum=3 + n // 3, DMG=90 + 15 * n, addRage=20, stun=2000)),
    11: (glossary.MOUNTAIN_SPLITTER, 26011,
         Text("蓄力猛击，对目标和周围的敌人造成{DMG}%的伤害。", "A charged blow deals {DMG}% damage to the target and the enemies around it."),
         lambda n: dict(DMG=240 + 36 * n, damageRadius=240)),
    12: (glossary.BENEVOLENCE, 26012,
         Text("治疗最虚弱的{impactNum}名友军，治疗量为伤害的{healing}%，并使其伤害提高{addATK}%。",
              "Heals the {impactNum} weakest allies for {healing}% of the hero's damage, and raises their damage by {addATK}%."),
         lambda n: dict(duration=6000, impactNum=3 + n // 3, DMG=-200 - 30 * n, addATK=20 + 4 * n)),
    13: (glossary.SOUL_SNATCHER, 26013,
         Text("对最近的{impactNum}个敌人造成{DMG}%的伤害，并吸取其中的{addLeech}%。",
              "Deals {DMG}% damage to the {impactNum} nearest enemies and drains {addLeech}% of it."),
         lambda n: dict(impactNum=3, DMG=100 + 16 * n, addLeech=40 + 4 * n)),
    14: (glossary.MOON_VEILING_DANCE, 26014,
         Text("其他武将获得{addRage}点怒气，{seconds}秒内伤害提高{addATK}%。",
              "Other heroes gain {addRage} anger and deal {addATK}% more damage for {seconds}s."),
         lambda n: dict(duration=8000, addRage=25 + 5 * n, addATK=15 + 4 * n)),
}
GIVES = Text("提供{}点经验。", "Gives {} XP.")
GIVES_TO = {PILLS: Text("提供{}点武将经验。", "Gives {} hero XP."), SCROLLS: Text("提供{}点技能经验。", "Gives {} skill XP.")}

# By talent type from 1: name, description, value at level 1, gain per level. Battles give types 8, 10 and 14 no effect.
TALENTS = [
    (Text("涅槃", "Rebirth"), Text("阵亡后以#value#%的基础生命复活一次。", "Rises once after falling, with #value#% of base health."), 20, 15),
    (Text("闪避", "Evasion"), Text("有#value#%的几率躲开攻击。", "Has a #value#% chance to dodge an attack."), 5, 4),
    (Text("震慑", "Awe"), Text("攻击时有几率使敌人眩晕#value#秒。", "Attacks may stun the enemy for #value#s."), 1, 1),
    (Text("玉碎", "Shattered Jade"), Text("阵亡时对周围造成#value#%的伤害。", "On falling, deals #value#% damage all around."), 200, 100),
    (Text("先声", "Head Start"), Text("出战时已有#value#点怒气。", "Starts each battle with #value# anger."), 20, 20),
    (Text("暴击", "Critical Hit"), Text("攻击时有几率造成#value#%的伤害。", "Attacks may deal #value#% damage."), 180, 40),
    (Text("勇武", "Valour"), Text("伤害提高#value#%。", "Raises damage by #value#%."), 8, 6),
    (Text("威名", "Renown"), Text("名震一方，天赋每升一级战力提高20。", "Famed far and wide: each talent level adds 20 power."), 1, 1),
    (Text("强健", "Vigour"), Text("生命提高#value#%。", "Raises health by #value#%."), 10, 7),
    (Text("气度", "Bearing"), Text("不怒自威，天赋每升一级战力提高20。", "Commanding without a frown: each talent level adds 20 power."), 1, 1),
    (Text("迅捷", "Swiftness"), Text("攻击速度提高#value#%。", "Raises attack rate by #value#%."), 8, 5),
    (Text("攻心", "Unnerve"), Text("每次攻击削减敌将#value#点怒气。", "Each attack drains #value# anger from enemy heroes."), 2, 2),
    (Text("铁壁", "Iron Wall"), Text("受到的伤害降低#value#%。", "Cuts the damage taken by #value#%."), 6, 5),
    (Text("名望", "Prestige"), Text("众望所归，天赋每升一级战力提高20。", "Trusted by all: each talent level adds 20 power."), 1, 1),
    (Text("嗜血", "Bloodthirst"), Text("每次攻击回复伤害#value#%的生命。", "Each attack restores health equal to #value#% of the damage dealt."), 10, 8),
    (Text("神行", "Fleet Foot"), Text("移动速度提高#value#%。", "Raises movement speed by #value#%."), 50, 15),
    (Text("无双", "Peerless"), Text("伤害和生命都提高#value#%。", "Raises damage and health by #value#%."), 5, 4),
    (Text("好学", "Studious"), Text("战斗获得的经验变为#value#%。", "Gains #value#% of the usual battle XP."), 120, 20),
]

# name, stars needed, heroes, then the bonus to hit points, damage, speed and opening anger.
# Healers and bombers gain no anger from their own attacks, so their destinies open the battle with it full.
DESTINIES = [
    (glossary.PEACH_GARDEN_OATH, 3, [25015, 25030, 25020], 20, 20, 0, 0),
    (Text("虎父虎子", "Like Father, Like Son"), 2, [25030, 25016], 0, 15, 0, 0),
    (Text("忠心护主", "Loyal Guard"), 1, [25002, 25016], 12, 0, 0, 0),
    (Text("黄巾旧部", "Old Yellow Turbans"), 2, [25001, 25002], 8, 8, 0, 0),
    (Text("太平要术", "Way of Great Peace"), 2, [25005, 25010], 0, 15, 0, 30),
    (Text("长沙双雄", "Heroes of Changsha"), 2, [25008, 25011], 10, 10, 0, 0),
    (Text("苦肉之计", "The Flogging Ruse"), 1, [25012, 25007], 0, 10, 0, 100),
    (Text("江东巾帼", "Ladies of Jiangdong"), 1, [25006, 25043], 10, 0, 0, 100),
    (Text("江表虎臣", "Tigers of Jiangdong"), 3, [25003, 25007], 0, 15, 10, 0),
    (Text("英雄美人", "The Hero and the Beauty"), 2, [25032, 25013], 0, 15, 0, 100),
    (glossary.FENGYI_PAVILION, 3, [25029, 25013], 20, 0, 0, 0),
    (Text("卧龙贤助", "The Sleeping Dragon's Helpmate"), 2, [25018, 25014], 10, 0, 0, 100),
    (Text("虎痴护驾", "The Tiger Fool's Guard"), 3, [25017, 25009], 20, 0, 0, 0),
    (Text("七擒七纵", "Seven Captures"), 4, [25018, 25004], 15, 10, 0, 0),
    (Text("长坂雄风", "Glory at Changban"), 4, [25019, 25020], 0, 18, 10, 0),
    (Text("煮酒论英雄", "Heroes over Warm Wine"), 5, [25017, 25015], 15, 15, 0, 30),
]

GROWING = "speed hitpoints attackRange attackSpeed damage damageRadius".split()
NO_FAVOURITES = dict(preferedTargetBuilding="", preferedHurtBuilding="", preferedTargetDamageMod=1)


def hero_rows():
    for hero in HEROES:
        style, strength = hero.style, STRENGTH[hero.quality]
        row = dict(code=hero.code, name=hero.name, quality=hero.quality, career=hero.career, speed=style.speed,
                   hitpoints=round(style.hitpoints * strength), attackRange=style.reach, attackSpeed=style.interval,
                   damage=round(style.damage * strength * (2 if hero.code in LONG_SWINGS else 1)), damageRadius=style.splash_radius,
                   isFlying=style.flies, jumpWall=style.flies, airTargets=style.hits_air, groundTargets=1, ghost=style.soldier, skill=hero.skill,
                   star=FIRST_STAR[hero.quality], recruit=1, memo=hero.memo) | NO_FAVOURITES | hero.traits
        for star in range(1, STARS_IN_FILE + 1):
            for column in ("hitpoints", "damage"):
                row[f"{column}{star}"] = round(row[column] * .02 * (1 + .12 * (star - 1)), 2)
        yield row
    for code, name, skill, experience in ITEMS:
        yield dict(code=code, name=name, quality=1 + (skill - 101) % 3, skill=skill, memo=item_memo(code, experience)) | NO_FAVOURITES


def filled(text, *args, **kwargs):
    return Text(*(words.format(*args, **kwargs) for words in text))


def item_memo(code, experience):
    return filled(next(text for items, text in GIVES_TO.items() if code in items), experience)


def skill_rows():
    for model, (name, image, description, stats_at) in SKILLS.items():
        for level in range(1, TOP_SKILL + 1):
            stats = stats_at(level)
            text = filled(description, seconds=stats.get("duration", 0) // 1000, healing=-stats.get("DMG", 0), **stats)
            yield dict(code=model, name=name, level=level, model=model, image=image, description=text, **stats)
    for _, name, skill, experience in ITEMS:
        yield dict(code=skill, name=name, level=1, addXP=experience, description=filled(GIVES, experience))


def skill_level_rows():
    for level in range(1, TOP_SKILL + 1):
        experience = [nice(40 * (level - 1) ** 2 * factor) for factor in (1, 1.5, 2, 3)]
        yield [level] + experience + [power * level for power in (10, 15, 20, 30)]


def tables():
    growth = " ".join(f"{column}{star}" for star in range(1, STARS_IN_FILE + 1) for column in GROWING)
    yield Table("vrl_hero_star.csv",
                """code name quality speed batchHurt jumpWall career hitpoints attackRange attackSpeed damage damageRadius
                preferedTargetBuilding preferedHurtBuilding preferedTargetDamageMod isFlying airTargets groundTargets ghost
                skill star recruit memo """ + growth, hero_rows(), "damage per hit; numbered columns give the growth per level at that star")
    yield Table("vrl_warrior_level.csv", "level exp recover",
                ((level, round(10 * (level - 1) ** 1.3), 20 + 10 * level) for level in range(1, TOP_LEVEL + 1)))
    yield Table("vrl_hero_skill.csv",
                """code name level model skillType target effectRate CD addSPD addATKSPD addATK addMaxHP addCure addLeech addXP
                DMG extraDMG reflect addRage immune armor duration interval rangeType attackRange aimType impactNum stun
                damageRadius image description""", skill_rows())
    yield Table("vrl_hero_skillup.csv",
                "level normalexp goodexp rareexp epicexp normalCombatPower goodCombatPower rareCombatPower epicCombatPower", skill_level_rows())
    yield Table("vrl_soul.csv", "quality starLV soulnumber resourcetype resourcenumber repeatSoul",
                ((quality, star, 10 * star, SILVER, nice(200 * quality * 1.9 ** (star - 1)), 3 * star * (star + 1) // 2 + 3)
                 for quality in STRENGTH for star in range(1, TOP_STAR + 1)))
    yield Table("vrl_talent.csv", "code lv name param memo",
                ((code, level, name, first + gain * (level - 1), memo)
                 for code, (name, memo, first, gain) in enumerate(TALENTS, 1) for level in range(1, TOP_TALENT + 1)),
                "#value# in the memo stands for param")
    yield Table("vrl_hero_destiny.csv", "name starNeed codes hitpointAdd damageAdd speedAdd angryX", DESTINIES)


def texts():
    for code, name, *_ in HEROES + ITEMS:
        yield f"code.{code}", name
    for row in hero_rows():
        yield f"memo.{row['code']}", row["memo"]
    for row in skill_rows():
        if row["level"] == 1:
            yield f"skill.{row['code']}.name", row["name"]
        yield f"skill.{row['code']}.{row['level']}", row["description"]
    for code, (name, memo, *_) in enumerate(TALENTS, 1):
        yield f"talent.{code}.name", name
        yield f"talent.{code}.memo", memo
    for number, (name, *_) in enumerate(DESTINIES, 1):
        yield f"destiny.{number}.name", name
    yield f"code.{TICKET}", Text("招贤令", "Recruit Ticket")
    yield f"code.{GRAND_TICKET}", Text("聚贤令", "Grand Ticket")
