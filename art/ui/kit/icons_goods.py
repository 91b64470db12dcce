"""Resources, treasure and everyday things."""

from .icons import drawn, part
from .materials import *
from .motifs import cloud_line, laurel, sparkle, tassel
from .drawing import *


@drawn
def ingot(material=GOLD):
    hollow = solid("M4 34Q20 26 50 30Q80 26 96 34Q80 62 50 62Q20 62 4 34z", material, 0, paint=material.dark)
    hull = solid("M3 33Q24 54 50 54Q76 54 97 33Q94 58 78 76Q50 90 22 76Q6 58 3 33z", material, 3)
    shine = line("M14 50Q30 63 50 63", "#fff", 3, opacity=0.6)
    return hollow + ball(50, 42, 24, material) + hull + shine + cloud_line(49, 72, 0.26, material.edge, 0.5)


@drawn
def ingots(material=GOLD):
    pile = ((50, 30, 60), (29, 62, 58), (71, 62, 58), (50, 76, 56))
    return "".join(part("ingot", *place, material) for place in pile) + sparkle(78, 28, 11)


@drawn
def silver():
    return part("ingot", 62, 36, 72, SILVER) + part("ingot", 42, 64, 84, SILVER) + sparkle(22, 36, 9)


@drawn
def wheat():
    grain_ = solid("M0 0Q-8-8 0-19Q8-8 0 0z", YELLOW, 1, 1.2)
    ears = "".join(move(grain_, 50, y, 1.1, lean) for y in (30, 43, 56, 69) for lean in (-42, 42))
    return wire("M50 97V26", YELLOW, 3) + move(grain_, 50, 24, 1.1) + ears


@drawn
def food():
    ears = part("wheat", 76, 36, 70, rotate=24) + part("wheat", 25, 38, 64, rotate=-26)
    sack = solid("M26 42Q6 66 14 86Q20 96 50 96Q80 96 86 86Q94 66 74 42z", TAN, 3, paint=TAN.dome)
    rice = solid("M24 40Q36 16 50 16Q64 16 76 40z", WHITE)
    rice += line("M42 26l3-1M54 24l3 2M48 32l3 0M60 32l2 2M36 34l3-1", WHITE.edge, 1.2, opacity=0.6)
    rim = solid("M20 38Q50 46 80 38Q86 44 79 51Q50 58 21 51Q14 44 20 38z", PARCHMENT)
    label = solid(polygon((50, 57), (69, 75), (50, 93), (31, 75)), RED, 1) + text("粮", 50, 75, 19, GOLD.light)
    return ears + sack + rice + rim + label


@drawn
def coin(material=GOLD, mark=None, emblem=""):
    """A coin bearing a glyph, or an `emblem` drawn in a box of 100 in place of it, or else a square hole."""
    face = solid(oval(50, 50, 45), material, 3) + sunken(path(oval(50, 50, 36), material.paint, material.dark, 2), 2)
    if emblem:
        return face + move(emblem, 24, 24, 0.52)
    if mark:
        return face + text(mark, 50, 50, 48, material.light, material.edge, 5)
    marks = "".join(turn(wire("M44 25H56", material, 3), angle) for angle in (0, 90, 180, 270))
    return face + marks + metal(box(35, 35, 30, 30, 2), material) + path(box(41, 41, 18, 18), INK)


@drawn
def glory(material=GOLD):
    tails = paired(solid("M36 60L20 92L33 88L40 99L52 66z", RED))
    medal = metal(burst(50, 44, 40, 33, 14), material) + path(oval(50, 44, 26), LACQUER.dome, material.edge, 2)
    return tails + medal + part("star", 50, 43, 44, material)


@drawn
def experience(mark="经"):
    size = 40 if len(mark) == 1 else 36
    return metal(burst(50, 50, 48, 36, 8), BLUE) + ball(50, 50, 32, BLUE) + text(mark, 50, 50, size, "#fff", BLUE.edge, 5)


@drawn
def star(material=YELLOW):
    facets = "".join(path(polygon((50, 54), polar(50, 54, 50, a), polar(50, 54, 25, a + 36)), material.dark, opacity=0.5)
                     for a in range(0, 360, 72))
    return solid(burst(50, 54, 50, 25), material, 2.5) + facets


@drawn
def gem(material=JADE):
    facets = line("M6 38H94M26 14L34 38L50 92L66 38L74 14M34 38L50 14L66 38", material.light, 1.8, opacity=0.8)
    return solid("M26 14H74L94 38L50 92L6 38z", material, 3) + facets + sparkle(30, 26, 12)


@drawn
def jade(material=JADE):
    studs = "".join(path(oval(*polar(50, 40, 24, a), 2.6), material.light) for a in range(0, 360, 30))
    return tassel(50, 58, 0.82) + solid(oval(50, 40, 36) + oval(50, 40, 11), material, 3) + studs + wire("M50 30V2", RED, 2.5)


@drawn
def pill(material=JADE):
    stand = metal("M22 74Q50 90 78 74L72 88H80V95H20V88H28z")
    return stand + ball(50, 45, 38, material) + cloud_line(47, 52, 0.55, material.light, 0.9) + sparkle(78, 20, 12)


@drawn
def gourd(material=ORANGE):
    body = solid("M50 14C70 14 72 36 61 44C88 52 88 96 50 96C12 96 12 52 39 44C28 36 30 14 50 14z", material, 3,
                 paint=material.dome)
    return solid(box(44, 3, 12, 14, 3), WOOD) + body + wire("M38 44Q50 50 62 44Q80 46 84 64", RED, 3.5)


@drawn
def bun():
    dough = solid("M50 24C78 30 92 52 88 68Q84 84 50 84Q16 84 12 68C8 52 22 30 50 24z", WHITE, 3, paint=WHITE.dome)
    pleats = paired(line("M46 28Q30 36 25 52M48 30Q41 40 40 52", TAN.dark, 2.2))
    return solid(oval(50, 80, 47, 14), JADE) + dough + pleats + solid("M41 28Q40 16 50 13Q60 16 59 28Q50 33 41 28z", WHITE) + \
        path(oval(50, 63, 5, 4), RED.mid)


@drawn
def bowl(material=BLUE):
    sticks = wire("M52 40L92 8M58 44L97 18", WOOD, 3)
    rice = solid("M14 50Q20 22 50 22Q80 22 86 50z", WHITE, 3)
    cup = solid(box(34, 82, 32, 11, 3), material) + solid("M6 48H94Q90 86 50 86Q10 86 6 48z", material, 3)
    return sticks + rice + cup + cloud_line(48, 66, 0.45, "#fff", 0.9)


def _chest_body(material):
    return (solid(box(8, 50, 84, 40, 4), material, 2.5) + paired(metal(box(16, 50, 10, 40, 1))) +
            metal(box(6, 84, 88, 8, 2)))


@drawn
def chest(material=LACQUER):
    lid = solid("M8 52V38Q8 16 30 16H70Q92 16 92 38V52z", material, 3) + paired(metal("M16 52V36Q16 20 26 16H36Q26 22 26 38V52z"))
    hasp = metal(oval(50, 55, 12)) + path("M50 49a3.5 3.5 0 0 1 2 6.4l1 6h-6l1-6a3.5 3.5 0 0 1 2-6.4z", INK)
    return _chest_body(material) + lid + metal(box(5, 47, 90, 8, 2)) + hasp


@drawn
def chest_open(material=LACQUER):
    lid = metal("M10 50L4 18Q4 8 16 8H84Q96 8 96 18L90 50z") + path("M17 48L12 16H88L83 48z", material.dark)
    hoard = part("ingot", 30, 42, 40) + part("ingot", 70, 42, 40) + part("ingot", 50, 35, 46)
    return lid + hoard + _chest_body(material) + metal(box(5, 50, 90, 8, 2)) + metal(oval(50, 62, 8)) + sparkle(76, 24, 12)


@drawn
def bag(material=LACQUER):
    frill = solid("M36 34L24 10Q34 14 40 8Q50 15 60 8Q66 14 76 10L64 34z", material)
    purse = solid("M36 32C6 48 0 94 50 94C100 94 94 48 64 32z", material, 3, paint=material.dome)
    return frill + purse + part("coin", 50, 67, 36) + wire("M33 33Q50 39 67 33M64 35Q76 36 80 50", GOLD, 4)


@drawn
def gift(material=RED):
    bow_ = paired(solid("M50 30C36 2 12 8 20 24Q26 32 50 30z", YELLOW))
    return (solid(box(14, 44, 72, 50, 3), material, 3) + bow_ + solid(box(8, 30, 84, 19, 3), material) +
            solid(box(42, 30, 16, 64, 1), YELLOW) + ball(50, 28, 7, YELLOW))


@drawn
def scroll(material=LACQUER):
    writing = line("M66 32V66M56 32V58M46 32V68M36 32V52", WALNUT.mid, 3, stroke_dasharray="7 4")
    roller = metal(box(9, 8, 10, 84, 4)) + solid(box(5, 17, 18, 66, 5), material)
    return solid(box(16, 22, 68, 56), PARCHMENT) + writing + path(box(30, 60, 10, 10, 1), RED.mid) + paired(roller)


@drawn
def book(material=BLUE, mark="兵", emblem=""):
    """A bound book whose label bears a glyph, or an `emblem` drawn in a box of 100 in place of it."""
    stitches = line("M27 8V86M16 22H27M16 40H27M16 58H27M16 74H27", PARCHMENT.light, 1.8)
    label = move(emblem, 45, 26, 0.28) if emblem else text(mark, 59, 39, 25, INK)
    return (solid(box(20, 14, 68, 80, 4), PARCHMENT) + solid(box(15, 7, 68, 80, 4), material, 2.5) + stitches +
            solid(box(44, 16, 30, 48, 1), PARCHMENT, 1) + label)


@drawn
def letter():
    return (solid(box(5, 20, 90, 62, 5), PARCHMENT) + line("M7 80L40 50M93 80L60 50", TAN.dark, 2) +
            solid("M6 22H94L50 60z", WHITE) + ball(50, 56, 11, RED))


@drawn
def ticket(material=RED, mark="令", emblem=""):
    """A tally bearing a glyph, or an `emblem` drawn in a box of 100 in place of it."""
    tally = metal("M50 3L78 20V88Q78 96 70 96H30Q22 96 22 88V20z")
    face = move(emblem, 26, 33, 0.48) if emblem else text(mark, 50, 56, 34, GOLD.light, material.edge, 3)
    return turn(tally + solid("M50 13L70 25V88H30V25z", material, 0) + face, 14)


@drawn
def seal(material=JADE):
    knob = solid("M32 54C22 30 34 10 50 10C66 10 78 30 68 54z", material, 3, paint=material.dome)
    return (knob + cloud_line(49, 32, 0.3, material.edge, 0.7) + path(box(16, 82, 68, 10, 2), RED.mid) +
            solid(box(13, 54, 74, 32, 4), material, 3) + metal(box(24, 49, 52, 8, 3)))


@drawn
def calendar(mark="签", emblem=""):
    """A leaf of a calendar bearing a glyph or a number, or an `emblem` drawn in a box of 100 in place of it."""
    face = move(emblem, 27, 42, 0.46) if emblem else text(mark, 50, 64, 44, LACQUER.mid)
    return (solid(box(12, 14, 76, 80, 7), WHITE) + solid("M12 36V21Q12 14 19 14H81Q88 14 88 21V36z", RED) +
            paired(wire("M32 7V22", GOLD, 6)) + face)


@drawn
def lantern(material=RED):
    ribs = paired(line("M42 16Q14 42 42 68M47 16Q34 42 47 68", GOLD.mid, 1.4))
    return (tassel(50, 60, 0.78, YELLOW) + path(oval(50, 42, 40, 29), material.dome, material.edge, 1.6) + ribs +
            metal(box(35, 7, 30, 10, 3)) + metal(box(35, 66, 30, 8, 3)))


@drawn
def trophy(material=GOLD):
    ears = paired(wire("M24 30V10H38V30", material, 5))
    legs = paired(solid("M24 66L18 94H30L40 72z", material)) + solid("M44 70L46 92H54L56 70z", material)
    pot = solid("M14 32H86Q92 78 50 78Q8 78 14 32z", material, 3, paint=material.dome)
    return ears + legs + pot + metal(box(8, 26, 84, 10, 4), material) + cloud_line(48, 55, 0.48, material.edge, 0.7)


@drawn
def crown(material=GOLD):
    tips = "".join(ball(x, y, 6, material) for x, y in ((8, 30), (50, 14), (92, 30)))
    return (solid("M18 76L8 32L32 50L50 16L68 50L92 32L82 76z", material, 3) + tips +
            metal(box(16, 72, 68, 14, 4), material) + ball(50, 57, 8, RED))


@drawn
def wreath(material=GOLD):
    return laurel(50, 48, 35, material) + part("star", 50, 46, 48)


@drawn
def lock(material=GOLD):
    keyhole = path("M50 56a7 7 0 0 1 4 12.6l2 12h-12l2-12a7 7 0 0 1 4-12.6z", INK)
    return wire("M30 48V32a20 20 0 0 1 40 0V48", SILVER, 10) + solid(box(15, 44, 70, 50, 9), material, 3) + keyhole


@drawn
def clock(material=GOLD):
    ticks = "".join(turn(line("M50 20v5", WALNUT.mid, 2.6), a) for a in range(0, 360, 30))
    return (solid(oval(50, 50, 46), material, 3) + sunken(path(oval(50, 50, 35), WHITE.paint, material.edge, 1.6), 2) +
            ticks + line("M50 29V50L65 59", INK, 5) + ball(50, 50, 4.5, RED))


@drawn
def hourglass():
    glass = solid("M26 14H74Q74 40 55 50Q74 60 74 86H26Q26 60 45 50Q26 40 26 14z", BLUE, paint=BLUE.light)
    sand = path("M33 30H67Q62 42 51 48V68Q66 72 69 85H31Q34 72 49 68V48Q38 42 33 30z", YELLOW.paint)
    return glass + sand + solid(box(16, 5, 68, 11, 4), WOOD) + solid(box(16, 84, 68, 11, 4), WOOD)


@drawn
def hammer():
    head = solid("M22 10H78Q82 10 82 14V36Q82 40 78 40H22Q18 40 18 36V14Q18 10 22 10z", SILVER, 3)
    return turn(solid(box(44, 4, 12, 98, 5), WOOD) + head + metal(box(42, 8, 16, 34, 2)) + solid(box(42, 76, 16, 22, 4), RED), 38)


@drawn
def broom():
    straw = solid("M41 56H59Q74 76 76 100Q50 106 24 100Q26 76 41 56z", YELLOW)
    straw += line("M44 66L36 100M50 66V102M56 66L64 100", YELLOW.dark, 1.8)
    return turn(wire("M50 -4V56", WOOD, 7) + straw + solid(box(37, 53, 26, 11, 3), RED), 36)


@drawn
def magnifier():
    lens = path(oval(41, 41, 29), BLUE.dome) + line("M24 38Q26 25 39 23", "#fff", 4.5, opacity=0.85)
    return wire("M64 64L88 88", WOOD, 12) + lens + wire(oval(41, 41, 31), GOLD, 7)


@drawn
def gear(material=SILVER):
    teeth = polygon(*(polar(50, 50, r, a + da) for a in range(0, 360, 45) for r, da in ((35, -15), (47, -9), (47, 9), (35, 15))))
    return solid(teeth + oval(50, 50, 13), material, 3) + wire(oval(50, 50, 16), GOLD, 5)


@drawn
def chat():
    balloon = solid("M50 12C108 12 108 74 50 74H42L18 92L24 69C-6 56 0 12 50 12z", WHITE, 3)
    return balloon + "".join(ball(x, 44, 6.5, LACQUER) for x in (30, 50, 70))


@drawn
def worker():
    shirt = solid("M12 97Q14 72 50 70Q86 72 88 97z", BLUE) + line("M38 73L56 96M62 73L50 87", "#fff", 3.5)
    face = solid(oval(50, 53, 25, 24), SKIN) + paired(path(oval(40, 54, 3, 4), INK) + path(oval(33, 62, 4.5, 3), PINK.mid))
    hat = solid("M50 4L97 40Q50 52 3 40z", YELLOW) + line("M50 6L28 43M50 6V45M50 6L72 43", YELLOW.dark, 1.4)
    return shirt + face + line("M43 65Q50 71 57 65", SKIN.edge, 2.2) + hat


@drawn
def chart():
    sheet = solid("M6 20L35 12L65 22L94 14V80L65 88L35 78L6 86z", PARCHMENT) + path("M35 12L65 22V88L35 78z", TAN.dark, opacity=0.35)
    route = line("M18 70Q30 44 48 58T74 40", LACQUER.mid, 3, stroke_dasharray="5 6") + line("M72 26L86 40M86 26L72 40", RED.mid, 5)
    return sheet + path("M13 42L22 26L28 36L34 28L44 42z", JADE.dark) + route


def arena_emblem():
    """What an arena coin bears where its glyph would not be read."""
    return part("swords", 50, 50, 104)


def glory_emblem():
    """What a glory coin bears where its glyph would not be read."""
    return part("star", 50, 50, 96)
