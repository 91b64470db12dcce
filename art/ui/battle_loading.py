"""The screen between two maps: an army on the march at sunset, under a waving banner."""
import math
import random

from ui.kit import *

BANNER_FRAMES = 6


def ridge(seed, base, height, colour, mist):
    chance = random.Random(seed)
    waves = [(chance.uniform(0, 6.3), period, weight) for period, weight in ((83, 0.6), (37, 0.3), (15, 0.08), (6, 0.02))]
    tops = "".join(f"L{x} {base - height * sum(w * (1 - abs(math.sin(x / p + at))) for at, p, w in waves):.1f}"
                   for x in range(0, 964, 4))
    return (f'<linearGradient id="ridge{seed}" x2="0" y2="1"><stop stop-color="{colour}"/><stop offset=".6" stop-color="{mist}"/>'
            f'</linearGradient><path d="M0 640{tops}V640Z" fill="url(#ridge{seed})"/>')


def marching_army():
    chance = random.Random(7)
    ink, parts = "#1c0d0a", []
    for x in range(-6, 970, 15):
        y = 540 + 22 * ((x - 480) / 480) ** 2 + chance.uniform(-3, 3)
        top = y - chance.uniform(58, 76)
        parts.append(f'<path d="M{x - 8} {y + 20}l2-36q6-6 12 0l2 36Z"/><circle cx="{x}" cy="{y - 24}" r="5"/>'
                     f'<path d="M{x + 6} {y}L{x + 10} {top}l-2-2 3.5-12 2 12-2 2L{x + 7.5} {y}Z"/>')
        if x % 8 == 0:
            parts.append(f'<path d="M{x + 10} {top}q-18-4-40 10q20 2 38 16Z" fill="#7d1a12"/>')
    return f'<g fill="{ink}">{"".join(parts)}<path d="M0 570Q480 520 960 570V640H0Z"/></g>'


def loading_backdrop():
    sky = ('<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3a1a24"/><stop offset=".4" stop-color="#b8502c"/>'
           '<stop offset=".7" stop-color="#f6bc68"/></linearGradient><rect width="960" height="640" fill="url(#sky)"/>'
           '<radialGradient id="sun"><stop offset=".42" stop-color="#fff0c0"/><stop offset=".44" stop-color="#ffd380" '
           'stop-opacity=".6"/><stop offset="1" stop-color="#ffb050" stop-opacity="0"/></radialGradient>'
           '<circle cx="480" cy="290" r="330" fill="url(#sun)"/>')
    clouds = "".join(line(f"M{x} {y}h{length}", "#ffd9a0", 9, opacity=0.18) +
                     line(f"M{x + 50} {y + 14}h{length}", "#ffd9a0", 7, opacity=0.14)
                     for x, y, length in ((60, 150, 170), (660, 120, 150), (720, 230, 170), (150, 250, 90)))
    ridges = ridge(1, 440, 190, "#b0623f", "#f0b06a") + ridge(2, 490, 150, "#74372c", "#d98a50") + ridge(5, 540, 90, "#45201c", "#a85a36")
    return Picture(960, 640, sky + clouds + ridges + marching_army())


def banner(frame):
    phase = 2 * math.pi * frame / BANNER_FRAMES

    def at(u, v):
        return 76 + u * 190, 62 + v * 140 + 13 * u ** 0.7 * math.sin(u * 7 - phase) + 10 * u

    def cloth(margin):
        steps = [i / 20 * (1 - margin) for i in range(21)]
        return polygon(*(at(u, margin) for u in steps), *(at(u, 1 - margin) for u in reversed(steps)))

    def fold(u):
        shade = 0.13 * (1 + math.cos(u * 7 - phase))
        return path(polygon(at(u, 0), at(u + 0.05, 0), at(u + 0.05, 1), at(u, 1)), "#000", opacity=f"{shade:.2f}")

    fringe = "".join(solid(polygon(at(1, v / 6), at(1.13, (v + 0.5) / 6), at(1, (v + 1) / 6)), GOLD) for v in range(6))
    word = move(letters("战", 0, 0, 88), *at(0.46, 0.5), rotate=round(7 * math.cos(3.2 - phase)))
    pole = path(box(68, 44, 9, 480), "#1c0d0a") + metal("M72.5 6L82 36L72.5 50L63 36Z", SILVER) + ball(72.5, 54, 9, GOLD)
    folds = "".join(fold(i / 20) for i in range(20))
    return Picture(320, 480, fringe + solid(cloth(0), GOLD) + solid(cloth(0.07), RED, 0) + word + folds + pole)


def bake(out):
    images(out, {"fightingLoading_bg": loading_backdrop()})
    frames = {f"fightingLoading_{i}": banner(i) for i in range(BANNER_FRAMES)}
    sheet(out, "fightingLoading", {**frames, "fightingLoading_content_bg": plate(64, 46, radius=7)}, scale=1)
