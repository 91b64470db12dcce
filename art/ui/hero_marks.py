"""The frames and emblems that go with a hero wherever one is shown: careers, skills and talents."""

from ui.kit import *

CAREERS = ((RED, "sword"), (BLUE, "shield"), (GREEN, "bow"), (PURPLE, "fan"), (PINK, "gourd"))


def volley():
    shaft = wire("M0 -34V30", WOOD, 3) + solid("M0 46L-9 26H9z", SILVER, 1) + solid("M0 -24L-8 -32V-46L0 -38L8 -46V-32z", RED, 0)
    return "".join(move(shaft, x, y, 0.95, 32) for x, y in ((28, 42), (52, 54), (76, 60)))


def rain():
    drop = solid("M0 -12Q12 4 7 10Q0 16 -7 10Q-12 4 0 -12z", JADE, 1)
    return cloud(50, 36, 0.9) + "".join(move(drop, x, y) for x, y in ((24, 70), (50, 82), (76, 70)))


def whirl():
    blade = solid("M50 50Q44 10 88 12Q62 20 62 46z", SILVER, 1.5)
    return "".join(turn(blade, angle) for angle in (0, 90, 180, 270)) + ball(50, 50, 11, GOLD)


def roar():
    rings = "".join(wire(f"M{x} {50 - r}Q{x + r * 0.7} 50 {x} {50 + r}", YELLOW, 5) for x, r in ((60, 18), (70, 30), (80, 42)))
    return part("helmet", 32, 52, 66, IRON) + rings


def cleave():
    halves = solid("M2 94L30 40L44 56L38 72L46 94z", STONE) + solid("M56 94L50 72L58 56L70 46L98 94z", STONE)
    return halves + part("sword", 50, 40, 66, rotate=135)


def moon():
    return solid("M62 6A44 44 0 1 0 94 66A38 38 0 0 1 62 6z", YELLOW, 3) + sparkle(76, 34, 16) + cloud(48, 84, 0.6, PINK)


# By effect model. Benevolence (12) is shown with the whirlwind's picture.
SKILLS = {
    1: (BLUE, volley()),
    2: (YELLOW, part("armour", 50, 50, 100, GOLD)),
    3: (GREEN, rain()),
    4: (ORANGE, part("drum", 50, 50, 100)),
    5: (LACQUER, part("fire", 24, 64, 58) + part("fire", 76, 64, 58) + part("fire", 50, 50, 96)),
    6: (NIGHT, part("bolt", 50, 62, 76) + cloud(50, 24, 0.9, SILVER)),
    7: (JADE, whirl()),
    8: (RED, part("fire", 50, 46, 96, ORANGE) + part("spear", 50, 52, 96)),
    9: (PURPLE, part("blast", 50, 50, 100)),
    10: (LACQUER, roar()),
    11: (BLUE, cleave()),
    13: (PURPLE, part("fire", 50, 46, 100, JADE) + part("skull", 50, 64, 58)),
    14: (NIGHT, moon()),
}

# By talent type, from 1.
TALENTS = (
    (ORANGE, part("fire", 50, 48, 100) + part("heart", 50, 66, 46, GOLD)),
    (BLUE, part("back", 50, 50, 92)),
    (PURPLE, wire(oval(50, 54, 40, 20), SILVER, 3) + part("star", 20, 56, 38) + part("star", 58, 30, 44) + part("star", 74, 70, 36)),
    (NIGHT, solid(burst(50, 50, 50, 26, 9), ORANGE) + part("gem", 50, 52, 58)),
    (YELLOW, part("drum", 50, 50, 96)),
    (LACQUER, part("blast", 50, 50, 100)),
    (RED, part("sword", 50, 50, 96)),
    (NIGHT, part("flag", 50, 50, 96, RED, "威")),
    (GREEN, part("heart", 50, 52, 90)),
    (JADE, part("fan", 50, 50, 96)),
    (BLUE, part("bolt", 50, 50, 96)),
    (PURPLE, part("heart", 50, 54, 80) + part("spear", 50, 50, 96)),
    (IRON, part("shield", 50, 50, 92, IRON)),
    (LACQUER, part("wreath", 50, 50, 100)),
    (NIGHT, solid("M50 4Q92 56 78 80Q50 110 22 80Q8 56 50 4z", RED, 4) + sparkle(38, 62, 12)),
    (JADE, part("boot", 50, 50, 94)),
    (ORANGE, part("swords", 50, 50, 96)),
    (GREEN, part("book", 50, 50, 90, BLUE, "学")),
)


def tile(material, drawing):
    return card(96, 96, material, GOLD).holding(finish(drawing, 74), dy=-1)


def skill_books(mark, emblem=""):
    """The skills' red book, its label bearing the glyph 技 or, for a player who reads no Chinese, a bolt."""
    return {"skill-logo": icon("book", 32, RED, mark, emblem), "com_hero_skill": tile(ORANGE, part("book", 50, 50, 96, RED, mark, emblem))}


def frames():
    outline = box(11, 10, 128, 128, 15)
    return {
        **{f"heroManager-selected-bg-light{i}": card(130, 130, m, GOLD if i > 3 else BRONZE) for i, m in enumerate(QUALITIES, 1)},
        "heroManager-selected-bg-gray1": card(130, 130, IRON).grey(),
        "heroManager-selected-bg-selected": Picture(150, 150, glow(line(outline, GOLD.mid, 6) + line(outline, GOLD.light, 3), radius=3.5)),
        "hero-star-small": icon("star", 44),
    }


def emblems():
    knot = wire("M26 50C-6 14 40 10 50 50C60 90 106 86 74 50C106 14 60 10 50 50C40 90 -6 86 26 50", RED, 7)
    return {
        **{f"frag_type_{i:02}": round_button(42, name, material) for i, (material, name) in enumerate(CAREERS, 1)},
        **{f"skill-model-{model}": tile(*look) for model, look in SKILLS.items()},
        **{f"talent-{kind}": medallion(96, material).holding(finish(drawing, 64), dy=-1)
           for kind, (material, drawing) in enumerate(TALENTS, 1)},
        **skill_books("技"),
        "com_hero_tianming": tile(NIGHT, knot + part("jade", 50, 56, 62)),
    }


def bake(out):
    sheet(out, "heroMarks", frames() | emblems(), languages={"en": skill_books(None, part("bolt", 50, 50, 130))})
