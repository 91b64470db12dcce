"""The emblems of the spells, drawn in a box of 100."""
from ui.kit import *

SIDE = 100
INDIGO = Material("#8fa8ff", "#3d48b0", "#1a1a58", "#0c0c30")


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


SPELLS = {31000: (INDIGO, _storm), 31001: (JADE, _tortoise), 31002: (ORANGE, _tiger), 31003: (BLUE, _leap)}


def spell(code):
    colour, drawing = SPELLS[code]
    return medallion(SIDE, colour, GOLD, 8) + rays(50, 49, 42) + outlined(move(drawing(), 12, 10, .76), width=1.2)
