"""Everything that stands on the field, in one texture so that a town is drawn in few calls."""
import math
import random

from PIL import Image, ImageDraw

from lib import pov
from lib.cuts import write_cuts
from map import roster, sample_town
from map.models import defences, economy, ornaments

WINDOW = (180, 224, 260, 150)
SMALL = (80, 90, 110, 60)
# Their classes load an atlas named after the code.
OWN_ATLAS = (11004, 11006, 11008, 11009, 11010, 13000, 13002, 13003)
WALL_JOINS = {"": (False, False), "_left": (True, False), "_right": (False, True), "_both": (True, True)}
FILL_STEPS = range(4)


def standing():
    shots = {
        f"{code}-{look.number}.png": pov.Shot(kind.model(look), WINDOW)
        for code, kind in roster.BUILDINGS.items() for look in kind.looks()
    }
    shots.update({
        f"{code}-1.png": pov.Shot(model(), WINDOW)
        for code, model in (roster.TRAPS | roster.OBSTACLES | roster.DECORATIONS).items()
    })
    shots.update({
        f"{roster.WALL}-{number}{join}.png": pov.Shot(defences.wall(number, *sides), SMALL, shadow=.7)
        for number in range(1, roster.WALL_PICTURES + 1) for join, sides in WALL_JOINS.items()
    })
    shots["underbuild.png"] = pov.Shot(ornaments.building_site(), WINDOW)
    return shots


def overlaid():
    """Fills and scaffolds: the game places these by their cut rectangles."""
    fills = {(roster.MINE, 1): economy.mine_fill, (roster.FARM, 1): economy.crops}
    fills.update({(roster.TREASURY, v): lambda step, v=v: economy.silver_fill(v, step) for v in economy.SILVER_HEIGHTS})
    fills.update({(roster.GRANARY, v): lambda step, v=v: economy.food_fill(v, step) for v in economy.FOOD_HEIGHTS})
    shots = {
        f"{code}-{variant}-0000{step}.png": pov.Shot(fill(step), (100, 100, 130, 100), shadow=0, outline=.35)
        for (code, variant), fill in fills.items() for step in FILL_STEPS
    }
    shots.update(
        {f"up{cells}.png": pov.Shot(ornaments.scaffold(cells), WINDOW, shadow=0, outline=.5)
         for cells in (2, 3, 4)})
    return shots


def animated():
    shots = {f"{roster.MINE}-1-{frame}.png": pov.Shot(economy.miner(frame), SMALL, shadow=.6) for frame in range(9)}
    shots.update({
        f"{roster.PIT}-1-0000{frame}.png": pov.Shot(defences.pit(opening), SMALL)
        for frame, opening in enumerate((.15, .5, 1, .9))
    })
    shots.update({f"kmd-{frame}.png": pov.Shot(defences.sky_lantern(.1 * frame), SMALL) for frame in range(3)})
    shots[f"{roster.SKY_LANTERN}-1-bullet.png"] = pov.Shot(defences.sky_lantern(-.6, moored=False),
                                                           SMALL,
                                                           shadow=0,
                                                           zoom=2)
    return shots


def falling_coins(frame, count=38):
    """The money tree's loop of coins and glints. The game doubles it and lifts it by 26 pixels."""
    detail, side = 4, 96
    image = Image.new("RGBA", (side * detail, ) * 2, (255, 220, 80, 0))
    draw, chance = ImageDraw.Draw(image), random.Random(3)
    for i in range(7):
        age = (frame / count + i / 7) % 1
        x, y = (chance.uniform(22, 74) + 2 * math.sin(age * 9)) * detail, (34 + age * 32) * detail
        width, alpha = (.6 + 1.9 * abs(math.cos(age * 14))) * detail, int(255 * min(1, 6 * age, 6 * (1 - age)))
        draw.ellipse((x - width, y - 2.5 * detail, x + width, y + 2.5 * detail), (255, 214, 56, alpha),
                     (168, 96, 16, alpha), 2)
        x, y, ray = chance.uniform(24, 72) * detail, chance.uniform(6, 40) * detail, max(
            0, math.sin(age * 4 * math.pi))**3 * 5 * detail
        draw.polygon([(x + math.cos(k * math.pi / 4) * ray / (1 + 3 * (k % 2)), y + math.sin(k * math.pi / 4) * ray /
                       (1 + 3 * (k % 2))) for k in range(8)], "#fffbe0")
    return image.resize((side, side), Image.HAMMING)


def atlas_of(name):
    if name.startswith(f"{roster.MINE}-1-") and "0000" not in name:
        return "siverMineWorker"
    code = name.split("-")[0]
    if code.isdigit() and int(code) in OWN_ATLAS:
        return code
    return "buildings0" if name.startswith("11") else "buildings1"


def bake(out):
    pictures = pov.render(standing() | animated())
    cuts = pov.render(overlaid())
    write_cuts(cuts)
    for name, growth in (("early", 0), ("middle", .5), ("late", 1)):
        out.preview(f"town-{name}", sample_town.compose(pictures | cuts, growth))
    pictures.update({name: frame.image for name, frame in cuts.items()})
    pictures.update({f"shu-{frame}.png": falling_coins(frame) for frame in range(38)})
    lists = {}
    for name, picture in pictures.items():
        lists.setdefault(atlas_of(name), {})[name] = picture
    out.atlases("buildings", lists)
