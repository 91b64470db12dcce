"""The first page's server list, the loading bar and the program's icon."""
from ui.kit import *

# A server's state is a hanging banner: its colour says at a glance what its one word says.
SERVER_STATES = {"recommended": ("荐", ORANGE), "smooth": ("畅", GREEN), "crowded": ("挤", RED),
                 "full": ("满", PURPLE), "maintain": ("修", GREY)}


def state_banner(word, material):
    cloth = polygon((9, 7), (55, 7), (55, 56), (32, 69), (9, 56))
    hem = polygon((13, 12), (51, 12), (51, 53.5), (32, 64), (13, 53.5))
    rod = wire("M4 7H60", GOLD, 4) + ball(4, 7, 3.5, GOLD) + ball(60, 7, 3.5, GOLD)
    return Picture(64, 74, shadow(solid(cloth, material) + line(hem, material.light, 1, opacity=0.8) +
                                  text(word, 32, 35, 29, "#fff", material.edge, 4) + rod))


def flourish():
    rule = path(polygon((0, 15), (128, 13.8), (128, 16.2)), BRONZE.dark)
    return Picture(180, 30, rule + cloud(146, 15, 0.44, BRONZE, flip=True))


def snowflake():
    arm = line("M24 24V4M24 14L18 8M24 14L30 8", "#fff", 2.5)
    return Picture(48, 48, glow("".join(turn(arm, 60 * i, 24, 24) for i in range(6)), BLUE.mid, 2))


def bake(out):
    sheet(out, "selectServer", {
        **{f"ss_{name}": state_banner(*look) for name, look in SERVER_STATES.items()},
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
    })
    images(out, {"app_icon": medallion(128, studs=12) + letters("寨", 64, 62, 72)})
