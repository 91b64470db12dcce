"""The close-ups that introduce a newly built kind of building."""
from lib import pov
from lib.pov import PIXELS_PER_HEIGHT
from lib.shapes import group
from map import roster
from map.models import defences, economy

BOX = (360, 250)
DENSITY = 1.25
TOPS = {
    roster.CANNON: lambda look: defences.aimed(defences.cannon(look), 235),
    roster.CROSSBOW: lambda look: defences.aimed(defences.crossbow(look), 235),
    roster.CATAPULT: lambda look: defences.aimed(defences.catapult(look, 0), 250),
    roster.MINE: lambda _: group(economy.mine_fill(3), economy.miner(2)),
    roster.FARM: lambda _: economy.crops(3),
    roster.TREASURY: lambda look: heaped(economy.silver_fill, economy.SILVER_LIFTS, look),
    roster.GRANARY: lambda look: heaped(economy.food_fill, economy.FOOD_LIFTS, look),
}


def heaped(fill, lifts, look):
    """A storage's heap of the third step, raised as the game raises it at that look's picture level; the full one
    would hide the granary's bin."""
    variant, lift = lifts[look.number - 1]
    return fill(variant, 2).move(y=lift / PIXELS_PER_HEIGHT)


def bake(out):
    models = {code: model().scale(1.3 if code == 11009 else 2.2) for code, model in roster.TRAPS.items()}
    models[roster.WALL] = group([
        defences.wall(3, x == -1 and z < 1, z == -1 and x < 1).move(x, 0, z)
        for x, z in ((-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1))
    ])
    for code, kind in roster.BUILDINGS.items():
        look = kind.look((kind.pictures + 1) // 2)
        models[code] = group(kind.model(look), code in TOPS and TOPS[code](look))
    frames = pov.render({
        f"logo-build-show-{code}.png": pov.Shot(model, (280, 300, 440, 160), shadow=0, zoom=1.8, elevation=32)
        for code, model in models.items()
    })
    for frame in frames.values():
        frame.image.thumbnail([round(side * DENSITY) for side in BOX])
    out.atlas("building-showcase", {name: frame.image for name, frame in frames.items()}, scale=DENSITY)
