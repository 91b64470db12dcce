"""What a hand holds: gripped at the origin, pointing up. Each takes the look and the pose."""
from figures.solids import GOLD, INK, RED, STEEL, WHITE, WOOD, around, blade, both, egg, flame
from lib.shapes import ball, group, lathe, paint, ring, rod, tube


def _hilt():
    return [rod((0, -.08, 0), (0, .07, 0), .025, RED), egg((0, .07, 0), (.05, .028, .095), GOLD), ball((0, -.09, 0), .035, GOLD)]


def _pole(top, material=WOOD):
    return [rod((0, -.34, 0), (0, top, 0), .024, material), ball((0, -.34, 0), .035, GOLD)]


def _spear(tip, shaft=WOOD):
    point = [(0, .9), (.07, .7), (.02, .6), (-.02, .6), (-.07, .7)]
    return [_pole(.6, shaft), rod((0, .47, 0), (0, .61, 0), .075, RED, .03), tip or [blade(point), blade(point).turn(90)]]


def _bow(look, pose):
    limb = [(0, y, z) for y, z in ((-.38, .08), (-.31, .09), (-.2, 0), (0, -.02), (.2, 0), (.31, .09), (.38, .08))]
    nock = (0, 0, .1 + .3 * pose.effort)
    arrow = group(rod((0, 0, 0), (0, 0, -.52), .014, WHITE), rod((0, 0, -.5), (0, 0, -.62), .04, STEEL, 0)).move(*nock)
    return [tube(limb, .03, paint("#b8321e", .4)), both(lambda s: ball((0, s * .38, .08), .04, GOLD)),
            tube([limb[1], nock, limb[-2]], .008, WHITE), pose.effort > .1 and not look.mount and arrow]


def _flare(at, pose, colour, rest=.075):
    return flame(at, rest + .08 * pose.flash, colour) if rest or pose.flash else None


def _shield(look, pose):
    face = group(egg((0, 0, 0), (.2, .05, .2), paint(look.cloth, .3)), ring(.2, .025, GOLD), ball((0, .03, 0), .065, GOLD),
                 [ball(p, .02, GOLD) for p in around(8, .135, .035)])
    return face.turn(-20, -90).move(0, 0, -.07)


def _keg(look, pose):
    """Held between both hands."""
    return group(ball((0, 0, 0), .21, paint("#34303e", .8)), ring(.205, .025, RED), rod((0, .18, 0), (0, .25, 0), .05, GOLD),
                 flame((0, .3, -.02), .04 + .14 * pose.flash)).move(-.2, -.02, -.13)


def _dropped(shape, pose):
    """Gone from the hand once it is thrown."""
    return shape if pose.right[3] < 45 else None


def _spiked(radius, y, material):
    return [rod((0, y, 0), p, radius * .55, material, 0) for p in around(6, radius * 1.65, y)]


WEAPONS = {
    "sabre": lambda look, pose: [_hilt(), blade([(-.035, .08), (.045, .08), (.085, .36), (.05, .5), (-.08, .6), (-.04, .4)])],
    "broadsword": lambda look, pose: [_hilt(), blade([(-.05, .08), (.08, .08), (.14, .56), (-.02, .72), (-.07, .58)]),
                                      [ball((0, y, .07), .028, GOLD) for y in (.25, .37, .49)]],
    "sword": lambda look, pose: [_hilt(), blade([(-.045, .08), (.045, .08), (.045, .52), (0, .63), (-.045, .52)]),
                                 look.motion == "cast" and _flare((0, .6, 0), pose, "#ff7a1a", 0)],
    "dagger": lambda look, pose: [_hilt(), blade([(-.04, .08), (.04, .08), (.06, .24), (-.04, .38)])],
    "spear": lambda look, pose: _spear(None),
    "serpent_spear": lambda look, pose: _spear(tube([(0, .6 + i * .07, .045 * (-1) ** i * (i > 0)) for i in range(6)], .045, STEEL, .012), INK),
    "halberd": lambda look, pose: [_spear(None, RED), both(lambda s: blade(
        [(s * x, y) for x, y in ((0, .6), (.11, .6), (.2, .48), (.16, .63), (.2, .78), (.11, .66), (0, .66))]))],
    "glaive": lambda look, pose: [_pole(.5, paint("#17683a")), ball((0, .46, 0), .06, GOLD), egg((0, .38, .04), (.04, .08, .04), RED),
                                  blade([(-.03, .48), (.08, .48), (.15, .64), (.1, .8), (-.1, .94), (-.04, .74), (-.1, .66), (-.03, .62)])],
    "club": lambda look, pose: [tube([(0, -.1, 0), (0, .5, 0)], .03, WOOD, .12), _spiked(.1, .38, WHITE), _spiked(.115, .52, WHITE)],
    "hammer": lambda look, pose: [rod((0, -.15, 0), (0, .5, 0), .03, WOOD), rod((0, .5, -.19), (0, .5, .19), .135, paint("#7a869c", .7)),
                                  both(lambda s: rod((0, .5, s * .11), (0, .5, s * .16), .15, GOLD))],
    "mace": lambda look, pose: [rod((0, -.1, 0), (0, .45, 0), .028, INK), ball((0, .46, 0), .125, GOLD), _spiked(.125, .46, STEEL),
                                rod((0, .55, 0), (0, .68, 0), .05, STEEL, 0)],
    "fire_staff": lambda look, pose: [_pole(.48), ring(.06, .025, GOLD, (0, .48, 0)), _flare((0, .56, 0), pose, "#ff7a1a")],
    "storm_staff": lambda look, pose: [_pole(.46, INK), ring(.13, .024, GOLD).turn(45, 90).move(y=.58), _flare((0, .56, 0), pose, "#58c8ff", .06)],
    "gourd_staff": lambda look, pose: [tube([(0, -.36, 0), (0, .2, .02), (0, .5, -.02), (0, .6, -.1), (0, .54, -.17)], .025, WOOD, .04),
                                       ball((0, .43, -.17), .05, paint("#f08a1e", .5)), ball((0, .33, -.17), .075, paint("#f08a1e", .5)),
                                       _flare((0, .62, -.1), pose, "#58c8ff", 0)],
    "whisk": lambda look, pose: [rod((0, -.08, 0), (0, .32, 0), .022, WOOD), _flare((0, .42, 0), pose, "#6ae8b0", 0),
                                 tube([(0, .32, 0), (-.05, .42, -.04), (-.14, .36, -.08), (-.18, .1, -.08)], .06, WHITE, .025)],
    "fan": lambda look, pose: [group([egg((0, .2, 0), (.05, .17, .015), WHITE).turn(z=a) for a in range(-36, 37, 18)],
                                     ball((0, .07, 0), .045, GOLD)).turn(25), _flare((0, .46, 0), pose, "#58c8ff", 0)],
    "parasol": lambda look, pose: [group(rod((0, -.08, 0), (0, .7, 0), .016, WOOD), ring(.33, .018, WHITE, (0, .55, 0)),
                                         lathe([(.33, .55), (.18, .64), (0, .68)], paint("#ff6a92"))).turn(x=22, z=12),
                                   _flare((0, .1, -.12), pose, "#8af0a0", 0)],
    "blossom": lambda look, pose: [[egg((0, .1, 0), (.04, .08, .04), paint("#ffd0e0", glow=.4)).turn(a, 35) for a in range(0, 360, 60)],
                                   _flare((0, .16, 0), pose, "#8af0a0", .03)],
    "bomb": lambda look, pose: _dropped([ball((0, .04, -.06), .11, INK), flame((0, .18, -.06), .035)], pose),
    "fire_pot": lambda look, pose: _dropped([ball((0, .04, -.06), .11, paint("#9a5a30", .4)), flame((0, .18, -.06), .07)], pose),
    "shield": _shield, "bow": _bow, "keg": _keg,
}
