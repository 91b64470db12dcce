"""Who is who. The map models and the painted portraits are both made from these rows."""
from typing import NamedTuple

GOLD, STEEL, IRON, BRONZE, LEATHER = "#f5c23c", "#dfe8f2", "#56607a", "#c4843a", "#8a5228"
RED, WHITE, BLACK, GREY = "#dc3526", "#fbf6ea", "#2a2230", "#b9bcc4"
FAIR, TANNED, DARK = "#ffe2c8", "#e6a46e", "#9a6444"


class Look(NamedTuple):
    cloth: str
    trim: str
    hat: str
    hat_colour: str
    weapon: str = None
    motion: str = "slash"
    offhand: str = None
    dress: str = "tunic"  # or "robe", "bare", "furs"
    armour: str = None
    cape: str = None
    skin: str = "#fbc89a"
    hair: str = BLACK
    beard: str = None
    mood: str = "stern"  # or "fierce", "calm", "sly", "bright", "lady"
    mask: str = None
    sack: bool = False
    girth: float = 1
    size: float = 1
    mount: str = None
    mount_colour: str = None
    blow: int = 5  # the frame of the attack, from 1, on which the game deals the hit


SOLDIERS = {
    21000: Look(RED, GOLD, "helmet", "#aab6c8", "sabre", offhand="shield", armour=LEATHER, beard="moustache", mood="fierce"),
    21001: Look("#2f9be0", WHITE, "wide_hat", "#f0cf7a", None, "shoot", "bow", mood="bright", girth=.9),
    21002: Look("#4a3f78", "#d8402e", "hood", "#4a3f78", "dagger", "thrust", sack=True, mask="veil", mood="sly", girth=.85, size=.92),
    22000: Look(RED, GOLD, "headscarf", RED, None, "push", mood="fierce", size=.92, mount="ram", mount_colour="#2f8f8a"),
    22001: Look("#f08a1e", RED, "topknot", RED, None, "blast", "keg", "bare", skin=TANNED, mood="fierce", girth=1.1, size=.95, blow=3),
    22002: Look("#27b5a0", WHITE, "goggles", LEATHER, "bomb", "drop", mood="bright", mount="kite", mount_colour="#ff8a2a"),
    22003: Look("#8a45d0", GOLD, "priest_cap", "#35285c", "fire_staff", "cast", dress="robe", beard="goatee"),
    23000: Look("#ff86b0", "#7fe6cf", "buns", "#ff5a7a", "blossom", "dance", dress="robe", skin=FAIR, mood="lady", girth=.85,
                size=1.15, mount="ribbons", mount_colour="#7fe6cf"),
    23001: Look("#ffe9a8", "#e0722a", "sage", GOLD, "gourd_staff", "cast", dress="robe", hair=WHITE, beard="long", mood="calm",
                size=1.3, mount="cloud", mount_colour=WHITE),
    23002: Look("#b0262a", GOLD, "horned_helmet", IRON, "spear", "thrust", armour=IRON, cape="#f0a020", mask="visor", girth=1.15,
                size=1.15, mount="armoured_horse", mount_colour="#8a5a3c"),
}


def _hero(*args, size=1.38, **options):
    return Look(*args, size=size, **options)


HEROES = {
    25001: _hero("#a8703a", "#ffd23a", "headscarf", "#ffd23a", "sabre", armour="#7a8496", hair="#54463e", beard="short"),
    25002: _hero("#3f6a58", RED, "wide_hat", "#c9a25a", "spear", "thrust", armour=LEATHER, skin=DARK, beard="bristling", girth=1.2,
                 blow=6),
    25003: _hero("#e0452e", GOLD, "feathers", RED, "dagger", "slash", "dagger", "bare", cape="#17a0b0", skin=TANNED,
                 hair="#7a3c1c", mood="sly"),
    25004: _hero("#e8962a", "#2aa58a", "war_bonnet", GOLD, "club", dress="furs", skin="#c07a48", hair="#4a2418", beard="bristling",
                 mood="fierce", girth=1.45, size=1.48),
    25005: _hero("#ffcc22", "#6a3a1a", "priest_cap", "#f0b010", "storm_staff", "cast", dress="robe", hair="#5a5560", beard="goatee",
                 mood="fierce"),
    25006: _hero("#ff9ec0", WHITE, "buns", WHITE, "parasol", "dance", dress="robe", skin=FAIR, hair="#4a2a26", mood="lady", girth=.85,
                 mount="ribbons", mount_colour="#ffd9e6"),
    25007: _hero("#b8402a", GOLD, "headband", RED, "fire_pot", "drop", armour=BRONZE, skin=TANNED, hair=GREY, beard="short",
                 mood="fierce", girth=1.2, size=1.25, mount="kite", mount_colour=RED),
    25008: _hero("#c8641e", RED, "helmet", GOLD, None, "shoot", "bow", armour=GOLD, cape="#b02a20", hair=WHITE, beard="long"),
    25009: _hero("#2f62c0", GOLD, "topknot", "#2f62c0", "hammer", dress="bare", skin="#f2b27e", mood="fierce", girth=1.55, size=1.48),
    25010: _hero("#9aa4b4", "#3f8a78", "sage", "#3fb58a", "whisk", "cast", dress="robe", hair="#e8e8ee", beard="goatee", mood="calm",
                 girth=.9, mount="cloud", mount_colour="#cfe8dc"),
    25011: _hero("#7a2a3a", "#3f9a4a", "horned_helmet", BRONZE, "broadsword", armour=BRONZE, cape="#2f6a3a", skin=TANNED,
                 mask="visor", mood="fierce", girth=1.15),
    25012: _hero(WHITE, RED, "coronet", STEEL, "sword", "cast", armour=STEEL, cape=RED, skin=FAIR, hair="#3a2430", mood="calm"),
    25013: _hero("#a860e8", GOLD, "loops", GOLD, "blossom", "dance", dress="robe", skin=FAIR, mood="lady", girth=.85,
                 mount="ribbons", mount_colour="#f0b8ff"),
    25014: _hero("#58b060", "#ffd86a", "goggles", BRONZE, "bomb", "drop", skin=FAIR, hair="#d0782a", mood="lady", girth=.85,
                 size=1.25, mount="wings", mount_colour="#d9a05a"),
    25015: _hero("#2f9a4c", GOLD, "coronet", GOLD, "sword", "slash", "sword", armour=GOLD, cape="#f4ecd0", beard="goatee", mood="calm"),
    25016: _hero("#9ad868", WHITE, "headband", "#4cb050", "sabre", armour=STEEL, hair="#46302a", mood="bright", girth=.95),
    25017: _hero("#2a2f6a", GOLD, "crown", BLACK, "sword", armour="#4a5aa8", cape="#2458d8", beard="goatee", mood="sly", girth=1.1),
    25018: _hero(WHITE, "#2a6a8a", "scholar_cap", "#2a6a8a", "fan", "cast", dress="robe", skin=FAIR, beard="goatee", mood="calm",
                 mount="cloud", mount_colour="#dceeff"),
    25019: _hero("#3a86d8", "#3a86d8", "helmet", STEEL, "spear", "thrust", armour=STEEL, cape=WHITE, skin=FAIR, size=1.28,
                 mount="horse", mount_colour=WHITE, blow=6),
    25020: _hero("#2e2c3a", RED, "headscarf", "#b02a24", "serpent_spear", "flurry", armour=IRON, cape="#2e2c3a", skin="#c88858",
                 beard="bristling", mood="fierce", girth=1.4, size=1.45, blow=10),
    25029: _hero("#7a2fa0", GOLD, "court_cap", BLACK, "mace", dress="robe", cape="#4a1a5a", skin="#f2bc8c", beard="short", mood="sly",
                 girth=1.7, size=1.45),
    25030: _hero("#1f8a48", GOLD, "hood", "#1f8a48", "glaive", armour=GOLD, cape="#17683a", skin="#d9503c", beard="long", girth=1.2,
                 size=1.5),
    25032: _hero("#b81e24", GOLD, "plumes", GOLD, "halberd", "flurry", armour="#3a3446", cape=RED, girth=1.15, size=1.3,
                 mount="horse", mount_colour="#c8402a", blow=10),
    25043: _hero(WHITE, RED, "ponytail", RED, None, "shoot", "bow", armour="#e0402e", skin=FAIR, hair="#5a2e1e", mood="lady",
                 girth=.85),
}
