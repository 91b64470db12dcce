"""The windows of the barracks, the spell forge and the laboratory, with their unlock and research shows."""

from ui.advisor import advisor
from ui.kit import *

LOCK_SIZE = 64


def lock(opening=0.0):
    """The padlock; as it opens, its shackle springs up and swings aside."""
    shackle = turn(move(wire("M30 52V32a20 20 0 0 1 40 0V44", SILVER, 10), 0, -12 * opening), 32 * opening, 70, 44)
    keyhole = path("M50 56a7 7 0 0 1 4 12.6l2 12h-12l2-12a7 7 0 0 1 4-12.6z", INK)
    body = finish(shackle + solid(box(15, 44, 70, 50, 9), GOLD, 3) + keyhole, LOCK_SIZE)
    sparks = "".join(sparkle(*polar(60, 60, 30 + 20 * opening, angle), 9 * opening) for angle in range(20, 360, 60))
    return Picture(120, 120, halo(60, 60, 58 * opening) if opening else "").holding(body) + (sparks if opening else "")


def coach():
    """The advisor down to her waist, beside her books."""
    figure = clip(advisor(False).at(140, 196, 0.92), box(0, 0, 300, 280))
    return Picture(290, 280, figure + icon("book", 84).at(246, 238, rotate=8) + icon("scroll", 76).at(40, 246, rotate=-10))


def side_bubble(w, h):
    """A speech balloon whose tail points left."""
    outline = f"M50 3H{w - 23}q20 0 20 20V{h - 25}q0 20 -20 20H50q-20 0 -20 -20V{h * 0.62}L3 {h * 0.56}L30 {h * 0.42}V23q0 -20 20 -20z"
    return Picture(w, h, shadow(solid(outline, WHITE, 2, 2), 1.5, 0.7))


def research_burst(t):
    fading = 1 - t * t
    ring = line(oval(110, 160, 20 + 84 * t, 8 + 30 * t), GOLD.light, 7 * fading + 1)
    stars = "".join(sparkle(110 + x * (0.4 + t * 0.6), 170 - rise * t, 9 * fading + 2)
                    for x, rise in ((-88, 90), (-60, 150), (-30, 110), (8, 160), (36, 100), (64, 140), (90, 80)))
    return Picture(220, 210, fade(glow(ring, radius=3) + stars, fading))


def research_light(t):
    return Picture(240, 240, turn(rays(120, 120, 118, "#ffc83c", 12), 30 * t, 120, 120))


def bake(out):
    sheet(out, "army", {
        "common_spell_button": card(126, 126, PURPLE, GOLD),
        "common_spell_button1": card(110, 110, PURPLE),
        "camp_training_progress_bg": bar_track(112, 24),
        "camp_training_progress": bar_fill(112, 24),
        "camp_r3_c4": lock(),
        "camp_up": bubble(200, 200, body=WALNUT, tail_height=14),
        "girlCoach": coach(),
        "lab_bubble": side_bubble(470, 160),
        **{f"suoAnimation0000{i}": lock((i + 1) / 4) for i in range(4)},
    })
    sheet(out, "so-upgrade", {
        "army_card_glow": Picture(330, 330, fade(rays(165, 165, 163, "#ffd873", 16), 0.8)),
        **{f"so-upgrade0000{i}": research_burst(i / 10) for i in range(10)},
        **{f"light_0000{i}": research_light(i / 6) for i in range(6)},
    }, scale=1, stretched=True)
