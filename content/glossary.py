"""The game's names and terms, each written once in Chinese and in English.

The content scripts take their names from here, and build.py refuses a text whose Chinese holds a term while its
English lacks the term's English, or whose Chinese calls the thing by a word that the term puts aside. A term's English
is matched as whole words, or with a plural ending, so that most plurals need no entry; its other forms are listed, and
matched as they are written, so that "Start" is no star and "Ranks" no ranking. A common noun, written here in lower
case, may stand in any case; in a name written with capitals only the first letter may be small, as it is in a sentence.
"""
import re
from collections import namedtuple

from common import Text

# forms: English forms other than the term's English and its plural in s or es, such as Swordsmen; instead: Chinese
# words that must not stand for it, even inside a longer word; besides: Chinese words that hold its Chinese in another
# sense; keys: texts whose English rightly leaves it out.
Entry = namedtuple("Entry", "name forms instead besides keys")
TERMS = []
# A computer lord's name is a name, and keeps its own words; so does the list of names below.
NAMES_KEY = "glossary.names"
OWN_WORDS = re.compile(r"lord\.computer\d+$|" + re.escape(NAMES_KEY) + "$")


def term(zh, en, forms=(), instead=(), besides=(), keys=()):
    name = Text(zh, en)
    TERMS.append(Entry(name, tuple(forms), tuple(instead), tuple(besides), frozenset(keys)))
    return name


def plural(name):
    """The name of more than one, for a name that takes an s."""
    return Text(name.zh, name.en + "s")


# What the term's English may take: the plural of most nouns.
PLURAL = "(?:e?s)?"


def texts():
    """The glossary's names, written with a capital in English, the events' window and the figures that take a bonus,
    for the game: a wrapped line keeps each whole."""
    names = [entry.name for entry in TERMS if entry.name.en[0].isupper() and "#" not in entry.name.zh]
    names += [EVENTS_WINDOW, *FIGURES]
    yield NAMES_KEY, Text(*("|".join(sorted({getattr(name, language) for name in names})) for language in ("zh", "en")))


def english(entry):
    """What finds the term in an English text: its English, with a plural ending or none, or one of its forms, each as
    whole words."""
    if entry.name.en[0].islower():
        words = (re.escape(entry.name.en) + PLURAL, *map(re.escape, entry.forms))
        return re.compile(r"\b(?:" + "|".join(words) + r")\b", re.IGNORECASE)
    capital = lambda form: f"[{form[0]}{form[0].lower()}]{re.escape(form[1:])}"
    words = (capital(entry.name.en) + PLURAL, *map(capital, entry.forms))
    return re.compile(r"\b(?:" + "|".join(words) + r")\b")


def without(text, words):
    for word in words:
        text = text.replace(word, " ")
    return text


def faults(chinese, english_texts):
    """A line for each text that calls a thing otherwise than the glossary: a Chinese word that a term puts aside, or
    a term in the Chinese whose English the English text lacks. Longer terms are read first, and a shorter one inside
    them is not read again; a word put aside is looked for in the whole text, so that no longer term read before it
    hides it."""
    longest_first = sorted(TERMS, key=lambda entry: -len(entry.name.zh))
    for key, written in chinese.items():
        if OWN_WORDS.match(key):
            continue
        text = written
        for entry in longest_first:
            if key in entry.keys:
                text = text.replace(entry.name.zh, " ")
                continue
            for word in entry.instead:
                if word in without(written, entry.besides):
                    yield f"lang_zh.conf {key}: {word} where the glossary has {entry.name.zh}"
            found = english_texts.get(key, "").replace("\\n", " ")
            if entry.name.zh in without(text, entry.besides) and not english(entry).search(found):
                yield f"lang_en.conf {key}: {entry.name.zh} is {entry.name.en} in the glossary, and the English lacks it"
            text = text.replace(entry.name.zh, " ")


# Resources and what the player holds.
YUANBAO = term("元宝", "yuanbao")
SILVER = term("银两", "silver")
FOOD = term("粮食", "food")
GLORY = term("荣誉", "glory", instead=("荣耀",), besides=("无上荣耀",))
# The recharge panel draws the count of purchases between two texts, and its English names stamina after the count.
STAMINA = term("体力", "stamina", keys=("rechargePanel.label5",))
SOULS = term("武魂", "soul", instead=("魂魄", "将魂", "碎片"))
SOUL_BOX = term("魂匣", "Soul Box")
SWEEP_TICKET = term("扫荡券", "sweep ticket")
SWEEP = term("扫荡", "sweep", forms=("swept",))
ARENA_COIN = term("竞技币", "arena coin")
GLORY_COIN = term("荣誉币", "glory coin", instead=("荣耀币",))
PILL = term("经验丹", "pill", instead=("丹药",))
# The pills are named by size, not by grade; the game's own toasts, that say a pill is used up, keep the grade.
SMALL_PILL = term("小经验丹", "Small Pill", instead=("初级经验丹",), keys=("heroExpAdd.usedUp.0",))
MEDIUM_PILL = term("中经验丹", "Medium Pill", instead=("中级经验丹",), keys=("heroExpAdd.usedUp.1",))
LARGE_PILL = term("大经验丹", "Large Pill", instead=("高级经验丹",), keys=("heroExpAdd.usedUp.2",))
# The art of war that the Academy studies is not the scrolls that a hero reads.
SCROLL = term("兵法", "scroll", instead=("秘籍", "技能素材", "材料"), besides=("钻研兵法", "兵法秘籍"))
# The server names its error by these words, and the Workers' House's button that adds one says "Hire".
WORKER = term("工匠", "worker", instead=("工人",), besides=("缺少工人",), keys=("btn.upgrade.wk",))
EXPERIENCE = term("经验", "experience", forms=("XP",))
HEALTH = term("生命", "health")
# A power is a hero's or a player's; the hero's card writes it in full, as the game has always done.
POWER = term("战力", "power", instead=("战斗力",), keys=("hero.info.power",))

# Places and the parts of the game.
# The raids on the town are the raid log's.
TOWN = term("城寨", "town", instead=("城镇",), keys=("btn.defendReport",))
# Where a label has no room for more, the territory stands for its towns.
TERRITORY_TOWN = term("城池", "territory town", forms=("territory",))
ARENA = term("竞技场", "arena")
# An event's own text says "before time runs out" for "while the event lasts"; the rewards' tab is named for them.
# The window that the Events button opens goes by the button's word, 活动, as no screen says 活动中心.
EVENTS = term("活动", "event", instead=("活动中心",), besides=("活动期间",), keys=("message.longtimeActivies",))
EVENTS_WINDOW = Text(EVENTS.zh, "Events")
# The window's tab of rewards.
REWARDS_TAB = term("福利活动", "Rewards")
NEWS = term("公告", "news")
NOTICE = term("提示", "Notice")
TOP_UP = term("充值", "top up", forms=("top-up", "topping up", "topped up"))
SIGN_IN = term("签到", "sign in", forms=("sign-in", "signed in", "signing in"))
# A day missed is signed for later, at a price.
CATCH_UP = term("补签", "catch up")
SUMMON = term("召唤", "summon", forms=("summoning",), instead=("合成",))
FIND_A_FOE = term("搜索对手", "find a foe", forms=("finding a foe",))
GARRISON = term("驻守", "garrison")
STAR_UP = term("升星", "star")
LINE_UP = term("阵容", "team", instead=("阵型",))
# A place in a ranking is a rank; "Ranks" are the glory ranks, not the Rankings.
RANKING = term("排名", "ranking", forms=("rank", "ranked"))
YOUR_RANK = term("我的排名", "your rank")
RANKING_REWARD = term("排名奖励", "ranking reward")
term("当前排名", "your rank")
# A raid takes loot; the campaign's battles are 征战, and any march to battle is 出征.
RAID = term("掠夺", "raid", forms=("raiding", "loot", "looted"))
CAMPAIGN = term("征战", "campaign", instead=("战役",))
# The chat's times are short: "3h ago".
HOUR = term("小时", "hour", keys=("chat.hourago",))
CONTACT_US = term("联系客服", "Contact Us")
IMPROVE = term("变强", "Improve")
# The glory table's own heading says 级别.
GLORY_RANK = term("段位", "rank", instead=("军衔", "级别"), keys=("GloryDescribe.grades",))
# A hero's skill is upgraded with scrolls; research, not scrolls, strengthens a kind of soldier. The tab is named for skills.
SKILL_UPGRADE = term("升华", "upgrade", instead=("强化",), besides=("永久强化",), keys=("hero.manage.tab.2",))
AIR_AND_GROUND = term("对空对地", "Air & Ground")
# What a soldier, a spell or a tower strikes is named as the crossbow's mode is.
term("地面和空中", "Air & Ground", instead=("地面与空中",))
GROUND_ONLY = term("仅对地", "Ground Only")
INVASION = term("敌军入侵", "invasion", instead=("外敌入侵",))
# Heroes stationed together, whose bond strengthens them all.
DESTINY = term("天命", "destiny", forms=("destinies",), instead=("缘分",))
HERO_SHOP = term("英雄商店", "Hero Shop")
BLACK_MARKET = term("黑市", "Black Market")
# What a gift code brings is a gift, and the page that takes the codes is named for them.
PACK = term("礼包", "pack", besides=("礼包兑换",), keys=("mail.gift.title", "mail.coupon.text"))
# The better month card and shield, named alike.
GOLD = term("黄金", "Gold")
TOWN_HALL_LEVEL = term("主城#value1#级", "Town Hall level")

# A unit's figures.
# A unit's strength of blow is its damage. The soldier card's short labels give only its kind or its measure.
DAMAGE = term("伤害", "damage", instead=("攻击力",), keys=("soliderInfoPanel.doubleOnResources", "soliderInfoPanel.fortyfoldOnWalls",
                                                    "soliderInfoPanel.singleDamage", "soliderInfoPanel.groupDamage", "hero.info.counters"))
ATTACK_RATE = term("攻速", "attack rate")
term("攻击速度", "attack rate")
# A wounded hero's treatment is its own button, not a healer's healing.
HEALING = term("治疗", "healing", forms=("heal", "heals", "healed", "healer", "healers"), keys=("btn.treat.hero",))
DAMAGE_TYPE = term("伤害类型", "damage type")
SPLASH = term("溅射", "splash", instead=("范围伤害",))
PREFERS = term("攻击偏好", "Prefers", instead=("优先目标", "偏好目标"))
# The figures that a bonus raises, as in 生命值+20%: a wrapped line keeps their names whole, and the bonus with them.
FIGURES = (HEALTH, Text("生命值", HEALTH.en), DAMAGE, ATTACK_RATE, HEALING, Text("速度", "speed"), Text("怒气", "anger"))

# Buildings, traps and decorations.
TOWN_HALL = term("主城", "Town Hall", instead=("官府", "宫殿"))
TIGER_CANNON = term("虎蹲炮", "Tiger Cannon")
ARROW_TOWER = term("箭塔", "Arrow Tower")
WALL = term("城墙", "Wall")
CATAPULT = term("投石塔", "Catapult")
ROCKET_TOWER = term("烟花塔", "Rocket Tower")
MAGE_TOWER = term("乾坤塔", "Mage Tower")
THUNDER_SPIRE = term("惊雷塔", "Thunder Spire")
GREAT_CROSSBOW = term("诸葛连弩", "Great Crossbow")
SILVER_MINE = term("银矿", "Silver Mine")
TREASURY = term("银库", "Treasury", forms=("Treasuries",))
FARM = term("农田", "Farm")
GRANARY = term("粮仓", "Granary", forms=("Granaries",))
WORKERS_HOUSE = term("工匠坊", "Workers' House", instead=("工匠的住所",))
BARRACKS = term("兵营", "Barracks")
ARMY_CAMP = term("校场", "Army Camp", instead=("营地",))
# What the army takes of the camps is counted as their space, on the camps' own card as in the training windows.
CAMP_SPACE = term("校场人口", "Camp space", instead=("军队人口",))
term("占用人口", "Camp space")
ACADEMY = term("军机处", "Academy")
SPELL_ALTAR = term("计谋府", "Spell Altar")
HERO_CAMP = term("点将台", "Hero Camp", instead=("武将营",))
HERO_HALL = term("聚义堂", "Hero Hall")
# Its own window says at which of its levels a slot opens, under the slot, where there is room for no more.
BEACON_TOWER = term("烽火台", "Beacon Tower", keys=("fht.open.level",))
FIRECRACKERS = term("爆竹", "Firecrackers")
PIT = term("陷坑", "Pit")
SKY_LANTERN = term("孔明灯", "Sky Lantern")
POWDER_KEG = term("火药桶", "Powder Keg")
BANNER_OF_SHU = term("蜀汉战旗", "Banner of Shu")
BANNER_OF_WEI = term("曹魏战旗", "Banner of Wei")
BANNER_OF_WU = term("东吴战旗", "Banner of Wu")
LANTERN_POST = term("灯笼架", "Lantern Post")
FLOWER_BED = term("花坛", "Flower Bed")
BRAZIER = term("火盆", "Brazier")
WAR_DRUM = term("战鼓", "War Drum")
STONE_LION = term("石狮", "Stone Lion")
LOTUS_PAVILION = term("荷风亭", "Lotus Pavilion")
BRONZE_CAULDRON = term("青铜鼎", "Bronze Cauldron")
ROCKERY = term("假山", "Rockery")
MEMORIAL_ARCH = term("牌坊", "Memorial Arch")
MONEY_TREE = term("摇钱树", "Money Tree")

# Soldiers and spells.
# To take up blades is to go to war.
SWORDSMAN = term("刀兵", "Swordsman", forms=("Swordsmen",), besides=("起刀兵",))
ARCHER = term("弓箭手", "Archer", instead=("弓手",))
BANDIT = term("飞贼", "Bandit")
BATTERING_RAM = term("冲车", "Battering Ram")
SAPPER = term("爆破兵", "Sapper")
KITE_BOMBER = term("飞鸢兵", "Kite Bomber")
# The Mage Tower's own mage is not the soldier.
FIRE_MAGE = term("道士", "Fire Mage", besides=("塔上的道士",))
DANCER = term("舞姬", "Dancer")
IMMORTAL = term("仙人", "Immortal")
IRON_LANCER = term("虎豹骑", "Iron Lancer")
HEAVENS_WRATH = term("九天神雷", "Heaven's Wrath", instead=("巨石天降",))
SPRING_OF_LIFE = term("妙手回春", "Spring of Life")
DIVINE_MIGHT = term("神兵天降", "Divine Might")
CLOUD_LEAP = term("腾云驾雾", "Cloud Leap")
SPELL = term("计谋", "spell", instead=("法术", "计策"))
# The window that gives a hero a star is named for the star.
HERO = term("武将", "hero", instead=("战将",), keys=("starup.title",))
STATIONED = term("已上阵", "stationed")
TURNED_INTO = term("转换为", "turned into", instead=("转化为",))

# Heroes.
LIAO_HUA = term("廖化", "Liao Hua")
ZHOU_CANG = term("周仓", "Zhou Cang")
GAN_NING = term("甘宁", "Gan Ning")
MENG_HUO = term("孟获", "Meng Huo")
ZHANG_JIAO = term("张角", "Zhang Jiao")
DA_QIAO = term("大乔", "Da Qiao")
HUANG_GAI = term("黄盖", "Huang Gai")
HUANG_ZHONG = term("黄忠", "Huang Zhong")
XU_CHU = term("许褚", "Xu Chu")
YU_JI = term("于吉", "Yu Ji")
WEI_YAN = term("魏延", "Wei Yan")
ZHOU_YU = term("周瑜", "Zhou Yu")
DIAO_CHAN = term("貂蝉", "Diao Chan")
HUANG_YUEYING = term("黄月英", "Lady Huang")
LIU_BEI = term("刘备", "Liu Bei")
GUAN_PING = term("关平", "Guan Ping")
CAO_CAO = term("曹操", "Cao Cao")
ZHUGE_LIANG = term("诸葛亮", "Zhuge Liang")
ZHAO_YUN = term("赵云", "Zhao Yun")
ZHANG_FEI = term("张飞", "Zhang Fei")
DONG_ZHUO = term("董卓", "Dong Zhuo")
GUAN_YU = term("关羽", "Guan Yu")
# The Chinese honours him by his style and his titles; the English names him.
term("关云长", "Guan Yu")
term("关公", "Guan Yu")
term("关将军", "Guan Yu")
LU_BU = term("吕布", "Lü Bu")
SUN_SHANGXIANG = term("孙尚香", "Lady Sun")
CHENG_YUANZHI = term("程远志", "Cheng Yuanzhi")

# Places, bands and feats of the story.
PEACH_GARDEN_OATH = term("桃园结义", "Peach Garden Oath")
FENGYI_PAVILION = term("凤仪亭", "Fengyi Pavilion")
MOUNT_WONIU = term("卧牛山", "Mount Woniu")
SILK_SAIL = term("锦帆", "Silk Sail")
YELLOW_TURBANS = term("黄巾", "Yellow Turban")
RED_CLIFFS = term("赤壁", "Red Cliffs")
RED_CLIFFS_ABLAZE = term("赤壁鏖兵", "Red Cliffs Ablaze")
JIANGDONG = term("江东", "Jiangdong")
XILIANG = term("西凉", "Xiliang")
CHANGBAN = term("长坂", "Changban")
DANGYANG = term("当阳", "Dangyang")
TIGER_FOOL = term("虎痴", "Tiger Fool")
SLEEPING_DRAGON = term("卧龙", "Sleeping Dragon")
FLYING_GENERAL = term("飞将", "Flying General")
RED_HARE = term("赤兔", "Red Hare")

# Hero skills. The roar that stuns is Zhang Fei's and Xu Chu's alike, tigers both.
ARROW_STORM = term("万箭齐发", "Arrow Storm")
DIAMOND_BODY = term("金刚不坏", "Diamond Body")
SPRING_RAIN = term("春风化雨", "Spring Rain")
RALLY_THE_ARMY = term("号令三军", "Rally the Army")
BURNING_CAMPS = term("火烧连营", "Burning Camps")
THUNDERBOLT = term("五雷轰顶", "Thunderbolt")
SWEEPING_BLADE = term("横扫千军", "Sweeping Blade")
FEARLESS = term("一身是胆", "Fearless")
DEADLY_BLOW = term("夺命一击", "Deadly Blow")
TIGERS_ROAR = term("虎啸震天", "Tiger's Roar")
MOUNTAIN_SPLITTER = term("力劈华山", "Mountain Splitter")
BENEVOLENCE = term("仁德济世", "Benevolence")
SOUL_SNATCHER = term("摄魂夺魄", "Soul Snatcher")
MOON_VEILING_DANCE = term("闭月之舞", "Moon-Veiling Dance")
