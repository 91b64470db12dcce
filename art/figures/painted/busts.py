"""A hero from the waist up, and the scene behind."""
import random

from figures.painted.arms import ARMS
from figures.painted.brushwork import *
from figures.painted.faces import face
from figures.painted.headgear import HEADGEAR
from ui.kit import *

# The part of the drawing that a card shows.
LEFT, TOP, WIDTH, HEIGHT = -120, -166, 240, 348
# Where the fist is and how the weapon slants, unless it is held upright at the side.
GRIPS = {"sabre": ((-66, 140), 66), "broadsword": ((-40, 138), -20), "dagger": ((-40, 134), -28), "fan": ((-44, 138), -22),
         "glaive": ((-66, 98), -7), "halberd": ((-70, 92), -4), "serpent_spear": ((-56, 106), -12), "hammer": ((-56, 128), -12),
         "club": ((-52, 126), -14), "blossom": ((-40, 132), -16)}


def _tunic(look, trunk):
    cloth, trim = tones(look.cloth), tones(look.trim)
    folds = twice(line("M58 104Q54 140 60 190M70 110Q76 130 74 150", cloth.dark, 1.8) + cloud_line(44, 132, .36, trim.mid, .7))
    collar = inked("M-22 54L14 112L4 126L-34 64z", trim, 1.5) + inked("M22 54L34 64L-22 160H-40z", trim, 1.5)
    return inked(trunk, cloth, 4) + clip(folds, trunk) + path("M-20 56H20L0 90z", tones(look.skin).mid) + collar + inked(box(-58, 156, 116, 22, 4), trim)


def _bare(look, trunk):
    skin = tones(look.skin, .2)
    muscles = twice(line("M6 84Q26 76 48 82M2 100V122Q26 142 56 120Q62 108 60 98M8 152Q20 156 30 150", skin.dark, 2))
    if look.dress == "furs":
        pelt = twice(inked(burst(62, 88, 40, 30, 13), WHITE, 3) + path(oval(56, 80, 5, 3) + oval(74, 94, 4, 5) + oval(52, 100, 4), WOOD.mid))
        extra = pelt + "".join(move(inked("M-5 0H5L0 22z", WHITE, 1), *polar(0, 66, 46, a), 1, a - 180) for a in range(140, 221, 20))
    elif look.cape:
        extra = move(dragon(0, 0, .42, tones(look.cape)), 8, 128) + "".join(ball(*polar(0, 52, 42, a), 7, GOLD) for a in range(130, 231, 25))
    else:
        extra = wire("M54 78L-44 180", tones(look.cloth), 14) + jewel(10, 124, 9, BLUE)
    return inked(trunk, skin, 4) + muscles + extra


def _armour(look):
    steel, cloth = tones(look.armour, .45), tones(look.cape or look.cloth)
    pauldron = scales("M56 104Q84 92 104 112L112 142Q86 128 62 138z", steel) + \
        solid("M42 76Q84 60 104 108Q80 102 58 118z", steel, 3, 1.8, steel.dome) + wire("M58 118Q80 102 104 108", GOLD, 4) + jewel(72, 90, 5)
    scarf = inked("M-30 52Q0 76 30 52L46 72Q24 98 0 98Q-24 98 -46 72z", cloth) + line("M-32 70Q0 94 32 70", cloth.dark, 1.8) + ball(0, 96, 7, GOLD)
    return (scales("M-50 78H50Q62 130 52 190H-52Q-62 130 -50 78z", steel) + twice(pauldron) + metal(oval(0, 132, 23)) + ball(0, 132, 16, SILVER) +
            inked(box(-56, 162, 112, 18, 4), tones(look.trim)) + scarf)


def _body(look):
    trunk = symmetric((0, 56), (18, 56), (26, 64), (50, 72), (70, 82), (98, 100), (100, 200), (50, 200), (0, 200))
    neck = path("M-18 30H18L22 70H-22z", blend(look.skin, "#8a2820", .28), INK, 1.6)
    dress = _bare(look, trunk) if look.dress in ("bare", "furs") else _tunic(look, trunk) + (_armour(look) if look.armour else "")
    return move(neck + dress, 0, 0, (look.girth ** (1.2 if look.girth < 1 else .45), 1))


def _behind(look):
    """A cloak, or whatever holds the hero aloft."""
    if look.mount == "ribbons":
        return wire("M-100 190Q-60 120 -92 60Q-120 -110 0 -116Q120 -110 94 50Q70 110 120 150", tones(look.mount_colour), 9)
    if look.mount == "wings":
        return twice("".join(feather(40, 90, 150 - i * 10, 18 + i * 15, (WOOD, PARCHMENT)[i % 2]) for i in range(5)))
    if look.mount == "kite":
        return twice(inked("M0 -20L130 -30L112 40L90 34L70 90H0z", tones(look.mount_colour)) + wire("M0 60L130 -30M0 70L112 40", WOOD, 3))
    if look.cape:
        cloak = tones(look.cape)
        return inked("M-50 66Q-112 70 -124 200H130Q150 110 128 40Q100 76 50 64z", cloak, 4) + line("M96 84Q116 80 124 66", cloak.dark, 2)
    return ""


def _armed(look, weapon):
    """The weapon and the fist around it, on the viewer's left."""
    skin = tones(look.skin, .25)
    sleeve = inked("M-16 6L-28 80H34L16 6z", tones(look.skin if look.dress in ("bare", "furs") else look.cloth)) + inked(box(-19, 12, 38, 13, 4), tones(look.trim), 1)
    fist = inked(box(-15, -14, 30, 29, 10), skin, 1.5) + line("M-14 -5H3M-14 2H3M-13 8H2M4 -13Q12 -6 4 0", skin.edge, 1.2)
    slim = .8 if look.mood == "lady" else 1
    grip, slant = GRIPS.get(weapon, ((-72, 112), -5))
    return move(ARMS[weapon](), *grip, 1, slant), move(turn(sleeve, -slant * .6, 0, 0) + fist, *grip, slim, slant)


def bust(look, tilt):
    hair, hat = hair_tones(look), tones(look.hat_colour, .22 if look.hat_colour == "#2a2230" else .4)
    back, front = HEADGEAR[look.hat](hair, hat, look)
    weapon, hand = _armed(look, look.weapon or look.offhand)
    overhead = look.weapon == "parasol"
    second = mirror(weapon + hand, 0) if look.weapon and look.offhand else ""
    if tilt < 0:
        weapon, hand = mirror(weapon, 0), mirror(hand, 0)
    drawing = (_behind(look) + weapon * overhead + turn(back, tilt, 0, 50) + _body(look) + turn(face(look) + front, tilt, 0, 50) +
               weapon * (not overhead) + hand + second)
    return outlined(drawing, width=2)


def _strewn(thing, count, seed):
    chance = random.Random(seed)
    return "".join(move(thing, LEFT + chance.random() * WIDTH, TOP + chance.random() * HEIGHT * .8, chance.uniform(.5, 1.2), chance.randrange(360))
                   for _ in range(count))


def _ranges(sky):
    return move(mountains(WIDTH, 220, (sky.mid, sky.dark, sky.edge), 4), LEFT, -90)


SCENES = {
    "peaks": lambda sky: path(oval(60, -84, 40), "#fff6d0", opacity=.85) + _ranges(sky),
    "flames": lambda sky: fade("".join(part("fire", x, y, size) for x, y, size in ((-96, 10, 190), (96, -10, 220), (0, 0, 240))), .75) +
    _strewn(sparkle(0, 0, 5, "#ffd060"), 16, 2),
    "storm": lambda sky: glow(line("M70 -150L92 -96L70 -84L108 -10M-60 -150L-84 -110L-66 -100L-104 -40", "#fff", 3), "#9fe0ff") +
    cloud(-70, -128, 1.2, sky) + cloud(80, -134, 1.1, sky, True),
    "moon": lambda sky: halo(20, -56, 140, "#fff", .6) + path(oval(20, -56, 84), "#fff8dc") + cloud(84, 10, .9, sky) + _strewn(sparkle(0, 0, 6), 12, 5),
    "petals": lambda sky: halo(0, -20, 150, "#fff", .7) + _strewn(blossom(0, 0, 10, PINK), 26, 3),
    "banners": lambda sky: _ranges(sky) + fade(part("flag", 92, -70, 130, sky, rotate=8) + part("flag", -66, -84, 110, sky, rotate=-12), .8),
    "river": lambda sky: path(oval(64, -90, 32), "#fff6d0", opacity=.85) + path(box(LEFT, -30, WIDTH, 220), sky.dark) + waves(box(LEFT, -30, WIDTH, 220), "#fff", .5),
    "clouds": lambda sky: fade(cloud(76, -100, .9) + cloud(-80, -60, .8, flip=True) + cloud(92, 20, .8), .85),
    "dragon": lambda sky: fade(dragon(20, -96, 1.3, GOLD), .7) + cloud_line(90, 10, .7, "#fff", .5),
}


def backdrop(scene, sky):
    return path(box(LEFT, TOP, WIDTH, HEIGHT), linear(sky.dark, (.45, sky.mid), sky.light)) + fade(rays(0, -10, 230, sky.light, 18), .8) + SCENES[scene](sky)
