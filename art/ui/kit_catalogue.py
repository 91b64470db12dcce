"""Bakes nothing for the game: it writes build/art/kit.png, a sheet of everything that the kit can draw."""

from lib import svg
from lib.output import contact_sheet
from ui.kit import *


def bake(out):
    pictures = {name: icon(name, 84) for name in ICONS} | {
        "window": window(260, 200), "panel": panel(160, 120), "well": well(160, 90), "plate": plate(160, 36),
        "plaque": plaque(200, 60), "row": row(200, 80), "card": card(120, 120), "paper": paper(280, 150),
        "ribbon": ribbon(280, 64, words="大获全胜"), "strip": strip(200, 40), "tab": tab(166, 62, True),
        "button": button(160, 66), "medallion": medallion(100, BLUE, studs=8), "round_button": round_button(72, "play"),
        "badge": badge(30), "crest": crest(120), "stamp": stamp(120, 80, "已领取"), "bubble": bubble(130, 80),
        "bar_track, bar_fill": bar_track(200, 30).holding(bar_fill(200, 30)), "title": title("三国城寨", 44),
        "dragon": Picture(220, 110, dragon(108, 56)), "cloud": Picture(120, 60, cloud(54, 32)),
        "rays, laurel, sparkle": Picture(130, 130, rays(65, 65, 64) + laurel(65, 65, 40) + sparkle(65, 65, 16)),
        "mountains, meander": Picture(260, 130, path(box(0, 0, 260, 130), PARCHMENT.mid) + mountains(260, 130) + meander(0, 4, 260)),
    }
    out.preview("kit", contact_sheet(svg.render_all({name: picture.svg() for name, picture in pictures.items()}), 1500))
