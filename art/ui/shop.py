"""The shop: its category tiles, its cards and the pictures of its goods."""

from ui import hud
from ui.common import ENGLISH_MATERIALS, MATERIALS
from ui.kit import *

SKY = Material("#ffffff", "#d8f0f2", "#93c8d6", BLUE.edge)
TRUCES = {10600: WOOD, 10601: JADE, 10602: GOLD, 10603: PURPLE}


def heap(x, y, size, rows, name="ingot"):
    """A pyramid of icons whose lowest row is centred on (x, y)."""
    return "".join(part(name, x + (i - row / 2) * size * 0.72, y - (rows - 1 - row) * size * 0.36, size)
                   for row in range(rows) for i in range(row + 1))


def shining(drawing, size=170):
    return Picture(size, size, halo(size / 2, size / 2, size / 2, opacity=0.7)).holding(finish(drawing, size - 14))


def yuanbao_packs():
    bowl = solid("M10 54H90Q88 84 62 88V95H38V88Q12 84 10 54z", BLUE) + cloud_line(50, 72, 0.35, "#fff", 0.8)
    tray = solid("M2 72H98L90 86H80V93H70V86H30V93H20V86H10z", LACQUER) + wire("M3 72H97", GOLD, 3)
    jar = (solid("M24 42H76Q96 60 84 82Q78 97 50 97Q22 97 16 82Q4 60 24 42z", JADE) + metal(box(19, 37, 62, 9, 4)) +
           solid(polygon((50, 52), (68, 70), (50, 88), (32, 70)), RED, 1) + text("宝", 50, 70, 18, GOLD.light))
    basin = (paired(metal("M22 80L16 97H30L36 84z")) + metal("M3 54H97Q92 88 50 89Q8 88 3 54z") +
             meander(16, 60, 68, 9, GOLD.edge) + ball(50, 78, 5.5, RED))
    return {
        10100: heap(50, 68, 46, 2),
        10101: heap(50, 48, 42, 2) + bowl,
        10102: heap(50, 62, 37, 3) + tray,
        10103: heap(50, 33, 29, 3) + jar + part("ingot", 86, 88, 26),
        10104: heap(50, 48, 31, 4) + part("gem", 20, 28, 20) + part("gem", 82, 30, 16) + basin + sparkle(68, 12),
    }


def truce(material, words):
    board = solid(polygon((50, 14), (78, 28), (78, 96), (22, 96), (22, 28)), material, 2.5)
    return (wire("M50 22Q34 2 50 3Q66 2 50 22", RED, 2.5) + board + line(box(28, 33, 44, 58, 2), material.light, 1.2) +
            ball(50, 24, 3.5, BRONZE) + words + paired(tassel(14, 34, 0.8)))


def truce_glyphs():
    return letters("免", 50, 48, 24, WHITE) + letters("战", 50, 75, 24, WHITE)


def truce_shield():
    """The town's truce shield, for a player who reads no Chinese."""
    return move(hud.truce(hud.ward()), 30, 42, 0.4)


def truces(words):
    return {f"{code}-1": shining(truce(material, words)) for code, material in TRUCES.items()}


def material_icons(materials):
    return {f"{code}-1": icon(name, 96, *look) for code, (name, *look) in materials.items()}


def goods():
    drawings = yuanbao_packs() | {
        10109: part("chest", 50, 40, 76, WOOD) + "".join(part("silver", x, 78, 48) for x in (26, 74)),
        10110: part("food", 50, 36, 68) + "".join(part("food", x, 70, 56) for x in (28, 72)),
    }
    return {f"{code}-1": shining(drawing) for code, drawing in drawings.items()} | truces(truce_glyphs()) | material_icons(MATERIALS)


def categories():
    drawings = {
        1000: part("chest_open", 50, 46, 88) + part("ingot", 20, 84, 34) + part("gem", 84, 84, 26),
        1005: part("worker", 50, 36, 66) + part("food", 24, 72, 50) + part("silver", 76, 76, 48),
        1003: part("flag", 64, 44, 80) + part("lantern", 26, 58, 64),
        1001: part("swords", 50, 44, 92) + part("helmet", 50, 66, 62),
        1002: part("tower", 68, 44, 84) + part("wall", 32, 70, 60),
        1004: part("shield", 50, 50, 96, BLUE),
    }
    return {f"{code}-1": finish(drawing, 136) for code, drawing in drawings.items()}


def bake(out):
    sheet(out, "shop", goods() | categories() | {
        "shop-mainlayer-lock": icon("lock", 100),
        "shop_main_button": card(200, 170, LACQUER, GOLD),
        "shop_r20_c8": card(248, 392, SKY),
        "shop_r20_c5": panel(248, 392),
    }, languages={"en": truces(truce_shield()) | material_icons(ENGLISH_MATERIALS)})
    sheet(out, "shop-plates", {
        "shop_main_text_bg": plate(176, 40),
        "shop_word_bg": plate(150, 42, NIGHT, opacity=0.9),
        "shop_main_middle": strip(240, 110, WALNUT.mid, 0.14, None),
    }, stretched=True)
