"""The small things that stand around buildings."""
import math
import random

import numpy as np
from scipy.spatial import ConvexHull

from lib.shapes import ball, box, group, lathe, mesh, ring, rod, sheet, slab, tube
from map.models.architecture import around, spread
from map.models.materials import (BRONZE, DARK, DARK_WOOD, FLAME, FLAME_CORE, GOLD, IRON, LANTERN, PALE_WOOD, PLANKS,
                                  RED, ROCK, ROPE, SACK, SILVER, STEEL, STONE, STRAW, WHITE, WOOD, YELLOW)

# Turns something built facing -z towards the camera.
FACING_CAMERA = 45


def flag(cloth, height=1.6, size=.55):
    """A swallow-tailed pennant flying to the right of the screen."""

    def point(u, v, lift=0.0):
        return u * size, height - .06 - size * (.12 * u + 1.05 *
                                                (v * (1 - .75 * u) + .3 * u)), .07 * math.sin(u * 7) * u - lift

    steps = [i / 8 for i in range(9)]
    return group(rod((0, 0, 0), (0, height, 0), .028, DARK_WOOD), rod((0, height, 0), (0, height + .18, 0), .05, GOLD,
                                                                      0),
                 sheet([[point(u * 1.15, v) for u in steps] for v in (-.1, 1.1)], YELLOW).move(z=.012),
                 sheet([[point(u, v) for u in steps] for v in (.04, .92)], cloth).move(z=-.012)).turn(FACING_CAMERA)


def banner(cloth, height=1.5, width=.3):
    """A long hanging standard with a round badge."""
    low = height * .36
    return group(
        rod((0, 0, .04), (0, height + .1, .04), .028, DARK_WOOD), ball((0, height + .13, .04), .055, GOLD),
        rod((-width * .65, height, 0), (width * .65, height, 0), .025, GOLD),
        slab([(-width / 2, height), (width / 2, height), (width / 2, low), (0, low + .14), (-width / 2, low)], .02,
             cloth), rod((0, height * .78, -.02), (0, height * .78, 0), width * .3, YELLOW)).turn(FACING_CAMERA + 15)


def lantern(size=.11):
    return group(ball((0, 0, 0), size, LANTERN), rod((0, -size * 1.1, 0), (0, size * 1.1, 0), size * .45, GOLD),
                 rod((0, -size * 2.2, 0), (0, 0, 0), size * .18, YELLOW))


def lamp_post(height=.95):
    return group(rod((0, 0, 0), (0, height, 0), .03, DARK_WOOD), rod((0, height, 0), (-.2, height, 0), .022, DARK_WOOD),
                 lantern().move(-.18, height - .17)).turn(FACING_CAMERA)


def fire(size=.2, outer=FLAME, inner=FLAME_CORE):
    tongue = [(0, 0), (.6, .25), (.7, .7), (.35, 1.5), (0, 2.6)]
    return group(around(lathe(tongue, outer).scale(.65).turn(x=-14).move(z=-.42), 5),
                 lathe(tongue, outer).scale(1, 1.2, 1),
                 lathe(tongue, inner).scale(.65).move(-.42, .45, -.42)).scale(size)


def brazier(metal=BRONZE, height=.35):
    return group(around(rod((0, 0, .14), (0, height, .06), .028, metal), 3),
                 lathe([(0, -.06), (.12, -.04), (.19, .08), (.15, .08), (0, .02)], metal).move(y=height),
                 fire(.13).move(y=height + .04))


def barrel(radius=.17, height=.4, body=WOOD, hoop=IRON):
    return group(
        lathe([(0, 0), (radius * .82, 0), (radius, height * .35), (radius, height * .65), (radius * .82, height),
               (radius * .7, height), (radius * .7, height * .95), (0, height * .95)], body),
        [ring(radius * .94, radius * .09, hoop, (0, height * y, 0)) for y in (.2, .8)])


def crate(size=.32):
    edge = size * .14
    return group(
        box(size * .94, size * .97, size * .94, PLANKS),
        around(
            group(box(edge, size, edge, DARK_WOOD, (size / 2 - edge / 2, 0, size / 2 - edge / 2)),
                  box(size, edge, edge, DARK_WOOD, (0, size - edge, size / 2 - edge / 2)))))


def chest(size=.36, body=RED):
    return group(
        box(size, size * .5, size * .7, body), rod((-size / 2, size * .5, 0), (size / 2, size * .5, 0), size * .35,
                                                   body),
        [rod((x - .025, size * .5, 0), (x + .025, size * .5, 0), size * .38, GOLD) for x in spread(size * .36, 2)],
        box(.08, .1, .04, GOLD, (0, size * .3, -size * .36)))


def sack(size=.17):
    return lathe([(0, 0), (.8, .05), (1, .6), (.85, 1.3), (.3, 1.75), (.5, 2.1), (0, 1.95)], SACK).scale(size)


def jar(material, size=.16):
    return group(lathe([(0, 0), (.6, 0), (1, .9), (.9, 1.5), (.45, 1.9), (.55, 2.1), (0, 2.1)], material),
                 ball((0, 2, 0), .45, RED)).scale(size)


def haystack(size=.28):
    return group(lathe([(0, 0), (1, 0), (1, .8), (.65, 1.5), (.12, 2.1), (.2, 2.4), (0, 2.4)], STRAW),
                 ring(.72, .06, DARK_WOOD, (0, 1.38, 0))).scale(size)


def ingot(size=.13, metal=SILVER):
    """The boat-shaped ingot."""
    return group(
        lathe([(0, 0), (.6, 0), (1, .7), (.8, .62), (0, .5)], metal).scale(1.3, 1, .75), ball((0, .6, 0), .46,
                                                                                              metal)).scale(size)


def log(length, radius=.09):
    return group(rod((-length / 2, radius, 0), (length / 2, radius, 0), radius, WOOD),
                 rod((-length / 2 - .004, radius, 0), (length / 2 + .004, radius, 0), radius * .78, PALE_WOOD))


def log_pile(length=.7):
    return group([log(length).move(z=z) for z in (-.18, 0, .18)], [log(length).move(0, .15, z) for z in (-.09, .09)])


def stake(height, radius=.07, material=WOOD):
    return group(rod((0, 0, 0), (0, height, 0), radius, material),
                 rod((0, height, 0), (0, height + radius * 2.4, 0), radius, PALE_WOOD, 0))


def palisade(length, height=.45):
    return group(
        [stake(height + .05 * (i % 2)).move(x) for i, x in enumerate(spread(length / 2,
                                                                            round(length / .15) + 1))],
        box(length, .05, .17, DARK_WOOD, (0, height * .5, 0)))


def wheel(radius, rim=DARK_WOOD, hub=IRON):
    """Its axle lies along x."""
    return group(ring(radius * .88, radius * .15, rim),
                 around(rod((0, 0, 0), (radius * .85, 0, 0), radius * .09, WOOD), 8),
                 rod((0, -radius * .2, 0), (0, radius * .2, 0), radius * .25, hub)).turn(z=90)


def spear(height=1.0):
    return group(rod((0, 0, 0), (0, height, 0), .018, DARK_WOOD),
                 rod((0, height, 0), (0, height + .24, 0), .05, STEEL, 0),
                 rod((0, height - .13, 0), (0, height, 0), .06, RED, .025))


def weapon_rack(width=.6):
    return group([box(.06, .6, .1, RED, (x, 0, 0)) for x in spread(width / 2, 2)],
                 [box(width + .12, .05, .06, DARK_WOOD, (0, y, 0)) for y in (.12, .5)],
                 [spear(.8).move(x, 0, -.04) for x in spread(width * .3, 3)])


def drum(radius=.24):
    """A war drum on its stand, its skin towards -z."""
    body = group(lathe([(0, -.7), (.85, -.7), (1, -.25), (1, .25), (.85, .7), (0, .7)], RED),
                 rod((0, -.72, 0), (0, .72, 0), .78, SACK), rod((0, -.73, 0), (0, .73, 0), .25, RED),
                 [ring(.88, .06, GOLD, (0, y, 0)) for y in (-.6, .6)])
    return group(
        body.turn(x=90).move(y=2.1),
        [rod((s * 1, 0, z), (s * .5, 1.5, z), .13, DARK_WOOD) for s in (-1, 1) for z in (-.4, .4)]).scale(radius)


def target(radius=.24):
    return group([
        rod((0, .5, -.03 - .004 * i), (0, .5, .03), radius * share, material)
        for i, (share, material) in enumerate(((1, STRAW), (.78, WHITE), (.55, RED), (.34, WHITE), (.18, RED)))
    ], [rod((x, 0, .05), (0, .6, .05), .025, DARK_WOOD) for x in (-.2, .2)]).turn(x=18)


def shield(face, radius=.17):
    return group(rod((0, 0, -.02), (0, 0, .02), radius, GOLD), rod((0, 0, -.03), (0, 0, 0), radius * .8, face),
                 ball((0, 0, -.02), radius * .3, GOLD))


def lion(material=STONE, size=1.0):
    """A seated guardian lion, looking towards -z."""
    mane = [ball((.13 * math.cos(a), .55 + .13 * math.sin(a), -.02), .06, material) for a in np.linspace(0, 6.28, 10)]
    return group(box(.32, .12, .42, STONE), tube([(0, .24, .08), (0, .42, -.03)], .15, material, .12), mane,
                 ball((0, .56, -.07), .125, material), ball((0, .52, -.18), .07, material),
                 ball((0, .42, -.15), .045, RED),
                 [[tube([(x, .4, -.1), (x, .16, -.15)], .05, material),
                   ball((x * .65, .61, -.17), .022, DARK)] for x in (-.085, .085)],
                 tube([(0, .2, .2), (0, .42, .22)], .04, material, .06)).scale(size)


def boulder(radius, seed, material=ROCK, squash=.8):
    points = np.random.RandomState(seed).normal(size=(26, 3))
    points *= radius / np.linalg.norm(points, axis=1, keepdims=True)
    points[:, 1] = np.maximum(0, points[:, 1] * squash + radius * squash * .35)
    points = points.round(3)
    return mesh(points, ConvexHull(points).simplices, material)


def scatter(count, radius, seed):
    """Evenly strewn (x, z, chance) within a disc; `chance` is a shared random source for further choices."""
    chance = random.Random(seed)
    for i in range(count):
        angle, distance = i * 2.39996 + seed, radius * math.sqrt((i + .5) / count)
        yield distance * math.cos(angle), distance * math.sin(angle), chance


def shot_pile(material=IRON, radius=.11):
    return group(around(ball((0, radius, radius * 1.15), radius, material), 3),
                 ball((0, radius * 2.6, 0), radius, material))


def tent(radius, height, cloth, trim=GOLD):
    """An eight-sided army tent under a coloured canopy, open towards -z."""

    def band(profile, material):
        angles = [(i + .5) * math.pi / 4 for i in range(9)]
        return sheet([[(r * radius * math.sin(a), y * height, r * radius * math.cos(a)) for a in angles]
                      for r, y in profile], material)

    seam = tube([(0, height * .52, radius * 1.06), (0, height * .7, radius * .52), (0, height, 0)], .018, DARK_WOOD)
    return group(band([(1.02, 0), (.94, .5)], SACK), band([(1.08, .41), (1.06, .52), (.88, .58)], cloth),
                 band([(.88, .58), (.52, .7), (.3, .83)], SACK), band([(.32, .82), (.02, 1.02)], cloth),
                 around(seam, 8, 22.5), rod((0, height, 0), (0, height + .3, 0), .06, trim, 0),
                 slab([(-radius * .3, 0), (radius * .3, 0), (0, height * .46)], .12, DARK).move(z=-radius * .92),
                 around(rod((0, height * .5, radius), (0, 0, radius * 1.3), .012, ROPE), 4, 67.5))
