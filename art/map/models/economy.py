"""Mines, farms and storages, and the heaps that the game draws over them to show how full they are."""
import math

from lib.pov import PIXELS_PER_HEIGHT
from lib.shapes import ball, box, group, lathe, paint, ring, rod, slab, tube
from map.models import props
from map.models.architecture import around, corners, frustum, house, roof, round_roof, spread
from map.models.materials import (BLUE, DARK, DARK_WOOD, GOLD, GRAIN, IRON, PLANKS, RED, SILVER, SKIN, SOIL, STEEL,
                                  STRAW, WATER, WOOD, YELLOW, striped)

# The game raises a storage's heap by these many pixels at each picture level: (heap variant, lift).
SILVER_LIFTS = [(1, -8), (1, 2), (1, 8), (1, 8), (5, -14), (5, -12), (5, -10)]
FOOD_LIFTS = [(1, -16), (1, -10), (3, -16), (3, -12), (3, -6), (3, -5), (3, -5)]
# The height in pixels at which each variant's heap is drawn before that lift.
SILVER_HEIGHTS = {1: 28, 5: 54}
FOOD_HEIGHTS = {1: 46, 3: 56}
STORE_CENTRE = (-.22, -.22)
CART = (-.75, -.62)
FIELD_CENTRE, FIELD_SIDE = -.22, 1.9


def _rim_height(look, lifts, heights):
    variant, lift = lifts[look.number - 1]
    return (heights[variant] + lift) / PIXELS_PER_HEIGHT


def ingots(count, radius, height, size):
    return group([
        props.ingot(size).turn(x=chance.uniform(-18, 18)).turn(chance.uniform(0, 90)).move(
            x, height * (1 - math.hypot(x, z) / radius), z) for x, z, chance in props.scatter(count, radius, 2)
    ], count > 8 and rod((0, 0, 0), (0, height + .02, 0), radius, IRON, 0))


def silver_mine(look):
    rank = look.rank
    ore = paint("#aaa8b4", mottle=.25, grain=(.4, .15, .4))
    hill = group(
        props.boulder(.95, 5, ore, 1.35 + .04 * rank).move(.45, 0, .4),
        props.boulder(.6, 8, ore, 1.2).move(.7, 0, -.5),
        props.boulder(.5, 3, ore, 1.3).move(-.05, 0, .9),
        props.boulder(.26, 4, ore).move(.85, 0, -1.05))
    crystal = group([rod((0, 0, 0), (x * 2.2, .3, z * 2.2), .085, SILVER, .015) for x, z, _ in props.scatter(4, .1, 1)])
    veins = [(.6, .8, -.6), (-.1, .7, .9), (.2, 1.35, .3), (.95, 0, -.95), (.7, 1.1, 0), (.35, .3, -.85)]
    portal = group(box(.66, .85, .7, DARK,
                       (0, 0, .33)), [box(.13, .9, .14, look.pillar, (x, 0, -.04)) for x in (-.38, .38)],
                   box(1.02, .13, .16, look.pillar, (0, .85, -.04)), rank >= 1
                   and roof(1.2, .62, .32, look, 0 if rank < 4 else .5).move(0, .98, .1),
                   props.lantern(.09).move(-.52, .62, -.14))
    track = group([box(.035, .04, 1, IRON, (x, .02, 0)) for x in (-.14, .14)],
                  [box(.44, .03, .08, DARK_WOOD, (0, 0, z)) for z in spread(.42, 5)])
    cart = group(
        frustum(.7, .62, .26, .07, PLANKS if rank < 4 else look.metal).scale(1, -1, 1).move(y=.38),
        box(.6, .01, .52, DARK_WOOD, (0, .38, 0)), corners(props.wheel(.13).turn(90), .2, .3, .13))
    winch = group([rod((x, 0, z), (x, .85, 0), .04, look.pillar) for x in (-.12, .12) for z in (-.25, .25)],
                  props.wheel(.34, look.trim).move(y=.85)).turn(90)
    return group(hill, [crystal.move(*at) for at in veins[:3 + rank // 2]],
                 portal.turn(90).move(-.42, 0, .12),
                 track.turn(90).move(-.75, 0, .12), cart.move(CART[0], 0, CART[1]), mine_fill(0), rank >= 2
                 and props.crate().move(-.75, 0, .95), rank >= 4 and winch.move(.55, 1.15, .45), rank >= 5
                 and props.flag(look.cloth, 1.7).move(1.1, 0, -.75), rank >= 7
                 and props.chest().turn(90).move(-1.1, 0, .75), rank == 8 and props.brazier(GOLD).move(.4, 0, -1.2))


def mine_fill(step):
    return ingots((2, 4, 8, 13)[step], .14 + .04 * step, .1 * step, .11).move(CART[0], .39, CART[1])


def miner(frame):
    """Nine frames of one swing of the pick, ending at rest."""
    swing = (10, 45, 85, 105, 40, -25, -15, 0, 10)[frame]
    arms = group([tube([(0, 0, z), (.2, -.02, z * .3)], .04, SKIN) for z in (-.11, .11)],
                 rod((.12, -.02, 0), (.52, .04, 0), .018, WOOD),
                 tube([(.45, .2, 0), (.52, .04, 0), (.49, -.14, 0)], .03, STEEL, .012)).turn(z=swing)
    body = group(rod((0, 0, 0), (0, .3, 0), .125, BLUE, .1), ring(.12, .022, RED, (0, .05, 0)),
                 ball((.02, .41, 0), .105, SKIN), rod((0, .46, 0), (0, .6, 0), .2, STRAW, 0),
                 arms.move(y=.25)).turn(z=swing * .2 - 14)
    return group([rod((x, 0, z), (0, .27, z), .05, DARK) for x, z in ((.08, -.06), (-.08, .06))],
                 body.move(y=.25)).move(-.02, 0, -.95)


def farm(look):
    rank = look.rank
    edge = DARK_WOOD if rank < 2 else look.coping
    field = group(box(FIELD_SIDE, .07, FIELD_SIDE, SOIL),
                  around(box(FIELD_SIDE + .14, .1 + .006 * rank, .08, edge, (0, 0, FIELD_SIDE / 2 + .03))))
    wheel = group(
        props.wheel(.46, WOOD).move(-.08),
        props.wheel(.46, WOOD).move(.08),
        [box(.22, .16, .025, look.pillar, (0, .36, 0)).turn(x=a) for a in range(0, 360, 36)]).move(y=.5)
    return group(
        field.move(FIELD_CENTRE, 0, FIELD_CENTRE),
        house(1.05, .55, .85, look, 1 + (rank >= 5), 0 if rank < 3 else .5,
              .14).move(.6, 0, 1.1), [props.haystack(.24).move(-.45, 0, 1.08),
                                      props.sack(.14).move(-.9, 0, 1.02)],
        [box(.36, .06, 1.6, WATER, (1.02, 0, -.3)),
         box(.06, .1, 1.7, edge, (1.23, 0, -.3)),
         wheel.move(1.03, 0, -.25)]
        if rank >= 2 else [props.haystack(.22).move(1.05, 0, -.1),
                           props.barrel().move(1.02, 0, -.7)], rank in (1, 4, 6, 7, 8)
        and props.flag(look.cloth, 1.4 + .06 * rank, .45).move(1.25, 0, .55), rank >= 7
        and props.lamp_post().move(-1.15, 0, 1.05), rank == 8 and props.lamp_post().move(1.2, 0, -1.2))


def crops(step):
    """Seedlings, green stalks, ears, and ripe gold."""
    stalk = paint(("#7ed040", "#5cbc38", "#b4cc3c", "#e8b830")[step], glow=.12)
    height, rows = (.16, .27, .36, .42)[step], 7
    plants = []
    for i, x in enumerate(spread(FIELD_SIDE / 2 - .14, 8)):
        for j, z in enumerate(spread(FIELD_SIDE / 2 - .14, rows)):
            tips = [(dx, height * chance.uniform(.8, 1.1), dz)
                    for dx, dz, chance in props.scatter(4, .08 + .015 * step, i * rows + j)]
            plants.append(
                group([rod((0, 0, 0), tip, .034, stalk, .014) for tip in tips], step >= 2
                      and [ball(tip, .022 + .01 * step, GRAIN if step == 3 else YELLOW)
                           for tip in tips]).move(x, .07, z))
    return group(plants).move(FIELD_CENTRE, 0, FIELD_CENTRE)


def silver_storage(look):
    """An open strongbox of a vault, with its counting house behind."""
    rank, height, side = look.rank, _rim_height(look, SILVER_LIFTS, SILVER_HEIGHTS), 1.5
    coin = group(rod((0, 0, -.03), (0, 0, .03), .2, SILVER if rank < 6 else GOLD),
                 box(.11, .11, .08, DARK, (0, -.055, 0)))
    vault = group(
        frustum(side + .16, side + .16, .14, .03, look.coping),
        box(side, height, side,
            striped("#a8683a", "y", .16) if rank < 2 else look.stone),
        box(side - .1, .01, side - .1, striped("#7c6a5c", "x", .2), (0, height, 0)),
        _silver_heap(0).move(y=height + .02),
        around(
            group(box(side + .12, .13, .13, look.cloth, (0, height - .08, -side / 2)),
                  coin.move(0, height * .48, -side / 2 - .03),
                  box(.2, height + .08, .2, look.trim if rank >= 2 else IRON, (side / 2 - .02, 0, side / 2 - .02)),
                  rank >= 3 and ball((side / 2 - .02, height + .14, side / 2 - .02), .1, look.ridge))))
    return group(
        vault.move(STORE_CENTRE[0], 0, STORE_CENTRE[1]), box(.62, height * .6, 1.7, look.stone, (.92, 0, 0)),
        house(1.55, .55, .95, look, 1 + (rank >= 5), 0 if rank < 3 else .5, .15).turn(90).move(.95, height * .6, 0),
        props.chest().turn(90).move(-.55, 0, .9), rank >= 1 and props.crate().move(0, 0, .9), rank >= 4
        and props.banner(look.cloth, 2).move(.3, 0, 1.15), rank >= 8
        and props.lion(GOLD, .8).turn(90).move(-1.2, 0, .75))


def _silver_heap(step):
    return ingots((3, 9, 17, 28)[step], (.34, .46, .55, .6)[step], (0, .15, .36, .66)[step], .17)


def silver_fill(variant, step):
    return _silver_heap(step).move(STORE_CENTRE[0], SILVER_HEIGHTS[variant] / PIXELS_PER_HEIGHT + .02, STORE_CENTRE[1])


def food_storage(look):
    """A round bin, open to the sky, with roofed granaries behind."""
    rank, height, radius = look.rank, _rim_height(look, FOOD_LIFTS, FOOD_HEIGHTS), .82
    wall = striped("#dcae62", "y", .09) if rank < 3 else look.wall
    charm = group(box(.36, .36, .03, RED, (0, -.18, 0)), box(.15, .15, .04, GOLD, (0, -.075, 0))).turn(z=45)
    store = group(rod((0, 0, 0), (0, .15, 0), radius + .1, look.coping),
                  ring(radius, .07, look.cloth if rank else WOOD, (0, height, 0)),
                  lathe([(radius * .92, 0), (radius + .04, height * .5), (radius, height), (0, height)], wall),
                  rod((0, 0, 0), (0, height + .01, 0), radius * .9, striped("#a87840", "x", .18)),
                  ring(radius, .035, look.trim, (0, height * .25, 0)),
                  _grain_heap(0).move(y=height + .02),
                  charm.move(0, height * .55, -radius - .05).turn(52), rank >= 3
                  and around(rod((radius + .03, 0, 0), (radius + .03, height, 0), .05, RED), 8, 20))

    def granary(size, tall):
        return group(rod((0, 0, 0), (0, tall, 0), size, wall), rod((0, 0, 0), (0, .25, 0), size + .04, look.stone),
                     round_roof(size + .15, .6, look, 8).move(y=tall))

    return group(store.move(STORE_CENTRE[0], 0, STORE_CENTRE[1]),
                 granary(.42, height + .55).move(.8, 0, .75),
                 granary(.3, height * .9).move(-.3, 0, 1) if rank >= 2 else props.haystack().move(-.25, 0, 1),
                 granary(.3, height * .9).move(1, 0, -.3) if rank >= 4 else props.barrel().move(1, 0, -.2),
                 [props.sack().move(x, 0, z)
                  for x, z in ((.55, -1), (.85, -.85), (-1, .6))[:2 + (rank >= 1)]], rank >= 5
                 and props.flag(RED, 2.7).move(1.25, 0, .25), rank >= 8 and props.lamp_post().move(-.85, 0, 1.1))


def _grain_heap(step):
    radius, height = (.36, .52, .7, .77)[step], (.2, .4, .62, 1)[step]
    return group(
        lathe([(radius, 0), (radius * .75, height * .4), (radius * .3, height * .88), (0, height)], GRAIN), step == 3
        and slab([(-.14, 0), (0, .18), (.14, 0), (0, -.18)], .02, RED).turn(45, 40).move(-.35, .58, -.35))


def food_fill(variant, step):
    return _grain_heap(step).move(STORE_CENTRE[0], FOOD_HEIGHTS[variant] / PIXELS_PER_HEIGHT + .02, STORE_CENTRE[1])
