"""The town hall, and the buildings of workers, soldiers, scholars and heroes."""
from lib.shapes import ball, box, group, lathe, paint, ring, rod, slab, tube
from map.models import nature, props
from map.models.architecture import around, bastion, corners, house, pavilion, roof, spread, terrace
from map.models.materials import (BLUE, BRONZE, DARK, DARK_WOOD, GOLD, IRON, JADE, PATINA, PLANKS, RED, ROPE, STEEL,
                                  STONE, WHITE, WOOD, YELLOW, Look, striped)

# Tile and ridge colours. The town hall alone has amber roofs, so that a raider finds it at a glance.
HALL_ROOFS = [("#e8842c", "#744426"), ("#ec9028", "#b82c20"), ("#f09c24", "#1f8c7c"), ("#f09c24", "#fbf4e4"),
              ("#f0a420", "#2860c0"), ("#f0a420", "#1f8c7c"), ("#f4ac1c", "#2860c0"), ("#f8b418", "#fbf4e4"),
              ("#f8b814", "#d02818")]


def facing_sun(*parts):
    """Turns a model built facing -z to the lit side; what was at +x comes to the lower right of the screen."""
    return group(parts).turn(90)


def town_hall(look):
    rank = look.rank
    tiles, ridge = HALL_ROOFS[rank]
    look = Look(rank + 1, len(HALL_ROOFS), noble=True)
    look.tiles, look.ridge = striped(tiles, "y", .11, .3, shine=.25), paint(ridge, shine=.3)
    turrets = Look(rank + 1, len(HALL_ROOFS), ("#20a080", "#2f74d8", "#dc3222")[rank % 3])
    base, storeys = .3 + .045 * rank, 2 + (rank >= 5)
    width, depth = 2.05 + .035 * rank - .25 * (rank >= 3), 1.5 + .04 * rank
    parts = [
        terrace(3.0, 2.7, base, look, .85, rail=rank != 0).move(z=.2),
        house(width, depth, 1.15, look, storeys, hip=.55, eaves=.24).move(0, base, .38),
        [props.lantern(.13).move(x, base + .72, .14 - depth / 2) for x in spread(width * .36, 2)],
        [
            props.lion(GOLD if rank >= 7 else BRONZE if rank >= 4 else STONE, 1.05).move(x, 0, -1.45)
            for x in (-.78, .78)
        ]
    ]
    if rank < 3:
        parts += [props.flag(RED, 2 + .2 * rank, .62).turn(-90).move(x, 0, z) for x, z in ((-1.55, -1.2), (1.6, 1.5))]
        parts.append(props.drum().turn(-90).move(1.28, base, .9) if rank == 2 else props.barrel().move(1.65, 0, 1.1))
    else:
        turret = group(bastion(.68, base + .35, look, .05),
                       pavilion(.24, .6, turrets, 4, 1 + (rank >= 6)).move(y=base + .35))
        parts += [turret.move(x, 0, z) for x, z in ((-1.3, -1), (1.3, -1), (1.3, 1.35))]
        parts += [
            props.banner(YELLOW if rank >= 6 else RED, 1.5).turn(-90).move(x, 0, -1.65) for x in (-1.2, 1.2)
            if rank >= 4
        ]
    if rank == 8:
        parts += [props.brazier(GOLD).move(1.72, 0, z) for z in (-.25, .6)]
    return facing_sun(parts)


def workers_house(look):
    crane = group(rod((0, 0, 0), (0, 1.9, 0), .07, WOOD), rod((.3, 1.55, 0), (-.95, 2.05, 0), .05, WOOD),
                  around(rod((.35, 0, 0), (0, .8, 0), .04, DARK_WOOD), 3), rod((-.9, 2, 0), (-.9, 1.1, 0), .016, ROPE),
                  box(.34, .24, .3, STONE, (-.9, .88, 0)))
    bench = group(box(.9, .07, .4, PLANKS, (0, .3, 0)), corners(box(.06, .3, .06, DARK_WOOD), .36, .14),
                  rod((-.2, .4, -.1), (.15, .4, .08), .025, DARK_WOOD),
                  box(.12, .12, .22, IRON).turn(-28).move(.17, .37, .09))
    return facing_sun(
        terrace(2.2, 1.5, .16, look, .6).move(-.35, 0, .75),
        house(1.8, 1.15, 1, look, 1 + (look.rank >= 4), 0 if look.rank < 6 else .5).move(-.35, .16, .8), look.rank >= 2
        and house(.84, .8, .75, look, hip=0, eaves=.14).turn(-90).move(-1.05, 0, -.6), look.rank < 2
        and nature.bush(.36, blossom="#ffe066").move(-1.2, 0, -.6),
        crane.turn(-70).move(1.25, 0, 1), bench.move(.2, 0, -.85),
        props.log_pile(.9).turn(90).move(1.25, 0, -.85),
        [box(.3, .2, .24, STONE, (x, y, -1.35)) for x, y in ((-.75, 0), (-.42, 0), (-.58, .2))],
        props.barrel().move(.85, 0, -.1), look.rank >= 3 and props.crate().move(.75, 0, -1.35),
        props.lamp_post().move(-1.45, 0, -1.3))


def barracks(look):
    rank = look.rank
    sword = group(slab([(-.05, 0), (.05, 0), (.07, .6), (0, .75), (-.05, .6)], .03, STEEL), box(.22, .05, .06, GOLD),
                  rod((0, -.16, 0), (0, 0, 0), .03, DARK_WOOD)).move(y=-.28)
    emblem = group(sword.turn(z=38), sword.turn(z=-38), props.shield(look.cloth, .2).move(z=-.05)).turn(x=25)
    fence = props.palisade(1.1, .35) if rank < 3 else group(box(1.15, .36, .14, look.stone),
                                                            box(1.2, .06, .2, look.coping, (0, .36, 0)))
    base = .12 + .025 * rank
    return facing_sun(
        terrace(2.1, 1.35, base, look, .55).move(z=.5),
        house(1.7, 1.05, 1, look, 1 + (rank >= 4), 0 if rank < 2 else .5).move(0, base, .55),
        emblem.move(0, base + 1.38, -.2),
        fence.turn(90).move(-1.1, 0, -.65),
        props.weapon_rack().move(-.65, 0, -.75),
        props.target().turn(-40).move(.85, 0, -.95),
        props.flag(look.cloth, 1.9 + .07 * rank).turn(-90).move(1.15, 0,
                                                                1.1), rank >= 1 and props.barrel().move(1.15, 0, -.35),
        rank >= 3 and props.banner(look.cloth, 1.5).turn(-90).move(-1.1, 0, -1.2), rank >= 5
        and props.drum(.2).move(.3, 0, -1.05), rank >= 7 and props.brazier(GOLD).move(1.25, 0, .3))


def army_camp(look):
    """Mostly open ground: the army stands here. Narrow enough to serve unscaled as its own icon."""
    rank = look.rank
    hearth = group([props.boulder(.1, i).move(.3).turn(i * 40) for i in range(9)], around(props.log(.45, .045), 3),
                   props.fire(.2).move(y=.06))
    size = .58 + .02 * rank
    return group((hearth if rank < 5 else props.brazier(look.trim, .3).scale(1.5)), rank >= 2 and rod(
        (1.25, 0, 1.25), (1.25, .1, 1.25), size + .2, look.coping),
                 props.tent(size, 1.3 + .06 * rank, look.cloth).turn(45).move(1.25, .05, 1.25),
                 props.tent(.42, .95, look.cloth if rank >= 5 else BLUE).turn(75).move(-.2, 0, 1.65), rank >= 1
                 and props.tent(.42, .95, look.cloth if rank >= 5 else BLUE).turn(30).move(1.65, 0, -.2),
                 props.flag(look.cloth, 1.9 + .08 * rank).move(2, 0, .65),
                 props.weapon_rack().move(-1.1, 0, 1.75),
                 (props.drum() if rank >= 3 else props.crate()).turn(90).move(1.75, 0, -1.05), rank >= 4
                 and props.banner(YELLOW if rank >= 7 else look.cloth, 1.8).move(.55, 0, 2), rank >= 6
                 and [props.palisade(3.2).move(.5, 0, 2.2),
                      props.palisade(3.2).turn(90).move(2.2, 0, .5)])


def laboratory(look):
    """An academy with an armillary sphere in its court."""
    rank = look.rank
    metal = GOLD if rank >= 4 else BRONZE
    sphere = group([ring(.42, .03, metal).turn(y, x) for x, y in ((0, 0), (90, 0), (90, 90), (50, 45))],
                   ball((0, 0, 0), .17, paint("#5fe0ff", glow=.6, shine=1))).move(y=.85)
    stand = group(rod((0, 0, 0), (0, .16, 0), .46, look.coping),
                  around(tube([(.3, .16, 0), (.16, .4, 0), (.42, .85, 0)], .04, PATINA)))
    desk = group(box(.7, .06, .36, DARK_WOOD, (0, .26, 0)), corners(box(.05, .26, .05, DARK_WOOD), .3, .13),
                 box(.44, .02, .26, WHITE, (0, .32, 0)),
                 [rod((x, .35, -.16), (x, .35, .16), .035, RED) for x in (-.23, .23)])
    return facing_sun(
        terrace(3, 2.8, .24, look, .7, rail=rank >= 3).move(z=.15),
        house(1.55, 1.25, 1.05, look, 2 + (rank >= 7), 1).move(-.5, .24, .7),
        group(stand, sphere).scale(1.15).move(.75, .24, -.55), desk.move(-.8, .24, -.7),
        (pavilion(.36, .95, look, 6, 1 + (rank >= 7)) if rank >= 3 else nature.bamboo(3, 5).scale(.75)).move(
            .95, .24, 1),
        props.banner(look.cloth).turn(-90).move(-1.45, 0, -1.45))


def spell_forge(look):
    """An alchemist's furnace before a shrine."""
    rank = look.rank
    metal = GOLD if rank >= 6 else BRONZE if rank >= 2 else PATINA
    elixir = paint("#d070ff", glow=.8)
    furnace = group(
        lathe([(0, .25), (.36, .3), (.56, .6), (.54, .9), (.4, 1.05), (.5, 1.15), (.42, 1.15), (0, 1)], metal),
        rod((0, 1, 0), (0, 1.12, 0), .41, elixir), ring(.56, .035, RED, (0, .72, 0)),
        around(tube([(.32, .42, 0), (.46, .2, 0), (.42, 0, 0)], .09, metal, .06), 3),
        around(ring(.14, .04, metal).turn(x=90).move(.6, 1.05), 2, 45), props.fire(.16),
        props.fire(.2, paint("#b050ff", glow=1), paint("#f4d8ff", glow=1)).move(y=1.1))
    trigrams = around(group([box(.26, .015, .035, DARK, (0, .2, -.68 - .06 * i)) for i in range(3)]), 8)
    return group(
        rod((0, 0, 0), (0, .2, 0), .92, look.coping).move(-.25, 0, -.25), ring(.92, .04, look.trim, (-.25, .19, -.25)),
        group(trigrams,
              furnace.scale(.9 + .015 * rank).move(y=.2)).move(-.25, 0, -.25), box(1, .3, 1, look.stone, (.72, 0, .72)),
        house(.8, .8, 1.15, look, 1 + (rank >= 3) + (rank >= 8), 1).turn(90).move(.72, .3, .72),
        [props.banner(look.cloth, 1.2 + .05 * rank).move(x, 0, z) for x, z in ((-.75, 1.05), (1.05, -.75))],
        props.jar(JADE).move(-.2, 0, .95), rank >= 5 and props.jar(BLUE).move(.95, 0, -.2))


def hero_camp(look):
    """A reviewing stand: the hero walks in front of it."""
    rank, top = look.rank, .22 + .02 * look.rank
    glaive = group(rod((0, 0, 0), (0, 1.2, 0), .025, RED),
                   slab([(-.03, 1.15), (.13, 1.2), (.17, 1.5), (-.02, 1.8), (.02, 1.45)], .03, STEEL),
                   ball((0, 1.17, 0), .06, GOLD)).turn(-45)
    throne = group(box(.5, .25, .35, DARK_WOOD), box(.42, .04, .3, YELLOW, (0, .25, -.02)),
                   box(1.1, .85, .06, look.cloth, (0, 0, .3)),
                   props.shield(YELLOW, .22).move(0, .56, .24))
    canopy = group(corners(rod((0, 0, 0), (0, 1.35, 0), .055, RED), .62, .25),
                   roof(1.6, .85, .5, look, .5).move(y=1.35), rank >= 5 and roof(1.15, .6, .42, look, .5).move(y=1.85))
    return facing_sun(
        terrace(2.2, 2, top, look, .7, rail=rank >= 3).move(z=.1), box(.7, .02, 1.5, RED, (0, top + .01, -.15)),
        ring(.3, .025, GOLD, (0, top + .03, -.3)),
        group(throne, canopy).move(0, top, .68),
        props.drum(.2).move(-.75, top, -.35), glaive.move(.85, top, .1),
        [props.flag(look.cloth, 2.1 + .05 * rank).turn(-90).move(x, 0, 1.15) for x in (-1.1, 1.1)], rank >= 1
        and [props.brazier(look.trim).move(x, 0, -1.1) for x in (-.75, .75)])


def hero_hall(look):
    """A hall of sworn brothers, with wine jars under a peach tree."""
    rank, base = look.rank, .2 + .025 * look.rank
    return facing_sun(
        terrace(2.15, 1.7, base, look, .6, rail=rank >= 2).move(z=.3),
        house(1.6, 1.2, 1.05, look, 2 + (rank >= 6), 1 if rank in (2, 6) else .5).move(0, base, .42),
        [props.lantern().move(x, base + .68, -.36) for x in (-.55, .55)],
        nature.tree(nature.BLOSSOM, 4).scale(.6).move(-1, 0, -.95), [
            props.jar(paint("#8a4a2a", shine=.6), size).move(x, 0, z)
            for x, z, size in ((.7, -.85, .18), (1, -.8, .14), (.88, -1.1, .13))
        ],
        props.banner(RED, 1.8).turn(-90).move(1.22, 0, 1.1), rank >= 4 and props.lion(look.trim, .8).move(-.5, 0, -1))


def beacon_tower(look):
    """The yard at the front left stays clear for the silver and grain that the game draws there."""
    tower = group(bastion(1.75, 1.9, look, .24), box(.42, .65, .1, DARK, (0, 0, -.8)),
                  rod((0, .65, -.85), (0, .65, -.6), .21, DARK), box(.7, .4, .7, look.stone, (0, 1.9, 0)),
                  props.brazier(BRONZE, .15).scale(2.5).move(y=2.2),
                  props.flag(RED, 1.2).move(.58, 1.9, -.58),
                  props.flag(RED, 1.2).move(-.58, 1.9, .58))
    return group(tower.move(.7, 0, .45), box(1.5, .05, 2, PLANKS, (-.7, 0, .15)),
                 props.palisade(1.3).move(-.85, 0, 1.25),
                 props.log_pile().move(1.1, 0, -.95),
                 props.barrel().move(.4, 0, -1),
                 props.sack().move(.05, 0, -1.1))
