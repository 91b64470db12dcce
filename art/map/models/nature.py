"""Trees, rocks and flowers, for obstacles, decorations and the scenery around the field."""
import math

from lib.shapes import ball, group, mix, paint, rod, slab, tube
from map.models.architecture import around
from map.models.materials import DARK_WOOD, PALE_WOOD, ROCK, WHITE, YELLOW, striped
from map.models.props import boulder, scatter

GREEN, PINE, BLOSSOM, MAPLE, GINKGO, WILLOW = "#58b03a", "#2c8a52", "#ffa6c4", "#ee5a2a", "#f8c830", "#9cd04a"


def foliage(radius, colour, seed, squash=.8, tufts=46):
    """A clump of leaf tufts, lighter towards the top."""
    shades = [
        paint(shade, mottle=.16, grain=(.06, .06, .06))
        for shade in (mix(colour, "#123c38", .3), mix(colour, "#123c38", .12), colour, mix(colour, "#fffbb0", .22))
    ]
    parts = [ball((0, 0, 0), radius * .82, shades[0]).scale(1, squash, 1)]
    for i, (x, z, chance) in enumerate(scatter(tufts, 1, seed)):
        y = 1 - 1.35 * (i + .5) / tufts
        out = math.sqrt(1 - y * y) / math.hypot(x, z) * radius * .8
        shade = shades[max(0, min(3, int(1.4 + y * 1.8 + chance.uniform(-.5, .5))))]
        parts.append(
            boulder(radius * chance.uniform(.26, .38), seed + i % 7,
                    shade).move(x * out, (y * .8 - .1) * radius * squash, z * out))
    return group(parts)


def trunk(height, radius, lean=.1):
    return group(tube([(0, 0, 0), (lean, height * .45, -lean), (0, height, 0)], radius, DARK_WOOD, radius * .55),
                 around(rod((0, radius, 0), (radius * 2.2, 0, 0), radius * .7, DARK_WOOD, .02), 5))


def tree(colour=GREEN, seed=1):
    crowns = [(0, 1.75, 0, .58), (-.36, 1.3, .34, .44), (.38, 1.25, -.3, .46), (.3, 1.35, .35, .42)]
    return group(trunk(1.4, .12),
                 [[foliage(r, colour, seed + i).move(x, y, z),
                   rod((0, .6, 0), (x, y, z), .05, DARK_WOOD)]
                  for i, (x, y, z, r) in enumerate(crowns)]).turn(seed * 25 % 50 - 25)


def pine(seed=1):
    """The layered pine of landscape paintings."""
    pads = [(0, 2.2, 0, .42), (-.34, 1.6, .34, .44), (.4, 1.4, -.32, .46), (-.42, .95, .2, .32), (.2, 1.7, .3, .36)]
    return group(trunk(2.1, .11, .12), [[
        foliage(r, PINE, seed + i, .42, 34).move(x, y, z),
        rod((.1, min(y - .3, 1.4), -.1), (x, y, z), .04, DARK_WOOD)
    ] for i, (x, y, z, r) in enumerate(pads)])


def fir(seed=1):
    parts = [rod((0, 0, 0), (0, .7, 0), .09, DARK_WOOD)]
    for i in range(5):
        y, radius = .45 + i * .42, .66 - i * .12
        leaves = paint(mix(PINE, "#9ad060", i * .08), mottle=.2, grain=(.05, .2, .05))
        parts += [
            rod((0, y, 0), (0, y + .8, 0), radius * .85, leaves, 0),
            around(rod((0, y + .35, 0), (radius * 1.15, y - .08, 0), radius * .42, leaves, .01), 9, seed * 13 + i * 20)
        ]
    return group(parts)


def willow(seed=1):
    strands = [
        tube([(x * .5, 1.9, z * .5), (x, 1.7, z), (x * 1.15, 1.2, z * 1.15),
              (x * 1.15, chance.uniform(.5, .9), z * 1.15)], .07,
             paint(mix(WILLOW, GREEN, chance.choice((0, .4, .8))), mottle=.2, grain=(.05, .05, .05)), .02)
        for x, z, chance in scatter(44, .7, seed)
    ]
    return group(trunk(1.6, .12), foliage(.45, WILLOW, seed, .6).move(y=1.85), strands)


def bamboo(seed=1, count=9):
    stem, parts = striped("#86c440", "y", .28, .5, .3), []
    leaves = [
        slab([(0, 0), (.14, .05), (.4, 0), (.14, -.05)], .01, paint(c)).turn(x=80) for c in (GREEN, WILLOW, "#3c9a40")
    ]
    for x, z, chance in scatter(count, .45, seed):
        height = chance.uniform(1.5, 2.4)
        parts.append(rod((x, 0, z), (x * 1.5, height, z * 1.5), .045, stem, .025))
        for i in range(13):
            share = chance.uniform(.55, 1)
            parts.append(
                chance.choice(leaves).turn(z=chance.uniform(-35, 15)).turn(i * 97).move(
                    x * (1 + share / 2), height * share, z * (1 + share / 2)))
    return group(parts)


def flower(colour, size=.05):
    return group(around(ball((size, 0, 0), size * .75, paint(colour, glow=.2)), 5),
                 ball((0, size * .4, 0), size * .6, YELLOW))


def bush(radius=.4, colour=GREEN, blossom=None, seed=1):
    blooms = blossom and [
        flower(blossom).move(x, radius * .45 + math.sqrt(max(0, radius**2 - x * x - z * z)) * .9, z)
        for x, z, _ in scatter(11, radius * .92, seed)
    ]
    return group(foliage(radius, colour, seed, tufts=30).move(y=radius * .45), blooms)


def grass(seed=1, height=.26, colour="#6cb83c"):
    return group([
        rod((x * .4, 0, z * .4), (x, height * chance.uniform(.7, 1.2), z), .03, paint(colour), 0)
        for x, z, chance in scatter(8, .16, seed)
    ])


def rocks(radius, seed=1, material=ROCK, squash=1.1):
    return group(
        boulder(radius * .78, seed, material, squash).move(radius * .15, 0, radius * .15),
        boulder(radius * .46, seed + 1, material).move(-radius * .5, 0, radius * .38),
        boulder(radius * .4, seed + 2, material).move(radius * .25, 0, -radius * .6),
        boulder(radius * .2, seed + 3, material).move(-radius * .55, 0, -radius * .4),
        grass(seed).move(-radius * .25, 0, -radius * .65),
        grass(seed + 1).move(-radius * .8, 0, -radius * .05))


def crag(radius, height, seed=1, material=ROCK):
    """A stack of upright rocks with moss on their shoulders."""
    parts = []
    for i, (x, z, chance) in enumerate(scatter(7, radius * .72, seed)):
        size, tall = radius * chance.uniform(.42, .55), height * (1 - i * .11)
        parts += [
            boulder(size, seed + i, material, tall / size / 1.3).move(x, 0, z), i % 2
            and bush(size * .42, PINE, seed=seed + i).move(x, tall * .8, z)
        ]
    return group(parts)


def mushroom(size=.14):
    cap = paint("#e2482c", shine=.4)
    return group(rod((0, 0, 0), (0, 1.3, 0), .35, WHITE),
                 ball((0, 0, 0), 1, cap).scale(1, .55, 1).move(y=1.35), around(ball((.55, 1.7, 0), .17, WHITE),
                                                                               4)).scale(size)


def stump(radius=.32):
    return group(rod((0, 0, 0), (0, .42, 0), radius * 1.1, DARK_WOOD, radius), [
        rod((0, .3, 0), (0, .425 + .002 * i, 0), radius * (.85 - .2 * i), PALE_WOOD if i % 2 == 0 else paint("#c4914e"))
        for i in range(4)
    ], around(rod((radius * .5, .16, 0), (radius * 1.9, 0, 0), .15, DARK_WOOD, .03), 5))
