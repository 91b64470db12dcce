"""The map picture: the field of 41 x 41 cells between forest, mountains, a river and farmland."""
import math
import random

import numpy as np

from lib import pov
from lib.shapes import ball, box, group, paint, rod, slab
from map.models import nature, props
from map.models.architecture import bastion, house, spread
from map.models.materials import DARK_WOOD, PLANKS, RED, STONE, STRAW, Look
from map.painting import blank, noise, stamp, step, to_image, wash

SIZE = (3808, 2858)
CELLS = 41
TOP_CORNER = 1429 - 1291
# The game enlarges the picture by this much, so at this density one pixel is one map unit.
PIXELS_PER_POINT = 2.4794921875
ROAD = 20.5
PADDY = (3.2, 2.6)


def pixel(column, row):
    return SIZE[0] / 2 + (column - row) * 42, TOP_CORNER + (column + row) * 31.5


def outside(column, row):
    """Cells beyond the field's edge; negative within it."""
    return np.maximum(np.abs(column - CELLS / 2), np.abs(row - CELLS / 2)) - CELLS / 2


def river_row(column):
    return 46.2 + 1.1 * np.sin(column / 3.6 + .6) + .4 * np.sin(column / 1.7)


def from_river(column, row):
    return np.abs(row - river_row(column)) - 1.9 - .35 * np.sin(column / 2.9)


def from_road(column, row):
    bend = np.clip(outside(column, row), 0, 4) / 4
    return np.minimum(np.abs(column - ROAD - bend * (row < 0) * np.sin(row / 2.2)),
                      np.abs(row - ROAD - bend * (column < 0) * np.sin(column / 2.4)))


def in_farmland(column, row):
    return (column > 44.8) & (column < 54.4) & (((row > 7.8) & (row < 18.2)) | ((row > 23.4) & (row < 33.8)))


def paint_land():
    y, x = np.mgrid[:SIZE[1], :SIZE[0]].astype(np.float32)
    across, down = (x - SIZE[0] / 2) / 84, (y - TOP_CORNER) / 63
    column, row = down + across, down - across
    broad, medium, fine = noise(SIZE, 520, 1), noise(SIZE, 60, 2), noise(SIZE, 7, 3, 2, 1.5)
    edge, rough = outside(column, row), medium * .16 + fine * .07

    land = blank(SIZE, "#84b84c")
    wash(land, "#a0c458", step(broad, -.3, 1) * .7)
    wash(land, "#6cac4c", step(-broad + medium * .3, 0, 1.2) * .6)
    checker = np.sin(column * math.pi) * np.sin(row * math.pi)
    wash(land, "#b4d470", step(checker, -.06, .06) * (edge < -1) * .18)
    wash(land, "#6cae44", step(edge, -1.04, -.96) * .45)
    wash(land, "#4c9440", step(edge + rough * 3, .6, 3.5) * .75)
    wash(land, "#2f7040", step(edge + broad * 2, 4, 13) * .6)

    path = np.minimum(np.abs(edge - .45) - .4, np.where(edge > .3, from_road(column, row) - .62, 9)) + rough
    wash(land, "#5c8838", step(path, .22, 0) * .5)
    wash(land, "#dcbc7c", step(path, .05, -.06))
    wash(land, "#c09858", step(path, 0, -.1) * step(medium + fine, 0, 1.2) * .6)
    paint_paddies(land, column, row)
    land *= (1 + fine * .045 + medium * .015)[..., None]

    shore = from_river(column, row) + rough
    wash(land, "#e8d49c", step(shore, .62, .45))
    wash(land, "#a89868", step(shore, .16, 0) * .7)
    wash(land, "#74d8d4", step(shore, .02, -.04))
    wash(land, "#2c98cc", step(shore + medium * .2, -.1, -1.4))
    ripples = noise(SIZE, 46, 5, 2, .16)
    wash(land, "#f0ffff", (step(ripples, .7, 1) * .4 + step(np.abs(shore + .1), .07, 0) * .55) * (shore < 0))
    return to_image(land)


def paint_paddies(land, column, row):
    across, along = column / PADDY[0], row / PADDY[1]
    inside = in_farmland(column, row)
    wash(land, "#b89c60", inside)
    plot = step(np.minimum(.5 - np.abs(across % 1 - .5), .5 - np.abs(along % 1 - .5)), .035, .055) * inside
    kind = (across.astype(int) * 2 + along.astype(int) * 3 + along.astype(int) // 3) % 4
    shoots = step(np.sin(row * 19) + .6 * np.sin(column * 27), -.3, .6)
    for number, (soil, crop) in enumerate(
        (("#74c4c0", "#78c040"), ("#c89c30", "#f8d450"), ("#4c9c38", "#98d450"), ("#d0ac38", "#ece068"))):
        wash(land, soil, plot * (kind == number))
        wash(land, crop, plot * (kind == number) * shoots)


def bridge():

    def height(z):
        return .15 + .75 * math.cos(z / 3 * math.pi / 2)

    spots = spread(3, 21)
    return group([
        box(1.4, .14, .32, PLANKS if i % 2 else paint("#c08848"), (0, height(z) - .14, z)) for i, z in enumerate(spots)
    ], [[rod((x, height(a) + .32, a), (x, height(b) + .32, b), .04, RED) for a, b in zip(spots, spots[1:])]
        for x in (-.68, .68)],
                 [[rod((x, 0, z), (x, height(z) + .45, z), .06, RED),
                   ball((x, height(z) + .48, z), .08, STRAW)] for x in (-.68, .68) for z in spots[::4]])


def junk():
    hull = slab([(-1.15, .55), (-.75, 0), (.7, 0), (1.1, .45), (.6, .3), (-.6, .3)], .6, DARK_WOOD)
    sail = [(-.6, .6), (.45, .6), (.4, 1.9), (-.2, 2.15), (-.7, 1.5)]
    return group(hull, box(1.3, .02, .5, PLANKS, (0, .3, 0)), rod((.1, 0, .04), (.1, 2.3, .04), .035, DARK_WOOD),
                 slab(sail, .02, paint("#e8603c", glow=.3)),
                 [rod((-.62, y, -.02), (.43, y + .05, -.02), .016, DARK_WOOD) for y in (.6, .9, 1.2, 1.5)]).turn(12)


def scenery():
    """{kind: [frames]}"""
    cottage, temple = Look(1, 9), Look(4, 9, "#d8482c")
    cliff = paint("#b8b4a8", mottle=.3, grain=(.9, .2, .9))
    models = {
        "tree": [
            nature.tree(colour, seed).scale(size)
            for seed, (colour, size) in enumerate(((nature.GREEN, 1.3), (nature.GREEN, 1.05), ("#7cbc3c", 1.2),
                                                   ("#409c44", 1.45), ("#409c44", 1.15)))
        ],
        "bright":
        [nature.tree(colour, 2).scale(1.2) for colour in (nature.BLOSSOM, nature.MAPLE, nature.GINKGO, nature.BLOSSOM)],
        "pine": [nature.pine(1).scale(1.3),
                 nature.fir(1).scale(1.25),
                 nature.fir(2),
                 nature.fir(3).scale(1.5)],
        "bamboo": [nature.bamboo(seed, 12).scale(1.25) for seed in (1, 2)],
        "willow": [nature.willow().scale(1.25)],
        "bush": [
            nature.bush(.4),
            nature.bush(.3, seed=2),
            nature.bush(.36, blossom="#ffe066"),
            nature.bush(.36, blossom="#ff8cb4"),
            nature.rocks(.45, 3)
        ],
        "rock": [nature.rocks(size, seed) for seed, size in enumerate((.4, .6, .8))],
        "crag": [
            nature.crag(radius, tall, seed, cliff)
            for seed, (radius, tall) in enumerate(((1.5, 3.4), (2, 5.2), (1.2, 2.2), (1.8, 4.2)))
        ],
        "cottage":
        [group(house(1.5, 1, .9, cottage, hip=0),
               props.haystack().move(1.2, 0, -.3)).turn(turn) for turn in (0, 90)],
        "temple": [group(bastion(2, .6, temple),
                         house(1.3, 1.3, 1, temple, 4, 1).move(y=.6))],
        "bridge": [bridge().turn(90)],
        "junk": [junk().turn(55)],
        "post": [group(box(.4, .25, .4, STONE), props.flag(RED, 1.7, .6))],
    }
    shots = {(kind, i): pov.Shot(model, (200, 230, 330, 140), outline=.45)
             for kind, row in models.items() for i, model in enumerate(row)}
    small = [
        nature.grass(1, .15, "#80bc48"),
        nature.grass(2, .18, "#98cc50"),
        nature.grass(3, .13, "#78b444"),
        *(group([nature.flower(colour, .026).move(x, .04, z) for x, z, _ in props.scatter(3, .2, 1)])
          for colour in ("#ffffff", "#ffe066"))
    ]
    shots.update({("tuft", i): pov.Shot(model, (24, 24, 24, 24), shadow=.3, outline=0)
                  for i, model in enumerate(small)})
    frames = {}
    for (kind, _), frame in pov.render(shots).items():
        frames.setdefault(kind, []).append(frame)
    return frames


def wild_kind(column, row, chance):
    """What grows at a spot outside the field, if anything."""
    edge, shore = outside(column, row), from_river(column, row)
    in_front = max(column, row) > CELLS
    if edge < 1.3 or shore < .35 or from_road(column, row) < 1.3 or in_farmland(column, row):
        return None
    hides_something = from_road(column - 1, row - 1) < 1.2 or in_farmland(
        column - 1, row - 1) or from_river(column - 1, row - 1) < 0
    if edge < (3 if in_front else 1.9) or shore < 1 or hides_something:
        return chance.choice(
            ["bush", "bush", "rock" if shore < 1 else None, "willow" if 0 < shore < 1 and row > 47 else None, None])
    if row < -3.5 + 1.5 * math.sin(column / 3):
        return chance.choice(["crag", "pine", "pine", None, None] if from_road(column -
                                                                               1.5, row) > 3 else ["pine", "rock"])
    grove = math.sin(column / 2.7 + 1) * math.sin(row / 3.1)
    return "bright" if grove > .72 else "bamboo" if grove < -.75 else chance.choice(["tree"] * 5 + ["pine"] * 2 +
                                                                                    [None])


def bake(out):
    land, frames, chance = paint_land(), scenery(), random.Random(7)
    for _ in range(1100):
        column, row = chance.uniform(-2, 43), chance.uniform(-2, 43)
        if abs(outside(column, row) - .45) > .7 and from_river(column, row) > 1 and from_road(column, row) > 1:
            stamp(land, chance.choice(frames["tuft"]), *pixel(column, row))

    landmarks = [("bridge", ROAD, river_row(ROAD)), ("junk", 12, river_row(12)), ("junk", 30, river_row(30)),
                 ("temple", -4.5, 13), ("cottage", 46.5, 22.4), ("cottage", 49.5, 22.5), ("cottage", 47.5, 19),
                 ("cottage", -3.5, 23.5)]
    placed = landmarks + [("post", ROAD + side, at) for side in (-1.2, 1.2) for at in (-1.4, 42.5)]
    placed += [("post", at, ROAD + side) for side in (-1.2, 1.2) for at in (-1.4, 42.5)]
    for cell in np.ndindex(68, 68):
        column, row = (index * 1.35 - 25 + chance.uniform(-.5, .5) for index in cell)
        kind = wild_kind(column, row, chance)
        if kind and all(math.hypot(column - c - .7, row - r - .7) > 2.2 for _, c, r in landmarks):
            placed.append((kind, column, row))
    for kind, column, row in sorted(placed, key=lambda item: item[1] + item[2]):
        stamp(land, chance.choice(frames[kind]), *pixel(column, row))
    out.atlas("ground", {"pvpBg.png": land}, scale=PIXELS_PER_POINT, extension="jpg", quality=84)
