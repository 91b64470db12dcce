"""Decorations, the obstacles that are more than a plant, and building sites."""
from lib.shapes import ball, box, group, lathe, paint, ring, rod, tube
from map.models import nature, props
from map.models.architecture import around, corners, frustum, pavilion, railing, roof, spread
from map.models.materials import (BAMBOO, BLUE, DARK, DARK_WOOD, EARTH, GOLD, PATINA, PLANKS, RED, ROPE, SOIL, STONE,
                                  WATER, WHITE, WOOD, Look)

GRAND = Look(7, 9, "#20a080")


def on_plinth(model, side=1.15):
    return group(frustum(side + .25, side + .25, .1, .03, GRAND.coping), frustum(side, side, .24, .05, GRAND.stone),
                 model.move(y=.24))


def kingdom_banner(colour):
    return on_plinth(
        group(frustum(.36, .36, .3, .07, GRAND.coping),
              props.flag(paint(colour, glow=.2), 1.75, .68).scale(1.45)), .8)


def lantern_post():
    arm = group(rod((0, 1.75, 0), (.5, 1.85, 0), .035, RED), [props.lantern(.15).move(.48, y) for y in (1.55, 1.1)])
    return on_plinth(group(rod((0, 0, 0), (0, 2, 0), .06, RED), around(arm, 2, 45),
                           roof(.6, .6, .3, GRAND).move(y=2)), .8)


def flower_bed():
    colours = ("#ff6c9c", "#ffe066", "#ffffff", "#ff5840", "#c080ff")
    return group(rod((0, 0, 0), (0, .2, 0), .75, GRAND.stone), ring(.74, .06, GRAND.coping, (0, .2, 0)),
                 rod((0, 0, 0), (0, .21, 0), .68, SOIL), [
                     nature.bush(.23, blossom=colours[i % 5], seed=i).move(x, .2 + .16 * (i == 0), z)
                     for i, (x, z, _) in enumerate(props.scatter(7, .52, 1))
                 ])


def lotus_pavilion():
    pads = [
        group(rod((0, 0, 0), (0, .02, 0), .15, paint(nature.GREEN)), i % 2
              and nature.flower("#ff8cb8", .07).move(y=.08)).move(x, .1, z)
        for i, (x, z, _) in enumerate(props.scatter(22, 1.4, 3))
    ]
    return group(
        rod((0, 0, 0), (0, .09, 0), 1.62,
            WATER), [props.boulder(.15 + .03 * (i % 3), i, STONE).move(1.65).turn(i * 10) for i in range(36)], pads,
        group(rod((0, 0, 0), (0, .32, 0), .85, GRAND.stone),
              pavilion(.62, 1.25, GRAND, 6, 2).move(y=.32)).move(.4, 0, .4),
        box(1.4, .06, .5, PLANKS, (-1.05, .22, .4)), [railing(1.3, RED).move(-1.05, .28, z) for z in (.16, .64)],
        nature.willow().scale(.75).move(1.35, 0, -1.1))


def cauldron():
    """The square ritual vessel on four legs."""
    return on_plinth(
        group(corners(rod((0, 0, 0), (0, .5, 0), .06, PATINA, .1), .3, .22),
              frustum(.92, .72, .6, .06, PATINA).scale(1, -1, 1).move(y=1.05), box(1, .07, .8, GOLD, (0, 1.02, 0)),
              box(.8, .01, .6, DARK, (0, 1.09, 0)), box(.9, .06, .7, GOLD, (0, .62, 0)),
              around(ring(.14, .045, PATINA).turn(z=90).move(.45, 1.22), 2),
              props.shield(PATINA, .13).move(0, .83, -.36)).turn(90))


def rockery():
    pale = paint("#d0d4d4", mottle=.3)
    arch = [(-.35, 0, .3), (-.4, .5, .3), (-.25, .95, .2), (0, 1.15, 0), (.3, .85, -.2), (.35, .4, -.3), (.35, 0, -.25),
            (.05, 1.55, .05), (-.05, 1.85, .1)]
    return group(rod((0, 0, 0), (0, .1, 0), .8, GRAND.coping), rod((0, 0, 0), (0, .11, 0), .7, WATER),
                 [props.boulder(.34 - .015 * i, i, pale, 1.3).move(*at) for i, at in enumerate(arch)],
                 nature.pine().scale(.36).move(.3, .95, -.25),
                 nature.bush(.18, blossom="#ff6c9c").move(-.5, .1, -.2))


def memorial_arch():
    posts = [[rod((x, 0, 0), (x, tall, 0), .065, RED),
              box(.2, .3, .3, GRAND.coping, (x, 0, 0))] for side in (-1, 1)
             for x, tall in ((side * .34, 1.8), (side * .76, 1.25))]
    return group(posts, box(1.66, .12, .12, BLUE, (0, 1, 0)), box(.8, .34, .1, BLUE, (0, 1.2, 0)),
                 box(.42, .18, .13, GOLD, (0, 1.26, 0)),
                 roof(1.1, .5, .3, GRAND).move(y=1.85),
                 [roof(.6, .44, .24, GRAND).move(x, 1.28) for x in (-.64, .64)]).turn(90)


def treasure_chest():
    return group(props.boulder(.6, 2, EARTH, .25),
                 props.chest(.85).turn(70).move(y=.08), [
                     props.ingot(.12, GOLD).turn(a).move(x, .08, z)
                     for x, z, a in ((-.55, -.1, 20), (-.35, -.48, 70), (.1, -.62, 40))
                 ],
                 nature.grass().move(-.4, 0, .55))


def money_tree():
    coin = group(rod((0, 0, -.015), (0, 0, .015), .1, GOLD), box(.06, .06, .04, RED, (0, -.03, 0)),
                 rod((0, 0, 0), (0, .4, 0), .012, RED)).turn(45, 20)
    return group(props.boulder(.85, 2, EARTH, .2),
                 nature.tree(nature.GINKGO, 1).scale(1.35), [
                     coin.move(x, y, z)
                     for x, y, z in ((-.95, 1.1, .35), (-.75, 1.2, -.05), (-.5, 1.55, -.5), (0, 1.15, -.8),
                                     (.45, 1, -.95), (-.6, 2.3, -.3), (-.1, 2.4, -.65))
                 ], ring(.17, .045, RED, (.06, .45, -.06)), [
                     props.ingot(.14, GOLD).turn(i * 50).move(x, .12, z)
                     for i, (x, z) in enumerate(((-.6, 0), (-.4, -.45), (.1, -.6)))
                 ])


def fallen_stump():
    return group(nature.stump().move(.1, 0, .1),
                 nature.mushroom().move(-.45, 0, -.05),
                 nature.mushroom(.1).move(-.3, 0, -.38),
                 nature.grass().move(.25, 0, -.5))


def thicket():
    return group(
        nature.bush(.48, blossom="#ffffff").move(.15, 0, .15),
        nature.bush(.33, "#7cbc3c", seed=2).move(-.42, 0, .2),
        nature.bush(.3, blossom="#ff8cb4", seed=3).move(.15, 0, -.45))


def scaffold(cells):
    """Bamboo staging along the two sides that face the camera; it is drawn over the building."""
    half, height = cells / 2 - .14, .55 + .2 * cells
    side = group([rod((x, 0, 0), (x, height + .25, 0), .04, BAMBOO) for x in spread(half, cells + 1)],
                 [rod((-half - .1, y, -.04), (half + .1, y, -.04), .03, BAMBOO) for y in (height * .4, height)],
                 [ball((x, y, -.02), .058, ROPE) for x in spread(half, cells + 1) for y in (height * .4, height)],
                 rod((-half, 0, -.05), (2 * half / cells - half, height, -.05), .028, WOOD),
                 box(half * 1.2, .04, .24, PLANKS, (half * .3, height + .03, .05)))
    ladder = group(
        [rod((x, 0, -.3), (x, height + .15, -.04), .025, WOOD) for x in (-.12, .12)],
        [rod((-.12, t * height, .24 * t - .3), (.12, t * height, .24 * t - .3), .02, WOOD) for t in (.2, .4, .6, .8)])
    return group(side.move(z=-half),
                 group(side, ladder).move(z=-half).turn(90),
                 props.flag(RED, .55, .32).move(half, height + .2, -half))


def building_site():
    """Foundations and a bare frame, four cells wide; the game scales it to the building."""
    frame = group([rod((x, 0, z), (x, 1.2, z), .09, WOOD) for x in (-.9, .9) for z in (-.9, 0, .9)],
                  [box(.14, .14, 2.1, WOOD, (x, 1.15, 0)) for x in (-.9, .9)],
                  [tube([(-1.05, 1.2, z), (0, 1.95, z), (1.05, 1.2, z)], .065, WOOD) for z in (0, .9)],
                  rod((0, 1.95, -.4), (0, 1.95, 1.1), .07, RED))
    return group(box(2.4, .19, 2.4, GRAND.coping, (.25, 0, .25)), box(1.1, .05, 1.9, PLANKS, (.6, .2, .25)),
                 frame.move(.25, .2, .25),
                 props.log_pile(1.1).scale(1.2).move(.4, 0, -1.35),
                 [box(.36, .24, .42, WHITE, (-1.35, y, z)) for y, z in ((0, .1), (0, .56), (.24, .33))],
                 props.barrel(.22, .5, DARK_WOOD).move(-1.3, 0, -.75),
                 lathe([(.4, 0), (0, .4)], EARTH).move(-.8, 0, -1.35))
