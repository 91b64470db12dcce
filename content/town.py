"""Buildings, traps, obstacles and decorations, and how many of each a town hall allows."""
from dataclasses import dataclass
from typing import Callable

import glossary
from common import FOOD, SILVER, TOP_HALL, YUANBAO, Table, Text, grow, nice, nice_time, price_at, time_at

TOWN_HALL, WALL, WORKERS, HERO_CAMP = 16000, 11002, 12004, 13004


@dataclass
class Building:
    code: int
    name: Text
    memo: Text
    width: int
    top: int
    unlocks: tuple  # the town-hall level at which each further one may be built
    resource: int
    weight: float  # price and build time, against those of a typical job
    hitpoints: int
    stats: Callable = lambda level: {}

    def pace(self, level):
        """The town-hall level that a level belongs to. Early levels come closer together."""
        if self.code == TOWN_HALL:
            return max(1, level - 1)
        if self.code == WORKERS:
            return 1
        first = self.unlocks[0]
        return first + (TOP_HALL - first) * ((level - 1) / (self.top - 1)) ** 1.2


def tower(damage, interval, reach, air, ground, dead_zone=0, splash=0, **more):
    return lambda level: dict(damage=grow(damage, 1.14, level), attackSpeed=interval, attackRange=reach, airTargets=air,
                              groundTargets=ground, minAttackRange=dead_zone, damageRadius=splash, **more)


def crossbow(level):
    # Its food "storage" is the price of 1500 bolts.
    return tower(50, 200, 1400, 0, 1, maxStoredFood=1500 * (level + 3))(level)


def producer(resource):
    return lambda level: dict(producesResource=resource, resourcePerHour=nice(600 * 1.2 ** (level - 1)),
                              resourceIconLimit=5 * level, resourceMax=nice(500 * 1.45 ** (level - 1)))


def storage(column):
    return lambda level: {column: nice(1500 * 1.66 ** (level - 1))}


def beacon(level):
    room = nice(20000 * 1.6 ** (level - 1))
    return dict(maxStoredGold=room, maxStoredFood=room, unitProduction=(level + 1) // 2)


WALL_UNLOCKS = tuple(hall for hall, more in ((2, 25), (3, 25), (4, 25), (5, 25), (7, 25), (9, 25), (11, 25), (13, 25), (15, 25), (17, 25))
                     for _ in range(more))

BUILDINGS = [
    Building(TOWN_HALL, glossary.TOWN_HALL,
             Text("城寨的心脏。升级主城可解锁新建筑，并提高武将的等级上限。", "The heart of your town. Each level of the Town Hall opens new buildings and lets heroes grow further."),
             4, TOP_HALL, (1,), SILVER, 1.6, 1000, lambda level: dict(maxStoredGold=1000, maxStoredFood=1000)),
    Building(11000, glossary.TIGER_CANNON,
             Text("火力稳定的基础防御，只能攻击地面目标。", "A steady, sturdy gun. It cannot hit anything that flies."),
             3, 14, (2, 3, 6, 9, 12, 16), SILVER, .3, 400, tower(14, 800, 900, 0, 1)),
    Building(11001, glossary.ARROW_TOWER,
             Text("弓箭手居高临下，射程远，空中和地面的敌人都能攻击。", "Its archers shoot far, at enemies on the ground and in the air."),
             3, 14, (2, 4, 7, 10, 13, 17), SILVER, .5, 380, tower(15, 1000, 1000, 1, 1)),
    Building(WALL, glossary.WALL,
             Text("挡住地面部队，为防御塔争取时间。", "Holds up troops on the ground while your towers do their work."),
             1, 12, WALL_UNLOCKS, SILVER, .04, 300),
    Building(11003, glossary.CATAPULT,
             Text("抛出巨石砸向成群的敌人，但打不到近处和空中。", "Crushes whole crowds from afar, but not those close by or in the air."),
             3, 10, (4, 8, 12, 16), SILVER, 1, 420, tower(6, 5000, 1100, 0, 1, dead_zone=400, splash=150)),
    Building(11005, glossary.ROCKET_TOWER,
             Text("火箭威力惊人，专门对付空中的敌人。", "Its rockets tear flying enemies apart and ignore all others."),
             3, 10, (5, 9, 13, 17), SILVER, 1, 700, tower(70, 1000, 1000, 1, 0)),
    Building(11007, glossary.MAGE_TOWER,
             Text("塔上的道士施放火球，灼烧一小片敌人。", "The mage on top hurls fireballs that scorch a knot of enemies."),
             3, 10, (6, 10, 14, 18), SILVER, 1.2, 620, tower(13, 1500, 700, 1, 1, splash=250)),
    Building(11010, glossary.THUNDER_SPIRE,
             Text("平时隐而不见，敌人靠近时引雷痛击，专克虎豹骑。", "Hidden until enemies come close, then it strikes. Iron Lancers fear it most."),
             2, 8, (9, 12, 15, 18), SILVER, 1.2, 600, tower(36, 600, 700, 1, 1)),
    Building(11011, glossary.GREAT_CROSSBOW,
             Text("射程极远，箭如雨下。弩箭耗尽后须用粮食装填。", "Its range is vast, and its bolts fall like rain. Reload it with food when it runs dry."),
             3, 6, (13, 15, 17), SILVER, 1.5, 1400, crossbow),
    Building(12000, glossary.SILVER_MINE,
             Text("日夜开采银两，记得常来收取。", "Digs silver day and night. Come back often to collect it."),
             3, 14, (1, 2, 4, 6, 9, 13), FOOD, .3, 300, producer(SILVER)),
    Building(12001, glossary.TREASURY,
             Text("存放银两。银库越大，才能负担越贵的升级。", "Keeps your silver. A larger Treasury lets you afford costlier upgrades."),
             3, 14, (1, 4, 10, 14), FOOD, .5, 450, storage("maxStoredGold")),
    Building(12002, glossary.FARM,
             Text("出产粮食。兵马未动，粮草先行。", "Grows the food on which every army marches."),
             3, 14, (1, 2, 4, 6, 9, 13), SILVER, .3, 300, producer(FOOD)),
    Building(12003, glossary.GRANARY,
             Text("存放粮食。要用城墙和防御塔好好保护。", "Keeps your food. Guard it well with walls and towers."),
             3, 14, (1, 4, 10, 14), SILVER, .5, 450, storage("maxStoredFood")),
    Building(WORKERS, glossary.WORKERS_HOUSE,
             Text("每升一级增加一名工匠，可同时多建一处。", "Each level adds a worker, so that one more job can run at a time."),
             4, 5, (1,), YUANBAO, 1, 250),
    Building(13000, glossary.BARRACKS,
             Text("训练士兵。升级后可以排下更长的队列。", "Trains your soldiers. Upgrades make room for a longer queue."),
             3, 10, (1, 4, 9, 14), FOOD, .6, 280, lambda level: dict(unitProduction=15 + 5 * level)),
    Building(13001, glossary.ARMY_CAMP,
             Text("士兵在此集结。校场越多越大，军队就越庞大。", "Where your soldiers gather. More and larger Army Camps hold a larger army."),
             5, 10, (1, 3, 8, 13), FOOD, .8, 300, lambda level: dict(housingSpace=15 + 5 * level)),
    Building(13002, glossary.ACADEMY,
             Text("钻研兵法，永久提升士兵和计谋的等级。", "Studies the art of war, raising soldiers and spells for good."),
             4, 6, (3,), FOOD, 1, 450),
    Building(13003, glossary.SPELL_ALTAR,
             Text("筹备计谋，在战斗的紧要关头扭转乾坤。", "Prepares the spells that turn a battle at the right moment."),
             3, 6, (5,), FOOD, 1.2, 400, lambda level: dict(housingSpace=level)),
    Building(HERO_CAMP, glossary.HERO_CAMP,
             Text("可驻扎一名武将，由其守卫四周，也可随军出征。", "Stations one hero, who guards the ground around it and can also march with your army."),
             3, 9, (1, 3, 6, 10, 14), FOOD, .5, 400, lambda level: dict(attackRange=500 + 50 * level, buff=5 * level)),
    Building(13005, glossary.HERO_HALL,
             Text("招募和培养武将的地方。升级后可容纳更多武将。", "Recruit and train heroes here. Upgrades make room for more of them."),
             3, 5, (1,), FOOD, .6, 500, lambda level: dict(housingSpace=(8, 13, 18, 24, 30)[level - 1])),
    Building(13006, glossary.BEACON_TOWER,
             Text("攻占城池，收取它们的贡赋。", "Lets you seize territory towns and gathers their tribute."),
             4, 8, (5,), FOOD, .9, 600, beacon),
]

# These go up while the beginner guide waits.
QUICK_FIRST_LEVELS = {(12000, 1): 5, (12001, 1): 5, (12002, 1): 5, (12003, 1): 5, (13000, 1): 5, (11000, 1): 5, (TOWN_HALL, 2): 5,
                      (HERO_CAMP, 1): 0}

# code, name, memo, width, price, unlocks, stats
TRAPS = [
    (11004, glossary.FIRECRACKERS, Text("藏在地下的小惊喜，炸飞成群的小兵。", "A buried surprise that scatters small soldiers."),
     1, 200, (3, 3, 6, 9, 12, 15), dict(damage=45, damageRadius=300, triggerRadius=150, groundTrigger=1)),
    (11006, glossary.PIT, Text("吞没踩上来的士兵，对武将无效。", "Swallows the soldiers who step on it. Heroes are too wary."),
     1, 1000, (5, 5, 8, 11, 14, 17), dict(damage=1200, triggerRadius=110, ejectVictims=1, ejectHousingLimit=15, groundTrigger=1)),
    (11008, glossary.SKY_LANTERN, Text("升空追向飞行的敌人，然后炸开。", "Rises after flying enemies and bursts among them."),
     1, 3000, (7, 7, 11, 15), dict(damage=160, damageRadius=550, triggerRadius=450, airTrigger=1)),
    (11009, glossary.POWDER_KEG, Text("一声巨响，方圆之内寸草不生。", "One great blast that clears the ground around it."),
     2, 8000, (8, 11, 14, 17), dict(damage=220, damageRadius=350, triggerRadius=200, groundTrigger=1)),
]

# code, name, width, resource, price, seconds
OBSTACLES = [
    (14000, Text("松树", "Pine"), 2, FOOD, 100, 10),
    (14001, Text("古槐", "Old Tree"), 2, FOOD, 500, 30),
    (14002, Text("垂柳", "Willow"), 2, FOOD, 250, 15),
    (14003, Text("竹丛", "Bamboo"), 2, FOOD, 100, 10),
    (14004, Text("桃树", "Peach Tree"), 2, FOOD, 250, 15),
    (14005, Text("灌木", "Bush"), 2, FOOD, 50, 5),
    (14006, Text("树桩", "Stump"), 2, FOOD, 50, 5),
    (14100, Text("碎石", "Stones"), 2, SILVER, 100, 10),
    (14101, Text("巨石", "Boulder"), 2, SILVER, 500, 30),
    (14102, Text("石峰", "Crag"), 3, SILVER, 2000, 60),
    (14200, Text("宝箱", "Treasure Chest"), 2, FOOD, 500, 30),
    (14300, glossary.MONEY_TREE, 3, SILVER, 1000, 30),
]

# code, name, memo, resource, price, town hall, how many
DECORATIONS = [
    (15000, glossary.BANNER_OF_SHU, Text("汉室旌旗，仁德所归。", "The green banner of the heirs of Han."), SILVER, 500, 2, 4),
    (15001, glossary.BANNER_OF_WEI, Text("魏武挥鞭，雄踞中原。", "The blue banner of the northern plains."), SILVER, 500, 2, 4),
    (15002, glossary.BANNER_OF_WU, Text("江东子弟，虎踞龙盘。", "The red banner of Jiangdong."), SILVER, 500, 2, 4),
    (15003, glossary.LANTERN_POST, Text("为晚归的将士留一盏灯。", "A light for soldiers who come home late."), SILVER, 300, 2, 6),
    (15004, glossary.FLOWER_BED, Text("乱世之中也有花开。", "Flowers bloom even in troubled times."), FOOD, 300, 2, 6),
    (15005, glossary.BRAZIER, Text("熊熊烈火，彻夜不熄。", "It burns through every watch of the night."), FOOD, 1500, 4, 4),
    (15006, glossary.WAR_DRUM, Text("一鼓作气，士气大振。", "One roll of it lifts every heart."), SILVER, 5000, 6, 2),
    (15007, glossary.STONE_LION, Text("镇守门庭，最好成双。", "A guardian for your gate, best in pairs."), SILVER, 15000, 8, 4),
    (15060, glossary.LOTUS_PAVILION, Text("青梅煮酒，共论英雄。", "A place to warm the wine and talk of heroes."), YUANBAO, 500, 2, 1),
    (15061, glossary.BRONZE_CAULDRON, Text("问鼎中原，舍我其谁。", "Who holds the cauldron holds the realm."), SILVER, 100000, 12, 1),
    (15062, glossary.ROCKERY, Text("一峰一石，尽是山河。", "A whole mountain range in a few stones."), FOOD, 40000, 10, 2),
    (15063, glossary.MEMORIAL_ARCH, Text("主公的功业，万古流芳。", "So that your deeds are never forgotten."), YUANBAO, 200, 2, 2),
]
VIP_DECORATIONS = {15063: 1, 15060: 3}


def building_row(building, level):
    pace = building.pace(level)
    is_wall = building.code == WALL
    power = level if is_wall else round((6 + 4 * pace) * building.weight ** .5)
    seconds = 0 if is_wall else nice_time(time_at(pace) * building.weight)
    price = nice(price_at(pace) * building.weight)
    if building.code == WORKERS:
        seconds, price = 0, 125 * 2 ** (level - 1)
    return dict(code=building.code, name=building.name, lv=level, width=building.width, townHallLevel=int(pace + 1e-9),
                buildTime=QUICK_FIRST_LEVELS.get((building.code, level), seconds), buildResource=building.resource, buildCost=price,
                hitpoints=nice(building.hitpoints * (1.25 if is_wall else 1.1) ** (level - 1)),
                combatPower=power, destructionXP=power, **building.stats(level))


def building_rows():
    for building in BUILDINGS:
        for level in range(1, building.top + 1):
            yield building_row(building, level)
    for code, name, _, width, price, unlocks, _ in TRAPS:
        yield dict(code=code, name=name, lv=1, width=width, buildResource=SILVER, buildCost=price, townHallLevel=unlocks[0])
    for code, name, width, resource, price, seconds in OBSTACLES:
        yield dict(code=code, name=name, lv=1, width=width, buildResource=resource, buildCost=price, buildTime=seconds)
    for code, name, _, resource, price, hall, _ in DECORATIONS:
        yield dict(code=code, name=name, lv=1, width=4 if code == 15060 else 2, buildResource=resource, buildCost=price,
                   townHallLevel=hall, vipLevel=VIP_DECORATIONS.get(code, 0))


def limit_rows():
    entries = [(building.code, building.name, building.unlocks) for building in BUILDINGS]
    entries += [(code, name, unlocks) for code, name, _, _, _, unlocks, _ in TRAPS]
    entries += [(code, name, (hall,) * count) for code, name, _, _, _, hall, count in DECORATIONS]
    for code, name, unlocks in entries:
        yield [code, name] + [sum(unlock <= hall for unlock in unlocks) for hall in range(1, TOP_HALL + 1)]


def guard_rows():
    top = {building.code: building.top for building in BUILDINGS}
    for code, most in ((11001, 3), (11007, 1)):
        for level in range(1, top[code] + 1):
            yield code, level, (level + 1) // 2, min(most, 1 + level // 5)


def tables():
    yield Table("vrl_buildings.csv",
                """code name lv buildTime buildResource buildCost townHallLevel vipLevel width housingSpace hitpoints
                producesResource resourcePerHour resourceIconLimit resourceMax destructionXP maxStoredGold maxStoredFood
                unitProduction damage airTargets groundTargets attackRange attackSpeed minAttackRange damageRadius
                preferredTarget buff combatPower""", building_rows(),
                "buildTime in seconds; damage per second; attackSpeed in milliseconds; ranges in hundredths of a cell")
    yield Table("vrl_oncebuildings.csv",
                """code name damage damageRadius triggerRadius width height passable buildResource buildCost ejectVictims
                ejectHousingLimit actionFrame airTrigger groundTrigger""",
                (dict(code=code, name=name, width=width, height=width, passable=1, buildResource=SILVER, buildCost=price, **stats)
                 for code, name, _, width, price, _, stats in TRAPS), "radii in hundredths of a cell")
    yield Table("vrl_townhall_levels.csv", "code name " + " ".join(f"townHallLevel{hall}" for hall in range(1, TOP_HALL + 1)), limit_rows())
    yield Table("vrl_towerguys.csv", "code lv guyLv guyCnt", guard_rows(), "tower; its level; level of its guards; how many")


def texts():
    described = [(building.code, building.name, building.memo) for building in BUILDINGS] + [row[:3] for row in TRAPS + DECORATIONS]
    for code, name, memo in described:
        yield f"code.{code}", name
        yield f"memo.{code}", memo
    for code, name, *_ in OBSTACLES:
        yield f"code.{code}", name
