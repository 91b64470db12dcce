"""The two pictures of the opening story: a village in blossom, and the night on which the rebels come."""
import random

import numpy as np

from figures import poses
from figures.cast import HEROES, SOLDIERS
from figures.rig import figure
from lib import pov
from lib.shapes import group
from map import title
from map.models import civic, defences, economy, nature, props
from map.models.architecture import house
from map.models.materials import RED, YELLOW, Look
from map.painting import blank, noise, stamp, step, to_image, wash

DENSITY = 1.5
PEACE, WAR = (1440, 660), (1440, 1140)
SKY_CUT = 130  # brings the lookout under the exclamation mark that the game shows
TURBAN = "#f5c828"
REBEL = SOLDIERS[21000]._replace(cloth="#c89030", trim=TURBAN, hat="headscarf", hat_colour=TURBAN, offhand=None, armour=None)
VILLAGER = SOLDIERS[21001]._replace(offhand=None, motion="slash")
GIRL = SOLDIERS[23000]._replace(mount=None, size=.95)


def ranges(picture, haze, rows):
    height, width = picture.shape[:2]
    y = np.arange(height, dtype=np.float32)[:, None]
    for seed, (colour, foot, rise, grain) in enumerate(rows):
        crest = foot - 30 - rise * np.tanh(np.abs(noise((width, 1), grain, seed + 41, 4)[0]) * 1.3)
        rock = step(y - crest, 0, 2)
        wash(picture, colour, rock)
        wash(picture, haze, rock * step(y, foot - 130, foot + 40) * .7)


def shot(model, zoom, reach=1.0, height=2.0, elevation=14):
    unit = zoom * pov.PIXELS_PER_UNIT
    return pov.Shot(model, tuple(round(side * unit) for side in (reach, reach, height, reach * .4)), zoom=zoom, elevation=elevation, outline=.5)


def person(look, heading, zoom, pose=None):
    return shot(figure(look, pose or poses.carrying(look), heading), zoom, 1.3 * look.size, 1.9 * look.size)


def compose(picture, shots, cast):
    """`cast` is (name, x, y) for the feet; the nearer are drawn over the farther."""
    frames = pov.render(shots, canvas=2048)
    for name, x, y in sorted(cast, key=lambda entry: entry[2]):
        stamp(picture, frames[name], x, y)
    return picture


def village():
    y, x = np.mgrid[:PEACE[1], :PEACE[0]].astype(np.float32)
    picture = blank(PEACE, "#58a8dc")
    wash(picture, "#ffeec4", step(y, -60, 300))
    sun = np.hypot(x - 1130, y - 120)
    wash(picture, "#fff0b8", np.exp(-sun / 260) * .9)
    wash(picture, "#fffdf0", step(sun, 54, 48))
    wash(picture, "#ffffff", step(noise(PEACE, 340, 7, 5, .2), .25, .9) * step(y, 300, 120) * .8)
    ranges(picture, "#f8f0d8", (("#a4c0d8", 290, 220, 150), ("#6aa4b4", 330, 170, 170), ("#54987c", 380, 110, 230)))
    meadow = step(y + 10 * np.sin(x / 210), 358, 361)
    wash(picture, "#b4d860", meadow)
    wash(picture, "#58a444", meadow * step(y + noise(PEACE, 200, 3, 4, .15) * 60, 370, 680))
    road = np.abs(x - 720 - 70 * np.sin((y - 420) / 60)) - 24 - (y - 420) * .8 + noise(PEACE, 60, 8, 3, .2) * 14
    wash(picture, "#e8cc90", step(road, 4, -4) * step(y, 410, 425))
    wash(picture, "#ffc4d4", step(noise(PEACE, 5, 2, 1, .7), 1.15, 1.25) * meadow * step(y, 420, 560))

    thatch = Look(1, 9)
    shots = {"hall": shot(civic.town_hall(Look(3, 9)).turn(-20), 1.15, 3.2, 4.6), "cottage": shot(house(1.9, 1.4, 1, thatch).turn(15), 1.1, 2, 2.8),
             "farm": shot(group(economy.farm(thatch), economy.crops(3)), 1.35, 2.6, 2.6, 20), "peach": shot(nature.tree(nature.BLOSSOM, 2), 3.6, 1.5, 2.6),
             "far peach": shot(nature.tree(nature.BLOSSOM, 3), 1.3, 1.5, 2.6), "willow": shot(nature.willow(), 1.6, 1.5, 2.6),
             "bush": shot(nature.bush(.4, blossom="#ffe066"), 2.2), "hay": shot(props.haystack(), 2),
             "farmer": person(VILLAGER, 40, 2.3), "girl": person(GIRL, -35, 2.3), "guard": person(SOLDIERS[21000], -20, 1.4)}
    return compose(to_image(picture), shots, (
        ("hall", 720, 405), ("cottage", 470, 410), ("cottage", 965, 400), ("farm", 1090, 520), ("farm", 330, 505), ("willow", 1180, 400),
        ("far peach", 570, 388), ("far peach", 870, 382), ("far peach", 340, 392), ("far peach", 1290, 420), ("far peach", 215, 410),
        ("peach", 70, 650), ("peach", 1390, 660), ("bush", 230, 655), ("bush", 1220, 650), ("hay", 520, 500), ("guard", 830, 470),
        ("farmer", 620, 615), ("girl", 800, 622)))


def siege():
    y, x = np.mgrid[:WAR[1], :WAR[0]].astype(np.float32)
    picture = blank(WAR, "#1c1838")
    wash(picture, "#7c2c48", step(y, 0, 420))
    wash(picture, "#f8802c", step(y, 300, 720))
    moon = np.hypot(x - 1120, y - 290)
    wash(picture, "#ff9c68", np.exp(-moon / 150) * .7)
    wash(picture, "#ffdcb0", step(moon, 70, 66))
    ranges(picture, "#e86830", (("#6c2c48", 600, 200, 160), ("#48203c", 700, 170, 200)))
    for centre in (760, 1010, 1300):
        plume = np.abs(x - centre - (760 - y) * .3) - 16 - (760 - y) * .16 + noise(WAR, 110, centre, 4) * 60
        wash(picture, "#241420", step(plume, 30, -30) * step(y, 100, 620) * .75)
    hill = step(y - 610 - 190 * step(np.abs(x - 400), 110, 480) + noise((WAR[0], 1), 70, 5, 3) * 12, 0, 2)
    wash(picture, "#34243c", hill)
    ground = step(y + 8 * np.sin(x / 150), 770, 774)
    wash(picture, "#b0602c", ground)
    wash(picture, "#3c2420", ground * step(y + noise(WAR, 160, 6, 4, .15) * 70, 790, 1160))

    chance = random.Random(5)
    charge = poses.MOTIONS["slash"][1]
    flames = group(props.fire(.5), props.fire(.34).move(.4, 0, .3), props.fire(.3).move(-.3, 0, -.4))
    shots = {"town": pov.Shot(title.town(), (560, 560, 340, 60), zoom=.72, elevation=12, outline=.4),
             "tower": shot(defences.arrow_tower(Look(2, 9)), 1.5, 2.2, 4), "lookout": person(SOLDIERS[21001], 60, 1.7), "pine": shot(nature.pine(), 1.7, 1.5, 3),
             "flames": shot(flames, 1.7, 1.2, 2),
             "far rebel": person(REBEL._replace(weapon="spear"), -65, 1.25), "rebel": person(REBEL, -55, 2.1, charge),
             "chief": person(HEROES[25005], -40, 2.4), "yellow flag": shot(props.flag(YELLOW, 2, .8), 1.6, 1.4, 2.6),
             "hero": person(HEROES[25030], 45, 2.7), "soldier": person(SOLDIERS[21000], 55, 2.1), "red flag": shot(props.flag(RED, 2, .8), 2, 1.4, 2.6)}
    horde = [("far rebel", 830 + 62 * column + 26 * row + chance.randrange(18), 880 + 34 * row + chance.randrange(10)) for row in range(3) for column in range(10)]
    scene = compose(to_image(picture), shots, [
        ("tower", 300, 625), ("lookout", 455, 615), ("pine", 110, 690), ("pine", 620, 690), ("town", 930, 815), ("flames", 720, 825),
        ("flames", 1060, 822), ("flames", 1270, 830), *horde, ("yellow flag", 900, 870), ("yellow flag", 1330, 875), ("chief", 1010, 1075),
        ("rebel", 850, 1040), ("rebel", 1190, 1050), ("rebel", 1330, 1095), ("hero", 500, 1085), ("soldier", 310, 1040), ("soldier", 190, 1090),
        ("soldier", 90, 1020), ("red flag", 220, 990)])
    scene.alpha_composite(to_image(blank(WAR, "#b03418"), np.full(WAR[::-1], .14)))
    return scene.crop((0, SKY_CUT, *WAR))


def bake(out):
    for name, picture in (("1", village()), ("2", siege())):
        out.atlas(f"story-{name}", {f"{name}.jpg": picture}, scale=DENSITY, extension="jpg", quality=88)
