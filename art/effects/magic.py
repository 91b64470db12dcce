"""The four spells and the heroes' skills. A skill's sheet holds its one animation and nothing else."""
import math

from effects.brush import (CRIMSON, FLAT, GOLD, JADE, ORANGE, ROSE, SKY, VIOLET, WHITE, bolt, cloud, crescent, disc,
                           explosion, fast, flame, flash, glow, group, motes, path, pillar, polar, ring, scatter, seal,
                           sheet, shining, sparks, still, swell, through, twinkle)
from effects.combat import arrow, petal

SPELL_RADIUS = 146  # spells are shown at twice their size
SPELL_CANVAS = (330, 330)
AURA_CANVAS = (200, 300)


def lightning(t):
    ground, strike = (0, -160), int(t * 5)
    forks = "".join(bolt((0, 60 - 90 * side), (70 * (own - .5) * 2, -40 - 100 * side), VIOLET, 3, strike + 7, 5)
                    for side, own, _ in scatter(2, strike))
    return (ring(120 * fast(t + .25), SKY, 4, 1 - t, ground)
            + group(bolt((20, 280), ground, SKY, 13 * (1 - t), strike, 12), forks, group(flash(70, SKY, seed=strike), at=ground, flat=FLAT),
                    opacity=1.5 - t * 1.5))


def tortoise():
    shell = through(polar(17, corner / 6) for corner in range(7)) + "".join(
        through((polar(17, corner / 6), polar(34, corner / 6))) for corner in range(6))
    limbs = "".join(disc(9, WHITE, polar(38, turn)) for turn in (.1, .4, .6, .9)) + disc(11, WHITE, (0, 46))
    return limbs + path("M0 -34Q8 -46 -2 -54", stroke=WHITE, width=5) + disc(34, "#2fa868", edge=WHITE) + path(shell, stroke=WHITE, width=3)


def tiger():
    half = (path("M0 40L22 38L36 52L47 40L40 24L50 2L42 -2L46 -18L24 -34L0 -46Z", WHITE)
            + path("M9 8L28 15L22 2Z M0 -20L9 -11H0Z M48 0L30 -6L44 -10Z M10 -30L14 -42L18 -28Z", "#b4521a")
            + path("M0 33H12M0 26H9M0 19H14M0 33V19M0 -20Q8 -31 20 -24", stroke="#b4521a", width=3.2))
    return half + f'<g transform="scale(-1 1)">{half}</g>'


def spell_circle(colour, emblem):
    def draw(t):
        beast = group(emblem, opacity=.55 + .2 * math.sin(t * math.tau))
        return seal(SPELL_RADIUS, colour, 0, beast) + ring(SPELL_RADIUS * t, colour, 2, swell(t) * .7) + motes(t, colour, 130, 46, 14, 5)
    return draw


def cloud_bank(t):
    clouds = sorted((polar(112, (t + index) / 9, FLAT) for index in range(9)), key=lambda at: -at[1])
    return (group(disc(SPELL_RADIUS, "#dcecff"), flat=FLAT, opacity=.35, blur=4) + ring(SPELL_RADIUS, SKY, 2, .7)
            + group(*(cloud(36, at=at) for at in clouds), cloud(42, at=(0, 4 * math.sin(t * math.tau))), opacity=.85))


def volley(heading):
    def draw(t):
        fan = (group(group(arrow(44, GOLD, CRIMSON), at=(0, 30 + 70 * fast(t))), turn=spread * .045) for spread in range(-2, 3))
        return group(group(crescent(34 + 30 * t, GOLD), at=(0, 14 + 30 * t)), *fan, turn=-heading / 360, opacity=1.6 - t * 1.6)
    return draw


def golden_bell(t):
    dome = "M-52 0C-52 70 -40 104 0 104C40 104 52 70 52 0A52 30 0 0 0 -52 0"
    return (group(path(dome, GOLD), opacity=.2 + .08 * math.sin(t * math.tau)) + group(shining(dome, GOLD, 2.5), opacity=.8)
            + ring(52 - 20 * t ** 3, GOLD, 2, swell(t), (0, 85 * t), .55))


def aura(colour, radius=46, shape=twinkle):
    return lambda t: (ring(radius * (.6 + .4 * t), colour, 2.5, swell(t)) + glow(radius, colour, .35, flat=FLAT)
                      + motes(t, colour, radius, 90, 7, 8, shape))


def chevron(size, colour, **placing):
    return group(shining("M-8 -4L0 5L8 -4", colour, 3), scale=size / 8, **placing)


def blaze(radius, count, size, **tones):
    def draw(t):
        spots = sorted(((polar(radius * far ** .5, way, FLAT), own) for way, far, own in scatter(count)), key=lambda spot: -spot[0][1])
        return glow(radius * 1.3, CRIMSON, .5, flat=FLAT) + "".join(
            flame(size * (.8 + .25 * math.sin((t + own) * math.tau)), t + own * 3, at=at, opacity=.9, **tones) for at, own in spots)
    return draw


def whirlwind(t):
    return "".join(group(group(crescent(radius * .7, SKY), at=(0, radius * .45)), turn=-(t + blade) / 3 + height / 200, flat=.55,
                         at=(0, height), opacity=.85) for radius, height in ((110, 14), (80, 50)) for blade in range(3))


def cross_cut(t):
    return group(*(group(crescent(70 * fast(t * 2 + .3), CRIMSON, .2), turn=turn, at=(0, 36)) for turn in (.12, .38)), opacity=1.7 - t * 1.7)


def gathering(colour):
    return lambda t: group(glow(16 + 26 * t, colour), sparks(1 - t * .9, 80, colour, 12), twinkle(10 + 26 * t, colour), at=(0, 50))


def cleave(t):
    cracks = "".join(bolt((0, 0), polar(130 * fast(t + .3), way, FLAT), ORANGE, 4, int(way * 50), 5) for way, _, _ in scatter(7))
    blade = group(crescent(110, GOLD, .25), turn=.25, at=(30, 150 - 60 * fast(t * 3)), opacity=1 - t * 2.5)
    return group(cracks, opacity=1.5 - t * 1.5) + explosion(t, 84) + blade


def moonrise(t):
    return group(glow(54, ROSE, .7), group(crescent(34, GOLD, .5), turn=.16), motes(t, ROSE, 60, 40, 10, 8, petal), at=(0, 30 + 40 * fast(t)),
                 opacity=swell(t + .06) * 1.6)


def vortex(t):
    arms = (shining(through(polar(step * 6 * (1.1 - t), arm / 3 + step / 16 + t) for step in range(13)), VIOLET, 3) for arm in range(3))
    return group(glow(40, "#3a1060", .8), *arms, at=(0, 46), opacity=swell(t + .1) * 1.5)


def drained(t):
    """It ends unseen, since its sprite stays on the unit."""
    return group(*(flame(26, t * 2 + own, ("#5a22b0", VIOLET, WHITE), at=(60 * (way - .5), 20 + 80 * t * (.5 + own))) for way, own, _ in scatter(4)),
                 opacity=swell(t * 1.15))


def oath(t):
    return (seal(86 * fast(t + .2), ROSE, t / 8) + group(pillar(60, 130, GOLD, .7), motes(t * .7, ROSE, 76, 100, 14, 9, petal), opacity=swell(t + .05) * 1.5))


# By the name of the sheet: frames, canvas, animation.
SKILLS = {
    "26002": (8, AURA_CANVAS, golden_bell),
    "26003": (10, AURA_CANVAS, aura(JADE, 76)),
    "26004": (6, AURA_CANVAS, aura(GOLD, 30, chevron)),
    "26005": (8, (230, 230), blaze(76, 26, 30)),
    "26006": (8, AURA_CANVAS, blaze(40, 9, 34, tones=(ORANGE, GOLD, WHITE))),
    "26006-1": (8, AURA_CANVAS, aura(CRIMSON, 54, chevron)),
    "26007": (6, (260, 240), whirlwind),
    "26009-1": (5, AURA_CANVAS, cross_cut),
    "26009-2": (5, AURA_CANVAS, lambda t: ring(80 * fast(t + .2), CRIMSON, 4, 1 - t) + group(sparks(t, 90, GOLD), at=(0, 40))),
    "26011-1": (8, (300, 520), cleave),
    "26011-2": (3, AURA_CANVAS, gathering(GOLD)),
    "26012-1": (8, AURA_CANVAS, aura(ROSE, 40, petal)),
    "26012-2": (10, AURA_CANVAS, moonrise),
    "26013-1": (8, AURA_CANVAS, vortex),
    "26013-2": (9, AURA_CANVAS, drained),
    "26014-1": (8, AURA_CANVAS, aura(ORANGE, 48, chevron)),
    "26014-2": (10, (220, 380), oath),
}


def bake(out):
    out.atlases("spell-effects", {
        "31000-leidian": (sheet("leidian-%d.png", 5, (280, 600), lightning)
                          | still("31000-circle.png", (200, 160), seal(88, SKY, 0))),
        "soldierCuring": sheet("xuanwu-%d.png", 25, SPELL_CANVAS, spell_circle(JADE, tortoise())),
        "sbtj": sheet("baihu-%d.png", 20, SPELL_CANVAS, spell_circle(ORANGE, tiger())),
        "tyjw": sheet("yun-%d.png", 15, SPELL_CANVAS, cloud_bank),
    })
    skills = {name: sheet(f"{name}-%d.png", *recipe) for name, recipe in SKILLS.items()}
    skills["26001"] = {name: frame for direction, heading in ((1, 35), (2, 90), (3, 145))
                       for name, frame in sheet(f"26001-{direction}-%d.png", 6, (260, 260), volley(heading)).items()}
    out.atlases("skill-effects", skills)
