"""What carries a figure. Each takes the finished rider, the look and the pose."""
import math

from figures.solids import GOLD, INK, RED, STEEL, WHITE, WOOD, around, blade, both, curve, darker, egg
from lib.shapes import ball, box, group, paint, ring, rod, slab, tube


def _horse_leg(side, z, phase, pose, coat):
    swing = math.sin((pose.wave + phase) * math.tau) * (pose.knee != 0)
    lift = max(0, swing) * .1 + (z < 0) * pose.effort * .08
    hoof = (side * .12, .04 + lift, z - .14 * math.cos((pose.wave + phase) * math.tau) * (pose.knee != 0))
    return [tube([(side * .12, .38, z), (side * .12, .2 + lift, (z + hoof[2]) / 2 - lift), hoof], .075, coat, .045), egg(hoof, (.06, .05, .07), INK)]


def horse(rider, look, pose, armoured=False):
    coat, cloth = paint(look.mount_colour, .2), paint(look.cloth)
    mane = paint("#a8c4e8" if look.mount_colour == "#fbf6ea" else "#241a20")
    head = [tube([(0, .48, -.26), (0, .7, -.42)], .14, coat, .11), tube([(0, .72, -.44), (0, .6, -.64)], .115, coat, .08),
            both(lambda s: [rod((s * .06, .8, -.4), (s * .08, .93, -.39), .04, coat, 0), ball((s * .095, .74, -.5), .026, INK)]),
            tube([(0, .84, -.42), (0, .76, -.3), (0, .6, -.19)], .055, mane), ring(.095, .016, GOLD).turn(x=60).move(0, .63, -.59),
            ball((0, .42, -.41), .055, RED)]
    barding = [egg((0, .44, 0), (.225, .17, .44), paint(look.armour, .7)), ring(.2, .022, GOLD).scale(1.08, 1, 2.1).move(y=.39),
               egg((0, .74, -.53), (.085, .07, .13), STEEL), rod((0, .78, -.53), (0, .92, -.62), .035, GOLD, 0)] if armoured else None
    body = group(egg((0, .43, 0), (.19, .18, .4), coat), head, barding, egg((0, .47, .03), (.215, .17, .2), cloth),
                 tube([(0, .5, .37), (0, .5, .5), (.06 * math.sin(pose.wave * math.tau), .26, .58)], .065, mane, .035),
                 [_horse_leg(s, z, phase + s * .08, pose, coat) for s in (-1, 1) for z, phase in ((-.24, 0), (.25, .5))],
                 rider.scale(.8).move(0, .39, .04))
    return body.scale(1.12).move(z=-.25).turn(x=16 * pose.effort).move(z=.25)


def cloud(rider, look, pose):
    vapour = paint(look.mount_colour, glow=.4)
    puffs = [ball(p, .13 + .025 * math.sin(pose.wave * math.tau + i * 2.4), vapour) for i, p in enumerate(around(8, .27, -.05))]
    return group(rider, puffs, egg((0, -.06, 0), (.3, .12, .3), vapour), tube([(0, -.05, .3), (.05, -.02, .5), (0, .08, .6)], .11, vapour, .03))


def ribbons(rider, look, pose):
    def streamer(side):
        ripple = [.06 * math.sin(pose.wave * math.tau - i * 1.3) for i in range(5)]
        return tube(curve([(0, 1.2, .22), (side * .26, 1.19, .22), (side * .42, .9, .18), (side * .34, .6, .08), (side * .26, .44, .06)]
                          + [(side * (.34 + i * .03 + r), .34 - i * .07 + r, .12 + i * .09) for i, r in enumerate(ripple)]),
                    .028, paint(look.mount_colour, glow=.35), .022)

    return group(rider, both(streamer))


def _aloft(rider, wing, height, pose):
    rig = group(rider.move(y=-.5).turn(x=-14).move(y=.5), wing.turn(x=-12).move(0, height, .36),
                both(lambda s: rod((s * .12, .5, .12), (s * .25, height - .03, .36), .016, WOOD)))
    return rig.move(y=-.6).turn(z=4 * math.sin(pose.wave * math.tau)).move(y=.5)


def kite(rider, look, pose):
    def plate(outline, material, lift=0):
        return slab(outline, .02 + lift, material).turn(x=-90)

    def half(s):
        return group(plate([(0, .42), (s * .45, .3), (s * .78, -.08), (s * .4, -.04), (s * .26, -.24), (0, -.2)], paint(look.mount_colour, glow=.3)),
                     plate([(s * .56, .17), (s * .78, -.08), (s * .5, -.05)], WHITE, .01), egg((s * .3, 0, -.12), (.1, .022, .1), WHITE),
                     egg((s * .3, 0, -.12), (.05, .03, .05), INK), tube([(0, 0, -.42), (s * .45, 0, -.3), (s * .78, 0, .08)], .018, WOOD),
                     tube([(s * (.1 + .03 * i), .04 * math.sin(pose.wave * math.tau - i * 1.5), .2 + i * .1) for i in range(4)], .035, GOLD, .015))

    return _aloft(rider, group(both(half)), 1.12, pose)


def wings(rider, look, pose):
    def half(s):
        slats = [egg((.36, 0, 0), (.38 - i * .04, .015, .075), paint(look.mount_colour, glow=.2) if i % 2 else WHITE).turn(i * -17 + 20) for i in range(5)]
        return group(slats, ball((0, 0, 0), .07, GOLD)).turn(z=12 + 18 * math.sin(pose.wave * math.tau)).move(.1, -.1).scale(s, 1, 1)

    return _aloft(rider, group(both(half)), .72, pose)


def ram(rider, look, pose):
    timber, tiles = paint("#b87a3e", mottle=.2), paint(look.mount_colour, .3)
    wheel = group(ring(.16, .04, paint(darker("#8a5228"))), ball((0, 0, 0), .06, GOLD), [rod((0, 0, 0), p, .022, timber) for p in around(6, .16)]) \
        .turn(-60 * pose.wave * (pose.stride != 0) * 2).turn(z=90)
    beast = [egg((0, 0, -.6), (.16, .16, .18), paint("#6a7690", .8)), egg((0, -.04, -.76), (.1, .09, .08), STEEL), both(lambda s: [
        tube([(s * .08, .12, -.6), (s * .2, .16, -.52), (s * .24, .02, -.52), (s * .22, -.04, -.64)], .055, GOLD, .025),
        ball((s * .09, .06, -.73), .03, paint("#ff4a2a", glow=1))])]
    log = group(rod((0, 0, -.55), (0, 0, .4), .11, WOOD), beast).move(0, .42, -.2 * pose.effort)
    roof = [both(lambda s: [rod((0, .9, z * .11), (s * .33, .68, z * .11), .058, tiles) for z in range(-3, 3)]),
            tube([(0, 1.02, -.46), (0, .95, -.36), (0, .95, .25), (0, 1.02, .35)], .045, GOLD)]
    frame = [box(.54, .08, 1.15, timber, (0, .18, .14)),
             [[rod((x, .2, z), (x, .7, z), .04, RED), wheel.move(x * 1.4, .2, z * 1.2 + .08)] for x in (-.24, .24) for z in (-.3, .24)]]
    flag = [rod((.22, .2, .66), (.22, 1.35, .66), .018, WOOD), blade([(0, 1.35), (-.32, 1.24 + .03 * math.sin(pose.wave * math.tau)), (0, 1.08)], RED, .02).move(.22, 0, .66)]
    return group(frame, log, roof, flag, rider.scale(.8).move(0, .26, .58)).move(z=-.08)


MOUNTS = {"horse": horse, "armoured_horse": lambda *args: horse(*args, armoured=True), "cloud": cloud, "ribbons": ribbons,
          "kite": kite, "wings": wings, "ram": ram}
