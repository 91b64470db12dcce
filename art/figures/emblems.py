"""The emblems of the spells and of the heroes' skills, drawn in a box of 100."""
from ui.kit import *

SIDE = 100
INDIGO = Material("#8fa8ff", "#3d48b0", "#1a1a58", "#0c0c30")
EMBER = Material("#ffb060", "#b8321e", "#4a0e0e", "#2a0808")


def _storm():
    return part("bolt", 50, 62, 62) + part("bolt", 26, 58, 32, WHITE, rotate=12) + part("bolt", 75, 58, 32, WHITE, rotate=-20) + cloud(48, 33, .62, IRON)


def _tortoise():
    limbs = paired(solid("M32 38Q12 30 12 46Q22 50 32 48z", GREEN) + solid("M34 68Q20 74 24 86Q36 84 42 76z", GREEN))
    plates = polygon(*(polar(50, 56, 12, a) for a in range(0, 360, 60))) + \
        "".join(polygon(polar(50, 56, 12, a), polar(50, 56, 25, a)) for a in range(0, 360, 60))
    return (limbs + solid(oval(50, 22, 10, 13), GREEN) + paired(path(oval(45, 18, 2), INK)) + solid("M46 80L52 94L55 80z", GREEN) +
            solid(oval(50, 56, 26, 28), GOLD) + solid(oval(50, 56, 22, 24), JADE, paint=JADE.dome) + line(plates, GOLD.light, 2))


def _tiger():
    stripes = path("M16 52L32 55L15 60zM18 66L32 63L22 73zM30 28L38 38L25 34z", INK)
    half = path("M30 44L45 51Q36 57 30 44z", YELLOW.mid, INK, 2) + path(oval(38, 50, 2), INK) + stripes + path("M39 71L42 82L45 71z", "#fff")
    return (paired(solid(oval(25, 24, 11), WHITE) + path(oval(25, 25, 5), PINK.dark)) +
            solid("M50 18Q76 18 82 44L90 58L83 61L86 72L76 73Q66 90 50 90Q34 90 24 73L14 72L17 61L10 58L18 44Q24 18 50 18z", WHITE) +
            path("M36 69Q50 64 64 69Q62 85 50 85Q38 85 36 69z", LACQUER.dark, INK, 1.5) + paired(half) +
            path("M43 58H57L50 66z", PINK.dark, INK, 1.5) + line("M42 26H58M44 33H56M41 40H59M50 26V40", INK, 2.8))


def _leap():
    return part("wall", 50, 76, 46) + cloud(50, 54, .7) + part("boot", 50, 32, 46)


def _volley():
    arrow = wire("M0 -30V20", WOOD, 2.5) + metal("M-6 18H6L0 36z", SILVER) + solid("M0 -22L-6 -28V-38L0 -32L6 -38V-28z", RED, 0)
    return "".join(move(arrow, x, y, size, -30) for x, y, size in ((26, 58, .85), (74, 42, .85), (50, 50, 1.15)))


def _bell():
    return (wire(oval(50, 18, 7), GOLD, 4) + metal("M50 20Q72 20 72 50Q72 68 82 78Q50 90 18 78Q28 68 28 50Q28 20 50 20z") +
            line("M29 42Q50 48 71 42M26 68Q50 77 74 68", GOLD.edge, 2) + ball(50, 58, 7, RED))


def _rain():
    drop = solid("M0 -12Q12 6 0 8Q-12 6 0 -12z", BLUE, 1)
    return cloud(48, 34, .7) + move(drop, 22, 66) + move(drop, 78, 66) + part("plus", 50, 70, 36)


def _whirl():
    gust = solid("M50 50Q46 16 82 14Q58 26 62 46z", SILVER, 1)
    return "".join(turn(gust, a) for a in range(0, 360, 72)) + ball(50, 50, 11, GOLD)


def _roar():
    return "".join(line(oval(50, 50, r), "#fff", 3, opacity=.7, stroke_dasharray="22 9") for r in (36, 44)) + move(_tiger(), 14, 13, .72)


def _cleave():
    return (paired(solid("M8 88L24 48L32 56L42 40L46 60L40 70L46 88z", STONE)) + halo(50, 66, 26) + part("sword", 50, 42, 62, rotate=135))


def _drain():
    return line("M50 50m0-40a40 40 0 1 1-38 28a32 32 0 0 1 20-16", PURPLE.light, 5, opacity=.8) + part("skull", 50, 52, 56)


def _moon():
    return (solid("M58 12A36 36 0 1 0 88 60A29 29 0 0 1 58 12z", YELLOW) + wire("M10 76Q30 56 50 76T90 74", PINK, 6) + sparkle(72, 32, 12))


SPELLS = {31000: (INDIGO, _storm), 31001: (JADE, _tortoise), 31002: (ORANGE, _tiger), 31003: (BLUE, _leap)}
SKILLS = {
    1: (BLUE, _volley), 2: (EMBER, _bell), 3: (JADE, _rain),
    4: (YELLOW, lambda: part("flag", 58, 42, 66) + part("drum", 36, 66, 46)),
    5: (EMBER, lambda: part("fire", 25, 64, 42) + part("fire", 75, 64, 42) + part("fire", 50, 50, 76)),
    6: (INDIGO, _storm), 7: (JADE, _whirl), 8: (RED, lambda: part("swords", 50, 50, 82) + part("helmet", 50, 50, 54, SILVER)),
    9: (NIGHT, lambda: part("blast", 50, 50, 82)), 10: (PURPLE, _roar), 11: (ORANGE, _cleave),
    12: (GREEN, lambda: laurel(50, 50, 32) + part("heart", 50, 46, 50)), 13: (NIGHT, _drain), 14: (INDIGO, _moon),
}


def spell(code):
    colour, drawing = SPELLS[code]
    return medallion(SIDE, colour, GOLD, 8) + rays(50, 49, 42) + outlined(move(drawing(), 12, 10, .76), width=1.2)


def skill(number):
    colour, drawing = SKILLS[number]
    return card(96, 96, colour, GOLD) + rays(48, 47, 40) + outlined(move(drawing(), 9, 7, .78), width=1.2)
