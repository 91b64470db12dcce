"""The named constants, and the numbers that live in the configuration."""
import glossary
from common import Table, Text

TOP_PLAYER_LEVEL = 200

CONSTANTS = [
    ("hitpointsX", 1, "factor on every hero's hit points"),
    ("damageX", 1, "factor on every hero's damage"),
    ("behurt.angry.add", 5, "extra anger for each hit of a defending hero"),
    ("SPLASH_DAMAGE", 30, "percent of a hit that splashes (batchHurt 2)"),
    ("AREA_DAMAGE", 50, "percent of a hit that cleaves (batchHurt 1)"),
    ("trainningSpeedUpTimeInTwoDays", 2, "training speed of a player's first two days"),
    ("rob.golory.fact", 40, "a win earns one glory less for each such lead over the opponent"),
    ("specialStage.drop.persent", 10, "chance of a soul after the day's second"),
    ("pvp.strength.cost", 2, "stamina for a raid"),
    ("powerCostPerFight", 6, "stamina for an attack on a territory town"),
    ("perPhysicalAdd", 5, "minutes for one point of stamina"),
    ("physicalpower", 60, "stamina from a meal"),
    ("refreshTalentCost", 50, "yuanbao to roll a talent"),
    ("soulbox.vipLeve", 8, "VIP level that shows the soul box"),
    ("soulbox.perse", 20, "souls of the week's hero"),
    ("soulbox.yellow", 10, "the same for an epic hero"),
    ("presentExchange", 1, "shows the coupon page"),
    ("android.notice.height", 380, "height of the notice text"),
    ("searchCityCost", 5, "yuanbao for an early town search"),
    ("robCityResFactor", 50, "percent of a town's produce that its captor takes"),
    ("searchTimeCostLimit", 120, "longest wait shown for a free town search"),
    ("rankNum1", 10, "places rewarded in the first ranking"),
    ("rankNum2", 10, "places rewarded in the second ranking"),
    ("rankNum3", 10, "places rewarded in the third ranking"),
    ("treaLevelLimit", 1, "town-hall level that opens the shop's treasures"),
    ("perfLevelLimit", 2, "town-hall level that opens the shop's decorations"),
    ("protLevelLimit", 5, "town-hall level that opens shields in the shop and the HUD"),
    ("openWarReportUser", "all_players_vandrel", "who may watch replays"),
]
# A reply with one of these errors ends the session with a prompt.
FATAL_ERRORS = ["账号错误", "账号在线", "时间同步错误", "返回建筑ID错误", "数据库错误", "消息包错误", "服务器维护中", "禁登录", "数据异常",
                # The client has already acted on a request that gets one of these, so only a new login puts it right.
                "缺少资源", "缺少空间", "非卖品", "建筑数目超额", "建筑不在建造中", "缺少工人"]

RESOURCE_NAMES = {
    1: glossary.EXPERIENCE, 2: glossary.YUANBAO, 3: glossary.SILVER, 4: glossary.FOOD, 5: glossary.plural(glossary.WORKER),
    6: glossary.GLORY, 8: glossary.plural(glossary.ARENA_COIN), 9: glossary.plural(glossary.GLORY_COIN),
}


def tables():
    yield Table("vrl_const.csv", "name value memo", CONSTANTS + [(error, 1, "this error ends the session") for error in FATAL_ERRORS])


def texts():
    for kind, name in RESOURCE_NAMES.items():
        yield f"com.res.name.{kind}", name


def settings():
    """Under each player level, the experience that reaches it from the level before."""
    for level in range(1, TOP_PLAYER_LEVEL + 1):
        yield level + 1, 30 * level + level * level
