"""What a player strives for: achievements, tasks, activities, ranks, and the advice on how to get there."""
from common import PILLS, SCROLLS, Table, Text, nice

ACHIEVEMENT, MAIN_TASK, DAILY_TASK = 1, 2, 3

# What a row counts, up to its "count1". docs/content.md explains each.
(OWN_BUILDINGS, BUILDING_LEVEL, WIN_STAGES, TRAIN, RESEARCH, MAKE_SPELLS, SPEND_YUANBAO, WIN_RAIDS, FREE_SWEEPS, HERO_ACTIONS,
 CLEAR_OBSTACLES, GLORY, HOLD_INVASIONS, COLLECT, _, OWN_HEROES, SKILL_LEVEL, HERO_STAR, HERO_LEVEL, CAMPAIGN_STARS, ARENA_FIGHTS,
 TAKE_TOWNS, LOOT_SILVER, LOOT_FOOD) = range(1, 25)

# Where a row's button leads: (jumpType, jumpTarget).
RAID, CAMPAIGN, OBSTACLE, ACADEMY, ALTAR = (3, 0), (3, 1), (5, 0), (8, 13002), (7, 13003)
SKILLS, RECRUITING, TERRITORY, ARENA, INVASION, PILL_FEEDING = (9, 1), (9, 2), (14, 0), (15, 0), (16, 0), (17, 0)


def upgrading(code):
    return 2, code


def buying(code):
    return 4, code


def training(code):
    return 6, code


def souls(hero, count):
    return dict(heroType=2, heroID=hero, heroNum=count)


def scrolls(size, count):
    return dict(materialID=SCROLLS[size], materialNum=count)


def pills(size, count):
    return dict(danID=PILLS[size], danNum=count)


def pay(yuanbao=0, silver=0, food=0):
    return dict(goldReward=yuanbao, silverReward=silver, foodReward=food)


# code, name, description, what it counts, of what, the three goals, jump
ACHIEVEMENTS = [
    (30001, Text("富甲一方", "Rich as a King"), Text("将银库升到{}级", "Raise a Treasury to level {}"), BUILDING_LEVEL, 12001, (3, 7, 12), upgrading(12001)),
    (30002, Text("开疆拓土", "New Ground"), Text("清除{}处障碍", "Clear {} obstacles"), CLEAR_OBSTACLES, 0, (5, 40, 200), OBSTACLE),
    (30003, Text("南征北战", "North and South"), Text("在征战中获得{}颗星", "Win {} stars in the campaign"), CAMPAIGN_STARS, 0, (20, 90, 180), CAMPAIGN),
    (30004, Text("百战百胜", "Ever Victorious"), Text("赢得{}场掠夺战", "Win {} raids"), WIN_RAIDS, 0, (5, 50, 300), RAID),
    (30005, Text("威震华夏", "Feared by All"), Text("荣誉达到{}", "Reach {} glory"), GLORY, 0, (200, 1000, 2600), RAID),
    (30006, Text("雄城崛起", "A Mighty City"), Text("将主城升到{}级", "Raise the Town Hall to level {}"), BUILDING_LEVEL, 16000, (4, 9, 15), upgrading(16000)),
    (30007, Text("日进斗金", "Rolling in Silver"), Text("累计掠夺{}银两", "Loot {} silver in all"), LOOT_SILVER, 0, (10000, 500000, 10000000), RAID),
    (30008, Text("因粮于敌", "Fed by the Foe"), Text("累计掠夺{}粮食", "Loot {} food in all"), LOOT_FOOD, 0, (10000, 500000, 10000000), RAID),
    (30009, Text("群英荟萃", "A Hall of Heroes"), Text("拥有{}名武将", "Have {} heroes"), OWN_HEROES, 0, (4, 10, 20), RECRUITING),
    (30010, Text("身经百战", "Battle-Hardened"), Text("将一名武将升到{}级", "Raise a hero to level {}"), HERO_LEVEL, 0, (20, 70, 150), PILL_FEEDING),
    (30011, Text("固若金汤", "Impregnable"), Text("击退{}次入侵", "Hold off {} invasions"), HOLD_INVASIONS, 0, (2, 8, 18), INVASION),
    (30012, Text("攻城略地", "Conqueror"), Text("攻占{}座城池", "Take {} territory town{s}"), TAKE_TOWNS, 0, (1, 15, 80), TERRITORY),
]

# Chains of main tasks: each appears when the one before it is claimed.
# code, name, description, what it counts, of what, goal, jump, reward
CHAINS = [
    [
        (30500, Text("初战告捷", "First Victory"), Text("通关征战关卡“楼桑村”", "Win Lousang Village, the first campaign stage"), WIN_STAGES, 71004, 1, (3, 71004), souls(25016, 10)),
        (30501, Text("招兵买马", "Call to Arms"), Text("拥有2名武将", "Have 2 heroes"), OWN_HEROES, 0, 2, RECRUITING, pay(20) | pills(0, 3)),
        (30502, Text("百步穿杨", "A Sure Shot"), Text("通关精英关卡“大兴山”", "Win Mount Daxing, the first elite stage"), WIN_STAGES, 75000, 1, (3, 75000), souls(25016, 20)),
        (30503, Text("崭露头角", "A Rising Name"), Text("将一名武将升到5级", "Raise a hero to level 5"), HERO_LEVEL, 0, 5, PILL_FEEDING, scrolls(0, 6)),
        (30504, Text("熟读兵书", "Well Read"), Text("将一个武将技能升到2级", "Raise a hero's skill to level 2"), SKILL_LEVEL, 0, 2, SKILLS, souls(25008, 10)),
        (30505, Text("将星初升", "A Star Is Born"), Text("将一名武将升到2星", "Give a hero a second star"), HERO_STAR, 0, 2, (3, 75000), pay(30)),
        (30506, Text("平定黄巾", "The Yellow Turbans Fall"), Text("通关征战关卡“广宗决战”", "Win Guangzong, the last campaign stage of chapter 1"), WIN_STAGES, 71009, 1, (3, 71009), pay(50) | souls(25011, 10)),
        (30507, Text("诛灭国贼", "The Tyrant Falls"), Text("通关征战关卡“郿坞”", "Win Mei Fortress, the last campaign stage of chapter 2"), WIN_STAGES, 71015, 1, (3, 71015), pay(100) | souls(25013, 30)),
        (30508, Text("群雄俯首", "The Warlords Bow"), Text("通关征战关卡“白门楼”", "Win White Gate, the last campaign stage of chapter 3"), WIN_STAGES, 71021, 1, (3, 71021), pay(150) | souls(25015, 30)),
        (30509, Text("雄踞河北", "Lord of the North"), Text("通关征战关卡“邺城”", "Win Ye, the last campaign stage of chapter 4"), WIN_STAGES, 71028, 1, (3, 71028), pay(200) | souls(25030, 30)),
        (30510, Text("火烧赤壁", "The Red Cliffs"), Text("通关征战关卡“赤壁”", "Win the Red Cliffs, the last campaign stage of chapter 5"), WIN_STAGES, 71035, 1, (3, 71035), pay(300) | souls(25018, 30)),
        (30511, Text("一统天下", "One Realm"), Text("通关征战关卡“天下归一”", "Win One Realm, the last campaign stage of chapter 6"), WIN_STAGES, 71042, 1, (3, 71042), pay(1000) | souls(25032, 60)),
    ],
    [
        (30520, Text("广开财源", "More Silver"), Text("拥有2座银矿", "Have 2 Silver Mines"), OWN_BUILDINGS, 12000, 2, buying(12000), pay(food=300)),
        (30521, Text("屯田积谷", "More Food"), Text("拥有2块农田", "Have 2 Farms"), OWN_BUILDINGS, 12002, 2, buying(12002), pay(silver=400)),
        (30522, Text("登高望远", "A High Lookout"), Text("建造1座箭塔", "Build an Arrow Tower"), OWN_BUILDINGS, 11001, 1, buying(11001), pay(silver=400)),
        (30523, Text("高筑城墙", "Raise the Walls"), Text("拥有10段城墙", "Have 10 Walls"), OWN_BUILDINGS, 11002, 10, buying(11002), pay(10, 500)),
        (30524, Text("扩建主城", "A Greater Town Hall"), Text("将主城升到3级", "Raise the Town Hall to level 3"), BUILDING_LEVEL, 16000, 3, upgrading(16000), pay(30, food=1000)),
        (30525, Text("运筹帷幄", "Plans and Maps"), Text("建造军机处", "Build the Academy"), OWN_BUILDINGS, 13002, 1, buying(13002), pay(food=1000)),
        (30526, Text("精兵之道", "Sharper Blades"), Text("将刀兵研究到2级", "Research Swordsmen to level 2"), RESEARCH, 21000, 2, ACADEMY, pay(20, 1500)),
        (30527, Text("飞石退敌", "Flying Stones"), Text("建造1座投石塔", "Build a Catapult"), OWN_BUILDINGS, 11003, 1, buying(11003), pay(20, 2000)),
        (30528, Text("神机妙算", "Spellcraft"), Text("建造计谋府", "Build the Spell Altar"), OWN_BUILDINGS, 13003, 1, buying(13003), pay(food=3000)),
        (30529, Text("天降神威", "From the Sky"), Text("筹备1次九天神雷", "Prepare Heaven's Wrath"), MAKE_SPELLS, 31000, 1, ALTAR, pay(20)),
        (30530, Text("烽火连天", "Light the Beacon"), Text("建造烽火台", "Build the Beacon Tower"), OWN_BUILDINGS, 13006, 1, buying(13006), pay(30) | pills(1, 3)),
        (30531, Text("一方诸侯", "A Lord of the Realm"), Text("将主城升到8级", "Raise the Town Hall to level 8"), BUILDING_LEVEL, 16000, 8, upgrading(16000), pay(100, 15000)),
        (30532, Text("王霸之业", "A King's Ambition"), Text("将主城升到13级", "Raise the Town Hall to level 13"), BUILDING_LEVEL, 16000, 13, upgrading(16000), pay(200, 150000)),
        (30533, Text("帝王之都", "An Imperial Capital"), Text("将主城升到18级", "Raise the Town Hall to level 18"), BUILDING_LEVEL, 16000, 18, upgrading(16000), pay(500)),
    ],
    [
        (30540, Text("披荆斩棘", "Through the Thorns"), Text("清除1处障碍", "Clear an obstacle"), CLEAR_OBSTACLES, 0, 1, OBSTACLE, pay(10)),
        (30541, Text("厉兵秣马", "Ready for War"), Text("训练40名刀兵", "Train 40 Swordsmen"), TRAIN, 21000, 40, training(21000), pay(food=500)),
        (30542, Text("主动出击", "Strike First"), Text("赢得1场掠夺战", "Win a raid"), WIN_RAIDS, 0, 1, RAID, pay(20, 800)),
        (30543, Text("弓马娴熟", "Bows at the Ready"), Text("训练20名弓箭手", "Train 20 Archers"), TRAIN, 21001, 20, training(21001), pay(food=1000)),
        (30544, Text("兵多将广", "Many Generals"), Text("拥有2座点将台", "Have 2 Hero Camps"), OWN_BUILDINGS, 13004, 2, buying(13004), pills(0, 5)),
        (30545, Text("保境安民", "Keep the Peace"), Text("击退1次入侵", "Hold off an invasion"), HOLD_INVASIONS, 0, 1, INVASION, pay(30)),
    ],
]

DAILY_TASKS = [
    (30568, Text("收取银两", "Collect Silver"), Text("从银矿收取银两", "Collect silver from your Silver Mines"), COLLECT, 1, 1000, upgrading(12000), pills(0, 2)),
    (30569, Text("收取粮食", "Collect Food"), Text("从农田收取粮食", "Collect food from your Farms"), COLLECT, 2, 1000, upgrading(12002), scrolls(0, 2)),
    (30570, Text("每日操练", "Daily Drill"), Text("训练30名刀兵", "Train 30 Swordsmen"), TRAIN, 21000, 30, training(21000), pay(5, food=500)),
    (30571, Text("以战养战", "War Feeds War"), Text("赢得3场掠夺战", "Win 3 raids"), WIN_RAIDS, 0, 3, RAID, pay(15)),
    (30572, Text("征战四方", "On Campaign"), Text("通关5次征战关卡", "Win campaign stages 5 times"), WIN_STAGES, 0, 5, CAMPAIGN, pay(10) | pills(0, 3)),
    (30573, Text("挑战精英", "Against the Elite"), Text("通关3次精英关卡", "Win elite stages 3 times"), WIN_STAGES, 0, 3, CAMPAIGN, pay(10) | scrolls(1, 1)),
    (30574, Text("求贤若渴", "Seeking Talent"), Text("招募2次武将", "Recruit heroes twice"), HERO_ACTIONS, 2, 2, RECRUITING, pay(10)),
    (30575, Text("温故知新", "Back to the Books"), Text("升华1次武将技能", "Upgrade a hero's skill"), HERO_ACTIONS, 1, 1, SKILLS, pay(silver=1000)),
    (30748, Text("开拓领地", "New Territory"), Text("攻占1座城池", "Take a territory town"), TAKE_TOWNS, 0, 1, TERRITORY, pay(10) | pills(1, 1)),
    (30749, Text("以武会友", "Friendly Bouts"), Text("在竞技场挑战3次", "Fight 3 times in the arena"), ARENA_FIGHTS, 0, 3, ARENA, pay(15)),
    (30750, Text("扫荡补给", "Sweep Supplies"), Text("每天可免费领取扫荡券，VIP等级越高越多", "Free sweep tickets every day, more at higher VIP levels"), FREE_SWEEPS, 0, 1, (0, 0), {}),
]
# These ask for a percentage of the player's storage instead of a fixed amount.
STORAGE_PERCENT = {30568: 10, 30569: 10}

# code, name, title, text, what its bar shows, caption, goal
ACTIVITIES = [
    (41011, Text("广纳贤才", "Recruit"), Text("广纳贤才，共图大业", "Gather the Worthy"),
     Text("@天下英雄，待明主而出。&@活动期间拥有8名武将，奖励将通过邮件送达。", "Heroes wait for a lord worth serving.&Have 8 heroes before time runs out, and your reward comes by mail."),
     2, Text("武将数量", "Heroes"), 8),
    (41001, Text("百战扬名", "Raid"), Text("沙场点兵，百战扬名", "A Name Made in Battle"),
     Text("@是时候让诸侯听听主公的名号了。&@活动期间赢得20场掠夺战，奖励将通过邮件送达。", "It is time the other lords heard of you.&Win 20 raids before time runs out, and your reward comes by mail."),
     1, Text("获胜场次", "Raids won"), 20),
    (41021, Text("大兴土木", "Build"), Text("高筑墙，广积粮", "High Walls, Full Granaries"),
     Text("@根基稳固，方能问鼎天下。&@活动期间将主城升到6级，奖励将通过邮件送达。", "An empire needs firm foundations.&Raise your Town Hall to level 6 before time runs out, and your reward comes by mail."),
     3, Text("主城等级", "Town Hall level"), 6),
    (41031, Text("兵强马壮", "Power"), Text("兵强马壮，威震一方", "Strong Men, Swift Horses"),
     Text("@升级建筑、研究兵种、培养武将都能提高战力。&@活动期间战力达到3000，奖励将通过邮件送达。", "Buildings, research and heroes all add to your power.&Reach 3000 power before time runs out, and your reward comes by mail."),
     4, Text("当前战力", "Power"), 3000),
    (41041, Text("炉火纯青", "Mastery"), Text("十年一剑，炉火纯青", "Ten Years to Forge a Sword"),
     Text("@一招练到极致，胜过千军万马。&@活动期间将任一武将技能升到4级，奖励将通过邮件送达。", "One perfect stroke outdoes an army.&Raise any hero's skill to level 4 before time runs out, and your reward comes by mail."),
     5, Text("技能等级", "Skill level"), 4),
]

# tab, title, text, jump
ADVICE = [
    (1, Text("扩建校场", "Enlarge Your Army Camps"), Text("校场越大，一次能带的士兵就越多。", "The larger the Army Camps, the more soldiers march with you."), upgrading(13001)),
    (1, Text("研究兵种", "Research Soldiers"), Text("在军机处提升士兵的生命和伤害。", "The Academy raises your soldiers' health and damage."), ACADEMY),
    (1, Text("解锁新兵", "Unlock Soldiers"), Text("首次攻克精英关卡可解锁新的士兵和计谋。", "The first win of an elite stage opens new soldiers and spells."), (3, 2)),
    (1, Text("筹备计谋", "Prepare Spells"), Text("先派冲车吸引火力，再用计谋支援主力。", "Let Battering Rams draw the fire, then back your main force with spells."), ALTAR),
    (2, Text("召唤武将", "Summon Heroes"), Text("一员猛将胜过一队士兵，集齐武魂即可召唤。", "One hero is worth a company. Gather enough souls to summon another."), (9, 3)),
    (2, Text("武将升星", "Give Heroes Stars"), Text("集齐武魂即可升星，星级越高成长越快。", "Souls give a hero stars, and each star makes them grow faster."), (9, 4)),
    (2, Text("升华技能", "Upgrade Skills"), Text("用兵法升华技能，怒气一满便能扭转战局。", "Scrolls upgrade a skill, which can turn a battle once anger is full."), SKILLS),
    (2, Text("收集武魂", "Gather Souls"), Text("精英关卡每天都会掉落守将的武魂。", "Elite stages drop their defenders' souls every day."), (3, 2)),
    (3, Text("处处设防", "Cover Every Approach"), Text("让防御塔的射程互相覆盖，不留死角。", "Let the ranges of your towers overlap and leave no blind spot."), upgrading(11000)),
    (3, Text("加固城墙", "Strengthen Walls"), Text("用城墙把主城和仓库围在最里面。", "Keep the Town Hall and the storehouses inside your innermost walls."), upgrading(11002)),
    (3, Text("提防空袭", "Watch the Sky"), Text("飞鸢兵和仙人无视城墙，要靠烟花塔对付。", "Kite Bombers and Immortals ignore walls. Rocket Towers stop them."), upgrading(11005)),
    (3, Text("武将守城", "Station Heroes"), Text("驻扎在点将台的武将会迎击来犯之敌。", "Heroes in Hero Camps come out to meet any attacker."), upgrading(13004)),
    (4, Text("升级银矿", "Upgrade Silver Mines"), Text("银矿等级越高，出产越快，存得越多。", "A better Silver Mine yields faster and holds more."), upgrading(12000)),
    (4, Text("升级农田", "Upgrade Farms"), Text("练兵和研究都离不开粮食。", "Training and research both live on food."), upgrading(12002)),
    (4, Text("出兵掠夺", "Go Raiding"), Text("别人的仓库是最快的财源。", "Other lords' storehouses are the quickest source of wealth."), RAID),
    (4, Text("成为VIP", "Become a VIP"), Text("VIP可以加快训练和研究，并提高产量。", "VIPs train and research faster, and their towns yield more."), (11, 0)),
]

# Glory for the three steps of levels 1 to 5, and for the single step of level 6.
RANK_GLORY = [100, 200, 300, 450, 600, 750, 950, 1150, 1350, 1600, 1850, 2100, 2400, 2700, 3000, 3500]
BRACKETS = [(1, 1), (2, 2), (3, 3), (4, 10), (11, 20), (21, 50), (51, 100), (101, 500)]


def goal_row(kind, code, name, text, counts, target, goal, jump, reward):
    return dict(code=code, name=name, type=kind, level=1, information=text, questType=counts, questTarget=target, count1=goal,
                questIcon="", jumpType=jump[0], jumpTarget=jump[1], expReward=20) | reward


def achievement_rows():
    for code, name, text, counts, target, goals, jump in ACHIEVEMENTS:
        for level, (goal, yuanbao) in enumerate(zip(goals, (20, 80, 300)), 1):
            # "{s}" makes an English noun plural where the goal is not one.
            words = Text(*(form.format(goal, s="" if goal == 1 else "s") for form in text))
            yield goal_row(ACHIEVEMENT, code, name, words, counts, target, goal, jump, pay(yuanbao)) | dict(level=level, expReward=2 * yuanbao)
    for chain in CHAINS:
        for before, task in zip([(0,)] + chain, chain):
            yield goal_row(MAIN_TASK, *task) | dict(triggerType=bool(before[0]), questTrigger=before[0])
    for task in DAILY_TASKS:
        row = goal_row(DAILY_TASK, *task) | dict(period=1, count2=STORAGE_PERCENT.get(task[0], 0))
        yield row | dict(expReward=0) if row["questType"] == FREE_SWEEPS else row


def ranking_rows():
    for kind in (1, 2, 3):
        for index, (first, last) in enumerate(BRACKETS):
            share = .75 ** index
            prizes = {1: dict(gloryCoin=500), 2: dict(yuanbao=200), 3: dict(yuanbao=150, silver=30000, food=30000, pkCoin=500)}[kind]
            yield dict(type=kind, ranking=first, rankingEnd=last) | {prize: nice(most * share) for prize, most in prizes.items()}


def tables():
    yield Table("vrl_achievements.csv",
                """code name type period triggerType questTrigger level information achieveType achieveTarget questType
                questTarget count1 count2 questIcon jumpType jumpTarget rewardType expReward goldReward silverReward foodReward
                honorReward buildingRewardType buildingRewardCount heroType heroID heroNum cleanNum materialID materialNum danID
                danNum""", achievement_rows(), "type 1 achievement; 2 main task; 3 daily task")
    yield Table("vrl_activity.csv", "code name messageTitle messageContent questType describe questTargetNum messageType",
                (activity + (2,) for activity in ACTIVITIES))
    yield Table("vrl_makeStrong.csv", "level title content jumpType jumpTarget",
                ((tab, title, text, *jump) for tab, title, text, jump in ADVICE), "level is the tab")
    yield Table("vrl_honor_reward.csv", "ID level type honorNeed demotionLine extraSilver extraFood",
                ((90000 + index, 1 + index // 3, 1 + index % 3, glory, glory - 50, *[nice(200 * 1.42 ** index)] * 2)
                 for index, glory in enumerate(RANK_GLORY)))
    yield Table("vrl_ranking_reward.csv", "type ranking rankingEnd yuanbao silver food gloryCoin pkCoin", ranking_rows())


def texts():
    for code, name, title, text, _, goal, _ in ACTIVITIES:
        for part, words in dict(name=name, title=title, text=text, goal=goal).items():
            yield f"activity.{code}.{part}", words
    for row in achievement_rows():
        if row["level"] == 1:
            yield f"achievement.{row['code']}.name", row["name"]
        yield f"achievement.{row['code']}.{row['level']}", row["information"]
    for tab in sorted({advice[0] for advice in ADVICE}):
        for number, (_, title, text, _) in enumerate((advice for advice in ADVICE if advice[0] == tab), 1):
            yield f"advice.{tab}.{number}.title", title
            yield f"advice.{tab}.{number}", text
