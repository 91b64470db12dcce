"""Composes a town from baked pictures the way the game does, to judge them together."""
from PIL import Image

from lib import pov
from lib.atlas import Frame
from lib.paths import BAKED
from map import marks, roster, turrets
from map.models import economy
from map.painting import stamp

# Code, footprint, column and row of the footprint's top cell.
LAYOUT = [(16000, 4, 18, 18), (12001, 3, 15, 19), (12003, 3, 19, 15), (11001, 3, 15, 15), (11000, 3, 22, 22),
          (11003, 3, 18, 22), (11007, 3, 22, 18), (11011, 3, 15, 22), (11005, 3, 22, 15), (12000, 3, 15, 27),
          (12002, 3, 27, 15), (13000, 3, 27, 19), (13001, 5, 27, 23), (13005, 3, 19, 27), (13004, 3, 23, 27),
          (13002, 4, 9, 20), (12004, 4, 20, 9), (13003, 3, 10, 16), (13006, 4, 15, 9), (11010, 2, 11, 13),
          (14300, 3, 10, 26), (14004, 2, 26, 11), (14000, 2, 29, 11), (14101, 2, 12, 30), (15002, 2, 27, 29),
          (11009, 2, 17, 31), (11004, 1, 20, 31), (11006, 1, 22, 31), (11008, 1, 24, 31), (14003, 2, 31, 17)]
WALLS = {(c, r) for c in range(14, 26) for r in range(14, 26) if {c, r} & {14, 25}}
LIFTS = {roster.TREASURY: economy.SILVER_LIFTS, roster.GRANARY: economy.FOOD_LIFTS}


def _layers(code, growth, frames):
    kind = roster.BUILDINGS.get(code)
    number = 1 + round(growth * (kind.pictures - 1)) if kind else 1
    yield frames[f"{code}-{number}.png"]
    if code in (roster.MINE, roster.FARM, *LIFTS):
        variant, lift = LIFTS[code][number - 1] if code in LIFTS else (1, 0)
        yield frames[f"{code}-{variant}-00003.png"].moved(0, lift)
    if code == roster.MINE:
        yield frames[f"{code}-1-2.png"]
    if code == 13003:
        yield frames["up3.png"]
    if code in (roster.CANNON, roster.CATAPULT, roster.CROSSBOW):
        pose = (5, 5) if code == roster.CATAPULT else (26, 0)
        yield pov.render({0: pov.Shot(turrets.poses(code, kind.look(number))[pose], turrets.WINDOW, shadow=0)})[0]


def compose(frames, growth):
    """`growth` runs from 0, every building at its first level, to 1."""
    ground = BAKED / "map/ground/ground.jpg"
    town = Image.open(ground).convert("RGBA") if ground.exists() else Image.new("RGBA", (3808, 2858), "#8cc24c")

    def centre(cells, column, row):
        return 1904 + (column - row) * 42, 138 + (column + row + cells) * 31.5

    things = [(centre(*spot), list(_layers(code, growth, frames))) for code, *spot in LAYOUT]
    for column, row in WALLS:
        join = ("", "_left", "_right", "_both")[((column - 1, row) in WALLS) + 2 * ((column, row - 1) in WALLS)]
        things.append(
            (centre(1, column,
                    row), [frames[f"{roster.WALL}-{1 + round(growth * (roster.WALL_PICTURES - 1))}{join}.png"]]))
    for code, cells, column, row in LAYOUT:
        if cells > 1 and code not in roster.OBSTACLES:
            stamp(town, Frame.of(marks.floor(cells)), *centre(cells, column, row))
    for at, layers in sorted(things, key=lambda thing: thing[0][1]):
        for layer in layers:
            stamp(town, layer, *at)
    return town.crop((1050, 800, 2800, 2100))
