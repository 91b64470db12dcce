"""Heads of radius 1 about the origin: face, hair, beard and headgear."""
import math

from figures.solids import GOLD, INK, RED, WHITE, around, blade, both, curve, egg
from lib.shapes import ball, box, group, lathe, mix, paint, ring, rod, tube

BROW_SLANT = {"fierce": .2, "stern": .13, "sly": .16, "calm": 0, "bright": .04, "lady": -.03}


def _face(look):
    skin, lady, slant = paint(look.skin, glow=.22), look.mood == "lady", BROW_SLANT[look.mood]
    open_ = {"sly": .13, "calm": .13, "lady": .24}.get(look.mood, .2)
    eyes = both(lambda s: [egg((s * .38, -.06, -.85), (.21, open_, .11), paint("#ffffff", glow=.6)),
                           egg((s * .35, -.06, -.92), (.125, open_ * .86, .08), INK),
                           ball((s * .35 - .04, -.01, -.99), .035, paint("#ffffff", glow=1)),
                           tube([(s * .19, .26 - slant * .6, -.95), (s * .4, .3, -.87), (s * .6, .24 + slant * .6, -.77)], .024 if lady else .07,
                                paint(look.hair)),
                           egg((s * .98, -.1, 0), (.14, .22, .16), skin),
                           lady and egg((s * .55, -.36, -.72), (.17, .1, .08), paint("#ff9aa0", glow=.3))])
    bend = -.03 if look.mood == "stern" else .07
    mouth = tube(curve([(-.17, -.46, -.86), (0, -.46 - 2 * bend, -.84), (.17, -.46, -.86)]), .035, paint("#c8383c" if lady else "#8a3a2a"))
    if look.mood in ("fierce", "bright"):
        mouth = [egg((0, -.54, -.8), (.26, .16, .1), paint("#6a1414")), egg((0, -.46, -.86), (.2, .055, .06), WHITE)]
    nose = ball((0, -.26, -.95), .07 if lady else .14, paint(mix(look.skin, "#e0603c", .25), glow=.15))
    return [ball((0, 0, 0), 1, skin), eyes, mouth, nose]


def _beard(look):
    hair = paint(look.hair, glow=.1)
    moustache = both(lambda s: tube([(s * .06, -.38, -.96), (s * .32, -.42, -.9), (s * .52, -.64, -.78)], .085, hair, .035))
    jaw = [(.86 * math.sin(a), -.38 - .46 * math.cos(a), -.15 - .42 * math.cos(a)) for a in (i * .37 for i in range(-4, 5))]
    return {None: [], "moustache": moustache,
            "goatee": [moustache, tube([(0, -.76, -.68), (0, -1.4, -.92)], .19, hair, .03)],
            "short": [moustache, tube(jaw, .25, hair)],
            "bristling": [moustache, tube(jaw, .24, hair), [rod(p, (p[0] * 1.65, p[1] * 1.6, p[2] * 1.6), .26, hair, 0) for p in jaw]],
            "long": [moustache, tube(jaw, .17, hair), tube([(0, -.95, -.62), (0, -1.4, -.95), (0, -2.1, -1.05)], .42, hair, .06)],
            }[look.beard]


def _mask(look):
    if look.mask == "veil":
        return [egg((0, -.52, -.16), (.98, .52, .94), paint(look.trim)), rod((0, -.7, -.6), (0, -1.4, -.8), .5, paint(look.trim), 0)]
    if look.mask == "visor":
        plate = paint(look.hat_colour, .8)
        return [egg((0, -.58, -.22), (.95, .46, .9), plate), both(lambda s: rod((s * .3, -.72, -1), (s * .36, -.36, -1.14), .1, WHITE, 0))]
    return None


def _dome(material, radius=1.08):
    """Covers the crown and the nape, and leaves the face."""
    return lathe([(radius * math.cos(a), radius * math.sin(a)) for a in (i * math.pi / 48 for i in range(25))], material) \
        .move(y=.06).turn(x=24)


def _hair(hair, long=False):
    return [_dome(hair), egg((0, -.1, .3), (.96, .8, .8), hair), long and egg((0, -.7, .62), (.85, 1.05, .45), hair)]


def _band(material, thickness=.13):
    return ring(1.02, thickness, material, (0, .16, 0)).turn(x=20)


def _knot(hair, tie):
    return [ball((0, 1.3, .15), .36, hair), ring(.28, .1, tie, (0, 1.08, .12))]


def _tails(cloth):
    return both(lambda s: tube([(0, -.05, 1.1), (s * .4, -.1, 1.5), (s * .6, -.5, 1.8)], .17, cloth, .07))


def _flower(at, material):
    return group([ball(p, .17, material) for p in around(5, .2)], ball((0, .1, 0), .12, GOLD)).turn(x=-65).move(*at)


def _feather(side, lean, length, material):
    return egg((0, length, 0), (.22, length, .1), material).turn(z=-side * lean).move(side * .3, .7, -.45)


def _helm(metal, trim):
    return [_dome(metal, 1.14), _band(trim, .15).scale(1.06), egg((0, -.25, .38), (1.12, .72, .85), metal), ball((0, .6, -1.06), .2, trim)]


def _lady(hair):
    return [_hair(hair, True), both(lambda s: [egg((s * .42, .6, -.62), (.52, .28, .3), hair), egg((s * .88, -.2, -.3), (.16, .66, .2), hair)])]


# Each takes the hair, the hat's material and the look.
HATS = {
    "helmet": lambda hair, hat, look: [
        _helm(hat, GOLD), rod((0, 1, .25), (0, 1.55, .3), .2, GOLD, .08),
        tube(curve([(0, 1.6, .3), (0, 1.85, .8), (0, 1.3, 1.3)]), .32, paint(look.cape or look.cloth), .12)],
    "horned_helmet": lambda hair, hat, look: [
        _helm(hat, paint(look.trim, .6)), both(lambda s: tube(curve([(s * .85, .65, -.1), (s * 1.6, .95, -.2), (s * 1.35, 1.75, -.3)]), .25, WHITE, .03))],
    "wide_hat": lambda hair, hat, look: [
        _hair(hair), group(lathe([(0, 0), (1.5, -.06), (1.5, .04), (.75, .36), (.5, .7), (0, .82)], hat), ring(.72, .08, paint(look.cloth), (0, .4, 0)),
                           ball((0, .9, 0), .22, RED)).move(y=.5).turn(x=24)],
    "hood": lambda hair, hat, look: [
        _dome(hat, 1.13), egg((0, -.3, .42), (1.08, .95, .8), hat), egg((0, 1.1, .35), (.5, .42, .5), hat), _tails(hat),
        _band(paint(look.trim), .1).scale(1.07), ball((0, .6, -1.05), .17, RED)],
    "headscarf": lambda hair, hat, look: [_hair(hair), _dome(hat, 1.12), _band(hat, .18), _tails(hat), ball((0, 1.2, .3), .33, hat)],
    "headband": lambda hair, hat, look: [_hair(hair), _band(hat, .16), _tails(hat), _knot(hair, hat)],
    "topknot": lambda hair, hat, look: [_knot(hair, hat), _band(hat, .12).scale(.96), _tails(hat)],
    "feathers": lambda hair, hat, look: [
        _hair(hair), _band(hat, .15), [rod(p, (p[0] * 2, 1.6, p[2] * 2 + .4), .36, hair, 0) for p in around(6, .45, .7)],
        _feather(-1, 35, .8, WHITE), _feather(-1, 62, .7, paint(look.cape)), both(lambda s: ball((s * 1.1, -.45, -.1), .2, GOLD))],
    "war_bonnet": lambda hair, hat, look: [
        _hair(hair, True), _band(hat, .2), ball((0, .6, -1.05), .24, paint(look.trim, .8)),
        [_feather(s, lean, .7, colour) for s in (-1, 1) for lean, colour in ((5, RED), (32, paint(look.trim)), (60, RED))]],
    "goggles": lambda hair, hat, look: [
        _hair(hair), _band(hat, .12), _tails(hair) if look.mood == "lady" else _dome(hat, 1.12), look.mood == "lady" and _lady(hair),
        both(lambda s: group(ring(.28, .09, GOLD), egg((0, 0, 0), (.28, .12, .28), paint("#8fe4ff", .9, .4))).turn(x=-50).move(s * .38, .78, -.86))],
    "priest_cap": lambda hair, hat, look: [
        _hair(hair, True), group(rod((0, 0, 0), (0, 1.05, 0), .78, hat, .55), ring(.78, .1, paint(look.trim)), egg((0, .5, -.66), (.3, .3, .08), WHITE),
                                 egg((.07, .46, -.71), (.16, .2, .06), INK)).move(y=.72).turn(x=14)],
    "scholar_cap": lambda hair, hat, look: [
        _hair(hair, True), _band(hat), _tails(hat), [egg((x, 1.05, .05), (.24, .78 - abs(x) * .3, .78), hat) for x in (-.54, -.18, .18, .54)],
        ball((0, .62, -1), .17, WHITE)],
    "sage": lambda hair, hat, look: [
        egg((0, .45, -.08), (.88, .85, .86), paint(look.skin, .2, .22)), egg((0, -.2, .4), (1.02, .85, .75), hair), _knot(hair, hat)[0].move(y=.1, z=.2),
        rod((-.7, 1.4, .35), (.7, 1.45, .35), .07, hat), both(lambda s: tube([(s * .5, .26, -.86), (s * .85, .1, -.66), (s * .95, -.4, -.6)], .11, hair, .04))],
    "coronet": lambda hair, hat, look: [
        _hair(hair, not look.beard), rod((0, .9, .05), (0, 1.6, .1), .36, hat, .46), rod((-.85, 1.25, .1), (.85, 1.25, .1), .07, GOLD), ball((0, 1.3, -.36), .16, RED)],
    "crown": lambda hair, hat, look: [
        _hair(hair), _band(GOLD), rod((0, .8, 0), (0, 1.4, 0), .6, GOLD), box(1.4, .12, 2.1, hat, (0, 1.4, 0)),
        [ball((x * .3, 1.36 - y * .19, z), .085, (GOLD, RED)[y % 2]) for x in range(-2, 3) for y in range(3) for z in (-1.03, 1.03)]],
    "court_cap": lambda hair, hat, look: [
        _hair(hair), _band(GOLD), egg((0, 1, .25), (.75, .75, .65), hat), ball((0, .64, -1), .2, RED),
        both(lambda s: egg((s * 1.3, .85, .5), (.7, .2, .08), hat))],
    "plumes": lambda hair, hat, look: [
        _hair(hair, True), _band(hat), rod((0, .9, -.1), (0, 1.55, -.15), .36, hat, .5), ball((0, 1.25, -.55), .2, RED),
        both(lambda s: tube(curve([(s * .25, 1.4, -.1), (s * .5, 2.5, .1), (s * 1.3, 2.9, .9), (s * 1.9, 2, 1.9)]), .15, RED, .06))],
    "buns": lambda hair, hat, look: [_lady(hair), both(lambda s: [ball((s * .8, .92, .1), .46, hair), _flower((s * .75, .8, -.45), hat)])],
    "loops": lambda hair, hat, look: [
        _lady(hair), both(lambda s: ring(.38, .17, hair).turn(x=90).move(s * .45, 1.4, .1)), _flower((.7, .75, -.55), paint("#ff7aa0")),
        blade([(-.45, 0), (-.55, .45), (-.2, .25), (0, .65), (.2, .25), (.55, .45), (.45, 0)], hat, .1).turn(90).move(0, .85, -.5)],
    "ponytail": lambda hair, hat, look: [
        _lady(hair), _band(hat, .1).scale(1.05), ball((0, 1.05, .45), .28, hat),
        tube(curve([(0, 1.3, .6), (0, 1.4, 1.3), (0, .5, 1.7), (0, -.4, 1.5)]), .4, hair, .12)],
}


def head(look):
    hat = paint(look.hat_colour, .7 if "helmet" in look.hat else .1)
    return group(_face(look), _beard(look), _mask(look), HATS[look.hat](paint(look.hair, .25), hat, look))
