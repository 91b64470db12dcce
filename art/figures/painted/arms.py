"""Painted weapons: gripped at the origin, pointing up."""
from figures.painted.brushwork import *
from ui.kit import *


def _hilt():
    return wire("M0 26V-18", LACQUER, 8) + ball(0, 28, 7, GOLD) + metal("M-22 -28Q0 -14 22 -28Q18 -10 0 -12Q-18 -10 -22 -28z")


def _edged(outline, ridge):
    return metal(outline, SILVER, 2, 1.8) + line(ridge, "#fff", 1.6)


def _pole(material=WOOD):
    return wire("M0 110V-130", material, 8)


def _tuft():
    return inked("M-5 -132Q-22 -116 -18 -92L-9 -102L-3 -88L4 -102L16 -92Q20 -116 5 -132z", RED, 1) + ball(0, -133, 7, GOLD)


def _spikes(y, radius, material):
    return inked(burst(0, y, radius * 1.5, radius * .85, 9), material, 1)


def _spear(shaft=WOOD):
    return _pole(shaft) + _edged("M0 -205L14 -156L4 -136H-4L-14 -156z", "M0 -198V-140") + _tuft()


def _bomb(material):
    return ball(0, -34, 28, material) + metal(box(-9, -68, 18, 10, 2)) + part("fire", 0, -86, 42)


def _parasol():
    ribs = "".join(polygon((0, -140), polar(0, -140, 76, a)) for a in range(0, 360, 20))
    return wire("M0 30V-140", WOOD, 4) + solid(burst(0, -140, 78, 74, 18), PINK, paint=PINK.dome) + line(ribs, PINK.dark, 1) + \
        line(oval(0, -140, 58), "#fff", 5, opacity=.7) + ball(0, -140, 6, GOLD)


def _bow():
    return line("M22 -150V130", "#fff", 1.5) + wire("M28 -162Q14 -140 0 -116Q-26 -70 0 0Q-26 70 22 130", LACQUER, 8) + \
        ball(27, -161, 6, GOLD) + wire("M-12 -74L-12 -58", GOLD, 10)


ARMS = {
    "sabre": lambda: _edged("M7 -20V-120Q8 -150 18 -176Q-22 -150 -20 -110L-9 -20z", "M0 -26Q-8 -120 6 -158") + _hilt(),
    "broadsword": lambda: _edged("M10 -20L14 -150L2 -184L-30 -150L-14 -20z", "M-4 -26L-16 -148") +
    "".join(line(oval(14, y, 7), GOLD.mid, 3) for y in (-70, -100, -130)) + _hilt(),
    "sword": lambda: _edged("M-9 -20V-160L0 -182L9 -160V-20z", "M0 -24V-172") + _hilt() + tassel(0, 30, .8),
    "dagger": lambda: _edged("M8 -20Q4 -70 18 -116Q-22 -84 -10 -20z", "M0 -26Q-6 -70 8 -100") + _hilt(),
    "spear": _spear,
    "serpent_spear": lambda: _pole(IRON) + wire("M0 -136Q-16 -148 0 -158T0 -178T-2 -196L2 -208", SILVER, 10) + _tuft(),
    "halberd": lambda: twice(_edged("M0 -158H16Q18 -174 32 -186Q22 -150 32 -118Q18 -130 16 -146H0z", "M22 -168V-136")) + _spear(LACQUER),
    "glaive": lambda: _pole(JADE) + _edged("M6 -112L8 -140L22 -150L9 -158Q8 -190 24 -222Q-38 -190 -26 -140Q-20 -120 -6 -112z", "M-12 -126Q-24 -172 8 -204") +
    line("M-2 -126Q-12 -140 -2 -150T-2 -176", JADE.mid, 3) + jewel(0, -108, 7, JADE) + tassel(14, -106, .8),
    "club": lambda: _spikes(-140, 24, WHITE) + _spikes(-102, 19, WHITE) + inked("M-6 30L-24 -140Q0 -176 24 -140L6 30z", WOOD) +
    "".join(ball(x, y, 4.5, WHITE) for x, y in ((-8, -142), (9, -126), (-5, -106), (5, -84))),
    "hammer": lambda: _pole() + inked(box(-38, -160, 76, 58, 10), IRON, 4) + twice(metal(box(22, -164, 12, 66, 4))) + jewel(0, -131, 7, BLUE),
    "mace": lambda: _pole(IRON) + _spikes(-130, 26, SILVER) + ball(0, -130, 26, GOLD) + jewel(0, -130, 6, PURPLE),
    "storm_staff": lambda: _pole(WALNUT) + ball(0, -156, 25, BLUE) + wire(oval(0, -156, 25), GOLD, 6) + part("bolt", 0, -156, 44),
    "whisk": lambda: wire("M0 30V-110", WOOD, 6) + inked("M4 -112Q0 -160 -26 -140Q-46 -110 -30 -30Q-24 -60 -20 -46Q-24 -110 -4 -112z", WHITE) + ball(0, -110, 6, JADE),
    "fan": lambda: "".join(feather(0, -14, 112 - abs(a) * .5, a, WHITE) for a in (-36, 36, -24, 24, -12, 12, 0)) + wire("M0 26V-14", WALNUT, 6) + jewel(0, -24, 7, JADE),
    "parasol": _parasol,
    "blossom": lambda: wire("M0 20Q-6 -30 0 -56", JADE, 3) + blossom(0, -62, 28, PINK) + blossom(0, -62, 15, WHITE),
    "bomb": lambda: _bomb(IRON),
    "fire_pot": lambda: _bomb(WOOD),
    "bow": _bow,
}
