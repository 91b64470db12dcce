"""The rankings window, its badges and the emblems of the glory ranks."""

from ui.kit import *

PODIUM = (GOLD, SILVER, BRONZE)
# By glory level from 1, in the metals and stones of the HUD's medals: metal, stone, device, feathers in each wing.
EMBLEMS = [(IRON, JADE, "sword", 0), (BRONZE, LACQUER, "swords", 2), (SILVER, BLUE, "helmet", 3),
           (GOLD, JADE, "flag", 3), (GOLD, PURPLE, "trophy", 4), (GOLD, RED, "crown", 5)]


def emblem(material, stone, device, feathers):
    feather = metal("M0 0Q-16-12-38-6Q-24 9 0 7Z", material, 1, 1)
    wings = paired("".join(move(feather, 37, 62 - 5 * i, 0.72 + 0.06 * i, -28 + 20 * i) for i in range(feathers)))
    outline = "M50 12Q62 21 77 20V52Q77 76 50 92Q23 76 23 52V20Q38 21 50 12Z"
    field = move(sunken(path(outline, stone.dome), 3, stone.edge), 10, 10, 0.8)
    gem = ball(50, 14, 6, stone) if feathers > 2 else ""
    drawing = wings + metal(outline, material) + field + (part(device, 50, 47, 42) if device else "") + gem
    light = rays(55, 55, 55) if feathers > 4 else ""
    return Picture(110, 110, light).holding(finish(drawing, 106))


def place_badge(size, place):
    middle = size / 2
    if place > len(PODIUM):
        return Picture(size, size).holding(medallion(round(size * 0.68), WALNUT, BRONZE), dy=-4)
    material = PODIUM[place - 1]
    return Picture(size, size, laurel(middle, middle, size * 0.38, material)).holding(
        medallion(round(size * 0.64), (RED, BLUE, JADE)[place - 1], material), dy=1)


def rising_star(size):
    return finish(part("star", 44, 46, 86) + part("arrow", 76, 70, 48), size)


def backdrop():
    footer = path(box(12, 195, 170, 87, 5), linear(WALNUT.mid, WALNUT.dark)) + metal(box(8, 192, 178, 6, 2), BRONZE, 1)
    return window(194, 293) + footer


def head():
    clouds = paired(cloud_line(235, 40, 0.8, GOLD.mid, 0.25), 430)
    return plate(910, 108, Material("", "#8d3a22", "#5c1f12", WALNUT.edge)) + clouds


def stairs(w, h, steps):
    outline = f"M2 {h - 2}" + "".join(f"h{(w - 4) / steps}v{-(h - 4) / steps}" for _ in range(steps)) + f"V{h - 2}Z"
    return Picture(w, h, path(outline, linear((0, TAN.edge, 0.35), (1, TAN.edge, 0.1))))


def trail(w, h):
    curve = f"M4 {h - 4}Q{w * 0.6} {h - 14} {w - 16} 12"
    tip = path(polygon((w - 2, 4), (w - 24, 6), (w - 14, 22)), LACQUER.mid)
    return Picture(w, h, fade(line(curve, LACQUER.mid, 4, stroke_dasharray="2 10") + tip, 0.6))


def bake(out):
    sheet(out, "gloryEmblems", {
        "rank-WSRY-level0": emblem(STONE, GREY, None, 0),
        **{f"rank-WSRY-level{level}": emblem(*look) for level, look in enumerate(EMBLEMS, 1)},
        **{f"rankList_player_{place}": place_badge(78, place) for place in range(1, 5)},
        **{f"rankList_my_{place}": place_badge(88, place) for place in range(1, 5)},
        "rankList_war_player_logo": icon("swords", 54),
        "rankList_war_my_logo": crest(72).holding(icon("swords", 42), dy=-4),
        "rank-MRXR-logo": rising_star(54),
        "victory-flag": icon("flag", 54),
        "jingjichang-pk": icon("drum", 52),
        "glory-shop-button": round_button(72, "bag", JADE),
        "rank-WSRY-logo": Picture(130, 110, rays(65, 55, 55)).holding(icon("glory", 92)),
        "rank-MRXR-head-logo": Picture(130, 110, rays(65, 55, 55)).holding(rising_star(92)),
        "rank-font-WSRY": title("无上荣耀", 36),
        "rank-MRXR-head-text": title("每日新锐", 36),
        "rankList_right_button": round_button(58, "magnifier", BLUE),
    }, languages={"en": {"rank-font-WSRY": title("GLORY", 36), "rank-MRXR-head-text": title("RISING STARS", 30)}})
    sheet(out, "RankList", {
        "rankList_bg": backdrop(),
        "rankList_item_bg": row(906, 88, Material("#f3e2b8", "#e5cd98", "", PARCHMENT.edge)),
        "rankList_item_bg1": row(906, 88),
        "rankList_tishi_bg": panel(190, 84, WALNUT, ornate=False),
        "rank-WSRY-head-tips": head(),
        "rank-WSRY-reward-bg": well(120, 78, WALNUT, opacity=0.8),
        "rank-WSRY-myrank-widget": well(250, 66, Material("", "#24130a", "", "#000")),
        "rank-WSRY-guize-bg": well(120, 120),
        "rank-WSRY-guize-reward-bg": plate(360, 38),
        "rank-WSRY-guize-bg1": plate(97, 123, LACQUER, GOLD, 6),
        "rank-WSRY-guize-bg2": plate(117, 264, PURPLE, GOLD, 6),
        "rank-WSRY-guize-line1": stairs(700, 76, 5),
        "rank-WSRY-guize-line2": trail(380, 90),
    }, stretched=True)
