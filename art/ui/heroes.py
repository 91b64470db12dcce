"""The hero window: recruiting, the manager, camps, souls and skill upgrades, and the commands of the hero buildings."""

import math

from ui.kit import *

CARD = 200, 266
OFFERS = ((GREEN, "silver"), (BLUE, "ingot"), (PURPLE, "ingots"), (ORANGE, "chest"))
EFFECT_FRAMES = 20


def offer(material, goods):
    pale = Material("#ffffff", material.light, material.mid, material.edge)
    outline = box(8, 8, 198, 168, 8)
    return (panel(214, 184, pale, GOLD) + clip(halo(107, 84, 70, "#fff") + waves(outline, material.dark, 0.12), outline) +
            paired(cloud_line(40, 96, 0.42, material.dark, 0.4), 107)).holding(icon(goods, 62), dy=-14)


def hero_card(quality, material):
    w, h = CARD
    window_ = box(9, 9, w - 18, h - 20, 10)
    hills = move(mountains(w, 150, (material.mid, material.dark, material.edge), seed=quality), 0, h - 160)
    return card(w, h, material, GOLD if quality > 2 else BRONZE) + clip(fade(hills, 0.55), window_)


def inner_frame(material):
    w, h = CARD
    return Picture(w, h, clip(fade(rays(w / 2, h * 0.4, 150, material.light), 0.8), box(9, 9, w - 18, h - 20, 10)))


def sparks(size, progress, material, count=10):
    """A ring of light that opens from the centre and scatters."""
    c = size / 2
    reach, strength = c * (0.2 + 0.72 * progress ** 0.6), math.sin(math.pi * (0.12 + 0.88 * progress) ** 0.7)
    stars = "".join(sparkle(*polar(c, c, reach * (0.72 + 0.12 * (i % 3)), i * 360 / count + progress * 70), size / 26)
                    for i in range(count))
    ring = blur(line(oval(c, c, reach * 0.92), material.light, size / 36), size / 90)
    return Picture(size, size, fade(halo(c, c, reach, material.light, 1 - progress) + ring + stars, max(0, strength)))


def twinkles(frame):
    return Picture(400, 400, "".join(
        sparkle(*polar(200, 200, 110 + 24 * (i % 4), i * 360 / 13), 3 + 15 * abs(math.sin(math.pi * (frame / 7 + i * 0.37))))
        for i in range(13)))


def recruiting():
    return {
        **{f"recruit_bg_{i}": offer(*look) for i, look in enumerate(OFFERS, 1)},
        **{f"recruit_tip_{i}": strip(196, 28, material.edge, 0.85, None) for i, (material, _) in enumerate(OFFERS, 1)},
        **{f"recruit_hero_bg{i}": hero_card(i, m) for i, m in enumerate(QUALITIES, 1)},
        **{f"recruit_hero_bg_content{i}": inner_frame(m) for i, m in enumerate(QUALITIES, 1)},
        "recruit_bg_flower": Picture(56, 56, key_corner(8, 8, 40, GOLD.mid, 0.6)),
        "recruit_point": Picture(14, 14, path(oval(7, 7, 6), "#fff")),
        "recruit_ssdcLabel": icon("helmet", 30),
        "recruit_hero_name_bg": plaque(176, 42),
        "recruit_exit_bg": strip(184, 50),
        "recruit_1": icon("silver", 140),
        "recruit_2": icon("food", 140),
        "card_199": icon("ticket", 64, BLUE, "招"),
        "card_1688": icon("ticket", 64, PURPLE, "贤"),
        "soulbox_bg_yellow": plaque(146, 38, ORANGE),
        "soulbox_bg_blue": plaque(420, 38, BLUE),
    }


def managing():
    return {
        "heroManager-bg-info": well(460, 176),
        "heroManager-lock-small": icon("lock", 48, SILVER),
        "progress-bar-bg1": bar_track(240, 28),
        "progress-bar-fore1": bar_fill(240, 28, BLUE),
        "expAdd": button(56, 52).holding(icon("plus", 30, WHITE), dy=-2),
        "hero_upgrade_arrow": icon("arrow", 34, GREEN, 90),
        "hero-yishangzhen": ribbon(112, 32),
        "daojishi-bg": plate(124, 36),
        "liaoyangzhong": bubble(64, 66, 0.3).holding(icon("gourd", 44), dy=-6),
        "heroUpgradeSkill-info-wight": well(600, 166),
        "heroUpgradeSkill-purchase": card(112, 112, TAN).holding(icon("plus", 56), dy=-8),
        "describe": paper(400, 104),
        "frag_item_bg": row(420, 158),
        "frag_name_bg": strip(250, 44, TAN.mid, 0.9, TAN.dark),
        "frag_drop_bg": row(340, 92),
        "frag_drop_flag": icon("flag", 54),
    }


def commands():
    return {
        "hero_setup": icon("helmet", 64),
        "hero_treat": finish(part("gourd", 42, 50, 96) + part("plus", 78, 74, 42), 64),
        "city_manager_opt": icon("chart", 64),
        "wuhun_btn_sp": finish(part("fire", 50, 48, 100, BLUE) + part("helmet", 50, 66, 52), 64),
    }


def small_sheet(out, name, pictures):
    """Soft light loses nothing at one pixel to the point."""
    sheet(out, name, pictures, scale=1, stretched=True)


def bake(out):
    sheet(out, "recruitHeros", recruiting(), languages={"en": {
        "card_199": icon("ticket", 64, BLUE, "", part("star", 50, 50, 100)),
        "card_1688": icon("ticket", 64, PURPLE, "", part("crown", 50, 50, 100)),
    }})
    sheet(out, "heroWindow", managing() | commands())
    small_sheet(out, "recruit-effect", {
        "recruit_black_bg": Picture(420, 300, path(oval(210, 150, 208, 148), radial((0.45, INK, 0.8), (1, INK, 0)))),
        **{f"recruit_effect{quality}_{i}": sparks(150, i / (EFFECT_FRAMES - 1), material)
           for quality, material in enumerate(QUALITIES, 1) for i in range(EFFECT_FRAMES)}})
    small_sheet(out, "shenghuaEffect", {f"shengji-{i}": sparks(240, i / 8, GOLD, 14) for i in range(9)})
    small_sheet(out, "compositionstars", {
        "animate_bg": Picture(420, 420, halo(210, 210, 170) + rays(210, 210, 208, count=12)),
        **{f"compositionstars_00{i}": twinkles(i) for i in range(7)}})
