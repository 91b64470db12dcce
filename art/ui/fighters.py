"""What heroes wear in battle: the anger bar's fill, and the marks of those whom a stage asks to kill or to protect."""

from ui.kit import *


def mark(material, emblem):
    return finish(ball(50, 50, 47, GOLD) + ball(50, 50, 40, material) + part(emblem, 50, 50, 62), 34)


def bake(out):
    pictures = {
        "hero_bloodfore_anger": bar_fill(84, 9, ORANGE, 0.5),
        "kill_hero": mark(RED, "skull"),
        "defend_hero": mark(BLUE, "shield"),
    }
    sheet(out, "fighters", pictures)
