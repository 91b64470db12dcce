"""Which model stands for which type code."""
from dataclasses import dataclass
from typing import Callable

from map.models import civic, defences, economy, nature, ornaments, props
from map.models.materials import BRONZE, Look


@dataclass
class Kind:
    """A building that grows with its level; `model` takes a Look."""
    model: Callable
    pictures: int
    accent: str = "#dc3222"
    noble: bool = False

    def look(self, number):
        return Look(number, self.pictures, self.accent, self.noble)

    def looks(self):
        return [self.look(number) for number in range(1, self.pictures + 1)]


CANNON, WALL, CATAPULT, PIT, SKY_LANTERN, CROSSBOW = 11000, 11002, 11003, 11006, 11008, 11011
MINE, TREASURY, FARM, GRANARY = 12000, 12001, 12002, 12003
WALL_PICTURES = 6

BUILDINGS = {
    CANNON: Kind(defences.cannon_base, 7),
    11001: Kind(defences.arrow_tower, 7),
    CATAPULT: Kind(defences.catapult_base, 5),
    11005: Kind(defences.fireworks_tower, 5),
    11007: Kind(defences.mage_tower, 5, "#9450d0", noble=True),
    11010: Kind(defences.lightning_tower, 4),
    CROSSBOW: Kind(defences.crossbow_base, 3, "#2f74d8"),
    MINE: Kind(economy.silver_mine, 7, "#3f86d8"),
    TREASURY: Kind(economy.silver_storage, 7, "#3f86d8"),
    FARM: Kind(economy.farm, 7, "#4cae48"),
    GRANARY: Kind(economy.food_storage, 7, "#4cae48"),
    12004: Kind(civic.workers_house, 3, "#5c7898"),
    13000: Kind(civic.barracks, 5, "#d8402c", noble=True),
    13001: Kind(civic.army_camp, 5),
    13002: Kind(civic.laboratory, 3, "#20a4d0", noble=True),
    13003: Kind(civic.spell_forge, 3, "#9450d0", noble=True),
    13004: Kind(civic.hero_camp, 3, "#f0702c", noble=True),
    13005: Kind(civic.hero_hall, 5, "#20b088", noble=True),
    13006: Kind(lambda _: civic.beacon_tower(Look(4, 9)), 1),
    16000: Kind(civic.town_hall, 9),
}

TRAPS = {
    11004: defences.firecracker,
    PIT: defences.pit,
    SKY_LANTERN: defences.sky_lantern,
    11009: defences.powder_barrel
}

OBSTACLES = {
    14000: nature.pine,
    14001: lambda: nature.tree().scale(1.08),
    14002: nature.willow,
    14003: lambda: nature.bamboo(2, 12),
    14004: lambda: nature.tree(nature.BLOSSOM, 2).scale(.95),
    14005: ornaments.thicket,
    14006: ornaments.fallen_stump,
    14100: lambda: nature.rocks(.68, 4, squash=.5),
    14101: lambda: nature.rocks(.9, 11, squash=1.4),
    14102: lambda: nature.crag(1.15, 2.5, 2),
    14200: ornaments.treasure_chest,
    14300: ornaments.money_tree,
}

DECORATIONS = {
    15000: lambda: ornaments.kingdom_banner("#20a848"),
    15001: lambda: ornaments.kingdom_banner("#2864d8"),
    15002: lambda: ornaments.kingdom_banner("#e02820"),
    15003: ornaments.lantern_post,
    15004: ornaments.flower_bed,
    15005: lambda: ornaments.on_plinth(props.brazier(BRONZE).scale(2.3), 1),
    15006: lambda: ornaments.on_plinth(props.drum(.46).turn(80)),
    15007: lambda: ornaments.on_plinth(props.lion(size=2.1).turn(90)),
    15060: ornaments.lotus_pavilion,
    15061: ornaments.cauldron,
    15062: ornaments.rockery,
    15063: ornaments.memorial_arch,
}
