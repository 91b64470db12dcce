"""The beginner guide's props: the board, the wanted poster, the general, the speech bubble and the decree."""

from figures import emblems
from figures.cast import HEROES
from figures.painted.busts import bust
from ui.kit import *

GENERAL = HEROES[25029]
SILK = Material("#fff2c0", "#f8dc8c", "#e2b454", "#7a5526")


def board():
    w, h = 540, 460
    light = clip(fade(rays(w / 2, 214, 230, "#fffbe6", 18), 0.8) + halo(w / 2, 214, 170, "#fffdf0"), box(16, 16, w - 32, h - 32))
    return panel(w, h) + light + ribbon(470, 66, YELLOW).at(w / 2, 55)


def column(words, size, step):
    """Written down the strip left of the likeness, a letter under another."""
    top = 134 - step * (len(words) - 1) / 2
    return "".join(text(letter, 43, top + step * i, size, INK) for i, letter in enumerate(words))


def wanted_poster(heading, reward):
    sheet_ = "M8 8L150 4L292 9L296 120L291 238L160 242L40 237L6 222L9 110z"
    likeness = clip(path(box(78, 18, 200, 208), linear(LACQUER.dark, ORANGE.mid)) + move(bust(GENERAL, 0), 178, 140, 0.86), box(78, 18, 200, 208))
    return Picture(302, 248, shadow(solid(sheet_, TAN, 1) + grain(sheet_)) + likeness + line(box(78, 18, 200, 208), INK, 3) + heading +
                   stamp(130, 80, reward).at(238, 202) + ball(18, 18, 5, IRON) + ball(284, 18, 5, IRON))


def general():
    return Picture(380, 480, shadow(move(mirror(bust(GENERAL, 0), 0), 200, 236, 1.4), 2, 3))


def speech_bubble():
    outline = "M78 6H392Q416 6 416 30V186Q416 210 392 210H78Q54 210 54 186V126Q30 124 6 96Q34 102 54 90V30Q54 6 78 6z"
    return Picture(422, 218, shadow(path(outline, linear(WHITE.light, WHITE.mid), WHITE.edge, 2.5)) +
                   line(box(62, 14, 346, 188, 17), GOLD.mid, 1.5, opacity=0.7) + cloud_line(366, 184, 0.4, GOLD.dark, 0.3))


def decree():
    w, h = 780, 440
    silk, field = box(0, 4, w, h - 8), box(26, 40, w - 52, h - 80)
    dragons = fade(dragon(150, 330, 1.1, SILK) + dragon(w - 150, 330, 1.1, SILK, True), 0.4)
    return Picture(w, h, path(silk, linear(LACQUER.mid, LACQUER.dark), LACQUER.edge, 2) + meander(0, 15, w, 14, GOLD.mid, 0.9) +
                   meander(0, h - 29, w, 14, GOLD.mid, 0.9) + path(field, radial(SILK.light, (0.7, SILK.light), SILK.mid, radius=0.7), GOLD.dark, 3) +
                   grain(field, strength=0.1) + dragons)


def reel():
    roll = path(box(6, 36, 48, 448, 8), linear(LACQUER.dark, (0.35, LACQUER.light), LACQUER.edge, to=(1, 0)), LACQUER.edge, 2)
    knob = solid(box(20, 12, 20, 26), JADE) + ball(30, 14, 12, JADE) + metal(box(3, 28, 54, 13, 5))
    return Picture(60, 520, shadow(roll + knob + turn(knob, 180, 30, 260) + wire("M7 72H53M7 448H53", GOLD, 3)))


def seal():
    letters_ = "".join(text(letter, x, y, 52, LACQUER.light) for letter, (x, y) in zip("受命于天", ((113, 78), (113, 134), (57, 78), (57, 134))))
    return Picture(170, 170, turn(fade(line(box(18, 18, 134, 134, 8), LACQUER.light, 8) + letters_, 0.92), -8, 85, 85))


def mist():
    banks = "".join(path(oval(x, y, rx, ry), "#fff", opacity=0.7) for x, y, rx, ry in ((230, 150, 150, 20), (420, 185, 170, 16), (360, 70, 120, 12)))
    return Picture(680, 260, filtered(banks, '<feGaussianBlur stdDeviation="16"/>', 200))


def bake(out):
    sheet(out, "guideScenes", {"tongJiLing_Show": wanted_poster(column("通缉令", 50, 62), "悬赏"), "dongZhuo": general(),
                               "leftBubble": speech_bubble(), "cartoon_gantanhao": icon("exclamation", 84)},
          languages={"en": {"tongJiLing_Show": wanted_poster(column("WANTED", 33, 34), "BOUNTY")}})
    sheet(out, "buildingShow", {"buildingShowBackground": board()} |
          {f"logo-build-show-{code}": Picture(220, 220, emblems.spell(code).at(110, 110, 220 / emblems.SIDE)) for code in emblems.SPELLS}, scale=1.5)
    sheet(out, "decree", {"Newbie guide_map": decree(), "reel_left": reel(), "Newbie guide_seal": seal(),
                          "name_show": well(390, 56, TAN._replace(light=SILK.light, mid=SILK.mid, dark=SILK.mid))}, scale=1.5)
    images(out, {"cartoon_fog": mist()})
