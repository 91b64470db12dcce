"""The inked, cel-shaded manner of the hero portraits. The origin is between the eyes; the chin is 58 below it."""
from ui.kit import *


def blend(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def tones(colour, light=.35):
    return Material(blend(colour, "#fff8e8", light), colour, blend(colour, "#28102c", .38), blend(colour, "#180810", .8))


def hair_tones(look):
    return tones(look.hair, .2)


def inked(outline, material, depth=2.5):
    return solid(outline, material, depth, 1.8)


def twice(drawing):
    return paired(drawing, 0)


def symmetric(*points):
    """A closed outline from its right half: a first point on the axis, then a control and an end point for each curve."""
    left = [(-x, y) for x, y in reversed(points[:-1])]
    rest = list(points[1:]) + left
    return "M%g %g" % points[0] + "".join("Q%g %g %g %g" % (*rest[i], *rest[i + 1]) for i in range(0, len(rest), 2)) + "z"


def jewel(x, y, radius, material=RED):
    return metal(burst(x, y, radius * 1.9, radius * 1.35, 8)) + ball(x, y, radius, material)


def blossom(x, y, size, material):
    return "".join(path(oval(*polar(x, y, size * .6, a), size * .5), material.dome, material.edge, 1) for a in range(0, 360, 72)) + \
        ball(x, y, size * .28, GOLD)


def feather(x, y, length, angle, material):
    vane = inked("M0 0Q-17 -50 0 -100Q17 -50 0 0z", material, 2) + line("M0 0V-88M0 -30L-7 -42M0 -45L7 -57M0 -60L-6 -70", material.dark, 1.4)
    return move(vane, x, y, length / 100, angle)


def scales(outline, material):
    """Lamellar armour."""
    plates = "".join(path(f"M{x - 6} {y}v5q6 9 12 0v-5", "none", material.edge, 1.1) + line(f"M{x - 3} {y + 3}v3", "#fff", 1.4, opacity=.5)
                     for x, y in ((6, 0), (0, 9), (12, 9)))
    return inked(outline, material) + path(outline, pattern(12, 18, plates), opacity=.7)
