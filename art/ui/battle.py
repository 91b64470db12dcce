"""The battle overlay, the troop bar, the result screen and the raid alerts."""

from ui.common import MATERIALS
from ui.kit import *

TABLE_HEIGHT = 56


def _table(part):
    """The war table under the troop bar, cut into a left end, a middle that stretches and a right end."""
    w = 300
    top = solid(box(4, 8, w - 8, 60, 14), WALNUT, 2, paint=linear(WOOD.dark, WALNUT.dark))
    rail = metal(box(2, 3, w - 4, 11, 5), BRONZE) + line(f"M20 22H{w - 20}", LACQUER.mid, 5)
    whole = top + rail + paired(cloud(36, 30, 0.5, GOLD) + ball(12, 9, 7, GOLD), w / 2)
    left, width = {"left": (0, 80), "middle": (140, 20), "right": (w - 80, 80)}[part]
    return Picture(width, TABLE_HEIGHT, move(whole, -left, 0))


def _bubble():
    """A hanging tablet: a lit face for the portrait over a dark foot for the numbers."""
    foot = solid(box(4, 84, 94, 36, 9), WALNUT, 1.5) + line(box(4, 84, 94, 36, 9), BRONZE.mid, 2.2)
    return Picture(102, 132, shadow(foot + card(102, 100, NIGHT).drawing, 2, 1))


def _bubble_glow():
    outline = box(16, 15, 100, 120, 13)
    return Picture(132, 162, blur(line(outline, "#ffd23c", 14), 5) + line(outline, "#fff8cf", 6))


def _star(size, material=YELLOW, lean=0):
    return Picture(size, size, glow(icon("star", round(size * 0.84), material).at(size / 2, size / 2, 1, lean), radius=size / 30))


def _star_flash(step):
    t = step / 5
    ring = line(oval(70, 70, 18 + 44 * t), "#fff1b0", 7 * (1 - t) + 1)
    sparks = "".join(sparkle(*polar(70, 70, 22 + 38 * t, 18 + 72 * i), 11 - 5 * t) for i in range(5))
    return Picture(140, 140, fade(halo(70, 70, 40 + 25 * t) + ring + sparks, 1 - 0.85 * t))


def _countdown(digit):
    return Picture(190, 190, rays(95, 95, 95) + medallion(140, LACQUER, GOLD, 12).at(95, 96) + letters(str(digit), 95, 90, 96))


def _search_button():
    return button(164, 90, ORANGE) + icon("magnifier", 54).at(126, 42)


def _ban():
    sign = line(oval(48, 48, 34), RED.mid, 12) + line("M25 25L71 71", RED.mid, 12)
    return Picture(96, 96, shadow(outlined(sign, "#fff", 3)))


def _banner(win):
    """Standards and dragons around a gilt plaque; after a defeat, iron, ash and a fallen helmet."""
    cloth, trim = (RED, GOLD) if win else (NIGHT, IRON)
    flags = "".join(icon("flag", size, cloth, "").at(x, y, 1, lean)
                    for x, y, size, lean in ((496, 106, 170, 32), (420, 86, 160, 14)))
    flanks = dragon(122, 178, 1.05) if win else icon("spear", 150).at(170, 176, 1, -118)
    clouds = cloud(196, 246, 0.8, WHITE if win else STONE, flip=True) + cloud(112, 232, 0.55, WHITE if win else STONE, flip=True)
    if win:
        middle = crest(200).at(320, 112)
    else:
        middle = icon("swords", 210).grey().at(320, 104) + icon("helmet", 130, IRON).at(320, 108, 1, 16)
    return Picture(640, 300, paired(flags, 320) + middle + paired(flanks + clouds, 320) + plaque(270, 104, cloth if not win else LACQUER, trim).at(320, 212))


def _sweep_over(words, size):
    return Picture(280, 280, icon("broom", 116).at(140, 116) + letters(words, 140, 238, size))


def _level_up_frame():
    outline = oval(70, 69, 58)
    sparks = "".join(sparkle(*polar(70, 69, 58, angle), 10) for angle in (35, 150, 255))
    return Picture(140, 140, blur(line(outline, "#ffe27a", 8), 4) + line(outline, "#fff6bf", 2.5) + sparks)


def _lock_opening(step):
    shards = "".join(sparkle(*polar(45, 45, 14 + 8 * step, 45 + 90 * i), 9) for i in range(4))
    return Picture(90, 90, halo(45, 45, 26 + 6 * step) + fade(icon("lock", 52).at(45, 45, 1 + 0.12 * step), 1 - 0.28 * step) + shards)


def _honour_badge():
    cloth = solid("M48 24H212V222L130 254L48 222z", LACQUER, 2) + line("M56 30H204V217L130 245L56 217z", GOLD.mid, 1.6)
    pole = metal(box(34, 14, 192, 12, 6)) + paired(ball(34, 20, 9, GOLD) + tassel(34, 26, 1.1), 130)
    return Picture(260, 260, shadow(cloth + halo(130, 76, 56, opacity=0.6) + strip(160, 30).at(130, 130) + pole))


def _rule():
    bar = path(box(0, 19, 170, 2.5), linear((0, GOLD.mid, 0), (1, GOLD.mid, 1), to=(1, 0))) + metal(burst(176, 20, 8, 5.6, 4))
    return Picture(520, 40, paired(bar, 260))


def bake(out):
    sheet(out, "warui", {
        "Interface_player_plate": Picture(260, 60, plate(232, 40, opacity=0.85).at(142, 30) + round_button(56, "flag").at(30, 30)),
        "Interface_player data_glory": icon("glory", 40),
        "Interface_player_shade": Picture(190, 250, blur(path(box(-30, 14, 200, 222, 20), linear((0, INK, 0.62), (0.6, INK, 0.5), (1, INK, 0), to=(1, 0))), 6)),
        "Interface_war_clock_plate": plate(150, 72, opacity=0.8),
        "Interface_war_hint_strip": strip(720, 40),
        "Interface_search_button": _search_button(),
        "Interface_war_score_plate": plate(164, 140, radius=16, opacity=0.7),
        "Interface_war_subjugate002": _star(200),
        **{f"war_subjugate_light{step}": _star_flash(step) for step in range(6)},
        **{f"Interface_count backwards_{digit}": _countdown(digit) for digit in (1, 2, 3)},
        "Interface_war_bubble": _bubble(),
        "Interface_war_bubble_glow": _bubble_glow(),
        "fight-hero-bg": Picture(102, 100, card(102, 100, LACQUER, GOLD).drawing + rays(51, 46, 42)),
        "fight-hero-star": icon("star", 20),
        "ban": _ban(),
        "replayRecord": round_button(150, "refresh"),
    })
    sheet(out, "warTable", {f"Interface_table_c{number}": _table(part) for number, part in ((1, "left"), (3, "middle"), (5, "right"))},
          stretched=True)
    sheet(out, "battle_result", {
        "fight_win_top": _banner(True),
        "fight_fail_top": _banner(False),
        "fight_win_label": title("胜 利", 64),
        "fight_fail_label": title("战 败", 64, SILVER),
        "sweepover": _sweep_over("扫荡完成", 50),
        "fight_win_star01": _star(180),
        "fight_win_star02": _star(140, lean=-18),
        "fight_win_star03": _star(140, lean=18),
        "fight_reward_rule": _rule(),
        "fight_add_horne": icon("glory", 62),
        "drop_ticket": card(80, 80, ORANGE).holding(icon("ticket", 60)),
        **{f"drop_{code}": card(80, 80, TAN).holding(icon(name, 60, *look)) for code, (name, *look) in MATERIALS.items()},
        "fight_soldier_frame": card(116, 116, BLUE, GOLD),
        "fight_soldier_lock": icon("lock", 52, IRON),
        "fight_soldier_unlock": icon("lock", 52),
        "fight_hero_up_level_frame": _level_up_frame(),
        "hero_exp_bar_bg": bar_track(112, 20),
        "hero_exp_bar": bar_fill(106, 14, BLUE, 1),
        "pvp_honor_reward": _honour_badge(),
        "attack_bg": paper(460, 380),
        "dijuntuxi1": icon("shield", 36),
    }, languages={"en": {
        "fight_win_label": title("VICTORY", 46),
        "fight_fail_label": title("DEFEAT", 46, SILVER),
        "sweepover": _sweep_over("SWEEP DONE", 32),
    }})
    images(out, {
        "fight_win_light": Picture(720, 720, rays(360, 360, 360, count=18)),
        **{f"suoAnimation0000{step}": _lock_opening(step) for step in range(4)},
    })
