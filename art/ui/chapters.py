"""The six chapters of the campaign: a long landscape under each one's stage flags, and a card for the chapter list."""
import random
from dataclasses import dataclass
from math import hypot

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from lib import pov
from lib.shapes import box, group, paint, rod
from map import roster
from map.models import civic, defences, nature, props
from map.models.architecture import bastion, door, frustum, house, pavilion, spread
from map.models.materials import DARK, DARK_WOOD, RED, WOOD, Look
from map.painting import blank, noise, step, to_image, wash

DENSITY = 1.25
HEIGHT, HORIZON = 310, 64
CARD = (328, 228)
# The campaign screen puts its flags and dotted paths here; y counts from the bottom.
STAGE_PITCH, FIRST_FLAG, MARGIN = 190, 55, 20
TRAIL = ((55, 184), (48, 137), (66, 107), (93, 77), (133, 57), (168, 39), (245, 50), (283, 39), (313, 57), (348, 77),
         (383, 107), (418, 137), (435, 184), (468, 204), (500, 187), (523, 157), (543, 117), (568, 90), (625, 56),
         (668, 92), (698, 132), (738, 162))


@dataclass
class Land:
    stages: int
    sky: tuple
    ranges: tuple
    ground: tuple
    road: str
    water: str
    river: float  # its half width
    plants: tuple
    landmarks: tuple
    seat: str  # of the chapter's last enemy


LANDS = (
    Land(10, ("#7cc0ec", "#fff0d0"), ("#a4c0d0", "#6aa890"), ("#b4d860", "#68ac44"), "#e8cc8c", "#58b4dc", 9,
         ("peach", "tree", "peach", "willow", "bush"), ("village", "yellow camp", "farm", "stockade"), "yellow fort"),
    Land(10, ("#d88858", "#ffe0a0"), ("#c8987c", "#a06c50"), ("#e4c078", "#b88848"), "#f4e0b0", "", 0,
         ("crag", "rocks", "pine", "rocks", "stump"), ("purple camp", "pass", "beacon", "ruin"), "pass"),
    Land(10, ("#88b8dc", "#ffe8b8"), ("#b8b0b8", "#a88860"), ("#d4cc60", "#98a03c"), "#ecd49c", "#50a4c4", 11,
         ("maple", "ginkgo", "maple", "tree", "rocks"), ("town", "red camp", "farm", "pavilion"), "keep"),
    Land(12, ("#7890b4", "#e8eef8"), ("#c8d4e8", "#8ca0c0"), ("#f8fcff", "#bcd0e8"), "#b4a490", "#78a8d0", 12,
         ("fir", "fir", "pine", "grey crag", "fir"), ("blue camp", "catapults", "granary", "stockade"), "keep"),
    Land(12, ("#48386c", "#ffa060"), ("#985868", "#783838"), ("#90a050", "#507440"), "#d8b078", "#2c6488", 18,
         ("red crag", "willow", "bamboo", "red crag", "bush"), ("red camp", "beacon", "pavilion", "blue camp"), "fleet"),
    Land(12, ("#58b0c8", "#fff4c8"), ("#88c0b8", "#3c8c80"), ("#84c868", "#388c58"), "#e4d0a0", "#48c0c0", 10,
         ("bamboo", "grey crag", "pine", "bamboo", "peach"), ("pass", "pavilion", "green camp", "town"), "palace"),
)


def camp(colour):
    cloth = paint(colour)
    return group(props.tent(.75, 1.15, cloth).move(-.2, 0, .5), props.tent(.5, .8, cloth).move(.9, 0, -.3),
                 props.tent(.5, .8, cloth).move(-1.2, 0, -.2), props.fire(.25).move(0, 0, -.8),
                 props.flag(cloth, 2, .7).move(.7, 0, .9)).turn(45)


def gateway(look, cloth):
    tower = group(bastion(1, 1.25, look), props.flag(cloth, 1.1, .55).turn(-45).move(y=1.25))
    return group(frustum(3.4, .8, .95, .08, look.stone), [box(.2, .18, .1, look.coping, (x, .95, -.3)) for x in spread(1.3, 8)],
                 door(.5, .5, look).scale(1.4).move(z=-.42), house(1.4, .6, .6, look, 2).move(y=.95),
                 tower.move(-1.8), tower.move(1.8)).turn(30)


def warship(burning=False):
    sail = group(rod((0, .3, 0), (0, 2.3, 0), .04, DARK_WOOD), box(1, 1.3, .04, RED, (0, .85, -.06)),
                 [box(1.08, .04, .08, DARK, (0, y, -.06)) for y in (.85, 1.18, 1.5, 1.83, 2.13)])
    return group(frustum(2.4, .7, .35, -.18, DARK_WOOD), box(2.7, .06, 1, WOOD, (0, .35, 0)),
                 frustum(.4, .6, .6, -.15, DARK_WOOD).move(-1.3), house(.8, .55, .5, Look(5, 9)).move(.85, .4, 0),
                 sail.move(-.4), burning and [props.fire(.4).move(x, .4, -.35) for x in (-1, .2)]).turn(35)


def models():
    hut, stone = Look(1, 9), Look(6, 9)
    yellow = paint("#f4c820")
    camps = {"yellow": "#f4c820", "purple": "#8848b8", "red": "#d83828", "blue": "#3070d0", "green": "#28a050"}
    granary = roster.BUILDINGS[roster.GRANARY]
    return {
        "tree": nature.tree(), "peach": nature.tree(nature.BLOSSOM, 2), "maple": nature.tree(nature.MAPLE, 3),
        "ginkgo": nature.tree(nature.GINKGO, 4), "willow": nature.willow(), "pine": nature.pine(), "fir": nature.fir(),
        "bamboo": nature.bamboo(2, 12), "bush": nature.bush(.5, blossom="#ffe066"), "stump": nature.stump(),
        "rocks": nature.rocks(.68, 4, squash=.7), "grey crag": nature.crag(1, 2.3, 2),
        "crag": nature.crag(1, 2, 3, paint("#c89860", mottle=.3)), "red crag": nature.crag(1, 2.4, 5, paint("#b85038", mottle=.3)),
        **{f"{name} camp": camp(colour) for name, colour in camps.items()},
        "village": group(house(1.3, 1, .8, hut).move(-.8, 0, .5), house(1, .9, .7, hut).move(.9, 0, -.2),
                         props.haystack(.4).move(-.4, 0, -.9)),
        "farm": group(house(1.2, 1, .8, Look(3, 9)), props.haystack(.45).move(1.1, 0, -.3), props.sack(.25).move(-.2, 0, -.9)),
        "stockade": group(defences.arrow_tower(Look(1, 7)).scale(.7), props.palisade(2.4, .6).move(z=-1.1)),
        "yellow fort": group(camp("#f4c820").scale(1.25), [props.palisade(1.5, .7).move(x, 0, -1.7).turn(45) for x in (-1.3, 1.3)],
                             [props.banner(yellow, 1.9, .4).move(x, 0, -1.7).turn(45) for x in (-.55, .55)]),
        "pass": gateway(stone, paint("#8848b8")), "keep": gateway(Look(7, 9, "#2f74d8"), paint("#3070d0")),
        "beacon": civic.beacon_tower(Look(4, 9)).scale(.75),
        "ruin": group(bastion(1.2, .8, stone), props.fire(.5).move(y=.8), nature.rocks(.6, 3).move(1, 0, -.4),
                      props.fire(.3).move(-.9, 0, -.6)),
        "town": civic.town_hall(Look(5, 9)).scale(.62), "palace": civic.town_hall(Look(9, 9)).scale(.68),
        "pavilion": pavilion(.75, 1, Look(7, 9, "#20a080"), 6, 2), "granary": granary.model(granary.look(4)).scale(.8),
        "catapults": group([defences.catapult(stone, 0).turn(100).move(x, -.37, -x) for x in (-.6, .6)]).scale(.8),
        "ship": warship().scale(.7), "fleet": group(warship(True).move(-.5, 0, -.5), warship().move(1.5, 0, .3)),
    }


def river_line(land, x):
    """The river runs at the foot of the hills, clear of the road."""
    return HORIZON + 2 + land.river * (.8 + .2 * np.sin(x / 170) + .1 * np.sin(x / 61))


def landscape(land, width, height, seed):
    size = (round(width * DENSITY), round(height * DENSITY))
    y, x = np.mgrid[:size[1], :size[0]].astype(np.float32) / DENSITY
    picture = blank(size, land.sky[0])
    wash(picture, land.sky[1], step(y, -10, HORIZON - 8))
    wash(picture, "#fffaf0", step(noise(size, 150, seed, 4, .2), .25, .9) * .6)
    grain = noise(size, 22, seed + 1, 3, 2)
    for index, (colour, rise) in enumerate(zip(land.ranges, (52, 34))):
        crest = HORIZON - 8 - rise * np.tanh(np.abs(noise((size[0], 1), 110, seed + 7 + index, 4)[0]) * 1.9)
        rock = step(y - crest, 0, 1.5)
        wash(picture, colour, rock)
        wash(picture, "#203048", rock * step(grain, 0, 1.2) * .13)
        wash(picture, land.sky[1], rock * step(y, HORIZON - 34, HORIZON + 8) * .6)
    ground = step(y + 4 * np.sin(x / 83), HORIZON - 1, HORIZON + 1)
    wash(picture, land.ground[0], ground)
    wash(picture, land.ground[1], ground * step(y + noise(size, 120, seed + 2, 4, .3) * 130, HORIZON, height + 60))
    wash(picture, land.ground[1], ground * step(noise(size, 7, seed + 3, 2, .5), .4, 1) * .35)
    if land.river:
        shore = np.abs(y - river_line(land, x)) - land.river * .8 + noise(size, 40, seed + 4) * 4
        wash(picture, land.road, step(shore, 5, 2) * ground)
        water = step(shore, .8, -.8) * ground
        wash(picture, land.water, water)
        wash(picture, land.sky[1], water * (step(noise(size, 34, seed + 5, 2, .08), .35, .8) * .45 + step(shore, -5, 0) * .4))
    return to_image(picture)


def trail(land):
    points = [(x + lap * 4 * STAGE_PITCH, HEIGHT - y) for lap in range(4) for x, y in TRAIL]
    return [point for point in points if point[0] <= FIRST_FLAG + (land.stages - 1) * STAGE_PITCH]


def lay_road(picture, points, colour):
    for _ in range(2):
        points = [points[0], *((a + (c - a) * t, b + (d - b) * t) for (a, b), (c, d) in zip(points, points[1:]) for t in (.25, .75)),
                  points[-1]]
    for ink, width, blur, strength in (("#40301c", 27, 3, 70), (colour, 21, 1.5, 240)):
        mask = Image.new("L", picture.size)
        ImageDraw.Draw(mask).line([(x * DENSITY, y * DENSITY) for x, y in points], strength, round(width * DENSITY), "curve")
        picture.paste(ink, mask=mask.filter(ImageFilter.GaussianBlur(blur)))


def furnish(picture, things, frames):
    """Stamps (name, x, y, scale) from the back to the front."""
    for name, x, y, scale in sorted(things, key=lambda thing: thing[2]):
        sprite = frames[name].resize([round(side * scale) for side in frames[name].size], Image.LANCZOS)
        layer = Image.new("RGBA", picture.size)
        layer.paste(sprite, (round(x * DENSITY - sprite.width / 2), round(y * DENSITY - sprite.height * .75)))
        picture.alpha_composite(layer)
    return picture.convert("RGB")


def in_river(land, x, y):
    return land.river and abs(y - river_line(land, x)) < land.river * .8 + 7


def chapter_map(land, frames, seed):
    chance = random.Random(seed)
    width = land.stages * STAGE_PITCH + MARGIN
    picture, road = landscape(land, width, HEIGHT, seed), trail(land)
    lay_road(picture, road, land.road)
    flags = [(FIRST_FLAG + i * STAGE_PITCH, 230 if i % 2 else 100) for i in range(land.stages)]
    # A landmark stands across the road from each flag.
    things = [(land.seat, flags[-1][0] + 60, 112 if land.seat == "fleet" else 156, .7)]
    for index, (x, _) in enumerate(flags[1:-1], 1):
        x, y = (x + 5, 142) if index % 2 else (x - (40 if index % 4 == 0 else -32), 272)
        things.append((land.landmarks[index % 4], x, y, .56))
        if land.seat == "fleet":
            things.append(("ship", x + 95, river_line(land, x + 95) + 6, .4))
    taken = [(x, y - 12, 66) for _, x, y, _ in things] + [(x, y + 12, 52) for x, y in flags] + [(x, y + 14, 36) for x, y in road]
    for _ in range(width // 3):
        x, y = chance.uniform(0, width), chance.uniform(HORIZON + 6, HEIGHT + 25)
        if not in_river(land, x, y) and all(hypot(x - a, y - b) > reach for a, b, reach in taken):
            things.append((chance.choice(land.plants), x, y, (.2 + y / 1500) * chance.uniform(.85, 1.2)))
            taken.append((x, y, 24))
    return furnish(picture, things, frames)


def chapter_card(land, frames, seed):
    things = [(land.seat, 164, 150, .9)]
    spots = ((20, 112, .36), (306, 108, .36), (52, 96, .27), (14, 200, .6), (316, 205, .6))
    things += [(plant, *spot) for plant, spot in zip(land.plants[2:] + land.plants[:2], spots)]
    return furnish(landscape(land, *CARD, seed), things, frames)


def bake(out):
    frames = pov.render({name: pov.Shot(model, (200, 200, 270, 90), zoom=1, elevation=24) for name, model in models().items()},
                        canvas=None)
    for number, land in enumerate(LANDS, 1):
        out.atlas(f"chapter{number}", {f"gameStages_scroll_bg_{number}.png": chapter_map(land, frames, 10 * number).convert("RGBA")},
                  scale=DENSITY, extension="jpg", quality=88)
    out.atlas("chapter-cards", {f"gameStages_{number}.png": chapter_card(land, frames, 10 * number + 5).convert("RGBA")
                                for number, land in enumerate(LANDS, 1)}, scale=DENSITY, quantise=False)
