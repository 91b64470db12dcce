"""The town's materials, and how a building's look grows with its level."""
from lib.shapes import mix, paint, rgb, texture, vec

FINISH = "finish{ambient .16 diffuse .84 specular %g roughness .03}"


def masonry(colour, course=.17):
    return texture(f"pigment{{brick pigment{{srgb {vec(mix(colour, '#30282c', .5))}}} pigment{{cells color_map{{"
                   f"[0 srgb {vec(mix(colour, '#504848', .2))}][1 srgb {vec(mix(colour, '#fff4dc', .15))}]}} "
                   f"scale <.38,{course},.38>}} brick_size <.38,{course},.38> mortar .018 translate <.05,.047,.05>}} " +
                   FINISH % 0)


def striped(colour, axis, pitch, depth=.45, shine=0):
    """Boards, or courses of tiles: a dark joint every `pitch` along the axis."""
    return texture(f"pigment{{gradient {axis} color_map{{[0 srgb {vec(mix(colour, '#20141c', depth))}]"
                   f"[.22 srgb {vec(rgb(colour))}][1 srgb {vec(mix(colour, '#fff0d0', .1))}]}} scale {pitch} "
                   f"translate -9.013}} " + FINISH % shine)


def polished(dark, light):
    """Bright where it faces the sky and dark where it faces the ground, as if it mirrored them."""
    return texture(f"pigment{{slope y color_map{{[.3 srgb {vec(rgb(dark))}][.72 srgb {vec(rgb(light))}]}}}} " +
                   FINISH % .9)


GOLD = polished("#f0a418", "#ffd034")
SILVER = polished("#8494b8", "#e4ecf8")
BRONZE = paint("#c98a3c", shine=.7)
PATINA = paint("#46a08c", shine=.5, mottle=.25)
IRON = paint("#545c6c", shine=.6)
STEEL = paint("#aebccc", shine=.9)
JADE = paint("#35c796", shine=.8)
RED = paint("#dc3222", shine=.25)
BLUE = paint("#2f74d8", shine=.2)
YELLOW = paint("#ffd23c")
WHITE = paint("#fbf4e4")
DARK = paint("#2a1c1a")
SKIN = paint("#f6c396")
WOOD = paint("#b57a3e", mottle=.2, grain=(.08, .5, .08))
DARK_WOOD = paint("#744426", mottle=.2, grain=(.08, .5, .08))
PALE_WOOD = paint("#e6bc78", mottle=.12, grain=(.08, .5, .08))
PLANKS = striped("#cf9650", "x", .17)
BAMBOO = striped("#c9bb58", "y", .3, .4)
ROPE = paint("#ead7a0")
STRAW = paint("#f0c352", mottle=.28, grain=(.04, .3, .04))
GRAIN = paint("#ffcf3a", mottle=.25, grain=(.035, .035, .035), glow=.08)
SACK = paint("#ead5a4", mottle=.12)
EARTH = paint("#b98a52", mottle=.2)
SOIL = striped("#8d5a30", "z", .27, .35)
STONE = paint("#c4bfb2", mottle=.2)
ROCK = paint("#a9a9ac", mottle=.3, grain=(.4, .15, .4))
CHAR = paint("#453a38", mottle=.4)
WATER = paint("#3fb6e0", shine=.8, mottle=.12, glow=.25)
LANTERN = paint("#ff4a28", glow=.55)
FLAME = paint("#ff7a14", glow=1)
FLAME_CORE = paint("#ffe45c", glow=1)
PAPER = paint("#ffe2a0", glow=.45)

TOP_RANK = 8
STONES = ["#bcb4a4", "#c4b08c", "#a8a8a4", "#c2beb2", "#94a4b8", "#d4c4a4", "#8890a4", "#b8c4c0", "#e4dccc"]
METALS = ["#6a6460", "#545c6c", "#8894a4", "#c98a3c", "#3fa58e", "#3c5a9c", "#b8302a", "#34303c", "#ffc72e"]


class Look:
    """The materials of picture `number` of `count`: from thatch and timber to glazed tile and gold.

    `accent` is the colour that tells one kind of building from another; a `noble` one is never thatched.
    """

    def __init__(self, number, count, accent="#dc3222", noble=False):
        self.number = number
        self.rank = rank = round((number - 1) * TOP_RANK / max(count - 1, 1))
        self.growth = (number - 1) / max(count - 1, 1)
        self.thatched = rank == 0 and not noble
        tile = mix(mix("#8494a4", accent, min(1, .8 + .07 * rank)), "#180c30", .22 * (rank == TOP_RANK))
        self.tiles = STRAW if self.thatched else striped(tile, "y", .11, .22, shine=.15 + .04 * rank)
        dark = paint(mix(tile, "#20202c", .45))
        self.ridge = DARK_WOOD if self.thatched else (dark, dark, dark, WHITE, BRONZE, SILVER, GOLD, GOLD, GOLD)[rank]
        self.pillar = WOOD if self.thatched else RED
        self.wall = striped("#e6bc78", "y", .15) if self.thatched else paint("#fbefd2", glow=.12)
        self.beam = DARK_WOOD if rank < 2 else paint("#1f9c8c") if rank < 6 else BLUE
        self.stone = masonry(STONES[rank])
        self.coping = paint(mix(STONES[rank], "#fffaf0", .35), mottle=.1)
        self.trim = DARK_WOOD if rank < 2 else BRONZE if rank < 5 else GOLD
        self.metal = paint(METALS[rank], shine=.7)
        self.cloth = paint(accent, glow=.15)
