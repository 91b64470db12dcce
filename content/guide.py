"""The beginner guide's step table, and the words on the boards that present a building or a spell."""
import army
import town
from common import Text
from storefront import PAGES, entry, plist

# The screens of Classes/social/BeginnerGuiderPointer.cpp.
HUD, BUILDING, BATTLE, COMMAND, RESULT = 1000, 1001, 1003, 1004, 1005
CARD, BARRACKS, UPGRADE, RECRUITING, STATIONING, CATEGORY = 2000, 3000, 4000, 4001, 4002, 5000
WAR_BUTTON, SHOP_BUTTON, SHOP_ID_BASE = 10009, 10010, 200


def build(code):
    category, cards = next((index, codes) for index, (_, codes) in enumerate(PAGES.values()) if code in codes)
    return [(HUD, SHOP_BUTTON), (CATEGORY, SHOP_ID_BASE + category), (CARD, SHOP_ID_BASE + cards.index(code)), (BUILDING, code)]


def command_of(code):
    """The building, then its second command: the first is always its information."""
    return [(BUILDING, code), (COMMAND, 1)]


FIGHT = [(BATTLE, 0), (BATTLE, 1), (RESULT, 111)]

# In the order of Classes/units/GuideTask.h; each step is a screen and one of its elements.
TASKS = [
    FIGHT,
    command_of(13005) + [(RECRUITING, 2), (RECRUITING, 10)],
    build(13004),
    command_of(13004) + [(STATIONING, 0), (STATIONING, 10)],
    build(12000),
    build(12001),
    build(12002),
    build(12003),
    [(BUILDING, 12000)],
    build(13000),
    command_of(13000) + [(BARRACKS, 0), (BARRACKS, 100)],
    [(HUD, WAR_BUTTON)] + FIGHT,
    command_of(16000) + [(UPGRADE, 431)],
    build(11000),
    [(0, 0)],
]

# Where a board says something other than the shop does.
BOARDS = {
    16000: Text("主城是城寨的根本。\\n每升一级，都能解锁新的建筑，武将也能更进一步。\\n\\n主公，这就把它升到2级吧！",
                "The Town Hall is the heart of your town. Each level opens new buildings and lets your heroes grow.\\n\\nLet us raise it to level 2!"),
}


def tables():
    return ()


def files():
    yield "BeginnerGuiderConfig.plist", plist([entry(f"{task}{step}", f"{screen};{element};{len(steps)}")
                                               for task, steps in enumerate(TASKS) for step, (screen, element) in enumerate(steps)])


def texts():
    presented = [(building.code, building.name, building.memo) for building in town.BUILDINGS] + [row[:3] for row in town.TRAPS + army.SPELLS]
    for code, name, memo in presented:
        yield f"title.{code}", name
        yield f"uiContent.{code}", BOARDS.get(code, memo)
