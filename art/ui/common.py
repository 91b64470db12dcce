"""The windows, buttons, bars and icons that screens of every feature share."""

from ui.kit import *

BUTTONS = {"green": GREEN, "red": RED, "yellow": YELLOW, "gray": GREY, "blue": BLUE}
PILLS = {24100: JADE, 24101: BLUE, 24102: PURPLE}
MATERIALS = {25045: ("scroll", WOOD), 25046: ("book", BLUE, "略"), 25047: ("book", PURPLE, "秘")}
# The Fine and Master Scrolls for a player who reads no Chinese, graded as the recruit tickets are: a star and a crown.
ENGLISH_MATERIALS = {25046: ("book", BLUE, None, part("star", 50, 50, 100)), 25047: ("book", PURPLE, None, part("crown", 50, 50, 100))}


def windows():
    return {
        "com_bg": window(200, 200),
        "com_bg_nohead": window(200, 200, WALNUT),
        "com_bg_shop": window(219, 299, body=TAN),
        "soldierInfoBg": well(169, 159),
        "soldierInfoBg1": well(175, 184, Material("", "#7b5636", "", WALNUT.edge)),
        "yueka-info-bg": plate(96, 96, opacity=0.94),
        "packet_bg": card(116, 116, TAN),
        "com_hengtiao": divider(548),
        "com_toggle_selected": tab(166, 62, True),
        "com_toggle_normal": tab(166, 62, False),
        "com_button": card(126, 126, BLUE),
        "com_button_gray": card(126, 126, BLUE).grey(),
        "com_button2": card(96, 96, TAN),
        "com_button3": card(110, 110, JADE),
        "com_shuzi_bg": plate(78, 26, opacity=0.85),
        **{f"com_heroHead_bg{i}": medallion(120, m, GOLD if i > 3 else SILVER if i > 1 else BRONZE, 12)
           for i, m in enumerate(QUALITIES, 1)},
        **{f"com_frag_head_bg_{i:02}": card(120, 120, m, GOLD if i > 3 else BRONZE) for i, m in enumerate(QUALITIES, 1)},
    }


def controls():
    return {
        **{f"button_{name}": button(161, 70, material) for name, material in BUTTONS.items()},
        "com_close": round_button(68, "cross", RED, WHITE),
        "com_back": button(92, 62, YELLOW).holding(icon("back", 44, LACQUER), dy=-2),
        "com_buy": round_button(38, "plus", GREEN, WHITE),
        "com_stop": round_button(40, "minus", RED, WHITE),
        "com_info": round_button(38, "info", BLUE),
        "com_tishi_round": badge(26),
        "camp_button_left": icon("chevron", 64),
    }


def bars():
    fills = {"1": YELLOW, "2": GREEN, "3": BLUE, "4": RED}
    return {
        "com_jindutiao": bar_track(282, 45),
        **{f"com_jindutiao{i}": bar_fill(282, 45, material, 5) for i, material in fills.items()},
        "process-bar-bg2": bar_track(240, 30),
        "process-bar-fore2": bar_fill(240, 30),
        "xbow_bar_bg": bar_track(84, 16),
        "xbow_bar": bar_fill(84, 16, ORANGE, 3),
    }


def glory_grades(marks):
    """The grade within a glory rank, on a coin."""
    return {f"com_glory_type{i}": medallion(40).holding(title(mark, 20), dy=-1) for i, mark in enumerate(marks, 1)}


def material_icons(materials):
    return {f"com_{code}": icon(drawing, 72, *look) for code, (drawing, *look) in materials.items()}


def goods():
    sized = {
        "ingot": {"com_gold": 62, "com_gold_opt": 58, "com_button_gold": 40, "com_gold_small": 28},
        "silver": {"com_silver": 62, "com_silver_opt": 58, "com_middle_silver": 48, "com_button_silver": 40,
                   "com_small_silver": 28},
        "food": {"com_food": 62, "com_food_opt": 58, "com_icon_food2": 42, "com_food_small": 28},
        "clock": {"com_clock": 42, "com_time": 30},
        "hourglass": {"com_middle_timer": 48},
        "star": {"com_star": 60},
        "bun": {"com_physical": 54},
        "magnifier": {"com_search": 64},
        "glory": {"main_glory": 64},
        "broom": {"sweep": 56},
        "exclamation": {"gantanhao": 52},
        "question": {"error": 80},
    }
    return {
        **{name: icon(drawing, size) for drawing, names in sized.items() for name, size in names.items()},
        **{f"exp_{code}": icon("pill", 96, material) for code, material in PILLS.items()},
        **material_icons(MATERIALS),
        **glory_grades("一二三"),
        **{f"{level}-level": medallion(32, BLUE).holding(title(str(level), 17, WHITE, SANS), dy=-1) for level in range(1, 11)},
        "Interface_war_subjugate001": icon("star", 60, IRON),
        "jjc-coin": icon("coin", 52, SILVER, "竞"),
        "glory-coin": icon("coin", 52, GOLD, "荣"),
        "logo-rmb": title("¥", 30, GOLD, SANS),
        "RankList_goHome_logo": icon("gate", 84),
        "shengxing-logo": icon("star", 72) + icon("arrow", 38).at(52, 52),
        "gold1_r3_c7": icon("ingots", 120),
        "light1_r1_c9": Picture(200, 200, rays(100, 100, 98, count=2)),
        **{f"light_shop_confirm_{i}": Picture(160, 160, halo(80, 80, 50 + 10 * i)) for i in (1, 2, 3)},
    }


def attributes():
    return {
        "Interface_window_Damage value": icon("sword", 50),
        "Interface_window_Damage value001": icon("blast", 50),
        "Interface_window_Health Point": icon("heart", 50),
        "Interface_window_food": icon("food", 50),
        "Interface_window_silver": icon("silver", 50),
        "att_speed": icon("bolt", 50),
        "logo_velocity": icon("boot", 50),
    }


def hero_marks():
    return {
        "hero-start-big": icon("star", 52),
        "heroManager-star": icon("star", 60, ORANGE),
        "heroManager-display-shadow": Picture(150, 56, path(oval(75, 28, 74, 27), radial((0.3, INK, 0.55), (1, INK, 0)))),
        "heroManager-jineng-bg-back": card(96, 96, NIGHT),
        "fight_hero_lv_up_text": title("升级", 26, GREEN),
    }


def bake(out):
    sheet(out, "temp", windows() | controls() | bars(), stretched=True)
    sheet(out, "goods", goods(), languages={"en": glory_grades(("I", "II", "III")) | material_icons(ENGLISH_MATERIALS) | {
        "jjc-coin": icon("coin", 52, SILVER, None, arena_emblem()),
        "glory-coin": icon("coin", 52, GOLD, None, glory_emblem()),
    }})
    sheet(out, "info-icon", attributes())
    sheet(out, "heroManage", hero_marks(), languages={"en": {"fight_hero_lv_up_text": title("LEVEL UP", 20, GREEN)}})
    images(out, {
        "warreport_bg": window(960, 640, WALNUT, None),
        "c_validateBox_noClose": window(572, 351),
        "pvePop": bubble(600, 230, 0.88, PARCHMENT, 34),
    })
