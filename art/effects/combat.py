"""Missiles, explosions and the small marks of a battle."""
import math

from effects.brush import (CRIMSON, FLAT, GOLD, INK, JADE, ORANGE, ROSE, SKY, VIOLET, WHITE, bolt, cloud, crescent, disc,
                           explosion, fast, flame, flash, glow, group, motes, path, pillar, polar, ring, scatter, sheet,
                           shining, smoke, sparks, still, swell, through, twinkle)
from lib.atlas import Frame


def arrow(length, head="#dfe6ee", feathers="#f3ead6"):
    """Like every missile, it points up."""
    shaft = "M0 -20V14"
    return group(path(shaft, stroke=INK, width=3.2), path(shaft, stroke="#c9964f", width=1.6),
                 path("M0 23L4 12L0 14L-4 12Z", head, INK), path("M0 -11L4 -16V-23L0 -19L-4 -23V-16Z", feathers, INK, .8),
                 scale=length / 46)


def ball(radius, dark="#26272e", light="#6b7080"):
    return (disc(radius, dark, edge=INK) + disc(radius * .6, light, (-radius * .2, radius * .22))
            + disc(radius * .2, "#e4e9f4", (-radius * .36, radius * .4)))


def boulder(t):
    outline = through(polar(13 + 4 * own, way) for way, own, _ in scatter(8)) + "Z"
    return (flame(56, t * 3, turn=.5, opacity=.85)
            + group(path(outline, "#6e655c", INK, 1.5), group(path(outline, "#a59a8c"), scale=.6, at=(-3, 3)), turn=t))


def fireball(t, size=34, **tones):
    return glow(size * .5, tones.get("tones", (ORANGE,) * 2)[1]) + flame(size, t, turn=.5, **tones) + disc(size * .14, WHITE)


def rocket():
    return (flame(30, 0, at=(0, -12), turn=.5) + path("M4 -26V4", stroke="#8a5a2b", width=2)
            + path("M-5 -10H5V10H-5Z", CRIMSON, INK) + path("M-7 10L0 22L7 10Z", GOLD, INK) + path("M-5 -4H5M-5 4H5", stroke=GOLD, width=2))


def sword():
    """It hangs over a target, point down."""
    return (glow(26, GOLD, .6) + path("M0 -34L6 -22V12H-6V-22Z", "#eef3fa", INK, 1.5) + path("M0 -30V12", stroke="#9aa8bb", width=1.5)
            + path("M-3 16H3V30H-3Z", CRIMSON, INK) + path("M-14 11H14L11 17H-11Z", GOLD, INK, 1.5) + disc(4.5, GOLD, (0, 32), INK))


def spirit():
    body = "M-13 8A13 13 0 0 0 13 8C13 -6 4 -10 7 -24C-4 -18 -13 -8 -13 8"
    return group(glow(24, SKY, .7), path(body, "#f2fbff", "#a5d4f2"), disc(2, "#4a6a8a", (-5, 9)), disc(2, "#4a6a8a", (5, 9)), opacity=.85)


def missiles():
    return {
        **still("arrow00000.png", (16, 52), arrow(40)),
        **still("11011-1-bullet.png", (24, 80), arrow(70, GOLD, CRIMSON)),
        **still("11000-1-bullet.png", (24, 24), ball(9)),
        **still("boom-bullet.png", (40, 56), ball(11) + path("M0 11Q1 17 6 18", stroke="#c9964f", width=2) + twinkle(7, ORANGE, (7, 18))),
        **still("fireWorksTower_bullt00001.png", (32, 96), rocket()),
        **still("teslaFight00000.png", (700, 90), bolt((-340, 0), (340, 0), SKY, 9, 1, 16) + bolt((-340, 0), (340, 0), VIOLET, 4, 2, 20)),
        **sheet("11003-1-bullet%d.png", 12, (64, 140), boulder),
        **sheet("fire-arrow%d.png", 2, (32, 72), lambda t: arrow(50, GOLD, CRIMSON) + flame(24, t + .25, at=(0, 20), turn=.5)),
        **sheet("daog-%d.png", 2, (72, 56), lambda t: crescent(24 + 6 * t, SKY, .45)),
        **sheet("25043-%d.png", 2, (48, 96), lambda t: fireball(t + .25, 36, tones=("#3268e8", SKY, WHITE))),
        **sheet("fireball0000%d.png", 4, (48, 96), fireball),
    }


def marks():
    chip = path("M-6 -4L-2 6L6 3L5 -5L0 -7Z", "#8b7355", INK) + path("M-3 0L-1 4L3 2Z", "#c0a888")
    return {
        **still("so-shadow.png", (52, 36), group(disc(17, "#101c14"), flat=.6, blur=2, opacity=.55)),
        **still("behit.png", (48, 48), flash(17, GOLD, 7)),
        **still("war_jian.png", (64, 84), sword()),
        **still("war_deadbody.png", (60, 64), spirit()),
        **still("war_piceofbomb001.png", (16, 16), chip),
        **sheet("aiyun-0000%d.png", 3, (130, 80), lambda t: cloud(50 + 3 * math.sin(t * math.tau), at=(0, -8), flat=.8)),
        **sheet("31001-guang-0000%d.png", 2, (180, 220), lambda t: glow(56, JADE, at=(0, 26)) + motes(t, JADE, 44, 70, 6, 13)),
    }


def dizzy(t):
    star = through(polar(9 if point % 2 == 0 else 4, .25 + point / 10) for point in range(10)) + "Z"
    return ring(26, GOLD, 1.5, .6, flat=.35) + "".join(
        group(path(star, GOLD, "#a85a08"), at=polar(26, (t + index) / 3, .35), turn=t / 5) for index in range(3))


def muzzle_flash(t):
    return smoke(t, 34) + group(flash(44, ORANGE, seed=int(t * 20)), opacity=1 - t * 6)


def stone_impact(t):
    return (ring(105 * fast(t + .1), "#f0d9a8", 4, 1 - t * 1.5) + smoke(t, 90, ("#8d7456", "#bfa581", "#e3d0af"))
            + explosion(min(1, t * 1.5), 56))


def firecrackers(t):
    pops = (group(flash(26 * swell((t - start * .7) * 3.5), CRIMSON if own < .5 else ORANGE, 7), at=polar(16 + 42 * own, way, FLAT))
            for way, start, own in scatter(16))
    return smoke(t, 62) + "".join(pops) + sparks(t, 80, CRIMSON, 18, FLAT)


def shock(t):
    return glow(30, SKY, .8) + "".join(bolt((0, 0), polar(40, way), SKY, 2.5, int(t * 9 + way * 20), 4)
                                       for way, _, _ in scatter(5, int(t * 4)))


def upgrade(t):
    return (pillar(44, 120 * fast(t + .2), GOLD, swell(t + .08)) + ring(62 * fast(t + .2), GOLD, 3, 1.3 - t * 1.3, (0, -16))
            + ring(44, GOLD, 2, swell(t), (0, 80 * t - 10)) + group(motes(t * .6, GOLD, 52, 90, 12), opacity=swell(t + .08) * 1.5))


def petal(size, colour, **placing):
    return group(path("M0 -9C9 -2 6 9 2 9L0 6L-2 9C-6 9 -9 -2 0 -9", colour, WHITE), scale=size / 9, turn=placing["at"][1] / 90, **placing)


def healing_dance(t):
    return (ring(100 * fast(t + .15), JADE, 4, 1.2 - t * 1.2)
            + group(glow(80, JADE, .4, flat=FLAT), motes(t * .6, ROSE, 84, 70, 12, 8, petal), motes(t * .7, JADE, 60, 80), opacity=swell(t + .05) * 1.6))


def dragon(t):
    """A spirit dragon dives on the target. The game shows only the first third of the frames, so it is quick."""
    t = min(1, t * 2.4)

    def spine(along):
        return 34 * math.sin(along * 9) * (1 - along) - 30 * (1 - along), 190 * (1 - along)

    head = min(1, .25 + t * 2.5)
    points = [spine(head - .6 * (1 - t) * step / 18) for step in range(19)]
    body = "".join(shining(through(points[i:i + 2]), VIOLET, 15 - i * .7) for i in reversed(range(18)))
    face = (path("M0 -19L7 -9L10 4L15 19L5 10H-5L-15 19L-10 4L-7 -9Z", "#f1e2ff", VIOLET, 2) + disc(2, CRIMSON, (-4, 0))
            + disc(2, CRIMSON, (4, 0)) + path("M4 -13Q18 -14 20 0M-4 -13Q-18 -14 -20 0", stroke=GOLD, width=1.5))
    struck = explosion((t - .3) / .7, 48, tones=("#6a2bd0", VIOLET, "#f3e4ff")) if t >= .3 else ""
    return group(body, group(face, at=points[0]), opacity=2.4 - t * 4) + struck


def shifted(frames, right, up):
    """For sprites that the game places away from where the effect is to be seen."""
    return {name: Frame.of(image).on_canvas(1024).moved(right, up) for name, image in frames.items()}


def blast_sheet(pattern, count, radius):
    return sheet(pattern, count, (radius * 3, radius * 3 + 20), lambda t: explosion(t, radius, seed=count))


def bake(out):
    out.atlases("combat-effects", {
        "bullets": missiles() | marks(),
        "heros": sheet("xuanyun-%d.png", 15, (80, 48), dizzy),
        "building-explore": blast_sheet("building-explode-%d.png", 11, 110),
        "motarExplose": sheet("toushita-0000%d.png", 9, (260, 260), stone_impact),
        "lab_light": sheet("buidingupgrade-0000%d.png", 9, (170, 330), upgrade),
        "sb-effect": (sheet("canonfire-%d.png", 20, (120, 120), muzzle_flash) | sheet("teslaAIEffect0000%d.png", 4, (100, 100), shock)
                      | sheet("paozhu-%d.png", 10, (200, 200), firecrackers) | blast_sheet("huoyaotong-%d.png", 12, 76)
                      | sheet("yanwu-%d.png", 6, (160, 180), lambda t: smoke(t, 60))),
        "22001-boom": blast_sheet("zhadanbing-%d.png", 11, 72),
        "22002-boom": blast_sheet("baozha-%d.png", 10, 54),
        "23000-treatEffect": shifted(sheet("baizuoci-%d.png", 12, (240, 300), healing_dance), -176, 160),
        "23001-dragonEffect": shifted(sheet("heizuoci-%d.png", 20, (180, 440), dragon), -176, 20),
    })
