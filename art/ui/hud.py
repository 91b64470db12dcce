"""The town HUD: plates, bars, buttons and their emblems, and the badges shown over the town hall."""
from ui.kit import *

TEAL = Material("#63b5ae", "#276a72", "#123440", "#081a20")
TILE_ICONS = {"main ui_rankingList_icon": "trophy", "MenuSetting": "gear", "MessageIcon": "lantern", "main_ui_recruit": "helmet",
              "PK": "drum", "main_packet": "bag"}
# By glory level: the metal, the stone and the number of points.
GLORY_MEDALS = [(IRON, JADE, 6), (BRONZE, LACQUER, 6), (SILVER, BLUE, 8), (GOLD, JADE, 8), (GOLD, PURPLE, 12), (GOLD, RED, 16)]


def battle():
    return part("swords", 50, 50, 100) + medallion(52).at(50, 54) + letters("战", 50, 52, 27)


def build():
    return part("hall", 46, 50, 98) + part("hammer", 74, 72, 50)


def report(writing):
    quill = solid("M58 46Q56 14 92 3Q96 34 64 48Z", WHITE) + line("M56 54Q70 26 88 8M70 30l12-2M76 21l-5-7", WHITE.edge, 1.5)
    return quill + turn(solid(box(18, 18, 56, 74, 4), PARCHMENT) + writing, -9)


def report_slip():
    return solid(box(33, 26, 26, 58, 1), LACQUER, 0) + text("战", 46, 42, 22, WHITE.mid) + text("报", 46, 67, 22, WHITE.mid)


def report_lines():
    """Lines of writing over crossed swords, for a player who reads no Chinese."""
    return line("M26 30H66M26 40H66M26 50H60", WALNUT.mid, 3.5) + part("swords", 46, 68, 40)


def stronger():
    return metal(burst(50, 50, 49, 38, 12)) + ball(50, 50, 33, LACQUER) + part("arrow", 50, 48, 62)


def invader():
    horns = paired(solid("M30 42Q4 34 11 3Q20 24 40 27Z", WHITE) + solid("M22 54L9 88Q24 96 36 86Z", IRON))
    face = (solid("M26 50H74V74Q66 96 50 97Q34 96 26 74Z", RED) + path("M36 80Q50 76 64 80Q60 91 50 91Q40 91 36 80Z", INK) +
            paired(path("M31 62L46 69Q35 75 31 62Z", YELLOW.light, INK, 1.8) + path("M39 80l3 8 4-9Z", "#fff")))
    return horns + face + metal("M20 58Q18 20 50 19Q82 20 80 58L60 53L50 64L40 53Z", IRON) + metal("M50 8L58 34L50 48L42 34Z")


def smuggler():
    hat = solid("M3 44L50 6L97 44Q50 52 3 44Z", TAN) + line("M50 8L24 45M50 8L42 47M50 8L60 47M50 8L77 45", TAN.edge, 1.2)
    face = path(oval(50, 48, 19), NIGHT.edge) + paired(path("M37 52L47 55Q40 60 37 52Z", YELLOW.light))
    return solid("M8 92Q14 62 34 54H66Q86 62 92 92Z", PURPLE) + face + hat + part("ingot", 50, 79, 42)


def truce(mark):
    return metal("M12 14Q50 0 88 14V54Q86 84 50 98Q14 84 12 54Z") + solid("M21 21Q50 11 79 21V54Q77 77 50 88Q23 77 21 54Z", BLUE) + mark


def truce_glyph():
    return text("免", 50, 48, 44, "#fff", BLUE.edge, 5)


def ward():
    """A white shield on the blue one: the truce's mark for a player who reads no Chinese."""
    return solid("M50 24Q62 34 70 34Q70 62 50 76Q30 62 30 34Q38 34 50 24Z", WHITE)


def medal(material, stone, points):
    tails = paired(solid("M34 56L20 94L34 89L42 99L52 62Z", RED))
    return tails + metal(burst(50, 44, 43, 32, points), material) + ball(50, 44, 24, stone) + part("star", 50, 43, 38, material)


def report_button(writing):
    return medallion(64, TEAL).holding(finish(report(writing), 50), 0, -2)


def numerals(words, width, size, colour):
    return Picture(width, 22, text(words, width / 2, 11, size, colour, INK, 3))


def buttons():
    return {
        **{name: icon(emblem, 50) for name, emblem in TILE_ICONS.items()},
        "evil": finish(invader(), 50),
        "main-ui_r2_c5": card(68, 68, TEAL),
        "main_r17_c1": card(124, 124, LACQUER, GOLD),
        "main_start_war": finish(battle(), 88),
        "main_shop": finish(build(), 84),
        "achivement_icon": medallion(64, TEAL).holding(icon("scroll", 50), 0, -3),
        "main ui_r2_c4": report_button(report_slip()),
        "back-market": medallion(64, NIGHT).holding(finish(smuggler(), 50), 0, -5),
        "make_stronger": finish(stronger(), 64),
        "firstRecharge": Picture(64, 64, rays(32, 31, 32)).holding(icon("gift", 54), 0, -2),
        "vip_buttonbg": Picture(94, 54, part("crown", 47, 10, 26)).holding(plaque(92, 36), 0, 2),
        "vip_buttonbg_vip": numerals("VIP", 40, 17, GOLD.mid),
        **{f"vip_buttonbg_{digit}": numerals(str(digit), 14, 17, GOLD.light) for digit in range(10)},
    }


def gauges():
    return {
        # The game tints this plate magenta, which leaves its rim crimson.
        "main_bg_progress": plate(179, 36, rim=Material("#d0b060", "#a8802c", "#70501c", "#3a2009"), opacity=0.88),
        "main_bg_progress1": plate(223, 39, opacity=0.88),
        "main_silver_progress": bar_fill(223, 39, Material("#dfeaf4", "#8fa9c4", "#526c8c", SILVER.edge), 5),
        "main_food_progress": bar_fill(223, 39, Material("#ffe58a", "#e3a428", "#a8620f", YELLOW.edge), 5),
        "fightingPower": finish(part("fire", 50, 50, 100) + part("sword", 52, 54, 80), 48),
        "main_mianzhan": finish(truce(truce_glyph()), 46),
        "scrollBar": strip(194, 45),
    }


def badges():
    return {
        "worker_icon": icon("worker", 36),
        "rank_icon": icon("wreath", 36),
        **{f"glory_{level}": finish(medal(*look), 40) for level, look in enumerate(GLORY_MEDALS, 1)},
        **{f"com_glory_small_type{grade}": numerals(numeral, 26, 14, "#fff")
           for grade, numeral in enumerate(("I", "II", "III", "IV"), 1)},
    }


def bake(out):
    sheet(out, "vrl-main-ui", {**buttons(), **gauges(), **badges()}, languages={"en": {
        "main ui_r2_c4": report_button(report_lines()),
        "main_mianzhan": finish(truce(ward()), 46),
    }})
    dusk = radial((0.55, "#140c04", 0), (1, "#140c04", 1), radius=0.72)
    images(out, {"mask4": Picture(192, 128, path(box(0, 0, 192, 128), dusk))})
