"""The campaign screen, its stage box, the stamina offer, the invasion notice and the war reports."""

from ui.common import ENGLISH_MATERIALS, MATERIALS
from ui.kit import *

DUSK = Material("#6a4a34", "#4a3020", "#33200f", WALNUT.edge)
ASH = Material("#eceae4", "#d6d3cb", "#b4b0a6", "#55524b")


def stage_flag(cloth, mark):
    """70 by 100, its foot 14 above the bottom; `mark` is a drawing centred on (35, 32)."""
    banner = "M14 12 H56 V52 L35 64 L14 52 Z"
    return Picture(70, 100, path(oval(35, 88, 15, 5), INK, opacity=0.35) + wire("M35 8 V87", WOOD, 4) + solid(banner, cloth) +
                   line("M18 16 H52 V50 L35 59 L18 50 Z", GOLD.light, 1.2) + wire("M9 12 H61", BRONZE, 3.5) +
                   ball(35, 6, 4.5, GOLD) + mark)


def stage_glyph(glyph):
    return letters(glyph, 35, 32, 22, WHITE)


def stage_emblem(name, size):
    return outlined(part(name, 35, 33, size), width=1.2)


def stage_flags(marks):
    common, elite = marks
    return {
        "gameStages_red_flag": stage_flag(RED, common),
        "gameStages_blue_flag": stage_flag(BLUE, elite),
        "gameStages_gray_flag": stage_flag(GREY, common).grey(),
    }


def material_icons(materials):
    return {f"pve_{code}": icon(drawing, 60, *look) for code, (drawing, *look) in materials.items()}


def dot(material):
    return Picture(13, 13, path(oval(6.5, 7.3, 5.4), INK, opacity=0.4) + ball(6.5, 6, 4.4, material))


def war_banner():
    """The sky behind the raid search, with a dragon on either side."""
    sky = path(box(0, 0, 1136, 260), linear("#4a1410", (0.55, "#b8442a"), "#f4b060"))
    hills = Picture(1136, 170, mountains(1136, 170, ("#c8704a", "#8a3c2c", "#4c1e1a"), 4)).at(568, 185)
    return Picture(1136, 260, sky + halo(568, 130, 250, "#ffd070", 0.7) + hills + dragon(270, 130, 1.2) +
                   dragon(866, 130, 1.2, flip=True))


def campaign():
    return {
        "gameStages_box_up": plaque(300, 52),
        "gameStages_box_down": plaque(250, 42, WALNUT),
        "gameStages_box_close": medallion(84, WALNUT, BRONZE),
        "gameStages_stage_bg": panel(344, 244, WALNUT, GOLD),
        "gameStages_stage_locked_bg": panel(344, 244, IRON, BRONZE).holding(Picture(320, 150, mountains(320, 150, ("#6c7884", "#505a66", "#39414c"))), dy=34),
        "gameStages_title_bg": strip(300, 38),
        "gameStages_Lock": icon("lock", 96),
        **stage_flags((stage_glyph("战"), stage_glyph("将"))),
        "gameStages_flag_bottom": Picture(54, 22, solid(oval(27, 12, 25, 8.5), STONE) + path(oval(27, 10, 15, 4), GOLD.mid)),
        "gameStages_yellow_star": icon("star", 28),
        "gameStages_white_point": dot(YELLOW),
        "gameStages_gray_point": dot(GREY),
        "gameStages_army_bg": card(52, 66, TAN),
        "gameStage_physical": icon("bun", 50),
        "plus": Picture(59, 54, "").holding(round_button(44, "plus", GREEN, WHITE)),
        "box_bg": card(78, 78, TAN),
        **material_icons(MATERIALS),
    }


def reports():
    return {
        "email_r17_c9": card(48, 58, TAN),
        "email_r17_c18": card(48, 58, STONE, IRON),
        "win": crest(104).holding(icon("shield", 54), dy=-4),
        "lost": crest(104, IRON, SILVER).holding(icon("fire", 54), dy=-4),
        "win_bubble": ribbon(124, 34, RED),
        "lost_bubble": ribbon(124, 34, IRON),
        "visit": icon("magnifier", 30),
        "email_r2_c7": Picture(104, 56, "") + icon("star", 36, IRON).at(20, 36) + icon("star", 36, IRON).at(84, 36) + icon("star", 44, IRON).at(52, 22),
        "email_r6_c11": icon("star", 36),
        "email_r5_c19": icon("star", 44),
        "competition_up": icon("arrow", 40, GREEN),
        "competition_down": finish(solid("M34 10 H66 V50 H86 L50 92 L14 50 H34 Z", RED), 40),
        "RankList_goHome_war": icon("swords", 48),
    }


def bake(out):
    # For a player who reads no Chinese a common stage bears crossed swords, an elite one a general's helmet.
    english_flags = stage_flags((stage_emblem("swords", 34), stage_emblem("helmet", 32)))
    sheet(out, "gameStages", campaign(), languages={"en": english_flags | material_icons(ENGLISH_MATERIALS)})
    sheet(out, "warReport", reports())
    sheet(out, "evilInvade", {"evil_star_bg": plate(44, 20, opacity=0.85)})
    sheet(out, "campaign-boards", {
        "gameStages_bg_down": panel(200, 200, DUSK, GOLD),
        "gameStage_box_bg": panel(182, 154, DUSK, GOLD),
        "physicalpower_bg": plate(250, 120, radius=14),
        "evil_talk": bubble(296, 149, 0.14),
        "evil_contetn_bg": well(193, 178, Material("#f8e8c0", "#ead29e", "#d8b878", TAN.edge)),
        "email_r1_c2": plate(300, 34),
        "email_r3_c1": row(300, 154),
        "email_r18_c1": row(300, 154, ASH),
        "rankList_tishi_bg": plate(96, 96, opacity=0.94, radius=14),
    }, stretched=True)
    images(out, {"gameStages_bg_up": war_banner()})
    page, description = bitmap_font("revengeLabel", "0123456789天时分秒dhms: ", 18, WHITE, SANS)
    images(out, {"revengeLabel": page})
    out.file("revengeLabel.fnt", description)
