"""The campaign's stages, the invasions and the territory towns."""
import textwrap
from collections import namedtuple

import glossary
from common import FOOD, PILLS, SCROLLS, SILVER, TOP_HALL, YUANBAO, Table, Text, nice, rich

FIRST_STAGE, FIRST_ELITE = 71001, 75000
# How the stage box colours a story; "&" stands for a comma in the table. The box does not wrap a story, and an English
# line of this many letters fills it. The box has room for two lines, and for one above an elite stage's soul advice.
STORY_COLOUR, STORY_LINE = "255&255&255", 46

# foe must fall and ally must survive; each comes with the line that opens the battle.
Stage = namedtuple("Stage", "name story foe taunt ally reply unlocks", defaults=(0, "", 0, "", None))


def elite(name, story, hero, taunt, unit, level):
    """Held by a hero whose souls it drops; the first win opens a level of a soldier or spell."""
    return Stage(name, story, hero, taunt, unlocks=(unit, level))


# They lie before chapter 1 and are not on its map. The last is never fought: it marks the first two as won.
GUIDE = [
    Stage(Text("涿郡解围", "Relief of Zhuo"), Text("黄巾围城，关云长前来相助。", "The Yellow Turbans besiege the town. Guan Yu rides to help."),
          73000, Text("苍天已死，黄天当立！", "The Blue Sky is dead! The Yellow Sky shall rise!"),
          25030, Text("插标卖首之辈，看刀！", "Worthless wretches, taste my blade!")),
    Stage(Text("初试锋芒", "First Blood"), Text("带上新练的兵马，夺回被抢的钱粮。", "Lead your new troops and take back the stolen silver and food.")),
    Stage(Text("安营扎寨", "Pitching Camp"), Text("城寨初成，天下大势就在眼前。", "Your town stands. The fate of the realm lies before you.")),
]

CHAPTERS = [
    [
        Stage(Text("楼桑村", "Lousang Village"), Text("一伙黄巾在村口扎营，正好练兵。", "Yellow Turbans camp by the village. Good practice for your troops.")),
        elite(Text("大兴山", "Mount Daxing"), Text("山上的少年将军扣下了一队弓箭手。", "A young general holds a troop of archers."),
              25016, Text("先胜过我手中的刀！", "Best my blade first!"), 21001, 1),
        Stage(Text("青州之围", "Qingzhou Siege"), Text("青州告急，贼寨里架起了火炮。", "Qingzhou is in peril. The rebels have set up cannon.")),
        elite(glossary.MOUNT_WONIU, Text("黑面大汉守着一批攻城冲车。", "A dark-faced giant guards the Battering Rams."),
              25002, Text("此山是俺开！", "This mountain is mine!"), 22000, 1),
        Stage(Text("颍川", "Yingchuan"), Text("贼军筑起了土墙，找个薄弱处下手。", "The rebels have raised earth walls. Find a weak spot.")),
        elite(Text("长社", "Changshe"), Text("依草结营的贼寨里藏着不少飞贼。", "Bandits hide in a camp among the tall grass."),
              25001, Text("先锋廖化在此！", "Liao Hua of the vanguard is here!"), 21002, 1),
        Stage(Text("汝南", "Runan"), Text("粮仓就在墙后，莫让贼人运走。", "The Granary lies behind the wall. Let no rebel carry off the grain.")),
        elite(Text("宛城", "Wancheng"), Text("城里的火药作坊日夜不停。", "The city's powder works toil day and night."),
              25008, Text("老夫的箭可不认人。", "This old man's arrows spare no one."), 22001, 1),
        Stage(Text("下曲阳", "Xiaquyang"), Text("黄巾的最后一道屏障。", "The last bulwark of the Yellow Turbans.")),
        Stage(Text("广宗决战", "Guangzong"), Text("斩下天公将军，平定黄巾之乱。", "Strike down the General of Heaven and end the Yellow Turban rebellion."),
              73001, Text("雷公助我！", "Lord of Thunder, aid me!")),
    ],
    [
        Stage(Text("陈留起兵", "Chenliu Rising"), Text("董卓乱政，十八路诸侯歃血为盟。", "Dong Zhuo rules by terror. Eighteen lords swear a blood oath.")),
        elite(Text("酸枣", "Suanzao"), Text("江东老将在此试飞火鸢。", "A Jiangdong veteran tests his fire kites here."),
              25007, Text("让你见识天上的火！", "Behold fire from the sky!"), 22002, 1),
        Stage(Text("汜水关", "Sishui Pass"), Text("关前的投石塔专砸密集的队伍。", "The Catapults before the pass crush troops that bunch together.")),
        elite(Text("阳人", "Yangren"), Text("一位道人在军中施符救人。", "A Taoist heals the soldiers with his charms."),
              25010, Text("贫道只救有缘人。", "I heal only those whom fate sends."), 31001, 1),
        Stage(Text("虎牢关", "Hulao Pass"), Text("吕布当关，务必护住刘玄德。", "Lü Bu holds the pass. Keep Liu Bei alive at all costs."),
              73003, Text("谁敢与我一战！", "Who dares to fight me?"), 27000, Text("三军听令，随我破关！", "All troops, follow me through the pass!")),
        elite(Text("荥阳", "Xingyang"), Text("黄巾余部在此传授火法。", "Yellow Turban remnants teach fire magic here."),
              25005, Text("黄天之火，永不熄灭！", "The fire of the Yellow Heaven never dies!"), 22003, 1),
        Stage(Text("洛阳残垣", "Luoyang Ruins"), Text("旧都已成焦土，敌军仍在搜刮。", "The old capital lies in ashes, yet the enemy still plunders it.")),
        elite(Text("函谷关", "Hangu Pass"), Text("守关的猛将刀法精熟。", "The warden of the pass is a master swordsman."),
              25011, Text("谁敢杀我？", "Who dares to kill me?"), 21000, 4),
        Stage(Text("长安城下", "At Chang'an"), Text("西凉军据城死守。", "The Xiliang army holds the city to the last.")),
        Stage(Text("郿坞", "Mei Fortress"), Text("攻破金山粮海，诛灭国贼。", "Storm his hoard of gold and grain, and slay the traitor."),
              73002, Text("顺我者昌，逆我者亡！", "Obey me and thrive. Defy me and die!")),
    ],
    [
        Stage(Text("界桥", "Jieqiao"), Text("诸侯反目，河北先起刀兵。", "The lords turn on each other, and war comes to the north.")),
        elite(glossary.FENGYI_PAVILION, Text("亭中歌舞，暗藏杀机。", "Song and dance hide a deadly plot."),
              25029, Text("谁也别想带走她！", "No one takes her from me!"), 23000, 1),
        Stage(Text("北海救援", "Beihai Rescue"), Text("孔融被围，赵子龙单骑来援。", "Kong Rong is besieged. Zhao Yun rides alone to his aid."),
              73000, Text("又是你们！", "You again!"), 27001, Text("常山赵子龙来也！", "Zhao Yun of Changshan is here!")),
        elite(Text("濮阳", "Puyang"), Text("虎痴赤膊守在城门口。", "The Tiger Fool guards the gate, bare-chested."),
              25009, Text("来来来，大战三百合！", "Come on! Three hundred bouts!"), 31002, 1),
        Stage(Text("徐州", "Xuzhou"), Text("城高池深，不妨从空中想办法。", "High walls, deep moats. Perhaps the answer lies in the air.")),
        elite(Text("神亭岭", "Shenting Ridge"), Text("锦帆贼的飞刀又快又准。", "Silk Sail pirates throw knives fast and true."),
              25003, Text("听见铃声就该跑了！", "When you hear my bells, run!"), 21001, 4),
        Stage(Text("小沛", "Xiaopei"), Text("小城虽小，陷坑遍地。", "A small town, but its ground is full of Pits.")),
        elite(Text("古城", "Gucheng"), Text("黑脸将军占了县衙，正在招兵。", "A black-faced general is raising troops here."),
              25020, Text("燕人张翼德在此！", "Zhang Fei of Yan is here!"), 22000, 4),
        Stage(Text("寿春", "Shouchun"), Text("袁术僭号称帝，府库堆积如山。", "Yuan Shu has named himself emperor. His vaults are piled high.")),
        Stage(Text("白门楼", "White Gate"), Text("水淹下邳，生擒飞将。", "Flood Xiapi and take the Flying General alive."),
              73003, Text("我有画戟赤兔，何惧之有！", "I have my halberd and Red Hare. What is there to fear?")),
    ],
    [
        Stage(Text("黎阳", "Liyang"), Text("两军隔河对峙，大战一触即发。", "Two armies face each other across the river. Battle is at hand.")),
        elite(Text("太行仙踪", "Taihang Hermit"), Text("山中有仙人，得之可安天下。", "An Immortal here holds the key to the realm."),
              25010, Text("仙门不为俗人开。", "The gate of the immortals opens to no common man."), 23001, 1),
        Stage(Text("白马坡", "Baima Slope"), Text("先拔掉渡口的营垒。", "First take the forts at the crossing.")),
        elite(Text("延津", "Yanjin"), Text("浓雾里有人踏云越墙而去。", "Someone rode a cloud over the wall in the fog."),
              25003, Text("追得上我再说！", "Catch me if you can!"), 31003, 1),
        Stage(Text("阳武", "Yangwu"), Text("连营数十里，处处是箭楼。", "Camps stretch for miles, with arrow towers everywhere.")),
        elite(Text("五关", "Five Passes"), Text("关云长千里独行，无人敢拦。", "Guan Yu rides alone, and none dare stop him."),
              25030, Text("挡我者死。", "Stand in my way and die."), 22001, 5),
        Stage(Text("官渡", "Guandu"), Text("土山高橹之下，暗藏惊雷。", "Beneath the earth mounds and tall towers lies hidden thunder."),
              73004, Text("休想靠近主公半步！", "Not one step closer to my lord!")),
        elite(Text("汝南古道", "Runan Road"), Text("老将军的箭专射空中之敌。", "The old general's arrows hunt foes in the sky."),
              25008, Text("飞得再高也没用！", "Fly as high as you like. It won't help!"), 22002, 4),
        Stage(Text("乌巢", "Wuchao"), Text("烧掉这里的粮草，胜负便定。", "Burn the stores here and the war is won.")),
        elite(Text("仓亭", "Cangting"), Text("十面埋伏，火光四起。", "Ambush on every side, and fire all around."),
              25005, Text("我又回来了！", "I have returned!"), 22003, 4),
        Stage(Text("南皮", "Nanpi"), Text("河北残军退守孤城。", "The last of the northern army holds out in a lone city.")),
        Stage(Text("邺城", "Ye"), Text("与北方的霸主一决高下。", "Face the master of the north in a final battle."),
              73005, Text("宁教我负天下人！", "Better I wrong the world than it wrong me!")),
    ],
    [
        Stage(Text("博望坡", "Bowang Slope"), Text("道路狭窄，草木丛杂，小心火攻。", "The road is narrow and overgrown. Beware of fire.")),
        elite(Text("白狼山", "White Wolf Hill"), Text("天下骁锐，尽在此军。", "The finest riders in the land serve here."),
              25017, Text("可识得虎豹骑？", "Have you met my Iron Lancers?"), 23002, 1),
        Stage(Text("新野", "Xinye"), Text("空城之中，处处是火药。", "The empty city is packed with powder.")),
        elite(Text("江夏", "Jiangxia"), Text("水寨里堆满了劫来的财货。", "The river fort is stuffed with plunder."),
              25007, Text("老夫还能再战！", "This old man can still fight!"), 21002, 5),
        Stage(Text("长坂坡", "Changban"), Text("护送赵子龙杀出重围。", "Help Zhao Yun cut his way out of the trap."),
              73004, Text("留下阿斗！", "Leave the child behind!"), 27001, Text("挡我者，枪下见！", "Stand in my way and meet my spear!")),
        elite(Text("当阳桥", "Dangyang Bridge"), Text("桥头只有一人一矛。", "One man and one spear hold the bridge."),
              25020, Text("谁敢来决一死战！", "Who dares fight me to the death?"), 21000, 6),
        Stage(Text("夏口", "Xiakou"), Text("连弩封锁了江面。", "Repeating crossbows seal off the river.")),
        elite(Text("三江口", "Sanjiangkou"), Text("周郎在此操练弓弩水军。", "Zhou Yu drills his marine archers here."),
              25012, Text("万事俱备。", "All is ready."), 21001, 6),
        Stage(Text("乌林", "Wulin"), Text("铁索连营，首尾难顾。", "The fleet is chained together, too stiff to turn.")),
        elite(Text("华容道", "Huarong Trail"), Text("泥泞小道上有人横刀立马。", "A rider waits on the muddy trail, blade drawn."),
              25030, Text("关某等候多时了。", "I have long been waiting for you."), 23000, 4),
        Stage(Text("南郡", "Nanjun"), Text("坚城难下，须得计谋相助。", "This strong city will not fall without spells.")),
        Stage(glossary.RED_CLIFFS, Text("东风已起，决战就在今夜。", "The east wind rises. Tonight the battle is decided."),
              73006, Text("让这大江烧起来吧！", "Let the great river burn!")),
    ],
    [
        Stage(Text("葭萌关", "Jiameng Pass"), Text("蜀道之难，难于上青天。", "The road to Shu is harder than the climb to heaven.")),
        elite(Text("泸水", "Lu River"), Text("蛮王的藤甲刀枪不入。", "The Nanman king's rattan armour turns blades."),
              25004, Text("这回我还是不服！", "I still will not submit!"), 22000, 6),
        Stage(Text("定军山", "Mount Dingjun"), Text("居高临下，势如破竹。", "Strike from the heights and sweep all before you.")),
        elite(Text("汉水", "Han River"), Text("营门大开，只有一骑白马。", "The camp gate is open. One white horse waits."),
              25019, Text("子龙一身都是胆！", "Zhao Yun is courage through and through!"), 22002, 6),
        Stage(Text("樊城", "Fancheng"), Text("城墙之内还有城墙。", "Behind the walls, more walls.")),
        elite(Text("夷陵", "Yiling"), Text("周郎解了夷陵之围，至今坐镇城中。", "Zhou Yu relieved Yiling, and holds it still."),
              25012, Text("火，才是最好的兵。", "Fire is the finest soldier."), 22003, 6),
        Stage(Text("银坑洞", "Silver Pit Cave"), Text("深入不毛，攻心为上。", "Deep in the wilds, win hearts before cities."),
              73007, Text("儿郎们，放猛兽！", "Lads, loose the beasts!")),
        elite(Text("八阵图", "Stone Maze"), Text("乱石之间，可挡十万精兵。", "These stones can hold back a hundred thousand."),
              25018, Text("亮已恭候多时。", "I have long awaited you."), 23001, 5),
        Stage(Text("街亭", "Jieting"), Text("咽喉要地，重兵把守。", "A vital pass, held in great strength.")),
        elite(Text("无双之梦", "Peerless Dream"), Text("传说中的飞将再度披挂上阵。", "The Flying General of legend rides once more."),
              25032, Text("天下无人是我敌手！", "No one under heaven is my match!"), 23002, 5),
        Stage(Text("五丈原", "Wuzhang Plains"), Text("秋风萧瑟，壁垒森严。", "The autumn wind is bleak, and the ramparts stern.")),
        Stage(Text("天下归一", "One Realm"), Text("攻下最后的都城，终结乱世。", "Take the last capital and end the age of chaos."),
              73005, Text("天下英雄，唯你与我！", "The only heroes in the land are you and I!")),
    ],
]
STAGES = [(chapter * 1000 + position, stage) for chapter, stages in enumerate(CHAPTERS, 1) for position, stage in enumerate(stages, 1)]
ELITES = [stage for _, stage in STAGES if stage.unlocks]

# What the messenger cries, and the hero who leads the attack and whose souls are the prize.
INVASIONS = [
    (Text("主公，一伙山贼盯上了我们的粮仓！", "My lord, a band of brigands has its eye on our Granary!"), 25016),
    (Text("黄巾余党卷土重来，快检查城墙！", "The Yellow Turbans are back. Check the walls!"), 25001),
    (Text("探子来报，敌军推着冲车来了！", "Our scouts report Battering Rams on the way!"), 25002),
    (Text("敌军带了火药，城墙怕是挡不住！", "The enemy brings powder. The walls may not hold!"), 25008),
    (Text("天上有飞鸢！烟花塔准备好了吗？", "Kites in the sky! Are the Rocket Towers ready?"), 25007),
    (Text("妖道领兵来犯，小心他的天雷！", "A sorcerer leads the attack. Beware his thunder!"), 25005),
    (Text("蛮兵翻山而来，个个力大无穷！", "Nanman warriors come over the hills, each as strong as an ox!"), 25004),
    (Text("敌军兵分数路，四面都要设防！", "The enemy comes from many sides. Guard them all!"), 25011),
    (Text("虎痴亲自打头阵，主公小心！", "The Tiger Fool leads the charge himself. Take care, my lord!"), 25009),
    (Text("江上响起了铃声，是锦帆贼！", "Bells on the river! It is the Silk Sail pirates!"), 25003),
    (Text("西凉铁骑压境，尘土遮天蔽日！", "The Xiliang horse is upon us. Their dust hides the sun!"), 25029),
    (Text("满天都是机关木鸢，快看天上！", "The sky is full of wooden kites. Look up!"), 25014),
    (Text("东吴大都督要火烧我们的城寨！", "The Grand Commander of Wu means to burn our town!"), 25012),
    (Text("那一声大吼，连城门都在发抖！", "That roar makes even the gates shake!"), 25020),
    (Text("白马银枪，来的是常山赵子龙！", "White horse, silver spear: it is Zhao Yun of Changshan!"), 25019),
    (Text("魏王亲率大军，号称八十万！", "The King of Wei leads his host himself, eight hundred thousand strong!"), 25017),
    (Text("卧龙摆下了阵势，这可如何是好？", "The Sleeping Dragon has laid out his formation. What now?"), 25018),
    (Text("是吕布！吕布来了！", "It is Lü Bu! Lü Bu is coming!"), 25032),
]
# Soldier, the invasion in which it first comes, and how many come then.
INVADERS = [(21000, 1, 10), (21002, 1, 5), (21001, 2, 8), (22000, 3, 2), (22001, 4, 2), (22002, 5, 2), (22003, 6, 3), (23001, 12, 1), (23002, 14, 1)]

# By size: names, then the hourly yield of silver and food, of yuanbao and of pills.
TOWNS = [
    ((Text("安喜", "Anxi"), Text("平原", "Pingyuan"), Text("新野", "Xinye"), Text("小沛", "Xiaopei")), 1500, 2, (PILLS[0], 2)),
    ((Text("北海", "Beihai"), Text("江夏", "Jiangxia"), Text("汉中", "Hanzhong"), Text("寿春", "Shouchun")), 4000, 4, (PILLS[1], 1)),
    ((Text("洛阳", "Luoyang"), Text("成都", "Chengdu"), Text("建业", "Jianye"), Text("许昌", "Xuchang")), 10000, 8, (PILLS[2], 1)),
]


def unlocking_stage(unit, level):
    """The elite stage that opens this level of a soldier or spell, or 0."""
    stages = [FIRST_ELITE + index for index, stage in enumerate(ELITES) if stage.unlocks[0] == unit and stage.unlocks[1] <= level]
    return max(stages, default=0)


def story(stage):
    """The story as the stage box shows it, in both languages."""
    lines = textwrap.wrap(stage.story.en, STORY_LINE)
    if len(lines) > (1 if stage.unlocks else 2):
        raise ValueError(f"the story of {stage.name.en} is too long for the stage box: {stage.story.en}")
    return Text(rich(stage.story.zh, STORY_COLOUR), rich("<br/>".join(lines), STORY_COLOUR))


def stage_row(stage_id, place, stage):
    return dict(ID=stage_id, chapterID=place, name=stage.name, details=story(stage),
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
    # Keyed by the row's id; the table keeps the Chinese, which the game shows when a key is missing.
    parts = dict(name="name", story="details", taunt="defendNpcMsg", reply="attackNpcMsg")
    for row in stage_rows():
        for part, column in parts.items():
            if row[column]:
                yield f"stage.{row['ID']}.{part}", row[column]
    for stage, (cry, _) in enumerate(INVASIONS, 1):
        yield f"invasion.{stage}.cry", cry
    for row in town_rows():
        yield f"town.{row['id']}.name", row["name"]
