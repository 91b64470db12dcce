"""The first page's server list, the loading bar and the program's icon."""
from ui.kit import *

# A server's state is a hanging banner: its colour says at a glance what its one word says.
SERVER_STATES = {"recommended": ("荐", "TOP", ORANGE), "smooth": ("畅", "OK", GREEN), "crowded": ("挤", "BUSY", RED),
                 "full": ("满", "FULL", PURPLE), "maintain": ("修", "DOWN", GREY)}
# An English word needs a wider cloth; the server's name starts far enough to the right for it.
WORD_BANNER_WIDTH = 92


def state_banner(word, material, w=64):
    middle = w // 2
    cloth = polygon((9, 7), (w - 9, 7), (w - 9, 56), (middle, 69), (9, 56))
    hem = polygon((13, 12), (w - 13, 12), (w - 13, 53.5), (middle, 64), (13, 53.5))
    rod = wire(f"M4 7H{w - 4}", GOLD, 4) + ball(4, 7, 3.5, GOLD) + ball(w - 4, 7, 3.5, GOLD)
    size = min(29, (w - 20) / text_width(word, 1))
    return Picture(w, 74, shadow(solid(cloth, material) + line(hem, material.light, 1, opacity=0.8) +
                                 text(word, middle, 35, size, "#fff", material.edge, 4) + rod))


def flourish():
    rule = path(polygon((0, 15), (128, 13.8), (128, 16.2)), BRONZE.dark)
    return Picture(180, 30, rule + cloud(146, 15, 0.44, BRONZE, flip=True))


def snowflake():
    arm = line("M24 24V4M24 14L18 8M24 14L30 8", "#fff", 2.5)
    return Picture(48, 48, glow("".join(turn(arm, 60 * i, 24, 24) for i in range(6)), BLUE.mid, 2))


def bake(out):
    sheet(out, "selectServer", {
        **{f"ss_{name}": state_banner(word, material) for name, (word, _, material) in SERVER_STATES.items()},
        "ss_big_bg": panel(588, 470),
        "ss_big_btn": plaque(500, 72),
        "ss_black": plate(232, 46, opacity=0.85),
        "ss_btn": plate(232, 56, WOOD, GOLD, 10),
        "ss_left_decoration": flourish(),
        "ss_right_decoration": flourish().mirrored(),
        "loadingBg": strip(960, 40),
        "loadingBarBg": bar_track(720, 26, GOLD),
        "loadingBarFore": bar_fill(720, 26, YELLOW),
        "snow": snowflake(),
    }, languages={"en": {f"ss_{name}": state_banner(word, material, WORD_BANNER_WIDTH)
                         for name, (_, word, material) in SERVER_STATES.items()}})
    images(out, {"app_icon": medallion(128, studs=12) + letters("寨", 64, 62, 72)})
