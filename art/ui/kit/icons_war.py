"""Arms, buildings and the attributes of troops."""

from .icons import drawn, part
from .materials import *
from .drawing import *


def _upright_sword():
    blade = solid("M50-10L60 6V68H40V6z", SILVER, 1.5) + path("M50-10L60 6V68H50z", SILVER.dark, opacity=0.45)
    guard = metal("M28 64Q40 70 50 62Q60 70 72 64Q72 78 56 78H44Q28 78 28 64z")
    return blade + solid(box(45, 76, 10, 24, 2), LACQUER, 1) + guard + ball(50, 71, 3.6, JADE) + ball(50, 102, 7, GOLD)


@drawn
def sword():
    return turn(_upright_sword(), 45)


@drawn
def swords():
    return paired(turn(_upright_sword(), 42))


@drawn
def spear():
    plume = solid("M44 24H56Q68 38 64 52L56 44L50 54L44 44L36 52Q32 38 44 24z", RED)
    return turn(wire("M50 24V112", WOOD, 6) + plume + solid("M50-14L62 12L50 28L38 12z", SILVER) + ball(50, 26, 5, GOLD), 45)


@drawn
def bow():
    limbs = wire("M0 62Q10 60 14 50Q28 26 50 36Q72 26 86 50Q90 60 100 62", LACQUER, 7)
    arrow_ = wire("M50 10V88", WOOD, 3) + solid("M50-6L59 14H41z", SILVER) + paired(solid("M50 76L41 84V98L50 90z", RED, 0))
    return turn(line("M3 62L50 84L97 62", PARCHMENT.light, 2) + limbs + arrow_, 45)


@drawn
def shield(material=LACQUER):
    outline = "M50 4Q68 16 90 14Q96 74 50 97Q4 74 10 14Q32 16 50 4z"
    field = move(sunken(path(outline, material.dome, GOLD.edge, 2), 3), 10, 9.5, 0.8)
    studs = paired(ball(29, 29, 3, GOLD) + ball(34, 66, 3, GOLD))
    return metal(outline, GOLD, 2.5) + field + studs + metal(burst(50, 47, 20, 14, 8)) + ball(50, 47, 8, JADE)


@drawn
def helmet(material=GOLD):
    plume = solid("M50 22C40 0 70-4 86 14Q72 10 72 22Q62 14 50 22z", RED)
    flaps = paired(solid("M20 52Q16 76 4 88Q20 98 36 90L36 52z", LACQUER) + line("M17 70H34M13 81H34", GOLD.mid, 2))
    dome = solid("M17 58C14 10 86 10 83 58z", material, 3, paint=material.dome)
    brow = metal("M12 52Q34 46 50 56Q66 46 88 52L86 63Q66 58 50 70Q34 58 14 63z", material)
    return plume + path(box(32, 54, 36, 30, 8), WALNUT.dark) + flaps + dome + brow + metal("M50 14L58 44L50 58L42 44z", material) + \
        ball(50, 45, 5, RED)


@drawn
def armour(material=IRON):
    plates = line("M28 62H72M28 72H72M38 56V80M50 56V80M62 56V80", material.light, 1.4)
    return (solid("M26 14L40 10Q50 22 60 10L74 14L78 50L74 92H26L22 50z", material, 3) + plates +
            paired(metal("M30 12Q4 14 4 46L26 42z")) + metal(box(24, 80, 52, 11, 2)) + metal(oval(50, 41, 13)) + ball(50, 41, 6, RED))


@drawn
def flag(material=RED, mark="令"):
    cloth = "M22 14Q44 6 62 14T96 14L86 37L96 60Q78 68 62 60T22 60z"
    return (solid(cloth, material) + text(mark, 53, 37, 32, GOLD.light, material.edge, 3) + wire("M20 12V96", WOOD, 6) +
            metal("M20 0L27 12L20 17L13 12z"))


@drawn
def drum():
    sticks = paired(wire("M12 6L42 34", WOOD, 4) + ball(42, 33, 6, RED))
    barrel = solid("M14 44Q2 66 16 84Q50 102 84 84Q98 66 86 44z", LACQUER, 3)
    studs = "".join(ball(x, y, 2.6, GOLD) for x, y in ((18, 58), (33, 63), (50, 65), (67, 63), (82, 58)))
    return barrel + studs + wire(oval(50, 80, 7), GOLD, 2.5) + solid(oval(50, 44, 36, 14), PARCHMENT) + sticks


@drawn
def fan():
    feather = solid("M50 70Q34 30 50 2Q66 30 50 70z", WHITE, 1, 1.2) + line("M50 66V14", TAN.mid, 1)
    feathers = "".join(turn(feather, a, 50, 70) for a in (-42, 42, -28, 28, -14, 14, 0))
    return feathers + wire("M50 70V96", WOOD, 7) + metal(oval(50, 66, 13)) + ball(50, 66, 6.5, JADE)


@drawn
def heart(material=RED):
    return (solid("M50 92C-22 44 18-12 50 26C82-12 122 44 50 92z", material, 3, paint=material.dome) +
            line("M19 36Q21 23 33 23", "#fff", 5, opacity=0.75))


@drawn
def boot():
    wing = solid("M40 44Q16 42 2 18Q18 24 26 22Q20 16 18 8Q36 14 44 30z", WHITE)
    return (solid("M34 14H66L64 56Q76 66 88 60Q98 62 92 82H30Q28 66 36 54z", BLUE, 3) + solid("M28 80H93Q92 92 82 92H28z", WHITE) +
            metal(box(31, 10, 38, 12, 3)) + move(wing, 2, 16))


@drawn
def bolt(material=YELLOW):
    return solid("M62 2L16 56H44L34 98L86 38H56z", material, 3)


@drawn
def fire(material=RED):
    flame = "M50 97C14 97 4 64 24 38Q26 52 34 54C28 30 40 12 56 2C52 24 70 28 72 46Q80 42 80 32C100 60 88 97 50 97z"
    return solid(flame, material) + move(path(flame, ORANGE.paint), 14, 27, 0.72) + move(path(flame, YELLOW.light), 30, 57, 0.4)


@drawn
def blast():
    return solid(burst(50, 50, 49, 28, 9), RED) + path(burst(50, 50, 34, 18, 9), YELLOW.dome) + part("sword", 50, 50, 84)


@drawn
def target():
    rings = "".join(solid(oval(46, 54, r), m, 1.5, 1.2) for r, m in ((42, RED), (31, WHITE), (20, RED), (9, YELLOW)))
    return rings + wire("M47 53L86 14", WOOD, 4) + solid("M76 24L76 10L86 2L88 12L98 14L90 24z", BLUE, 1)


@drawn
def skull():
    bone = solid("M50 8C96 8 96 60 74 68V86Q50 96 26 86V68C4 60 4 8 50 8z", WHITE, 3)
    return bone + paired(path(oval(34, 48, 11, 12), INK) + line("M42 78V89", INK, 2.5)) + path("M50 58L56 70H44z", INK)


def _roof(y, half, material):
    left, right = 50 - half, 50 + half
    eaves = f"M{left} {y - 6}Q{left + 16} {y - 4} {left + 22} {y - 20}H{right - 22}Q{right - 16} {y - 4} {right} {y - 6}" \
            f"Q{right - 4} {y + 4} {right - 14} {y + 4}H{left + 14}Q{left + 4} {y + 4} {left} {y - 6}z"
    tiles = clip(line("".join(f"M{50 + dx * 0.75} {y - 20}L{50 + dx} {y + 4}" for dx in range(-36, 37, 9)), material.dark, 1.5), eaves)
    return solid(eaves, material) + tiles + wire(f"M{left + 20} {y - 20}H{right - 20}", GOLD, 2.5)


@drawn
def hall(material=JADE):
    upper = solid(box(32, 26, 36, 16), LACQUER, 0) + _roof(26, 34, material)
    lower = solid(box(20, 56, 60, 30), PARCHMENT, 0) + paired(solid(box(20, 56, 7, 30), LACQUER, 1)) + solid(box(39, 64, 22, 22), LACQUER, 1)
    return upper + lower + _roof(56, 48, material) + solid(box(10, 85, 80, 10, 2), STONE)


@drawn
def wall():
    bricks = line("M6 56H94M6 74H94M28 40V56M72 40V56M18 56V74M82 56V74M26 74V90M74 74V90", STONE.edge, 1.4, opacity=0.6)
    return (solid("M6 90V20H24V34H41V20H59V34H76V20H94V90z", STONE, 3) + bricks +
            solid("M34 90V68a16 16 0 0 1 32 0V90z", LACQUER, 1) + line("M50 53V90", LACQUER.edge, 1.6))


@drawn
def gate(material=JADE):
    base = solid("M6 94L12 52H88L94 94z", STONE, 2.5) + line("M10 66H90M8 80H92", STONE.edge, 1.2, opacity=0.5)
    door = solid("M36 94V76a14 14 0 0 1 28 0V94z", LACQUER, 1) + line("M50 63V94", LACQUER.edge, 1.6)
    loft = solid(box(26, 30, 48, 22), LACQUER, 0) + line("M38 40v8M50 40v8M62 40v8", GOLD.mid, 4)
    return loft + _roof(30, 44, material) + base + door


@drawn
def tower(material=LACQUER):
    legs = wire("M34 54L26 94M66 54L74 94M33 62L72 88M67 62L28 88", WOOD, 5)
    return legs + paired(wire("M33 26V48", WOOD, 4)) + solid(box(24, 42, 52, 15, 2), WOOD) + _roof(26, 38, material)


@drawn
def tent(material=LACQUER):
    return (wire("M50 24V4", WOOD, 2.5) + solid("M51 3L72 9L51 16z", YELLOW, 1) + solid("M14 54H86L90 92H10z", PARCHMENT) +
            path("M50 56Q48 80 34 92H66Q52 80 50 56z", WALNUT.dark) + solid("M50 18Q66 42 96 52Q50 68 4 52Q34 42 50 18z", material))


@drawn
def cauldron(material=BRONZE):
    return part("fire", 50, 26, 52, PURPLE) + part("trophy", 50, 60, 82, material)
