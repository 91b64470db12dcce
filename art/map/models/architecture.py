"""Roofs, storeys, terraces and the other parts that the town's buildings share."""
import math

from lib.shapes import ball, box, group, mesh, rod, sheet, slab, tube
from map.models.materials import DARK, DARK_WOOD, GOLD, PAPER, RED, WOOD

RIB_PITCH = .17
ROOF_ROWS = 6


def around(shape, count=4, start=0):
    return [shape.turn(start + 360 * i / count) for i in range(count)]


def corners(shape, x, z=None, y=0):
    return [shape.move(sx * x, y, sz * (x if z is None else z)) for sx in (-1, 1) for sz in (-1, 1)]


def spread(half, count):
    """`count` evenly spaced values from -half to half."""
    return [half * (2 * i / (count - 1) - 1) for i in range(count)] if count > 1 else [0]


def _roof_point(x, z, climb, corner, height, curl):
    """`climb` runs from 0 at the eaves to 1 at the ridge; `corner` is 1 on a hip."""
    return x, height * (.38 * climb + .62 * abs(climb)**2.2) + curl * corner**3 * (1 - climb)**2, z


def _slope(half, half_at, reach, run, height, curl, top, material):
    """One ribbed face, its eaves `reach` towards -z."""
    columns = max(2, round(2 * half / RIB_PITCH)) * 3 + 1
    rows = []
    for climb in [0] + [top * i / ROOF_ROWS for i in range(ROOF_ROWS + 1)]:
        limit, row = half_at(climb), []
        for i, along in enumerate(spread(half, columns)):
            x = max(-limit, min(limit, along))
            x, y, z = _roof_point(x, climb * run - reach, climb, abs(x) / max(limit, 1e-3), height, curl)
            row.append((x, y + (-.06 if not rows else .04 if i % 3 else 0), z))
        rows.append(row)
    return sheet(rows, material)


def roof(width, depth, height, look, hip=1.0, top=1.0):
    """A curved tiled roof with its ridge along x.

    Its ends are hipped for the share `hip` of the climb and gabled above; `top` below 1 leaves a skirt.
    """
    a, b = width / 2, depth / 2
    curl = .04 if look.thatched else .13 + .09 * b
    hip = min(hip, top)

    def half_ridge(climb):
        return a - b * min(climb, hip)

    parts = around(_slope(a, half_ridge, b, b, height, curl, top, look.tiles), 2)
    if hip:
        parts += around(_slope(b, lambda climb: b * (1 - climb), a, b, height, curl, hip, look.tiles), 2, 90)
    edge = [
        _roof_point(half_ridge(c), b * (1 - c), c, 1, height, curl)
        for c in sorted({hip, *(top * i / 6 for i in range(7))})
    ]
    edge = [(x, y + .04, z) for x, y, z in edge]
    tip = (edge[0][0] + .05 * bool(hip), edge[0][1] + .1, edge[0][2] + .05)
    for sx in (-1, 1):
        for sz in (-1, 1):
            parts.append(
                tube([(sx * x, y, sz * z) for x, y, z in [tip] * (not look.thatched) + edge], .036, look.ridge, .052))
    if hip < top:
        gable = [(z, y - .05) for x, y, z in edge if z <= b * (1 - hip) + 1e-6]
        plate = slab(gable + [(-z, y) for z, y in gable[-2::-1]], .04, look.pillar if hip else look.wall)
        parts += around(plate.move(z=half_ridge(1) - .09), 2, 90)
    if top == 1:
        parts.append(_crest(half_ridge(1), look).move(y=height))
    return group(parts)


def _crest(half, look):
    if half < .05:
        return finial(look)
    horn = tube([(half - .04, .05, 0), (half + .07, .16, 0), (half + .03, .29, 0), (half - .07, .31, 0)], .075,
                look.ridge, .025)
    return group(box(2 * half, .13, .1, look.ridge), None if look.thatched else around(horn, 2), look.rank >= 5
                 and ball((0, .22, 0), .1, GOLD))


def finial(look):
    material = DARK_WOOD if look.thatched else GOLD
    return group(rod((0, -.05, 0), (0, .14, 0), .12, material, .05), ball((0, .2, 0), .095, material),
                 rod((0, .25, 0), (0, .36 + .02 * look.rank, 0), .04, material, 0))


def round_roof(radius, height, look, sides=6):
    """A pointed roof of several sides, as on a pavilion."""
    half, curl = radius * math.tan(math.pi / sides), .05 if look.thatched else .16
    face = _slope(half, lambda climb: half * (1 - climb), radius, radius, height, curl, 1, look.tiles)
    edge = tube([_roof_point(half * (1 - c), -radius * (1 - c), c, 1, height, curl) for c in (-.05, .15, .35, .6, 1)],
                .04, look.ridge).move(y=.04)
    return group(around(group(face, edge), sides), finial(look).move(y=height))


def door(width, height, look):
    studs = [ball((x, y * height, -.04), .022, GOLD) for x in spread(width * .3, 4) for y in (.3, .55, .8)]
    return group(box(width + .08, height + .04, .04, DARK_WOOD), box(width, height, .07,
                                                                     DARK if look.thatched else RED),
                 box(.02, height, .08, DARK), look.rank >= 2 and studs)


def window(width, height):
    return group(box(width, height, .04,
                     PAPER), [box(.022, height, .06, DARK_WOOD, (x, 0, 0)) for x in spread(width / 2, 4)],
                 [box(width, .025, .06, DARK_WOOD, (0, y, 0)) for y in (0, height / 2, height)])


def _facade(width, height, look, entrance):
    bays = 1 if width < .85 else 3 if width < 2 else 5
    bay = width / bays
    parts = [rod((x, 0, 0), (x, height, 0), .06, look.pillar) for x in spread(width / 2, bays + 1)]
    parts.append(box(width + .16, .1, .13, look.beam, (0, height - .12, 0)))
    for i, x in enumerate(spread((width - bay) / 2, bays)):
        if entrance and i == bays // 2:
            parts.append(door(min(bay * .8, .5), height * .66, look).move(x, 0, .03))
        else:
            parts.append(window(bay * .55, height * .32).move(x, height * .26, .04))
    return group(parts)


def storey(width, depth, height, look, entrance=True):
    """Pillars, walls and windows on the two sides that the camera can see, whichever way it is turned by 90."""
    return group(box(width - .08, height + .08, depth - .08, look.wall),
                 _facade(width, height, look, entrance).move(z=-depth / 2),
                 around(_facade(depth, height, look, False).move(z=-width / 2), 2, 90))


def house(width, depth, height, look, storeys=1, hip=.5, eaves=.2):
    """Faces -z; turn it by 90 to face the sun. Upper storeys step in above a skirt roof."""
    parts, y = [], 0
    for floor in range(storeys):
        parts.append(storey(width, depth, height, look, floor == 0).move(y=y))
        y += height
        span = (width + 2 * eaves, depth + 2 * eaves)
        if floor == storeys - 1:
            parts.append(roof(*span, .3 + span[1] * .32, look, hip).move(y=y))
        else:
            step = min(.2, depth * .14)
            parts.append(roof(*span, span[1] * .55, look, top=min(.95, (eaves + step + .04) / (span[1] / 2))).move(y=y))
            width, depth, height, y = width - 2 * step, depth - 2 * step, max(height * .85, .7), y + .16
    return group(parts)


def pavilion(radius, height, look, sides=6, tiers=1):
    post = rod((0, 0, -radius), (0, height, -radius), .055, look.pillar)
    return group(around(post, sides, 180 / sides), [
        round_roof((radius + .2) * .68**i, .45 + radius * .4, look, sides).move(y=height + .48 * i)
        for i in range(tiers)
    ])


def frustum(width, depth, height, batter, material):
    """A block whose sides lean in by `batter`."""
    points = [(sx * (width / 2 - inset), y, sz * (depth / 2 - inset)) for y, inset in ((0, 0), (height, batter))
              for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    sides = [t for i in range(4) for t in ((i, (i + 1) % 4, i + 4), ((i + 1) % 4, (i + 1) % 4 + 4, i + 4))]
    return mesh(points, sides + [(4, 5, 6), (4, 6, 7)], material)


def stairs(width, height, look):
    """Descends from the origin towards -z."""
    count = max(2, round(height / .11))
    run = count * .1
    cheek = slab([(0, 0), (run + .06, 0), (run + .06, .08), (0, height + .08)], .08, look.coping).turn(90)
    return group(
        [box(width,
             height * (1 - i / count) - .01, .1, look.coping, (0, 0, -.05 - i * .1)) for i in range(count)],
        cheek.move(width / 2), cheek.move(-width / 2), look.rank >= 4
        and slab([(0, 0), (run + .1, 0), (0, height + .05)], width * .4, RED).turn(90))


def railing(width, material, gap=0.0, height=.2):
    """Along x, open for `gap` in the middle."""
    spans = [(-width / 2, -gap / 2), (gap / 2, width / 2)] if gap else [(-width / 2, width / 2)]
    parts = []
    for start, end in spans:
        middle, length = (start + end) / 2, end - start
        parts.append(box(length, .04, .04, material, (middle, height * .65, 0)))
        for x in spread(length / 2, max(2, round(length / .3) + 1)):
            parts += [
                box(.055, height, .055, material, (middle + x, 0, 0)),
                ball((middle + x, height, 0), .042, material)
            ]
    return group(parts)


def terrace(width, depth, height, look, steps=.7, rail=False):
    """A stone platform with stairs towards -z."""
    parts = [
        frustum(width, depth, height - .04, .04, look.stone),
        box(width, .05, depth, look.coping, (0, height - .05, 0)),
        box(width - .2, .012, depth - .2, look.stone, (0, height, 0)), steps
        and stairs(steps, height, look).move(z=-depth / 2)
    ]
    if rail:
        material = look.coping if look.rank >= 4 else RED if look.rank else WOOD
        parts += [
            railing(width - .1, material, steps).move(0, height, .05 - depth / 2),
            railing(width - .1, material).move(0, height, depth / 2 - .05),
            around(railing(depth - .1, material).move(0, height, .05 - width / 2), 2, 90)
        ]
    return group(parts)


def battlements(side, look, height=.17):
    count = max(3, round(side / .36))
    merlons = [
        box(side / count * .6, height, .13, look.coping, (x, 0, .06 - side / 2))
        for x in spread(side / 2 - side / count * .3, count)
    ]
    return group(around(group(merlons, box(side, height * .4, .11, look.coping, (0, 0, .06 - side / 2)))))


def bastion(side, height, look, batter=.14):
    """A battered stone tower with battlements."""
    top = side - 2 * batter
    return group(frustum(side, side, height, batter, look.stone),
                 battlements(top + .1, look).move(y=height), box(top, .005, top, look.coping, (0, height, 0)),
                 box(top + .14, .07, top + .14, look.trim if look.rank >= 3 else look.coping, (0, height - .08, 0)))
