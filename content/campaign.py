"""The campaign's stages, the invasions and the territory towns."""
from collections import namedtuple

from common import FOOD, PILLS, SCROLLS, SILVER, TOP_HALL, YUANBAO, Table, nice, rich

FIRST_STAGE, FIRST_ELITE = 71001, 75000

# foe must fall and ally must survive; each comes with the line that opens the battle.
Stage = namedtuple("Stage", "name story foe taunt ally reply unlocks", defaults=(0, "", 0, "", None))


def elite(name, story, hero, taunt, unit, level):
    """Held by a hero whose souls it drops; the first win opens a level of a soldier or spell."""
    return Stage(name, story, hero, taunt, unlocks=(unit, level))


# They lie before chapter 1 and are not on its map. The last is never fought: it marks the first two as won.
GUIDE = [
    Stage("涿郡解围", "黄巾围城，关云长前来相助。", 73000, "苍天已死，黄天当立！", 25030, "插标卖首之辈，看刀！"),
    Stage("初试锋芒", "带上新练的兵马，夺回被抢的钱粮。"),
    Stage("安营扎寨", "城寨初成，天下大势就在眼前。"),
]

CHAPTERS = [
    [
        Stage("楼桑村", "一伙黄巾在村口扎营，正好练兵。"),
        elite("大兴山", "山上的贼将扣下了一队弓手。", 25016, "先胜过我手中的刀！", 21001, 1),
        Stage("青州之围", "青州告急，贼寨里架起了火炮。"),
        elite("卧牛山", "黑面大汉守着一批攻城冲车。", 25002, "此山是俺开！", 22000, 1),
        Stage("颍川", "贼军筑起了土墙，找个薄弱处下手。"),
        elite("长社", "依草结营的贼寨里藏着不少飞贼。", 25001, "先锋廖化在此！", 21002, 1),
        Stage("汝南", "粮仓就在墙后，莫让贼人运走。"),
        elite("宛城", "城里的火药作坊日夜不停。", 25008, "老夫的箭可不认人。", 22001, 1),
        Stage("下曲阳", "黄巾的最后一道屏障。"),
        Stage("广宗决战", "斩下天公将军，平定黄巾之乱。", 73001, "雷公助我！"),
    ],
    [
        Stage("陈留起兵", "董卓乱政，十八路诸侯歃血为盟。"),
        elite("酸枣", "江东老将在此试飞火鸢。", 25007, "让你见识天上的火！", 22002, 1),
        Stage("汜水关", "关前的投石塔专砸密集的队伍。"),
        elite("阳人", "一位道人在军中施符救人。", 25010, "贫道只救有缘人。", 31001, 1),
        Stage("虎牢关", "吕布当关，务必护住刘玄德。", 73003, "谁敢与我一战！", 27000, "三军听令，随我破关！"),
        elite("荥阳", "黄巾余部在此传授火法。", 25005, "黄天之火，永不熄灭！", 22003, 1),
        Stage("洛阳残垣", "旧都已成焦土，敌军仍在搜刮。"),
        elite("函谷关", "守关的猛将刀法精熟。", 25011, "谁敢杀我？", 21000, 4),
        Stage("长安城下", "西凉军据城死守。"),
        Stage("郿坞", "攻破金山粮海，诛灭国贼。", 73002, "顺我者昌，逆我者亡！"),
    ],
    [
        Stage("界桥", "诸侯反目，河北先起刀兵。"),
        elite("凤仪亭", "亭中歌舞，暗藏杀机。", 25029, "谁也别想带走她！", 23000, 1),
        Stage("北海救援", "孔融被围，赵子龙单骑来援。", 73000, "又是你们！", 27001, "常山赵子龙来也！"),
        elite("濮阳", "虎痴赤膊守在城门口。", 25009, "来来来，大战三百合！", 31002, 1),
        Stage("徐州", "城高池深，不妨从空中想办法。"),
        elite("神亭岭", "锦帆贼的飞刀又快又准。", 25003, "听见铃声就该跑了！", 21001, 4),
        Stage("小沛", "小城虽小，陷坑遍地。"),
        elite("古城", "黑脸将军占了县衙，正在招兵。", 25020, "燕人张翼德在此！", 22000, 4),
        Stage("寿春", "袁术僭号称帝，府库堆积如山。"),
        Stage("白门楼", "水淹下邳，生擒飞将。", 73003, "我有画戟赤兔，何惧之有！"),
    ],
    [
        Stage("黎阳", "两军隔河对峙，大战一触即发。"),
        elite("太行仙踪", "山中有仙人，得之可安天下。", 25010, "仙门不为俗人开。", 23001, 1),
        Stage("白马坡", "先拔掉渡口的营垒。"),
        elite("延津", "浓雾里有人踏云越墙而去。", 25003, "追得上我再说！", 31003, 1),
        Stage("阳武", "连营数十里，处处是箭楼。"),
        elite("五关", "关云长千里独行，无人敢拦。", 25030, "挡我者死。", 22001, 5),
        Stage("官渡", "土山高橹之下，暗藏惊雷。", 73004, "休想靠近主公半步！"),
        elite("汝南古道", "老将军的箭专射空中之敌。", 25008, "飞得再高也没用！", 22002, 4),
        Stage("乌巢", "烧掉这里的粮草，胜负便定。"),
        elite("仓亭", "十面埋伏，火光四起。", 25005, "我又回来了！", 22003, 4),
        Stage("南皮", "河北残军退守孤城。"),
        Stage("邺城", "与北方的霸主一决高下。", 73005, "宁教我负天下人！"),
    ],
    [
        Stage("博望坡", "道路狭窄，草木丛杂，小心火攻。"),
        elite("白狼山", "天下骁锐，尽在此军。", 25017, "可识得虎豹骑？", 23002, 1),
        Stage("新野", "空城之中，处处是火药。"),
        elite("江夏", "水寨里堆满了劫来的财货。", 25007, "老夫还能再战！", 21002, 5),
        Stage("长坂坡", "护送赵子龙杀出重围。", 73004, "留下阿斗！", 27001, "挡我者，枪下见！"),
        elite("当阳桥", "桥头只有一人一矛。", 25020, "谁敢来决一死战！", 21000, 6),
        Stage("夏口", "连弩封锁了江面。"),
        elite("三江口", "周郎在此操练弓弩水军。", 25012, "万事俱备。", 21001, 6),
        Stage("乌林", "铁索连营，首尾难顾。"),
        elite("华容道", "泥泞小道上有人横刀立马。", 25030, "关某等候多时了。", 23000, 4),
        Stage("南郡", "坚城难下，须得计谋相助。"),
        Stage("赤壁", "东风已起，决战就在今夜。", 73006, "让这大江烧起来吧！"),
    ],
    [
        Stage("葭萌关", "蜀道之难，难于上青天。"),
        elite("泸水", "蛮王的藤甲刀枪不入。", 25004, "这回我还是不服！", 22000, 6),
        Stage("定军山", "居高临下，势如破竹。"),
        elite("汉水", "营门大开，只有一骑白马。", 25019, "子龙一身都是胆！", 22002, 6),
        Stage("樊城", "城墙之内还有城墙。"),
        elite("夷陵", "七百里连营，只怕一点火星。", 25012, "火，才是最好的兵。", 22003, 6),
        Stage("银坑洞", "深入不毛，攻心为上。", 73007, "儿郎们，放猛兽！"),
        elite("八阵图", "乱石之间，可挡十万精兵。", 25018, "亮已恭候多时。", 23001, 5),
        Stage("街亭", "咽喉要地，重兵把守。"),
        elite("无双之梦", "传说中的飞将再度披挂上阵。", 25032, "天下无人是我敌手！", 23002, 5),
        Stage("五丈原", "秋风萧瑟，壁垒森严。"),
        Stage("天下归一", "攻下最后的都城，终结乱世。", 73005, "天下英雄，唯你与我！"),
    ],
]
STAGES = [(chapter * 1000 + position, stage) for chapter, stages in enumerate(CHAPTERS, 1) for position, stage in enumerate(stages, 1)]
ELITES = [stage for _, stage in STAGES if stage.unlocks]

# What the messenger cries, and the hero who leads the attack and whose souls are the prize.
INVASIONS = [
    ("主公，一伙山贼盯上了我们的粮仓！", 25016), ("黄巾余党卷土重来，快检查城墙！", 25001), ("探子来报，敌军推着冲车来了！", 25002),
    ("敌军带了火药，城墙怕是挡不住！", 25008), ("天上有飞鸢！烟花塔准备好了吗？", 25007), ("妖道领兵来犯，小心他的天雷！", 25005),
    ("蛮兵翻山而来，个个力大无穷！", 25004), ("敌军兵分数路，四面都要设防！", 25011), ("虎痴亲自打头阵，主公小心！", 25009),
    ("江上响起了铃声，是锦帆贼！", 25003), ("西凉铁骑压境，尘土遮天蔽日！", 25029), ("满天都是机关木鸢，快看天上！", 25014),
    ("东吴大都督要火烧我们的城寨！", 25012), ("那一声大吼，连城门都在发抖！", 25020), ("白马银枪，来的是常山赵子龙！", 25019),
    ("魏王亲率大军，号称八十万！", 25017), ("卧龙摆下了阵势，这可如何是好？", 25018), ("是吕布！吕布来了！", 25032),
]
# Soldier, the invasion in which it first comes, and how many come then.
INVADERS = [(21000, 1, 10), (21002, 1, 5), (21001, 2, 8), (22000, 3, 2), (22001, 4, 2), (22002, 5, 2), (22003, 6, 3), (23001, 12, 1), (23002, 14, 1)]

# By size: names, then the hourly yield of silver and food, of yuanbao and of pills.
TOWNS = [
    (("安喜", "平原", "新野", "小沛"), 1500, 2, (PILLS[0], 2)),
    (("北海", "江夏", "汉中", "寿春"), 4000, 4, (PILLS[1], 1)),
    (("洛阳", "成都", "建业", "许昌"), 10000, 8, (PILLS[2], 1)),
]


def unlocking_stage(unit, level):
    """The elite stage that opens this level of a soldier or spell, or 0."""
    stages = [FIRST_ELITE + index for index, stage in enumerate(ELITES) if stage.unlocks[0] == unit and stage.unlocks[1] <= level]
    return max(stages, default=0)


def stage_row(stage_id, place, stage):
    return dict(ID=stage_id, chapterID=place, name=stage.name, details=rich(stage.story, "255&255&255"),
                attackID=stage.foe, defendNpcSpeaker=stage.foe, defendNpcMsg=stage.taunt,
                defendID=stage.ally, attackNpcSpeaker=stage.ally, attackNpcMsg=stage.reply)


def drops(chapter, is_elite):
    tier, most = (chapter - 1) // 2, 1 + (chapter - 1) % 2 + is_elite
    scrolls = [f"{SCROLLS[0]}_60_{most + tier}", f"{SCROLLS[max(1, tier)]}_{10 + 3 * chapter}_1"]
    return dict(elements=scrolls, pellet=f"{PILLS[tier]}_50_{most}", clearPermission=25)


def stage_rows():
    for index, stage in enumerate(GUIDE):
        # Nothing may lose the guide's battles, so its ally need not survive.
        yield stage_row(FIRST_STAGE + index, index + 1, stage) | dict(defendID=0, food=300, silver=300, heroexp=10)
    ordinary_id = FIRST_STAGE + len(GUIDE)
    for index, (place, stage) in enumerate(STAGES):
        hall = 1 + (TOP_HALL - 1) * index / (len(STAGES) - 1)
        prizes = drops(place // 1000, bool(stage.unlocks)) | dict(heroexp=nice(40 * hall ** 1.7))
        if stage.unlocks:
            unit, level = stage.unlocks
            yield stage_row(FIRST_ELITE + ELITES.index(stage), place, stage) | prizes | dict(
                strength=10, herofragments=f"{stage.foe}_40_1", unlockID=unit, unlockLevel=level)
        else:
            loot = nice(800 * 1.38 ** (hall - 1))
            yield stage_row(ordinary_id, place, stage) | prizes | dict(strength=6, silver=loot, food=loot)
            ordinary_id += 1


def wave_rows():
    for stage, (_, hero) in enumerate(INVASIONS, 1):
        kinds = [invader for invader in INVADERS if invader[1] <= stage][-6:]
        for index, (code, first, count) in enumerate(kinds):
            # Later invasions come from more sides.
            yield dict(stageId=stage, wave=1 + index // 2, code=code, num=round(count * (1 + .15 * (stage - first))),
                       pos=index // 2 % (1 + stage // 6), lv=1 + (stage - 1) // 3)
        yield dict(stageId=stage, wave=1 + len(kinds) // 2, code=hero, num=1, lv=8 * stage - 7, star=1 + stage // 3,
                   skillLv=1 + stage // 3, talent=9, talentLv=1 + stage // 5)


def town_rows():
    for size, (names, per_hour, yuanbao, pills) in enumerate(TOWNS, 1):
        for index, (name, (resource, rate)) in enumerate(zip(names, ((SILVER, per_hour), (FOOD, per_hour), (YUANBAO, yuanbao), pills))):
            yield dict(id=size * 100 + index + 1, name=name, level=size, numType=size, heroMinStar=2 * size - 1, heroMaxStar=2 * size + 1,
                       heroMinLevel=40 * size - 35, heroMaxLevel=40 * size, heroNum=size, resourceType=resource, resourcePerHour=rate,
                       resourceTotalTime=(2 + 2 * size) * 3600)


def tables():
    yield Table("vrl_pvecheckpoints.csv",
                """ID name details defendID attackID defendNpcSpeaker defendNpcMsg attackNpcSpeaker attackNpcMsg chapterID food
                silver heroexp herofragments elements strength clearPermission unlockID unlockLevel pellet""", stage_rows(),
                "drops are code_percent_most; & in details stands for a comma")
    yield Table("vrl_evil.csv", "stageId wave code num pos lv star skillLv talent talentLv", wave_rows())
    yield Table("vrl_evil_stage.csv", "stageId silver frag fragNum glory memo content",
                ((stage, nice(3000 * 1.35 ** (stage - 1)), hero, 5, 10 + 2 * stage, f"第{stage}次入侵", cry)
                 for stage, (cry, hero) in enumerate(INVASIONS, 1)))
    yield Table("vrl_town.csv", """id name level numType heroMinStar heroMaxStar heroMinLevel heroMaxLevel heroNum resourceType
                resourcePerHour resourceTotalTime""", town_rows())


def texts():
    for chapter, stages in enumerate(CHAPTERS, 1):
        yield f"pve.stage.{chapter}.count", len(stages)
