"""Soldiers, spells and the campaign's computer heroes."""
from dataclasses import dataclass, field

import campaign
import glossary
import heroes
import town
from common import DEFENCES, FOOD, YUANBAO, Table, Text, grow, nice, nice_time, price_at, time_at

SOLDIER_LEVELS, SPELL_LEVELS, COMPUTER_HERO_LEVELS = 7, 5, 10
STORES = [12000, 12001, 12002, 12003, 16000]
# A step is a whole number of pixels, so these are one, two and three pixels a frame.
SLOW, STEADY, FAST = 160, 220, 320
MELEE = 100
ACADEMY = next(building for building in town.BUILDINGS if building.code == 13002)


@dataclass
class Soldier:
    code: int
    name: Text
    memo: Text
    space: int
    price: int
    seconds: int
    hitpoints: int
    damage: int
    interval: int
    reach: int
    speed: int
    first_academy: int  # the academy level that researches its level 2
    traits: dict = field(default_factory=dict)


def favours(codes, factor):
    return dict(preferedTargetBuilding=codes, preferedTargetDamageMod=factor)


SOLDIERS = [
    Soldier(21000, glossary.SWORDSMAN, Text("便宜又勇猛，人多就是力量。", "Cheap and brave. His strength is in numbers."),
            1, 10, 5, 60, 11, 1000, MELEE, STEADY, 1),
    Soldier(21001, glossary.ARCHER, Text("身子单薄，却能隔着城墙放箭。", "Frail, but she shoots over walls."),
            1, 20, 6, 28, 9, 1000, 450, STEADY, 1, dict(airTargets=1)),
    Soldier(21002, glossary.BANDIT, Text("眼里只有钱粮，对资源建筑造成双倍伤害。", "Runs straight for the loot, dealing double damage to resource buildings."),
            1, 15, 6, 34, 12, 1000, MELEE, FAST, 1, favours(STORES, 2)),
    Soldier(22000, glossary.BATTERING_RAM, Text("皮糙肉厚，直奔防御塔，替友军挡下炮火。", "Makes for the towers and soaks up their fire."),
            5, 120, 25, 420, 16, 2000, MELEE, SLOW, 1, favours(DEFENCES, 1.5)),
    Soldier(22001, glossary.SAPPER, Text("抱着火药冲向城墙，为大军炸开缺口。", "Runs at a wall with a bomb and opens the way."),
            2, 150, 15, 32, 12, 1000, MELEE, FAST, 1, dict(damageRadius=90, **favours([11002], 40))),
    Soldier(22002, glossary.KITE_BOMBER, Text("乘风越过城墙，把炸弹丢在防御塔头上。", "Glides over walls and drops bombs on the towers."),
            5, 300, 30, 190, 32, 3000, 80, SLOW, 2, dict(isFlying=1, damageRadius=100, **favours(DEFENCES, 1))),
    Soldier(22003, glossary.FIRE_MAGE, Text("火球威力巨大，但需要有人掩护。", "His fireballs hit very hard, but he needs others to cover him."),
            4, 400, 30, 95, 55, 1500, 400, STEADY, 2, dict(airTargets=1)),
    Soldier(23000, glossary.DANCER, Text("凌空起舞，治疗地面上的友军。", "Dances through the air and heals your troops on the ground."),
            14, 1500, 90, 520, -36, 1000, 500, STEADY, 3, dict(isFlying=1, damageRadius=130)),
    Soldier(23001, glossary.IMMORTAL, Text("驾云而来，降下天火，只怕烟花塔。", "Calls down fire from his cloud and fears only Rocket Towers."),
            20, 5000, 150, 1700, 130, 1500, 350, STEADY, 4, dict(isFlying=1, airTargets=1)),
    Soldier(23002, glossary.IRON_LANCER, Text("天下骁锐，重甲长枪，所向披靡。", "The finest rider in the realm. Little stands before his lance."),
            25, 7000, 180, 2700, 230, 2000, MELEE, STEADY, 4),
]

# code, name, memo, price, first academy level, stats by level
SPELLS = [
    (31000, glossary.HEAVENS_WRATH, Text("六道天雷接连落下，重创范围内的建筑和守军。", "Six bolts fall on the buildings and defenders below."), 1200, 2,
     lambda level: dict(damage=grow(70, 1.2, level), damageRaius=200, radius=300, randomRadius=120, numberOfHits=6, timeBetweenHitsMS=600)),
    (31001, glossary.SPRING_OF_LIFE, Text("玄武之阵，持续治疗阵中的友军。", "A ring that keeps healing your troops inside it."), 1600, 2,
     lambda level: dict(damage=-grow(14, 1.22, level), radius=500, numberOfHits=40, timeBetweenHitsMS=300)),
    (31002, glossary.DIVINE_MIGHT, Text("白虎之阵，阵中的友军更快更强。", "A ring in which your troops run faster and hit harder."), 2400, 3,
     lambda level: dict(damageBoostPercent=160 + 20 * level, speedBoost=45 + 5 * level, boostTimeMS=1000, radius=500,
                        numberOfHits=60, timeBetweenHitsMS=300)),
    (31003, glossary.CLOUD_LEAP, Text("祥云托起士兵，让他们跃过城墙。", "Clouds lift your soldiers over the walls."), 3000, 3,
     lambda level: dict(jumpHousingLimit=100, jumpBoostMS=1000, radius=400, numberOfHits=40 + 20 * level, timeBetweenHitsMS=300)),
]

# code, name, the hero whose pictures and manner of fighting it borrows
COMPUTER_HEROES = [
    (73000, glossary.CHENG_YUANZHI, 25001), (73001, None, 25005), (73002, None, 25029), (73003, None, 25032),
    (73004, None, 25009), (73005, None, 25017), (73006, None, 25012), (73007, None, 25004), (27000, None, 25015), (27001, None, 25019),
]


def progress(code, level, first_academy, weight):
    """What it takes to reach a level, and to research the next: research is priced from the current level's row."""
    def academy(of_level):
        return 0 if of_level == 1 else min(ACADEMY.top, first_academy + of_level - 2)

    pace = ACADEMY.pace(academy(level + 1)) - 1 + .1 * level
    stage = campaign.unlocking_stage(code, level)
    return dict(laboratoryLevel=academy(level), upgradeResource=FOOD, upgradeCost=nice(price_at(pace) * weight),
                upgradeTimeS=nice_time(time_at(pace) * weight), trainingResource=FOOD, unlockResource=YUANBAO,
                unlockCost=nice(20 + 12 * (stage - campaign.FIRST_ELITE) ** 1.3) if stage else 0), stage


def soldier_rows():
    for order, soldier in enumerate(SOLDIERS):
        for level in range(1, SOLDIER_LEVELS + 1):
            common, stage = progress(soldier.code, level, soldier.first_academy, .6 + .05 * order)
            yield dict(code=soldier.code, lv=level, name=soldier.name, speed=soldier.speed, housingSpace=soldier.space, barrackLevel=1,
                       trainingTime=soldier.seconds, trainingCost=nice(soldier.price * 1.35 ** (level - 1)),
                       hitpoints=grow(soldier.hitpoints, 1.17, level), damage=grow(soldier.damage, 1.17, level),
                       attackRange=soldier.reach, attackSpeed=soldier.interval, groundTargets=1, unlockID=stage, image=soldier.code,
                       combatPower=(8 + 2 * order) * level, **common, **favours([], 1)) | soldier.traits


# The allies whom a stage asks the player to keep alive. They march in among the town's towers, so they are sturdier
# than the heroes who hold the towns.
ALLIES, ALLYS_STURDINESS = {27000, 27001}, 2


def computer_hero_rows():
    for code, name, model in COMPUTER_HEROES:
        hero = heroes.BY_CODE[model]
        sturdiness = ALLYS_STURDINESS if code in ALLIES else 1
        for level in range(1, COMPUTER_HERO_LEVELS + 1):
            yield dict(code=code, lv=level, name=name or hero.name, speed=STEADY, housingSpace=10, hitpoints=grow(500 * sturdiness, 1.35, level),
                       damage=grow(20, 1.28, level), attackRange=hero.style.reach, attackSpeed=1300, groundTargets=1,
                       airTargets=hero.style.hits_air, ghost=hero.style.soldier, moveRadius=700, image=model, specialNPC=1,
                       combatPower=60 * level, **favours([], 1))


def spell_rows():
    for order, (code, name, _, price, first_academy, stats) in enumerate(SPELLS):
        for level in range(1, SPELL_LEVELS + 1):
            common, stage = progress(code, level, first_academy, 1)
            yield dict(code=code, lv=level, name=name, spellForgeLevel=1, trainingCost=nice(price * 1.35 ** (level - 1)), housingSpace=1,
                       trainingTime=120 + 60 * order, deployTimeMS=400, chargingTimeMS=300, hitTimeMS=400, airTrigger=1, groundTrigger=1,
                       unLockID=stage, combatPower=20 * level, **common, **stats(level))


def tables():
    yield Table("vrl_characters.csv",
                """code lv name speed housingSpace barrackLevel trainingTime trainingResource trainingCost laboratoryLevel
                upgradeTimeS upgradeResource upgradeCost hitpoints attackRange attackSpeed damage damageRadius
                preferedTargetBuilding preferedTargetDamageMod isFlying airTargets groundTargets unlockID unlockResource
                unlockCost ghost moveRadius image specialNPC combatPower""", [*soldier_rows(), *computer_hero_rows()],
                "upgrade columns price the next level; damage per second (negative heals); damageRadius in pixels")
    yield Table("vrl_spells.csv",
                """code lv name disableProduction spellForgeLevel laboratoryLevel trainingResource trainingCost housingSpace
                trainingTime deployTimeMS chargingTimeMS hitTimeMS upgradeTimeS upgradeResource upgradeCost boostTimeMS
                speedBoost speedBoost2 jumpHousingLimit jumpBoostMS damageBoostPercent damage damageRaius radius numberOfHits
                randomRadius timeBetweenHitsMS airTrigger groundTrigger unLockID unlockResource unlockCost combatPower""",
                spell_rows(), "upgrade columns price the next level; damage per hit (negative heals)")
    yield Table("test.csv", "code lv cnt", [(soldier.code, 3, 40 // soldier.space + 1) for soldier in SOLDIERS] + [(31000, 3, 5)],
                "the army of level-design mode")


def texts():
    for code, name, memo in [(soldier.code, soldier.name, soldier.memo) for soldier in SOLDIERS] + [spell[:3] for spell in SPELLS]:
        yield f"code.{code}", name
        yield f"memo.{code}", memo
    for code, name, model in COMPUTER_HEROES:
        yield f"code.{code}", name or heroes.BY_CODE[model].name
