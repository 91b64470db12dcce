"""The turning tops of cannon, crossbow and catapult: one atlas for each picture level.

Directions run clockwise from straight up to straight down; the game mirrors them for the other half.
"""
from lib import pov
from map import roster
from map.models import defences

GUN_DIRECTIONS = 37
CATAPULT_DIRECTIONS, CATAPULT_FRAMES = 7, 6
WINDOW = (96, 96, 160, 40)


def poses(code, look):
    """{(direction, frame): model}"""
    if code == roster.CATAPULT:
        return {(d, f): defences.aimed(defences.catapult(look, f), d * 30)
                for d in range(CATAPULT_DIRECTIONS) for f in range(CATAPULT_FRAMES)}
    gun = defences.cannon(look) if code == roster.CANNON else defences.crossbow(look)
    return {(d, 0): defences.aimed(gun, d * 5) for d in range(GUN_DIRECTIONS)}


def bake(out):
    for code in (roster.CANNON, roster.CATAPULT, roster.CROSSBOW):
        lists = {
            f"{code}-{look.number}": pov.render({
                f"{code}-{look.number}-{direction}00{frame:02}.png": pov.Shot(model, WINDOW, shadow=0)
                for (direction, frame), model in poses(code, look).items()
            })
            for look in roster.BUILDINGS[code].looks()
        }
        out.atlases(f"turret-{code}", lists)
