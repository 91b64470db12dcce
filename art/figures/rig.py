"""The one jointed body, about one unit tall, that every soldier and hero is built on."""
import math

from figures.heads import head
from figures.mounts import MOUNTS
from figures.solids import GOLD, INK, around, both, darker, egg
from figures.weapons import WEAPONS
from lib.shapes import ball, group, lathe, paint, ring, sheet, tube

HIP, SHOULDER, HEAD, HEAD_RADIUS = .27, .53, .78, .235
RIGHT, LEFT = -1, 1


def _leg(side, look, pose):
    x = side * .09 * look.girth
    if look.mount and "horse" in look.mount:
        foot = (side * .25, .04, -.08)
    elif look.mount in ("kite", "wings"):
        foot = (x, .08, .1 + side * .05 * pose.stride)
    elif look.mount:
        foot = (x, .05, 0)
    else:
        foot = (x * 1.15, .05 + .08 * max(0, -side * pose.knee), side * .16 * pose.stride)
    knee = ((x + foot[0]) / 2, (HIP + foot[1]) / 2, foot[2] / 2 - .03)
    return [tube([(x, HIP, 0), knee, foot], .075, paint(darker(look.cloth)), .055), egg((foot[0], foot[1], foot[2] - .03), (.068, .055, .1), INK)]


def _held(side, name, tilt, look, pose):
    thing = group(WEAPONS[name](look, pose))
    if name in ("keg", "shield", "bow"):
        return thing
    # An upright weapon leans outwards, clear of the face, and shows the flat of its blade.
    splay = max(0, 30 - abs(tilt) * .3)
    return thing.turn(-side * splay * 1.7 * (name not in ("fan", "parasol", "whisk"))).turn(z=-side * splay).turn(x=-tilt)


def _arm(side, hand, held, look, pose):
    bare = look.dress in ("bare", "furs")
    out, up, forward, tilt = hand
    shoulder = (side * .17 * look.girth, SHOULDER, 0)
    wrist = (side * (out + .13 * (look.girth - 1)), up, -forward)
    elbow = ((shoulder[0] + wrist[0]) / 2 + side * .04, (SHOULDER + up) / 2 - .03, -forward / 2 + .02)
    sleeve = paint(look.skin if bare else look.cloth, glow=.1)
    thickness = .06 * look.girth ** .7
    cuff = tuple(e + (w - e) * (.25 if look.dress == "robe" else .5) for e, w in zip(elbow, wrist))
    return [tube([shoulder, elbow, cuff], thickness, sleeve, .085 if look.dress == "robe" else thickness * .9),
            ball(cuff, .087 if look.dress == "robe" else thickness, paint(look.trim)),
            ball(wrist, .062, paint(look.skin, glow=.2)),
            look.armour and [egg((shoulder[0] * 1.15, SHOULDER + .01, 0), (.105, .075, .11), paint(look.armour, .6)),
                             ring(.095, .016, GOLD, (shoulder[0] * 1.15, SHOULDER - .015, 0))],
            held and _held(side, held, tilt, look, pose).move(*wrist)]


def _torso(look):
    cloth, trim = paint(look.cloth, glow=.1), paint(look.trim, .3)
    chest = paint(look.skin, glow=.15) if look.dress in ("bare", "furs") else paint(look.armour, .6) if look.armour else cloth
    hem, flare = (.04, .24) if look.dress == "robe" else (.19, .205)
    parts = [egg((0, .43, 0), (.18, .19, .165), chest), lathe([(0, hem), (flare, hem), (.16, .36)], cloth),
             ring(flare, .02, trim, (0, hem, 0)), ring(.16, .032, trim, (0, .34, 0)), ball((0, .34, -.18), .04, GOLD)]
    if look.armour:
        parts += [egg((0, .46, -.15), (.065, .065, .03), GOLD), ring(.11, .04, cloth, (0, .58, 0))]
    elif look.dress == "furs":
        parts += [ball(p, .075, paint("#f4e2c0", mottle=.3, grain=(.04,) * 3)) for p in around(9, .15, .57)]
    elif look.dress != "bare":
        parts += both(lambda s: tube([(s * .1, .57, -.09), (0, .44, -.165)], .022, trim))
    return group(parts).scale(look.girth, 1, look.girth ** .8)


def _cape(look, pose):
    def point(down, across):
        ripple = .035 * down * math.sin(pose.wave * math.tau + across * 3 - down * 4)
        return (across * (.15 + .13 * down) * look.girth, .6 - .46 * down, (.13 + .22 * down - .08 * across ** 2) * look.girth ** .6 + ripple)

    return sheet([[point(row / 5, column / 4) for column in range(-4, 5)] for row in range(6)], paint(look.cape, glow=.3))


def _sack():
    canvas = paint("#e6c98a")
    return [egg((-.08, .56, .33), (.24, .23, .21), canvas), egg((-.2, .79, .36), (.08, .045, .06), GOLD), ring(.17, .02, canvas).turn(z=-40).move(y=.46)]


def _streak():
    """The arc that a swung weapon leaves."""
    def edge(radius_of):
        return [(-.26, .5 + radius_of(i) * math.cos(a), -.1 - radius_of(i) * math.sin(a)) for i, a in ((i, .15 + i * .2) for i in range(9))]

    return sheet([edge(lambda i: .78), edge(lambda i: .77 - .028 * i)], paint("#fff8dc", glow=1)).modified("no_shadow")


def figure(look, pose, heading):
    """`heading` is in degrees from facing the viewer towards facing right."""
    glance = heading * .3 if heading < 90 else 0  # towards the viewer
    upper = group(_torso(look), head(look).scale(HEAD_RADIUS).turn(pose.twist * .8 + glance, 10 + pose.lean * .7).move(0, HEAD, -.01),
                  _arm(RIGHT, pose.right, look.weapon, look, pose), _arm(LEFT, pose.left, look.offhand, look, pose),
                  look.cape and _cape(look, pose), look.sack and _sack())
    body = group(upper.move(y=-HIP).turn(-pose.twist, -pose.lean).move(y=HIP), both(lambda side: _leg(side, look, pose)),
                 pose.flash == 1 and look.motion in ("slash", "flurry") and _streak())
    if look.mount:
        body = MOUNTS[look.mount](body, look, pose)
    hop = pose.hop * (.2 if look.mount == "ram" else 1)
    # The renderer turns every model by 45 degrees, as the map does.
    return body.move(0, hop, -pose.lunge).scale(look.size).turn(45 - heading)
