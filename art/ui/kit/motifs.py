"""Ornaments and backdrops. Each returns a drawing."""

import random

from .materials import GOLD, INK, JADE, RED, WHITE, ball, metal, solid, wire
from .drawing import (box, burst, clip, line, linear, move, oval, paired, path, pattern, polar, polygon, radial)

_CLOUD = ("M-34 12C-50 12-50-8-35-8C-36-22-16-27-9-16C-2-30 22-26 21-10C32-14 38-4 35 2C44 4 52 2 58-4"
          "C54 12 38 17 24 14C16 22 2 20-3 14C-12 22-28 20-34 12z")
_CLOUD_CURLS = ("M-35-8C-26-9-22 2-29 4C-33 5-35 1-32-1M-9-16C-14-6-6 5 4 2C11-1 9-11 2-10C-2-9-2-5 1-4"
                "M21-10C16-7 16 2 23 4C28 5 32 3 35 2")


def cloud(x, y, scale=1, material=WHITE, flip=False):
    """A lucky cloud, 105 wide at scale 1."""
    drawing = solid(_CLOUD, material) + line(_CLOUD_CURLS, material.edge, 1.8, opacity=0.8)
    return move(drawing, x, y, (-scale if flip else scale, scale))


def cloud_line(x, y, scale=1, color=GOLD.mid, opacity=0.4, flip=False):
    """The same cloud as an engraving."""
    return move(line(_CLOUD + _CLOUD_CURLS, color, 2.4, opacity=opacity), x, y, (-scale if flip else scale, scale))


def dragon(x, y, scale=1, material=GOLD, flip=False):
    """A coiling dragon that faces right, 200 by 90 at scale 1."""
    spine = "M-78 6C-66-26-44-26-36 0S-6 34 4 6S30-30 52-14"
    tail = solid("M-74 2C-80 22-92 24-100 14C-94 14-92 10-96 2C-90 6-86 2-90-8C-84-2-80-4-74-8z", RED, 1)
    fins = "".join(move(solid("M-6 0Q-6-9-9-14Q2-10 6 0z", RED, 0, 1.2), fx, fy, 1, angle) for fx, fy, angle in (
        (-73, -14, -50), (-60, -24, -15), (-45, -22, 30), (-32, -9, 65), (-2, 0, -62), (7, -15, -45), (20, -25, -20)))
    claw = "l-7 5m7-5l1 8m-1-8l8 3"
    legs = wire(f"M-50-12l-6 18 7 9{claw}", material, 4) + wire(f"M24-14l2 20 12 6{claw}", material, 4)
    body = wire(spine, material, 15) + line(spine, material.dark, 9, stroke_dasharray="1.2 5", stroke_linecap="butt")
    mane = solid("M56-30L34-38L42-26L28-22L41-16L32-4L46-6L44 6L60-4z", RED, 1, 1.2)
    horns = wire("M60-28Q54-40 40-45M52-38l1-8", WHITE, 2.6)
    head = solid("M48-24Q58-36 70-27L84-26Q90-33 95-26Q97-18 90-16L72-14L88-7Q86 0 76-1L58-2Q44-8 48-24z", material)
    face = (path("M76-15l3 5 2-5M84-16l2 5 3-6", "#fff", INK, 0.7) + path("M62-24q6-3 10 3q-7 3-10-3z", "#fff", INK, 1) +
            path(oval(68, -22, 1.7), INK) + wire("M90-20Q102-14 96 0Q93 8 100 12", material, 1.2))
    return move(tail + fins + legs + body + mane + horns + head + face, x, y, (-scale if flip else scale, scale))


def corner(x, y, size=40, material=GOLD):
    """The metal mount of a top-left corner; `in_corners` repeats it."""
    mount = metal("M0 4Q0 0 4 0H40Q40 8 32 8Q33 16 24 15Q27 27 15 24Q16 33 8 32Q8 40 0 40z", material)
    return move(mount + line("M20 5H27M5 20V27", material.edge, 1.2) + ball(11, 11, 4.6, JADE), x, y, size / 40)


def key_corner(x, y, size=24, color="#a9803f", opacity=0.7):
    """A squared spiral for a top-left corner."""
    return move(line("M0 34V14H14V0H34M0 0H8V22H22V8H0z", color, 2, opacity=opacity, stroke_linejoin="miter"),
                x, y, size / 34)


def meander(x, y, w, h=12, color=GOLD.mid, opacity=0.6):
    """A band of key fret."""
    key = line("M0 11H11V1H3V7H7M11 11H14", color, 1.4, stroke_linejoin="miter", stroke_linecap="square")
    return move(path(box(0, 0, w * 12 / h, 12), pattern(14, 12, key), opacity=opacity), x, y, h / 12)


def waves(outline, color=GOLD.mid, opacity=0.15):
    """Brocade of overlapping scales inside an outline."""
    arcs = "".join(line(f"M{cx - r} {cy}a{r} {r} 0 0 1 {2 * r} 0", color, 1)
                   for cx, cy in ((14, 14), (0, 28), (28, 28)) for r in (13, 9, 5))
    return path(outline, pattern(28, 28, arcs), opacity=opacity)


def halo(x, y, radius, color="#ffe9a0", opacity=0.9):
    return path(oval(x, y, radius), radial((0, color, opacity), (0.5, color, opacity * 0.45), (1, color, 0)))


def rays(x, y, radius, color="#ffe9a0", count=14):
    step = 360 / count
    wedges = "".join(polygon((x, y), polar(x, y, radius, i * step - step / 4), polar(x, y, radius, i * step + step / 4))
                     for i in range(count))
    return path(wedges, radial((0, color, 0.95), (1, color, 0))) + halo(x, y, radius * 0.6, color)


def sparkle(x, y, radius=8, color="#fff"):
    return halo(x, y, radius * 0.7, color, 0.7) + path(burst(x, y, radius, radius * 0.2, 4), color)


def tassel(x, y, scale=1, material=RED):
    """Hangs from (x, y), 50 long at scale 1."""
    silk = solid("M-4 22H4Q9 36 8 50H-8Q-9 36-4 22z", material, 1) + line("M-3 28V49M2 28V49", material.dark, 1)
    return move(wire("M0 0V16", material, 1.6) + silk + ball(0, 18, 5, GOLD), x, y, scale)


def laurel(x, y, radius, material=GOLD):
    """Two sprays of leaves around the lower part of a circle."""
    leaf = solid("M0 0Q-8-9 0-20Q8-9 0 0z", material, 1, 1)
    spray = "".join(move(leaf, *polar(x, y, radius, angle), radius / 42, angle + 90 + lean)
                    for angle in range(290, 185, -20) for lean in (-32, 22))
    return paired(spray, x)


def mountains(w, h, colors=("#b9c4b0", "#8fa08f", "#5f7668"), seed=1):
    """Ink-wash ranges, far to near, that fade into mist towards the bottom of a w by h area."""
    chance, ranges = random.Random(seed), ""
    for index, color in enumerate(colors):
        base, x = h * (0.5 + 0.42 * index / len(colors)), -w * 0.05
        ridge = f"M{x} {h}V{base}"
        while x < w:
            span, rise = chance.uniform(0.1, 0.22) * w, chance.uniform(0.12, 0.42) * h
            ridge += (f"C{x + span * 0.3:.0f} {base - rise * 0.2:.0f} {x + span * 0.3:.0f} {base - rise:.0f} "
                      f"{x + span * 0.5:.0f} {base - rise:.0f}S{x + span * 0.7:.0f} {base - rise * 0.1:.0f} "
                      f"{x + span:.0f} {base:.0f}")
            x += span
        ranges += path(ridge + f"V{h}z", linear((0, color, 1), (0.6, color, 0.55), (1, color, 0.1)))
    return clip(ranges, box(0, 0, w, h))
