"""The interface's small animations: guide pointers, the waiting sign, collected goods and the glow on a button."""

import math

from ui.kit import *

_HAND = ("M43 8a7 7 0 0 1 14 0V40a6.5 6.5 0 0 1 13 2a6.5 6.5 0 0 1 12 4a6 6 0 0 1 11 5V68Q93 82 84 90H48"
         "Q36 80 24 60a7.5 7.5 0 0 1 11-9L43 60z")


def guide_arrow(frame):
    arrow_ = glow(icon("arrow", 66, YELLOW, 180).at(42, 40 + (0, 7, 14, 7)[frame]), "#fff3b0", 3)
    return Picture(84, 96, arrow_)


def glove(pressed):
    """The fingertip lies 56 left of the centre and 52 above it."""
    hand = solid(_HAND, WHITE, 3) + line("M57 40V54M70 42V55M82 46V57", WHITE.edge, 1.6) + solid(box(44, 86, 44, 14, 4), RED)
    lift = 0 if pressed else 9
    return Picture(128, 120, shadow(outlined(move(move(hand, -50, -1), 9 + lift, 9 + lift, 0.88 if pressed else 0.92, -38))))


def ring(frame):
    spread = (frame + 1) / 8
    return Picture(64, 64, fade(glow(line(oval(32, 32, 5 + 21 * spread), "#fff8d0", 4 - 2.5 * spread), radius=2), 1 - spread ** 3))


def waiting(frame):
    beads = "".join(fade(ball(*polar(50, 50, 42, i * 30), 5 - (i - frame) % 3, GOLD), 1 - 0.3 * ((i - frame) % 3)) for i in range(12))
    return Picture(100, 100, beads).holding(medallion(66)).holding(icon("hourglass", 42), dy=-1)


def spinning(name, frame):
    return Picture(44, 44, icon(name, 44).at(22, 22, (0.45 + 0.55 * abs(math.cos(frame * math.pi / 5)), 1)))


def orbit(frame):
    """Two comets that chase each other round a button."""
    def comet(head):
        tail = "".join(halo(*polar(55, 55, 41, head - 6 * i), 10 - i * 0.4, "#ffd24a", 0.8 - i * 0.045) for i in range(17))
        return tail + sparkle(*polar(55, 55, 41, head), 12)
    return Picture(110, 110, comet(frame * 12) + comet(frame * 12 + 180))


def bake(out):
    sheet(out, "newhands", {
        **{f"arrow{i}": guide_arrow(i) for i in range(4)},
        **{f"Newbie guide_hand{i}": glove(i == 1) for i in range(2)},
        **{f"newbieGuiderHuan-0{i}": ring(i) for i in range(8)},
    })
    sheet(out, "net-loading", {f"net_loading_{i}": waiting(i) for i in range(3)})
    sheet(out, "resourceEffect", {
        **{f"{kind}_collect_{i}": spinning(name, i)
           for kind, name in (("gold", "ingot"), ("silver", "silver"), ("food", "food")) for i in range(5)},
        **{f"meterial_collect_{i}": icon(name, 44, material)
           for i, (name, material) in enumerate((("scroll", WOOD), ("book", BLUE), ("book", PURPLE)))},
        "physical_collect_0": icon("bun", 44),
        "sweep_collect_0": icon("broom", 44),
    })
    sheet(out, "buttonGlow", {f"uijiemian-{i}": orbit(i) for i in range(15)}, scale=1)
