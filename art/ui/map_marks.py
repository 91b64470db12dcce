"""What the game draws on the ground (range circle, deploy ban, tombstones), and the screen between two maps."""
import math
import random

from lib import svg
from ui import hud_icons as icons
from ui.hud_icons import box, disc, glyph, moved, shape, stroke

# A cell's edges in the order of the ban pictures: towards the row before, the next column, the next row, the column before.
CELL_EDGES = ["M42 1L83 31.5", "M83 31.5L42 62", "M42 62L1 31.5", "M1 31.5L42 1"]
BANNER_FRAMES = 6


def range_quarter():
    """The upper left quarter of the range ellipse; the game mirrors the rest."""
    return svg.document(320, 240, '<radialGradient id="glow"><stop offset=".6" stop-color="#fff" stop-opacity=".06"/>'
                        '<stop offset="1" stop-color="#fff" stop-opacity=".4"/></radialGradient>'
                        '<ellipse cx="320" cy="240" rx="317" ry="237.5" fill="url(#glow)" stroke="#fff" stroke-width="4"/>')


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
    clouds = "".join(stroke(f"M{x} {y}h{length}", "#ffd9a0", 9, 0.18) + stroke(f"M{x + 50} {y + 14}h{length}", "#ffd9a0", 7, 0.14)
                     for x, y, length in ((60, 150, 170), (660, 120, 150), (720, 230, 170), (150, 250, 90)))
    ridges = ridge(1, 440, 190, "#b0623f", "#f0b06a") + ridge(2, 490, 150, "#74372c", "#d98a50") + ridge(5, 540, 90, "#45201c", "#a85a36")
    return svg.document(960, 640, sky + clouds + ridges + marching_army())


def banner(frame):
    phase = 2 * math.pi * frame / BANNER_FRAMES

    def at(u, v):
        return f"{76 + u * 190:.1f} {62 + v * 140 + 13 * u ** 0.7 * math.sin(u * 7 - phase) + 10 * u:.1f}"

    def cloth(margin):
        steps = [i / 20 * (1 - margin) for i in range(21)]
        return "M" + "L".join([at(u, margin) for u in steps] + [at(u, 1 - margin) for u in reversed(steps)]) + "Z"

    fringe = "".join(shape(f"M{at(1, v / 6)}L{at(1.13, (v + 0.5) / 6)}L{at(1, (v + 1) / 6)}Z", "gold") for v in range(6))
    folds = "".join(f'<path d="M{at(i / 20, 0)}L{at((i + 1) / 20, 0)}L{at((i + 1) / 20, 1)}L{at(i / 20, 1)}Z" '
                    f'opacity="{0.13 * (1 + math.cos(i / 20 * 7 - phase)):.2f}"/>' for i in range(20))
    word = moved(f"translate({at(0.46, 0.5)}) skewY({11 * math.cos(3.2 - phase):.1f})", glyph("战", 0, 32, 88, "gold", 5))
    pole = box(68, 44, 9, 480, "#2a130c") + shape("M72.5 6L82 36L72.5 50L63 36Z", "steel") + disc(72.5, 54, 9, "gold")
    return svg.document(320, 480, fringe + shape(cloth(0), "gold") + shape(cloth(0.07), "red", 1.5) + word + folds + pole, icons.DEFS)


def bake(out):
    marks = {f"mapshadow0{i}.png": svg.document(84, 63, stroke(edge, "#fff", 4)) for i, edge in enumerate(CELL_EDGES, 1)}
    marks["mapshadow00.png"] = svg.document(84, 63, '<path d="M42 0L84 31.5L42 63L0 31.5Z" fill="#ff3c1e"/>')
    marks["war_circle.png"] = range_quarter()
    marks["war_tombstone.png"] = svg.document(52, 52, moved("scale(.52)", icons.tombstone()), icons.DEFS)
    marks["fightingLoading_content_bg.png"] = svg.document(
        64, 46, '<rect x="1" y="1" width="62" height="44" rx="8" fill="#33190f" stroke="#c8963c" stroke-width="1.5"/>')
    for name, image in svg.render_all(marks).items():
        out.image(name, image, quantise=False)
    out.image("fightingLoading_bg.png", svg.render(loading_backdrop()))
    out.atlas("fightingLoading", svg.render_all({f"fightingLoading_{i}.png": banner(i) for i in range(BANNER_FRAMES)}))
