"""Towers, walls and traps. Platforms and muzzles are at the heights where the game puts guards and shots."""
import math

from lib.pov import PIXELS_PER_HEIGHT
from lib.shapes import ball, box, group, lathe, paint, ring, rod, slab, tube
from map.models import nature, props
from map.models.architecture import around, bastion, corners, frustum, railing, roof, spread
from map.models.materials import (BAMBOO, BLUE, BRONZE, DARK, DARK_WOOD, EARTH, GOLD, IRON, JADE, PALE_WOOD, PAPER,
                                  PLANKS, RED, ROPE, STEEL, STONE, STRAW, WHITE, WOOD, YELLOW, masonry)

CANNON_DECK, CROSSBOW_DECK, CATAPULT_DECK = .72, .62, .3


def aimed(model, screen_angle):
    """Turns a model that points along +z to point `screen_angle` degrees clockwise from straight up on screen."""
    angle = math.radians(screen_angle)
    return model.turn(45 + math.degrees(math.atan2(math.sin(angle), math.cos(angle) / .75)))


def _turntable(radius, look):
    return group(rod((0, 0, 0), (0, .07, 0), radius, PLANKS), ring(radius, .04, look.trim, (0, .05, 0)))


def _timber_frame(side, height, lean, look):
    low, high = side / 2 + lean, side / 2
    return group(
        around(
            group(rod((low, 0, low), (high, height, high), .085, look.pillar),
                  [rod((s * low, height * .1, low), (-s * high, height * .9, high), .04, DARK_WOOD) for s in (-1, 1)])),
        box(side + .3, .09, side + .3, PLANKS, (0, height - .09, 0)))


def cannon_base(look):
    rank = look.rank
    if rank < 2:
        fort = group(rod((0, 0, 0), (0, CANNON_DECK, 0), .85, EARTH),
                     around(props.stake(CANNON_DECK - .08, .115).move(.88), 24),
                     ring(.99, .035, IRON if rank else ROPE, (0, .35, 0)))
    else:
        fort = group(
            bastion(1.95, CANNON_DECK, look, .12), rank >= 4
            and around(props.shield(look.cloth).turn(x=10).move(0, .36, -.95)), rank >= 6 and corners(
                group(frustum(.36, .36, CANNON_DECK + .16, .04, look.metal), ball(
                    (0, CANNON_DECK + .2, 0), .1, GOLD)), .86))
    return group(fort,
                 _turntable(.62, look).move(y=CANNON_DECK),
                 props.shot_pile().move(-1.15, 0, .65), rank % 2 and props.barrel(body=RED).move(.65, 0, -1.17))


def cannon(look):
    """A tiger-mouthed gun on its carriage."""
    rank, length, bore = look.rank, .92 + .05 * look.rank, .2 + .008 * look.rank
    band = GOLD if 3 < rank < 8 else RED if rank == 8 else BRONZE
    barrel = group(
        rod((0, 0, -.4), (0, 0, length), bore * 1.25, look.metal, bore), ball((0, 0, -.4), bore * 1.25, look.metal),
        ball((0, 0, -.45 - bore * 1.25), .08, band),
        rod((0, 0, length - .16), (0, 0, length), bore * 1.1, band, bore * 1.35),
        rod((0, 0, 0), (0, 0, length + .005), bore * .85, DARK),
        [ring(bore * (1.2 - .15 * z), .035, band).turn(x=90).move(z=z) for z in (-.3, .1, .45)[:2 + (rank >= 2)]],
        rank >= 3 and [[
            rod((x, bore * .8, length - .25), (x * 1.6, bore + .2, length - .36), .075, band, .01),
            ball((x, bore * 1.02, length - .2), .045, JADE)
        ] for x in (-.11, .11)])
    carriage = group([box(.1, .42, .75, RED if rank else WOOD, (x, 0, -.05)) for x in (-.29, .29)],
                     [props.wheel(.29, DARK_WOOD, band).move(x, .29, 0) for x in (-.41, .41)])
    return group(carriage, barrel.turn(x=-6).move(y=.48)).move(y=CANNON_DECK + .07)


def crossbow_base(look):
    post = group(frustum(.34, .34, CROSSBOW_DECK + .1, .04, look.pillar),
                 rod((0, CROSSBOW_DECK + .1, 0), (0, CROSSBOW_DECK + .32, 0), .16, look.trim, 0))
    return group(frustum(2.1, 2.1, .2, .06, look.coping), rod((0, 0, 0), (0, CROSSBOW_DECK, 0), .95, look.stone, .82),
                 corners(post, .85), around(box(.14, .1, .12, look.trim, (0, CROSSBOW_DECK - .04, .78)), 16),
                 _turntable(.62, look).move(y=CROSSBOW_DECK), look.rank >= 4
                 and props.flag(look.cloth, 1.5).move(.85, .5, .85))


def crossbow(look):

    def bow(z, span):
        arm = [(0, 0, z), (span * .5, 0, z - .04), (span * .85, 0, z - .22), (span, 0, z - .2)]
        return [[
            tube([(s * x, y, z) for x, y, z in arm], .075, look.metal if look.rank else WOOD, .035),
            ball((s * span, 0, z - .2), .06, GOLD),
            rod((s * span, 0, z - .2), (0, .05, -.45), .014, WHITE)
        ] for s in (-1, 1)]

    bolts = [[rod((x, .14, -.45), (x, .14, .85), .022, PALE_WOOD),
              rod((x, .14, .8), (x, .14, 1.05), .06, STEEL, 0)] for x in spread(.1, 2 + (look.rank >= 4))]
    top = group(box(.32, .16, 1.45, RED, (0, -.07, .05)), bow(.65, .8), look.rank >= 3 and bow(.3, .68), bolts,
                box(.36, .22, .42, look.cloth, (0, .08, -.38)), box(.4, .04, .1, GOLD, (0, .3, -.38)),
                [props.wheel(.17, look.trim).move(x, 0, -.6) for x in (-.24, .24)])
    return group(frustum(.5, .6, .4, .1, DARK_WOOD), top.move(y=.44)).move(y=CROSSBOW_DECK + .07)


def catapult_base(look):
    rank = look.rank
    deck = group(box(1.95, CATAPULT_DECK, 1.95, PLANKS), around(props.log(2.1, .13).move(
        z=.98))) if rank < 2 else bastion(2.1, CATAPULT_DECK, look, .04)
    return group(deck,
                 _turntable(.78, look).move(y=CATAPULT_DECK),
                 props.shot_pile(STONE, .13).move(-.72, CATAPULT_DECK,
                                                  .72), rank >= 3 and props.flag(look.cloth, 1.5).move(.95, .2, -.95),
                 rank >= 6 and props.brazier(GOLD).move(-.9, CATAPULT_DECK, -.9))


def catapult(look, frame):
    """Winds back, throws on frame 4 and rests on the last."""
    tilt, timber = (-58, -72, -78, -35, 14, -48)[frame], RED
    fitting = look.metal
    arm = group(rod((0, -.35, 0), (0, 1.15, 0), .075, PALE_WOOD,
                    .05), [ring(.07, .025, fitting, (0, y, 0)) for y in (.3, .6, .9)],
                lathe([(0, -.12), (.17, -.07), (.23, .06), (.18, .06), (0, -.04)], fitting).turn(x=90).move(y=1.25),
                frame < 4 and ball((0, 1.25, .1), .16, STONE), box(.42, .36, .38, fitting, (0, -.62, 0)),
                box(.45, .06, .41, look.trim, (0, -.47, 0)))
    side = group([rod((0, .05, z), (0, .85, 0), .07, timber) for z in (-.48, .48)], box(.14, .13, 1.25, DARK_WOOD),
                 ball((0, .85, 0), .12, look.trim), look.rank >= 5 and slab([(-.36, .15), (.36, .15),
                                                                             (0, .72)], .05, look.cloth).turn(90))
    return group(side.move(-.34), side.move(.34), rod((-.4, .85, 0), (.4, .85, 0), .05, IRON),
                 [box(.8, .1, .12, DARK_WOOD, (0, 0, z)) for z in (-.5, .5)],
                 arm.turn(x=tilt).move(y=.85)).scale(1 + .012 * look.rank).move(y=CATAPULT_DECK + .07)


def arrow_tower(look):
    rank = look.rank
    height = (70 + {6: 3, 7: 9}.get(look.number, 0)) / PIXELS_PER_HEIGHT
    if rank < 4:
        footing = (0, .15, .5, .9)[rank]
        tower = group(footing and frustum(1.75, 1.75, footing, .08, look.stone),
                      _timber_frame(1.1, height - footing, .16, look).move(y=footing),
                      around(railing(1.35, look.pillar, height=.24).move(0, height, .67)),
                      around(box(.7, .3, .03, look.cloth, (0, height - .32, .72))))
    else:
        tower = group(frustum(1.95, 1.95, .22, .05, look.coping), bastion(1.75, height, look, .2),
                      box(1.2, .02, 1.2, PLANKS, (0, height, 0)),
                      roof(1.95, 1.95, .9, look, top=.3).move(y=height - .62),
                      around(box(.1, .36, .1, DARK,
                                 (0, .55, .76))), rank >= 8 and roof(2.2, 2.2, .9, look, top=.28).move(y=.6), rank >= 7
                      and corners(ball((0, .26, 0), .11, GOLD), .68, y=height))
    return group(tower,
                 props.flag(look.cloth, 1.15).move(.66, height, .66),
                 props.target().turn(80).move(-1.12, 0, .55), rank >= 5
                 and [props.flag(look.cloth, .8, .36).move(x, height, -x) for x in (-.68, .68)], rank >= 1
                 and props.barrel().move(.55, 0, -1.12))


def mage_tower(look):
    """A Taoist's altar on a round tower, the yin-yang under his feet."""
    rank, height = look.rank, 76 / PIXELS_PER_HEIGHT
    orb = paint("#7fe8ff" if rank < 5 else "#e890ff", glow=.7, shine=1)
    symbol = group(rod((0, 0, 0), (0, .02, 0), .42, WHITE),
                   rod((0, 0, 0), (0, .024, 0), .42, DARK).minus(box(1, 1, 1, DARK, (.5, -.5, 0))), [
                       rod((0, 0, z), (0, .03 + lift, z), radius, m)
                       for z, big, small in ((.21, WHITE, DARK), (-.21, DARK, WHITE))
                       for radius, m, lift in ((.21, big, 0), (.06, small, .004))
                   ])
    shaft = nature.crag(.95, 1.5, 3) if rank == 0 else group(rod(
        (0, 0, 0), (0, .18, 0), 1.08, look.coping), rod((0, 0, 0), (0, .36, 0), .93, look.stone))
    horn = group(tube([(.62, -.25, 0), (.8, 0, 0), (.78, .25, 0)], .06, look.trim, .04),
                 ball((.78, .35, 0), .1 + .004 * rank, orb))
    talisman = group(box(.2, .62, .02, YELLOW), box(.05, .42, .03, RED, (0, .1, 0)))
    return group(
        shaft, rod((0, 0, 0), (0, height - .1, 0), .76,
                   look.stone, .56), rod((0, height - .2, 0), (0, height, 0), .6, look.cloth, .74),
        rod((0, height, 0), (0, height + .02, 0), .66,
            look.coping), ring(.72, .04, look.trim,
                               (0, height, 0)), symbol.move(y=height + .02),
        [horn.turn(a).move(y=height) for a in ((45, 225), (45, 225, 315), (45, 225, 285, 345))[min(2, rank // 2)]],
        around(talisman.turn(x=-8).move(0, .45, .76), 6, 15), rank >= 3
        and roof(1.65, 1.65, .9, look, top=.5).move(y=1.05), rank >= 6 and corners(props.brazier(GOLD, .3), .92))


def rocket(length, body=RED, radius=.085):
    return group(rod((0, 0, 0), (0, length, 0), radius, body),
                 rod((0, length, 0), (0, length + radius * 3, 0), radius * 1.35, GOLD, 0),
                 ring(radius, radius * .25, YELLOW, (0, length * .65, 0)))


def fireworks_tower(look):
    rank, deck = look.rank, .6 + .03 * look.rank
    count = 4 + rank
    rockets = [
        rocket(1.15 - math.hypot(x, z) * .7, (RED, BLUE, JADE)[i % 3 if rank else 0],
               .125).turn(x=z * 32, z=-x * 32).move(x, .1, z)
        for i, (x, z, _) in enumerate(props.scatter(count, .3 + .022 * rank, 1))
    ]
    stand = _timber_frame(1.35, deck, .12, look) if rank < 2 else bastion(1.85, deck, look, .1)
    return group(
        stand,
        group(rockets, props.barrel(.5 + .015 * rank, .45, BAMBOO if rank < 3 else look.metal, look.trim)).move(y=deck),
        props.crate().move(-1.13, 0, .5), [rocket(.55).turn(x=14).move(x, 0, -1.15) for x in (.3, .55)], rank >= 5
        and [props.lamp_post(1).move(x, deck, -x) for x in (-.75, .75)])


def lightning_tower(look):
    rank = look.rank
    metal, spark = GOLD if rank >= 6 else BRONZE, paint("#8fe8ff", glow=.85, shine=1)
    rings = 2 + rank // 2
    return group(
        frustum(1.25, 1.25, .3, .1, look.stone), frustum(.8, .8, .75, .16, RED if rank == 8 else look.metal),
        rod((0, 0, 0), (0, 2.1, 0), .11, look.pillar,
            .07), [ring(.36 - .17 * i / rings, .055, metal, (0, .95 + i / rings, 0)) for i in range(rings)],
        ball((0, 2.3, 0), .21 + .008 * rank, spark),
        around(tube([(.05, 1.95, 0), (.32, 2.15, 0), (.28, 2.5, 0)], .04, metal, .015), 4), rank % 2
        and corners(group(rod((0, 0, 0), (0, .6, 0), .07, metal, .03), ball((0, .64, 0), .075, spark)), .48),
        around(
            slab([(.04, .7), (-.1, .48), (0, .48), (-.05, .32), (.11, .54), (.01, .54)], .03,
                 YELLOW).turn(x=12).move(z=-.42)))


# Body and cap colours of the walls after the timber one.
WALL_COLOURS = [("#d8a860", "#f0d8a0"), ("#b4b2ac", "#e4e0d4"), ("#6c7c98", "#b8c8dc"), ("#f4ecdc", "#3f7fd0"),
                ("#cc3828", "#ffc420")]


def wall(number, left, right):
    """A post, with a span to the neighbour behind it on the left (+z) and on the right (+x)."""
    if number == 1:
        post = group(corners(props.stake(.72, .125), .115), box(.5, .07, .5, ROPE, (0, .36, 0)))
        span = group([props.stake(.55, .09).move(z=z) for z in (.33, .5, .67)],
                     box(.22, .06, .54, DARK_WOOD, (0, .3, .5)))
    else:
        body, cap = WALL_COLOURS[number - 2]
        tall, stone, coping = .54 + .07 * number, masonry(body), paint(cap, shine=.4 * (number > 4))
        crown = (frustum(.44, .44, .1, .08, coping) if number == 2 else group(corners(box(.18, .15, .18, coping), .2))
                 if number <= 4 else group(frustum(.68, .68, .12, .16, coping), frustum(.38, .38, .32, .17, coping),
                                           ball((0, .34, 0), .07, GOLD)))
        post = group(frustum(.66, .66, tall, .06, stone),
                     box(.6, .07, .6, BRONZE if number == 4 else coping, (0, tall - .02, 0)), crown.move(y=tall + .05))
        span = group(box(.34, tall - .18, .44, stone, (0, 0, .49)), box(.4, .06, .46, coping, (0, tall - .2, .5)),
                     number > 2 and [box(.1, .13, .2, coping, (x, tall - .14, .5)) for x in (-.15, .15)])
    return group(post, left and span, right and span.turn(90))


def firecracker():
    """A tied bundle lying on its side, its fuse alight."""
    cracker = group(rod((-.34, 0, 0), (.34, 0, 0), .115, RED), rod((-.345, 0, 0), (.345, 0, 0), .07, YELLOW),
                    [rod((x - .025, 0, 0), (x + .025, 0, 0), .122, GOLD) for x in (-.2, .2)])
    stack = [cracker.move(0, .115 + .2 * row, z) for row in range(3) for z in spread(.115 * (2 - row), 3 - row)]
    fuse = tube([(-.34, .51, 0), (-.46, .56, .04), (-.48, .7, .12)], .02, ROPE)
    return group(stack, fuse, props.fire(.07).move(-.48, .68, .12)).turn(-20)


def powder_barrel():
    keg = group(props.barrel(.3, .68, RED, IRON),
                box(.22, .22, .03, YELLOW, (0, -.11, 0)).turn(z=45).move(0, .35, -.3).turn(50))
    return group(
        keg.scale(1.25).move(-.15, 0, -.15),
        keg.scale(.85).move(.5, 0, .05),
        keg.scale(.85).move(0, 0, .5), tube([(-.15, .8, -.15), (-.15, 1, -.15), (0, 1.1, -.25)], .025, ROPE),
        props.fire(.06).move(0, 1.08, -.25))


def pit(opening=0.0):
    """Two straw flaps over stakes; `opening` runs from 0 to 1."""
    flap = group(box(.34, .04, .68, STRAW, (.17, 0, 0)),
                 [box(.34, .055, .04, DARK_WOOD, (.17, 0, z))
                  for z in (-.2, .2)]).turn(z=opening * 115).move(-.35, .07)
    return group(
        box(.74, .03, .74, DARK), around(props.log(.84, .05).move(z=.38)), around(flap, 2),
        [rod((x, 0, z), (x, .06 + .42 * opening, z), .055, STEEL, 0) for x in spread(.2, 3) for z in spread(.2, 3)])


def sky_lantern(lift=0.0, moored=True):
    paper = group(
        lathe([(.15, 0), (.27, .35), (.28, .52), (.18, .68), (0, .72)], PAPER), ring(.16, .03, RED),
        ring(.28, .02, RED, (0, .45, 0)),
        around(tube([(.155, 0, 0), (.275, .35, 0), (.285, .52, 0), (.185, .68, 0), (0, .73, 0)], .012, RED), 6),
        ball((0, -.16, 0), .11, IRON))
    return group(
        paper.move(y=.3 + lift), moored
        and [ring(.27, .045, DARK_WOOD,
                  (0, .04, 0)), around(props.stake(.16, .04).move(.3), 4)])
