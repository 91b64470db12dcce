"""Small helpers shared by the figure models. A figure faces -z, with its right hand towards -x."""
import math

from figures import cast
from lib.shapes import ball, mix, paint, slab, tube

GOLD, STEEL, WOOD = paint(cast.GOLD, .7), paint(cast.STEEL, .9, .15), paint("#8a5228")
RED, WHITE, INK = paint(cast.RED), paint(cast.WHITE, glow=.15), paint("#1e1620", .3)


def darker(colour, share=.35):
    return mix(colour, "#1e1428", share)


def egg(at, radii, material):
    return ball((0, 0, 0), 1, material).scale(*radii).move(*at)


def blade(outline, material=STEEL, thickness=.035):
    """A plate seen flat from the side; the outline's x runs forwards."""
    return slab(outline, thickness, material).turn(90)


def both(make):
    """What `make(side)` gives for the sides -1 and 1."""
    return [make(-1), make(1)]


def around(count, radius, y=0):
    return [(radius * math.sin(i * math.tau / count), y, radius * math.cos(i * math.tau / count)) for i in range(count)]


def curve(points, rounds=2):
    """Rounds the corners of a line through the points."""
    for _ in range(rounds):
        cut = [tuple(p + (q - p) * share for p, q in zip(a, b)) for a, b in zip(points, points[1:]) for share in (.25, .75)]
        points = [points[0], *cut, points[-1]]
    return points


def flame(at, radius, colour="#ff7a1a"):
    x, y, z = at
    return [tube([at, (x, y + radius * 1.2, z + radius * .2), (x, y + radius * 2.3, z)], radius, paint(colour, glow=.9), 0),
            ball((x - radius * .35, y + radius * .1, z - radius * .3), radius * .7, paint(mix(colour, "#ffffc0", .75), glow=1))]
