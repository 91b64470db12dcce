"""Strokes of light, fire and smoke, as SVG. The origin is the effect's foot point and y points up.

An animation is a function of t, which runs from 0 towards 1.
"""
import math
import random

from lib import svg

FLAT = .75  # a circle on the ground is this much flatter on the screen
WHITE, GOLD, ORANGE, CRIMSON = "#ffffff", "#ffd84a", "#ff8a1e", "#e5341c"
JADE, SKY, VIOLET, ROSE = "#5df09a", "#6cc8ff", "#b468ff", "#ff92c4"
INK = "#2c1c14"
FILTERS = "".join(f'<filter id="blur{radius}" filterUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="800">'
                  f'<feGaussianBlur stdDeviation="{radius}"/></filter>' for radius in (1, 2, 4, 8, 16))


def sheet(pattern, count, size, draw):
    """{frame name: image} of an animation on a canvas centred on the origin."""
    width, height = size

    def document(t):
        body = f'<g transform="translate({width / 2} {height / 2}) scale(1 -1)">{draw(t)}</g>'
        return svg.document(width, height, body, FILTERS)

    return svg.render_all({pattern.replace("%d", str(index)): document(index / count) for index in range(count)})


def still(name, size, body):
    return sheet(name, 1, size, lambda _: body)


def clamp(value):
    return max(0., min(1., value))


def fast(t):
    """Quick at first, then slowing."""
    return 1 - (1 - clamp(t)) ** 3


def swell(t):
    return math.sin(math.pi * clamp(t))


def polar(radius, turns, flat=1.):
    return radius * math.cos(turns * math.tau), radius * math.sin(turns * math.tau) * flat


def scatter(count, seed=0):
    """For each of `count` things, its share of the way round and two numbers of its own, all from 0 to 1."""
    chance = random.Random(seed * 1000 + count)
    return [((index + chance.random() * .7) / count, chance.random(), chance.random()) for index in range(count)]


def group(*parts, at=(0, 0), turn=0., scale=1., flat=1., opacity=1., blur=0):
    blurred = f' filter="url(#blur{blur})"' if blur else ""
    return (f'<g opacity="{clamp(opacity):.2f}"{blurred}><g transform="translate({at[0]:.1f} {at[1]:.1f}) '
            f'scale({scale:.3f} {scale * flat:.3f}) rotate({turn * 360:.1f})">{"".join(parts)}</g></g>')


def disc(radius, colour, at=(0, 0), edge="none"):
    return f'<circle cx="{at[0]:.1f}" cy="{at[1]:.1f}" r="{max(radius, 0):.1f}" fill="{colour}" stroke="{edge}"/>'


def path(outline, fill="none", stroke="none", width=1.):
    return (f'<path d="{outline}" fill="{fill}" stroke="{stroke}" stroke-width="{max(width, 0):.1f}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def through(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def glow(radius, colour, opacity=1., **placing):
    blur = max((size for size in (1, 2, 4, 8, 16) if size <= radius / 3), default=1)
    return group(disc(radius * .7, colour), blur=blur, opacity=opacity, **placing)


def shining(outline, colour, width):
    """A white-hot line in a coloured halo."""
    return (group(path(outline, stroke=colour, width=width * 2.2), blur=4 if width > 3 else 2)
            + path(outline, stroke=colour, width=width) + path(outline, stroke=WHITE, width=width * .4))


def ring(radius, colour, width=4., opacity=1., at=(0, 0), flat=FLAT):
    outline = through(polar(radius, step / 48, flat) for step in range(49))
    return group(shining(outline, colour, width), opacity=opacity, at=at)


def twinkle(size, colour, at=(0, 0), opacity=1.):
    points = path("M0 10Q1 1 10 0Q1 -1 0 -10Q-1 -1 -10 0Q-1 1 0 10", WHITE)
    return group(glow(size, colour), group(points, scale=size / 10), at=at, opacity=opacity)


def flash(radius, colour, spikes=9, seed=0):
    points = [point for way, reach, _ in scatter(spikes, seed)
              for point in (polar(radius * (.6 + .4 * reach), way), polar(radius * .3, way + .4 / spikes))]
    shape = through(points) + "Z"
    return glow(radius, colour, .7) + path(shape, colour) + group(path(shape, "#fffbe0"), scale=.62)


def sparks(t, reach, colour, count=10, flat=1.):
    return "".join(path(through(polar(reach * (.5 + .5 * far) * fast(moment), way, flat) for moment in (t * .8, t + .1)),
                        stroke=colour, width=3.5 * (1 - t)) for way, far, _ in scatter(count, 1))


def motes(t, colour, radius, height, count=9, size=7., shape=twinkle):
    """Things that rise and fade, in a loop."""
    return "".join(shape(size * (.6 + .6 * own), colour, opacity=swell((t + start) % 1) * 1.4,
                         at=(polar(radius * (.4 + .6 * own), way)[0],
                             polar(radius * (.4 + .6 * own), way, FLAT)[1] + height * ((t + start) % 1)))
                   for way, start, own in scatter(count, 2))


def billow(puffs, dark, light, bright=None):
    """Overlapping (x, y, radius) puffs, lit from the upper left."""
    tones = [(dark, 0, 1), (light, .14, .8)] + ([(bright, .24, .5)] if bright else [])
    return "".join(disc(r * size, colour, (x - r * shift * .6, y + r * shift))
                   for colour, shift, size in tones for x, y, r in puffs)


def _puffs(t, radius, count, seed, rise):
    for way, far, own in scatter(count, seed):
        x, y = polar(radius * (.15 + .6 * far) * fast(t + .15), way, .7)
        yield x, y + radius * (.15 + rise * t * (.4 + own)), radius * (.24 + .16 * own) * fast(t * 1.5 + .2)


def smoke(t, radius, tones=("#b9ad9a", "#e6dccb", "#fbf6ec"), seed=3):
    puffs = [(x, y, r * (1 - t ** 3 * .6)) for x, y, r in _puffs(t, radius, 13, seed, .5)]
    return group(billow(puffs, *tones), opacity=(1 - t) * 2, blur=1)


def explosion(t, radius, seed=0, tones=(CRIMSON, ORANGE, "#ffe97a")):
    heat = clamp(1.25 - t * 1.8)
    flames = [(x, y, r * heat) for x, y, r in _puffs(t, radius * .9, 10, seed, .45)]
    return (ring(radius * 1.1 * fast(t * 1.6 + .1), GOLD, 3, 1 - t * 2.4)
            + smoke(t, radius, ("#3f3733", "#665c55", "#8a7f76"), seed) + glow(radius, tones[1], heat * .6)
            + group(billow(flames, *tones), blur=1) + sparks(t, radius * 1.25, GOLD)
            + group(flash(radius * .9, GOLD, seed=seed), at=(0, radius * .15), opacity=1 - t * 5))


def flame(size, t, tones=(CRIMSON, ORANGE, "#ffe97a"), **placing):
    sway = 3 * math.sin(t * math.tau)
    tongue = f"M0 -4C8 -4 9 5 4 11C2 14 {sway + 2:.1f} 17 {sway:.1f} {22 + sway:.1f}C-2 15 -7 12 -7 4C-7 -1 -4 -4 0 -4"
    return group(*(group(path(tongue, colour), scale=share) for colour, share in zip(tones, (1, .72, .42))),
                 scale=size / 22, **placing)


def bolt(start, end, colour, width, seed, bends=9):
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    points = [start]
    for along, side, _ in scatter(bends, seed)[1:]:
        swing = (side - .5) * min(48 / length, .45)
        points.append((x0 + (x1 - x0) * along - (y1 - y0) * swing, y0 + (y1 - y0) * along + (x1 - x0) * swing))
    return shining(through(points + [end]), colour, width)


def crescent(radius, colour, thickness=.3):
    """The trail of a blade, bulging upwards."""
    shape = f"M{-radius} 0Q0 {radius * 1.3} {radius} 0Q0 {radius * (1.3 - 2 * thickness)} {-radius} 0"
    return group(path(shape, colour, colour, 5), blur=2) + path(shape, WHITE, colour, 1.5)


def pillar(radius, height, colour, opacity):
    """Streaks of light that stand on a circle."""
    streaks = (path(through(((x, y), (x, y + height * (.45 + .55 * tall)))), stroke=colour, width=radius * (.06 + .12 * own))
               for way, tall, own in scatter(16, 4) for x, y in [polar(radius, way, FLAT)])
    return group(*streaks, blur=4, opacity=opacity)


def seal(radius, colour, turn, emblem=""):
    """A circle of the eight trigrams, drawn on the ground."""
    def trigram(number):
        lines = "".join(f"M-13 {y}H13" if number >> line & 1 else f"M-13 {y}H-4M4 {y}H13" for line, y in enumerate((76, 83, 90)))
        return group(path(lines, stroke=WHITE, width=3.2), turn=number / 8)

    marks = "".join(map(trigram, range(8)))
    return (group(disc(radius, colour), flat=FLAT, opacity=.2) + ring(radius, colour, 3) + ring(radius * .67, colour, 2)
            + group(marks, turn=turn, scale=radius / 100, flat=FLAT, opacity=.85) + group(emblem, scale=radius / 100, flat=FLAT))


def cloud(size, **placing):
    """A lucky cloud, with its curls."""
    puffs = ((-26, -2, 11), (27, -2, 11), (-12, -4, 14), (13, -4, 14), (-8, 7, 13), (9, 8, 12))
    curls = path("M-17 -3a6 6 0 1 1 7 3a3 3 0 0 1 -2 -5M18 -3a6 6 0 1 0 -7 3a3 3 0 0 0 2 -5", stroke="#a9c6e8", width=1.4)
    return group(billow(puffs, "#b4cdec", "#f4f9ff"), curls, scale=size / 38, **placing)
