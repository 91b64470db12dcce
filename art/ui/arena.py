"""The arena's boards and slots, and the territory's name scroll."""

from ui.kit import *

DUSK = Material("#56688c", "#36466a", "#1e2942", NIGHT.edge)


def upper_board():
    banners = "".join(fade(part("flag", x, 44, 70), 0.14) for x in (430, 650))
    return plate(920, 260, DUSK) + waves(box(6, 6, 908, 248, 8), "#fff", 0.05) + banners


def lower_board():
    return plate(920, 256, WALNUT) + well(906, 126, DUSK, opacity=0.85).at(460, 188)


def march_arrow():
    outline = polygon((0, 18), (668, 18), (668, 2), (716, 35), (668, 68), (668, 52), (0, 52))
    return Picture(720, 70, path(outline, linear((0, GOLD.mid, 0), (1, GOLD.mid, 0.75), to=(1, 0))))


def opponent_card():
    watermark = fade(part("swords", 100, 120, 130), 0.1)
    return card(200, 236, Material("#b8452f", "#8c2218", "#56100c", LACQUER.edge), GOLD) + watermark


def bake(out):
    sheet(out, "competition", {
        "competition_bg1": upper_board(),
        "competition_bg": lower_board(),
        "competition_arrow": march_arrow(),
        "competition_line": strip(200, 5, GOLD.mid, 0.6, None),
        "competition_head_bg": opponent_card(),
        "competition_name_bg": plate(172, 38),
        "competition_hero_bg": medallion(122, PARCHMENT, BRONZE),
        "competition_hero_bg1": medallion(104, SILVER, IRON),
        "competition_button_bg": card(122, 92, JADE),
        "competition_myRank": icon("wreath", 64),
        "competition_challenge": icon("swords", 34),
        "competition_ranking": icon("trophy", 54),
        "competition_rules": icon("scroll", 54),
        "competition_reports": icon("letter", 54),
        "competition_shop": icon("bag", 54),
        "detail_name_bg": plaque(300, 56),
        "detail_hero_bg": well(456, 104),
        "city-name-bg": paper(440, 96),
    }, stretched=True)
    page, font = bitmap_font("competition_digits", "0123456789: 天小时分钟秒dhms", 22)
    images(out, {"competition_digits": page})
    out.file("competition.fnt", font)
