"""Goods, VIP privileges, gifts and the special shops."""
import heroes
import town
from common import FOOD, GRAND_TICKET, PILLS, SCROLLS, SILVER, TICKET, YUANBAO, Table, Text, rich

MONEY, SHIELD, MATERIAL, PILL, ARENA_COINS, GLORY_COINS = 1, 6, 7, 26, 8, 9
ITEM_NAMES = {code: name for code, name, *_ in heroes.ITEMS}

# code, name, what it gives, how much, what it costs, how much, bonus
GOODS = [
    (10100, Text("一叠元宝", "Stack of Yuanbao"), YUANBAO, 60, MONEY, 6, 0),
    (10101, Text("一碗元宝", "Bowl of Yuanbao"), YUANBAO, 300, MONEY, 30, 15),
    (10102, Text("一盘元宝", "Tray of Yuanbao"), YUANBAO, 980, MONEY, 98, 80),
    (10103, Text("一缸元宝", "Jar of Yuanbao"), YUANBAO, 3280, MONEY, 328, 400),
    (10104, Text("聚宝盆", "Basin of Yuanbao"), YUANBAO, 6480, MONEY, 648, 1000),
    (10109, Text("填满银库", "Fill the Treasury"), SILVER, 1, YUANBAO, 0, 0),
    (10110, Text("填满粮仓", "Fill the Granary"), FOOD, 1, YUANBAO, 0, 0),
    (10123, Text("白银月卡", "Silver Month Card"), YUANBAO, 300, MONEY, 30, 0),
    (10124, Text("黄金月卡", "Gold Month Card"), YUANBAO, 980, MONEY, 98, 0),
    (10125, Text("精英礼包", "Elite Pack"), YUANBAO, 250, MONEY, 25, 250),
    (10126, Text("传奇礼包", "Legend Pack"), YUANBAO, 1980, MONEY, 198, 1980),
    (10127, Text("无双礼包", "Peerless Pack"), YUANBAO, 6480, MONEY, 648, 6480),
    (10600, Text("木制免战牌", "Wooden Shield"), SHIELD, 6, YUANBAO, 20, 0),
    (10601, Text("青铜免战牌", "Bronze Shield"), SHIELD, 12, YUANBAO, 30, 0),
    (10602, Text("黄金免战牌", "Gold Shield"), SHIELD, 24, YUANBAO, 60, 0),
    (10603, Text("御赐免战牌", "Imperial Shield"), SHIELD, 48, YUANBAO, 100, 0),
]
ITEM_GOODS = [(code, ITEM_NAMES[code], kind, 1, YUANBAO, price, 0)
              for codes, kind in ((PILLS, PILL), (SCROLLS, MATERIAL)) for code, price in zip(codes, (5, 20, 80))]

VIP_EXPERIENCE = [60, 300, 600, 1000, 2000, 3000, 5000, 7000, 10000, 15000, 20000, 30000, 50000, 80000, 120000]
BUILDINGS_EFFECT, STAMINA_EFFECT = 4, 8
# By effect type: what it is, and its daily amount at a VIP level. {count} is the amount, {times} the amount as a
# number of times.
ALLOWANCES = {
    STAMINA_EFFECT: (Text("每天可购买体力{count}次", "Buy stamina {times} a day"), lambda level: 1 + level),
    11: (Text("每天可重置精英关卡{count}次", "Reset elite stages {times} a day"), lambda level: max(0, level - 1)),
    12: (Text("每天领取{count}张扫荡券", "{count} free sweep tickets a day"), lambda level: 5 + 5 * level),
}
# What the program itself grants from a level on.
PRIVILEGES = {
    1: [Text("小型士兵训练速度10倍", "Small soldiers train 10x as fast"), Text("可用元宝扫荡关卡", "Sweep stages with yuanbao")],
    2: [Text("研究速度2倍", "Research runs 2x as fast"), Text("开启连续扫荡", "Sweep many times at once")],
    3: [Text("计谋筹备速度2倍", "Spells are ready 2x as fast"), Text("银矿和农田增产10%", "Silver Mines and Farms yield 10% more")],
    4: [Text("中型士兵训练速度10倍", "Medium soldiers train 10x as fast")],
    5: [Text("研究速度5倍", "Research runs 5x as fast")],
    6: [Text("计谋筹备速度10倍", "Spells are ready 10x as fast")],
    7: [Text("所有士兵训练速度10倍", "All soldiers train 10x as fast")],
    8: [Text("研究速度20倍", "Research runs 20x as fast"), Text("掠夺所得增加2%", "2% more loot"), Text("开启魂匣", "Open the Soul Box")],
    9: [Text("计谋筹备速度20倍", "Spells are ready 20x as fast")],
    11: [Text("掠夺所得增加5%", "5% more loot")],
    14: [Text("掠夺所得增加10%", "10% more loot")],
}
STAMINA_PRICES = [20, 20, 40, 40, 60, 60, 100, 100, 150, 150, 200, 200, 300, 300, 400, 400]
RESET_PRICES = [20, 40, 40, 60, 60, 100, 100, 150, 150, 200, 200, 300, 300, 400, 400]

# id, town-hall level, (code, count)...
GIFTS = [
    (1, 1, [(YUANBAO, 200), (SILVER, 1000), (FOOD, 1000)]),
    (2, 3, [(YUANBAO, 100), (PILLS[0], 10), (SCROLLS[0], 10)]),
    (3, 5, [(SILVER, 10000), (FOOD, 10000), (25008, 10)]),
    (4, 8, [(YUANBAO, 500), (PILLS[1], 10), (25030, 10)]),
]
SPENDING, DAY_RECHARGE = 1, 3
# id, type, yuanbao, (code, count)...
SPENDING_GIFTS = [
    (1, SPENDING, 500, [(PILLS[0], 10), (SCROLLS[0], 10)]),
    (2, SPENDING, 2000, [(PILLS[1], 10), (SCROLLS[1], 5), (25015, 10)]),
    (3, SPENDING, 10000, [(PILLS[2], 10), (SCROLLS[2], 5), (25018, 20)]),
    (11, DAY_RECHARGE, 100, [(PILLS[0], 10), (SCROLLS[0], 10), (TICKET, 1)]),
    (12, DAY_RECHARGE, 1000, [(PILLS[1], 10), (SCROLLS[1], 6), (TICKET, 2), (25013, 10)]),
    (13, DAY_RECHARGE, 5000, [(PILLS[2], 10), (SCROLLS[2], 6), (GRAND_TICKET, 1), (25032, 15)]),
]

# By shop: its coin and the heroes whose souls it sells.
SPECIAL_SHOPS = {1: (ARENA_COINS, [25006, 25009, 25014, 25015, 25019]), 2: (GLORY_COINS, [25004, 25011, 25013, 25012, 25018])}


def item_columns(slots):
    return " ".join(f"type{slot} code{slot} count{slot}" for slot in range(1, slots + 1))


def item_cells(items):
    cells = {}
    for slot, (code, count) in enumerate(items, 1):
        kind = 1 if code in (YUANBAO, SILVER, FOOD) else 3 if code in SCROLLS else 4
        cells |= {f"type{slot}": kind, f"code{slot}": code, f"count{slot}": count}
    return cells


def times(count):
    """A number of times as English says it: once, twice, 3 times."""
    return {1: "once", 2: "twice"}.get(count, f"{count} times")


def vip_effects(level):
    """(id, type, description, values)"""
    for kind, (text, amount) in ALLOWANCES.items():
        count = amount(level)
        yield kind * 100 + level, kind, Text(*(form.format(count=count, times=times(count)) for form in text)), [count]
    for code, name, *_ in town.DECORATIONS:
        if town.VIP_DECORATIONS.get(code) == level:
            yield BUILDINGS_EFFECT * 100 + level, BUILDINGS_EFFECT, Text(f"可建造{name.zh}", f"Build the {name.en}"), [code]


def side_shop_rows():
    for shop, (coin, codes) in SPECIAL_SHOPS.items():
        for code in codes:
            yield shop, code, 5, 150 * heroes.BY_CODE[code].quality, coin
        yield shop, PILLS[shop], 5 // shop, 200 * shop, coin
        yield shop, SCROLLS[shop], 5 // shop, 200 * shop, coin


def tables():
    levels = range(len(VIP_EXPERIENCE) + 1)
    yield Table("kxl_shop.csv", "index code name resourceType price isDiscount percent startTime endTime quantity costType freeGive",
                (dict(index=index, code=code, name=name, resourceType=gives, quantity=quantity, costType=costs, price=price, percent=100, freeGive=bonus)
                 for index, (code, name, gives, quantity, costs, price, bonus) in enumerate(GOODS + ITEM_GOODS, 1)))
    yield Table("vrl_vip.csv", "level effectId", ((level, [effect[0] for effect in vip_effects(level)]) for level in levels))
    yield Table("vrl_vip_effect.csv", "id type effect values", sorted(effect for level in levels for effect in vip_effects(level)))
    yield Table("vrl_gife.csv", "id townhallLv " + item_columns(10), (dict(id=gift, townhallLv=hall) | item_cells(items) for gift, hall, items in GIFTS))
    yield Table("vrl_yuanbao_cost.csv", "id yuanbao type " + item_columns(5),
                (dict(id=gift, type=kind, yuanbao=amount) | item_cells(items) for gift, kind, amount, items in SPENDING_GIFTS))
    yield Table("vrl_side_shop.csv", "type frag num cost costType", side_shop_rows())


def texts():
    for code, name, *_ in GOODS:
        yield f"code.{code}", name
    yield "vip.maxLv", len(VIP_EXPERIENCE)
    for key, numbers in (("vip.exp", VIP_EXPERIENCE), ("vip.buySPP.expend", STAMINA_PRICES), ("vip.resetStage.expend", RESET_PRICES)):
        for index, number in enumerate(numbers, 1):
            yield f"{key}.{index}", number
    yield f"buySPP.vip{len(VIP_EXPERIENCE) + 1}", Text("已是最高的VIP等级", "You have reached the highest VIP level")
    for level in range(1, len(VIP_EXPERIENCE) + 1):
        purchases = ALLOWANCES[STAMINA_EFFECT][1](level)
        yield f"buySPP.vip{level}", Text(f"VIP{level}每日可购买{purchases}次", f"At VIP {level} you can buy {times(purchases)} a day")
        lines = PRIVILEGES.get(level, []) + [text for _, _, text, values in vip_effects(level) if values != [0]]
        yield f"vip.lv{level}.count", len(lines)
        for index, line in enumerate(lines, 1):
            for key in ("vip", "vip.detail"):
                yield f"{key}.lv{level}.{index}", Text(*(rich(form, "88,46,17") for form in line))
