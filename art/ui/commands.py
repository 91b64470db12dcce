"""The command buttons over a selected building, and the icons of its information panel."""

from ui.kit import *

ICON = 60
FACES = {
    "Interface_button": (Material("#fbffef", "#e3f0c2", "#b4cf86", JADE.edge), JADE),
    "Interface_button_up": (PARCHMENT, GOLD),
    "Interface_button_make": (Material("#fff6ea", "#fbdcbf", "#e9ad86", LACQUER.edge), LACQUER),
}


def composed(size, *parts):
    return finish("".join(parts), size)


def commands():
    battlements = part("wall", 24, 62, 46) + part("wall", 76, 62, 46) + part("wall", 50, 62, 46)
    return {
        "Interface_button_info": icon("info", ICON, BLUE),
        "Interface_button_upgrade": composed(ICON, part("hammer", 42, 52, 84), part("arrow", 76, 68, 52)),
        "Interface_button_cancel": icon("cross", ICON - 6),
        "Interface_button_sell": composed(ICON, part("broom", 44, 46, 88), part("coin", 74, 74, 46)),
        "Interface_button_train": icon("swords", ICON),
        "main ui_r9_c18": composed(ICON, part("book", 44, 48, 88), part("arrow", 78, 72, 46)),
        "main ui_r24_29c": icon("cauldron", ICON),
        "main ui_r14_c21": composed(ICON, battlements, part("arrow", 24, 22, 40, GREEN, -90), part("arrow", 76, 22, 40, GREEN, 90)),
        "main ui_r14_c20": composed(ICON, part("refresh", 50, 50, 100), part("wall", 50, 50, 46)),
        "xbow_bullet_full": composed(ICON, *(part("spear", x, 50, 80, rotate=-20) for x in (30, 50, 70))),
        "xbow_earth_air": composed(ICON, part("target", 40, 58, 76), part("lantern", 78, 28, 52)),
    }


def figures():
    return {
        "food_contain": composed(50, part("tent", 44, 44, 88), part("food", 70, 70, 60)),
        "silver_contain": composed(50, part("chest", 44, 44, 88), part("silver", 70, 72, 60)),
        "workers_count": icon("worker", 50),
        "Interface_window_soldiers capacity": icon("helmet", 50),
        "att_range": icon("target", 50),
        "hero_debuf": icon("shield", 50),
        "territory_count": icon("gate", 50),
        "lock": icon("lock", 56),
        "fht-terri-bg": card(190, 112, JADE),
    }


def beacon(frame):
    """A frame of light that swells around a button and fades."""
    spread = frame / 7
    inset = 22 - 14 * spread
    outline = box(inset, inset, 150 - 2 * inset, 150 - 2 * inset, 13 + 8 * spread)
    return Picture(150, 150, fade(glow(line(outline, "#fff3a0", 5 - 3 * spread), radius=3), 1 - spread ** 2))


def bake(out):
    sheet(out, "buttonTips", {f"jiemian-0000{i}": beacon(i) for i in range(7)}, scale=1)
    sheet(out, "vrl-button-ui", {name: card(106, 106, *look) for name, look in FACES.items()} | commands() | figures())
