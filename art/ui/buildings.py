"""What floats over buildings and units: the placement buttons, the collect bubble, tips and bars."""

from ui.kit import *

# The collect bubble is a stack of pictures on one canvas: a round window with a tail below it.
WIDTH, HEIGHT = 84, 98
X, Y, RADIUS = 42, 41, 35


def rim(material):
    tail = solid(polygon((X - 12, Y + RADIUS - 2), (X + 12, Y + RADIUS - 2), (X, HEIGHT - 5)), material)
    shine = path(oval(X - 13, Y - 21, 12, 6), "#fff", opacity=0.5)
    return shadow(tail + wire(oval(X, Y, RADIUS), material, 5), 1.5, 1) + shine


def produce(name):
    window_pane = path(oval(X, Y, RADIUS), WHITE.dome, opacity=0.8)
    return Picture(WIDTH, HEIGHT, window_pane + icon(name, 54).at(X, Y))


def collect_bubble():
    # The warning's two plates are placed 2.5 inside and 4 outside the canvas's lower left corner.
    warning_back = Picture(WIDTH - 5, HEIGHT - 5, path(oval(X - 2.5, Y - 2.5, RADIUS), "#ff2a10"))
    warning_front = Picture(WIDTH + 8, HEIGHT + 8, move(rim(RED), 4, 4) + icon("exclamation", 32).at(76, 20))
    return {
        "Interface_air bubble_silver": produce("silver"),
        "Interface_air bubble_food": produce("food"),
        "Interface_air bubble_share": Picture(WIDTH, HEIGHT, rim(GOLD)),
        "Interface_air bubble_share2": warning_back,
        "Interface_air bubble_share3": warning_front,
    }


def bars():
    return {
        "Interface_update_progress bar001": bar_track(170, 26),
        "Interface_update_progress bar002": bar_fill(170, 26, GREEN),
        "Interface_war_progress bar bg": bar_track(72, 14, IRON),
        "Interface_war_progress bar fore_defender": bar_fill(66, 8, WHITE, 0.5),  # tinted in play
        "hero_bloodbg": bar_track(92, 16, GOLD),
        "hero_bloodfore_kill": bar_fill(84, 9, RED, 0.5),
        "hero_bloodfore_defend": bar_fill(84, 9, GREEN, 0.5),
    }


def bake(out):
    confirm = round_button(96, "check", GREEN, WHITE)
    sheet(out, "building-ui", {
        "ok": confirm,
        "ok2": confirm.grey(),
        "cancel": round_button(96, "cross", RED, WHITE),
        "building_tips": bubble(72, 46, tail_height=7),
        "building_tips2": bubble(88, 46, tail_height=7),
        **collect_bubble(),
        **bars(),
    }, languages={"en": {"building_tips": bubble(88, 46, tail_height=7)}})
