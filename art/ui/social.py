"""The special shops, the VIP panels, the bag, achievements and the chat."""

from ui.common import ENGLISH_MATERIALS, MATERIALS
from ui.kit import *

FANFARE_FRAMES = 12
STAR_SOCKETS = ((22, 44, 40), (54, 29, 54), (87, 44, 40))
# The campaign's broom, along the ticket.
SWEEP = part("broom", 50, 50, 118, rotate=-24)
CHECK = part("check", 50, 50, 100)


def vip():
    crest_of_rank = crest(170, PURPLE).holding(icon("crown", 56), dy=-58).holding(title("VIP", 34), dy=-20)
    return {
        "vip_vip": title("VIP", 52),
        "vip_sign56": crest_of_rank,
        **{f"vip_vip{digit}": title(str(digit), 52, ORANGE, SANS) for digit in range(10)},
        **{f"vip_sign{digit}": title(str(digit), 44, WHITE, SANS) for digit in range(10)},
        "recharge_talkbox": bubble(580, 230, 0.08, WHITE, 30),
        "sold-out": stamp(120, 64, "售罄"),
    }


def material_icons(materials):
    return {f"packet_{code}": icon(name, 88, *look) for code, (name, *look) in materials.items()}


def bag_items():
    return {
        "packet_wipe": icon("ticket", 88, JADE, "扫"),
        "gloryCoin": icon("coin", 88, GOLD, "荣"),
        "jjcCoin": icon("coin", 88, SILVER, "竞"),
        **material_icons(MATERIALS),
    }


def fanfare(frame):
    """Rays that turn as they swell and fade, behind a ring of sparks."""
    time = frame / (FANFARE_FRAMES + 1)
    light = halo(100, 100, 40 + 55 * time) + turn(rays(100, 100, 55 + 42 * time), 40 * time, 100, 100)
    sparks = "".join(sparkle(*polar(100, 100, 25 + 65 * time, 36 * i + 12), 4 + 3 * (i % 2)) for i in range(10))
    return Picture(200, 200, fade(light + sparks, min(1, 3 * (1 - time))))


def achievements():
    return {
        "achievement-logo-bg": medallion(124, NIGHT, GOLD, 12),
        "achievement_star_bg": Picture(109, 64, "".join(icon("star", size, IRON).at(x, y) for x, y, size in STAR_SOCKETS)),
        "achievement_star_small": icon("star", 40),
        "achievement_star_big": icon("star", 54),
        "achievement-daily-logo": icon("calendar", 88, "勤"),
        "achievement-daily-icon": icon("glory", 44),
        "achievement_level": icon("experience", 44),
        "achievement_progress-bar_bg": bar_track(280, 40),
        "achievement_progress-bar": bar_fill(280, 40, YELLOW),
        "achievement_reach_word": ribbon(360, 84, RED, "大功告成"),
        "shengji-logo": icon("helmet", 84) + icon("arrow", 42).at(62, 60),
        **{f"achievement_reach_{frame}": fanfare(frame) for frame in range(1, FANFARE_FRAMES + 1)},
    }


def chat():
    return {
        "chat_arrow_btn": plaque(50, 112).holding(icon("chat", 34), dy=-22),
        "chat_arrow_01": Picture(30, 76, icon("chevron", 30).mirrored().at(15, 60)),
        "chat_tab": tab(166, 62, True),
        "chat_send_btn": button(80, 66).holding(icon("letter", 46), dy=-2),
        "chat_msg_01": medallion(66, JADE).holding(icon("helmet", 46)),
        "chat_msg_line": divider(780),
    }


def bake(out):
    sheet(out, "vip", vip(), languages={"en": {"sold-out": stamp(120, 64, "SOLD OUT")}})
    sheet(out, "packet", bag_items(), languages={"en": {
        "packet_wipe": icon("ticket", 88, JADE, "", SWEEP),
        "gloryCoin": icon("coin", 88, GOLD, None, glory_emblem()),
        "jjcCoin": icon("coin", 88, SILVER, None, arena_emblem()),
    } | material_icons(ENGLISH_MATERIALS)})
    # The daily tasks' calendar leaf is ticked where it reads 勤, diligence.
    sheet(out, "AchievementPart", achievements(), languages={"en": {"achievement_reach_word": ribbon(360, 84, RED, "ACHIEVED"),
                                                                    "achievement_level": icon("experience", 44, "XP"),
                                                                    "achievement-daily-logo": icon("calendar", 88, None, CHECK)}})
    sheet(out, "chat", chat())
    sheet(out, "social-plates", {
        "vip_viewPanel": panel(180, 180, TAN),
        "packet_detail_bg": plate(96, 96, NIGHT, radius=12),
        "achievement_bg3": row(96, 96),
        "get-reward-bg": panel(180, 180, NIGHT, GOLD),
        "chat_bg": window(219, 299, WALNUT),
        "chat_msg_input": plate(96, 62, radius=12),
    }, stretched=True)
