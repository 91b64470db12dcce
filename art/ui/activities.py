"""The activity centre and its pages, the month cards and gift packs, and the feedback form."""

from ui.kit import *
from ui.shop import SKY, heap, shining

LAKE = Material("#2f7078", "#1f545e", "#143b45", "#0a2229")
PEACH = Material("#fffbe8", "#ffe6b0", "#f2bd6e", ORANGE.edge)
BOARD = 694, 476


def board():
    w, h = BOARD
    inside = box(6, 6, w - 12, h - 12, 7)
    hills = move(mountains(w, 170, ("#2a666e", "#235b64", "#1a4953"), 4), 0, h - 170)
    clouds = cloud_line(90, 64, 0.9, "#fff", 0.07) + cloud_line(w - 96, 96, 1.1, "#fff", 0.07, True)
    return panel(w, h, LAKE) + clip(hills + clouds, inside) + in_corners(corner(1, 1, 26), w, h)


def seal(size):
    c = size / 2
    ring = path(burst(c, c, c - 2, c - 7, 16), RED.mid, RED.edge, 1.2) + line(oval(c, c, c - 11), "#fff6e0", 1.6)
    return Picture(size, size, shadow(ring) + line(f"M{c - 10} {c + 1}l7 8l14 -17", "#fff6e0", 5))


def mail_and_sign_in():
    return {
        "message_email_present": medallion(108, JADE).holding(icon("letter", 70)),
        "message_r6_c6": icon("experience", 44),
        "message_mrfl_bg": card(144, 196, SKY),
        "message_mrfl_reward_bg": card(144, 196, PEACH, GOLD),
        "message_mrfl_blue": plaque(136, 38, BLUE),
        "message_mrfl_yellow": plaque(136, 38, ORANGE),
        "message_mrfl_box": Picture(164, 216, glow(line(box(11, 11, 142, 193, 16), "#fff3a0", 4), radius=4)),
        "message_mrfl_get": seal(56),
        "message_mrfl_pass": medallion(42, NIGHT, BRONZE).holding(icon("hourglass", 28)),
    }


def daily_recharge():
    w, h = BOARD
    scene = rays(480, 250, 330, "#ffd36b", 22) + halo(480, 250, 190, opacity=0.45)
    backdrop = (panel(w, h, LACQUER, GOLD) + clip(fade(scene, 0.55) + waves(box(0, 0, w, h), opacity=0.1), box(6, 6, w - 12, h - 12, 7)) +
                fade(dragon(200, 215, 1.55), 0.95) + plate(w - 48, 132, opacity=0.75).at(w / 2, h - 100))
    presents = {
        "present": part("gift", 50, 52, 78),
        "middlePresent": part("chest", 54, 46, 80) + part("gift", 22, 78, 38),
        "maxPresent": part("chest_open", 50, 44, 86) + heap(22, 88, 22, 2) + part("gem", 84, 84, 26) + sparkle(18, 18),
    }
    banners = {f"dayIncharge_{tier}": plaque(164, 64, NIGHT) + icon("ingot", 42).at(34, 31) + letters(str(tier), 104, 30, 32)
               for tier in (100, 1000, 5000)}
    return banners | {f"dayIncharge_{name}": shining(drawing, 150) for name, drawing in presents.items()} | {
        "dayIncharge_bg": backdrop, "dayIncharge_small_bg": card(100, 100, PEACH, GOLD)}


def month_card(material, body):
    token = (solid(notched(14, 22, 72, 52, 7), material, 2) + line(notched(19, 27, 62, 42, 5), material.edge, 1.2) +
             path("M52 34a14 14 0 1 0 12 21a11.5 11.5 0 0 1 -12 -21z", body.mid, material.edge, 1.2) + sparkle(64, 40, 5))
    return shining(turn(token, -10) + tassel(86, 46, 0.7) + heap(50, 86, 30, 2 if material is GOLD else 1), 200)


def month_card_header(mark):
    """Yuanbao either side of a calendar leaf that bears 签, signing in, or the card's 30 days for an English reader."""
    return Picture(170, 64, "") + icon("ingots", 46).at(34, 36) + icon("ingots", 46).at(136, 36) + icon("calendar", 60, mark).at(85, 32)


def paid_goods():
    packs = {
        10125: part("bag", 46, 48, 78) + part("ingot", 76, 80, 38),
        10126: part("chest", 50, 44, 80, PURPLE) + heap(26, 86, 26, 2) + part("jade", 82, 74, 40),
        10127: part("spear", 62, 34, 68) + part("chest_open", 48, 58, 76) + part("crown", 24, 24, 38, rotate=-16) + sparkle(88, 70),
    }
    return {f"libao-logo-{code}": shining(drawing, 150) for code, drawing in packs.items()} | {
        "yueka-bg-10123": card(248, 392, BLUE, SILVER),
        "yueka-bg-10124": card(248, 392, ORANGE, GOLD),
        "yueka-logo-10123": month_card(SILVER, BLUE),
        "yueka-logo-10124": month_card(GOLD, RED),
        "yueka-red": plaque(232, 72),
        "yueka-red1": ribbon(204, 50),
        "yueka-zhaozhi-bg": panel(660, 78),
        "yueka-zhaozhi": month_card_header("签"),
        "libao-zhaozhi": Picture(170, 64, "") + icon("lantern", 46).at(34, 32) + icon("lantern", 46).at(136, 32) + icon("gift", 60).at(85, 32),
    }


def meal(dishes, sky):
    """Not served, served, eaten."""
    tray = solid("M4 76H96L90 86H10z", LACQUER) + wire("M5 76H95", GOLD, 2)
    cover = metal("M14 74Q14 32 50 32Q86 32 86 74z", BRONZE) + ball(50, 29, 5, GOLD) + meander(22, 61, 56, 8, BRONZE.edge)
    steam = "".join(line(f"M{x} 26q-5 -6 0 -11t0 -11", "#fff", 2.4, opacity=0.85) for x in (36, 50, 64))
    empty = solid("M26 52H74Q72 72 58 73V76H42V73Q28 72 26 52z", BLUE) + wire("M22 50L82 44M22 46L80 38", WOOD, 1.6)
    plates = [medallion(190, sky, studs=16).holding(finish(drawing + tray, 140), 0, -6) for drawing in (cover, dishes + steam, empty)]
    return plates[0], plates[1], plates[2] + seal(56).at(156, 152)


def meals():
    menus = {"lunch": meal(part("bun", 28, 56, 48) + part("bowl", 66, 52, 56), BLUE),
             "dinner": meal(part("gourd", 24, 50, 54) + part("cauldron", 62, 48, 62), PURPLE)}
    return {f"{name}-state-{state}": picture for name, pictures in menus.items() for state, picture in enumerate(pictures)}


def bake(out):
    sheet(out, "message", mail_and_sign_in() | daily_recharge() | {"message_mainpanel": board()},
          languages={"en": {"message_r6_c6": icon("experience", 44, "XP")}})
    sheet(out, "yueka-libao", paid_goods(), languages={"en": {"yueka-zhaozhi": month_card_header("30")}})
    sheet(out, "haveMeal", meals())
    sheet(out, "message-plates", {"message_email_cell": row(300, 156), "message_editbox": plate(200, 56, NIGHT)}, stretched=True)
    sheet(out, "customerService", {"service_wedget": panel(200, 120, SKY), "service_input": panel(200, 120, LAKE, ornate=False)},
          stretched=True)
