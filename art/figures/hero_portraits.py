"""The heroes' heads, soul tokens and cards, and the same for the goods that are recruited with them."""
from figures import emblems
from figures.cast import HEROES
from figures.painted import busts
from lib import svg
from ui.common import ENGLISH_MATERIALS, MATERIALS
from ui.kit import *

HEAD, TOKEN, CARD = 111, 104, (182, 264)
# Scene, sky, and the tilt of the head.
SETTINGS = {
    25001: ("banners", TAN, 3), 25002: ("peaks", JADE, -4), 25003: ("river", BLUE, 7), 25004: ("peaks", GREEN, -3),
    25005: ("storm", emblems.INDIGO, -3), 25006: ("petals", JADE, 6), 25007: ("river", NIGHT, 4), 25008: ("peaks", ORANGE, -3),
    25009: ("banners", BLUE, 5), 25010: ("clouds", JADE, 3), 25011: ("storm", IRON, -5), 25012: ("flames", LACQUER, 5),
    25013: ("moon", emblems.INDIGO, -6), 25014: ("clouds", BLUE, 6), 25015: ("petals", YELLOW, 0), 25016: ("peaks", BLUE, -4),
    25017: ("dragon", NIGHT, -4), 25018: ("moon", NIGHT, 3), 25019: ("dragon", BLUE, -4), 25020: ("storm", ORANGE, 5),
    25029: ("flames", PURPLE, -5), 25030: ("dragon", JADE, -3), 25032: ("flames", IRON, 4), 25043: ("river", JADE, 5),
}
GOODS = {24100: ("pill", JADE), 24101: ("pill", BLUE), 24102: ("pill", PURPLE)} | MATERIALS


def _head(bust):
    """Round, to sit in a medallion."""
    middle = HEAD / 2
    return Picture(HEAD, HEAD, clip(move(bust, middle, middle + 3, .52), oval(middle, middle - 1, 50)))


def _token(bust, mark):
    return Picture(TOKEN, TOKEN, clip(move(bust, TOKEN / 2, TOKEN / 2, .56), box(0, 0, TOKEN, TOKEN - 1, 8)) + mark)


SOUL_GLYPH = move(metal("M0 -15L11 -3L7 13L-8 14L-12 -2z", PURPLE) + text("魂", 0, 1, 14, "#fff", PURPLE.edge, 2), 14, 17)
# The blue flame of the souls button, for a player who reads no Chinese.
SOUL_FLAME = move(outlined(part("fire", 0, 0, 36, BLUE), width=1.5), 19, 21)


def _card(bust, scene, sky, tilt):
    """The body leans against the tilt of the head."""
    outline = box(0, 0, *CARD)
    view = busts.backdrop(scene, sky) + glow(turn(bust, -1.2 * tilt, 0, 0), sky.light, 5)
    return Picture(*CARD, move(view, CARD[0] / 2, -busts.TOP * CARD[1] / busts.HEIGHT, CARD[0] / busts.WIDTH) +
                   path(outline, radial((.65, INK, 0), (1, INK, .5), at=(.5, .42), radius=.8), INK, 3))


def _goods(goods):
    """The heads and recruit cards of goods that are recruited with the heroes."""
    pictures = {}
    for code, (name, *material) in goods.items():
        pictures[f"logo-normal-{code}"] = Picture(HEAD, HEAD).holding(icon(name, 84, *material))
        pictures[f"recreuti_{code}"] = Picture(*CARD, rays(CARD[0] / 2, CARD[1] / 2, 88)).holding(icon(name, 140, *material))
    return pictures


def bake(out):
    heads, cards, english = {}, {}, {}
    for code, look in HEROES.items():
        scene, sky, tilt = SETTINGS[code]
        bust = busts.bust(look, tilt)
        heads |= {f"logo-normal-{code}": _head(bust), f"frag_{code}": _token(bust, SOUL_GLYPH)}
        english[f"frag_{code}"] = _token(bust, SOUL_FLAME)
        cards[f"recreuti_{code}.png"] = _card(bust, scene, sky, tilt).svg()
    heads |= _goods(GOODS)
    english |= _goods(ENGLISH_MATERIALS)
    sheet(out, "heroHeads", heads, languages={"en": english})
    out.atlas("recruitHeroImages", svg.render_all(cards, 2), scale=2, trim=False, extension="jpg")
