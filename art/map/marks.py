"""What lies flat on the ground: floors, ruins, placement grids, the deploy ban and the range circle."""
import numpy as np

from lib import pov, svg
from lib.shapes import box, group, paint, rod
from map.models import nature, props
from map.models.architecture import frustum
from map.models.materials import CHAR, DARK, DARK_WOOD, EARTH, STONE, masonry
from map.painting import blank, noise, step, to_image, wash

DIAMOND = [(42, 0), (84, 31.5), (42, 63), (0, 31.5)]
# The deploy ban's outlines by picture number: the cell's upper right, lower right, lower left and upper left sides.
BAN_SIDES = {1: (0, 1), 2: (1, 2), 3: (2, 3), 4: (3, 0)}
# The game lays the ban's pictures at opacity 50 for the veil and 100 for the line, out of 255, so both are drawn at
# full strength: the line white within the ban cell, edged dark at the border so that it shows on pale ground too.
BAN_LINE, BAN_RIM = 10, 3


def _footprint(cells):
    """Picture size and each pixel's place in cells from the middle."""
    size = (cells * 84, cells * 64)
    y, x = np.mgrid[:size[1], :size[0]].astype(np.float32)
    across, down = (x + .5 - size[0] / 2) / 84, (y + .5 - size[1] / 2) / 63
    return size, down + across, down - across


def floor(cells):
    """A yard of trodden earth, fringed with grass."""
    size, column, row = _footprint(cells)
    medium, fine = noise(size, 34, cells), noise(size, 5, cells + 9, 2)
    beyond = [np.maximum(np.abs(axis) - cells / 2 + .45, 0) for axis in (column, row)]
    edge = np.hypot(*beyond) - .34 + medium * .035 + fine * .03
    yard = blank(size, "#dcc488")
    wash(yard, "#c8a868", step(medium + fine * .5, -.2, 1) * .7)
    wash(yard, "#b89c5c", step(edge, -.2, -.04) * .6)
    wash(yard, "#6ca440", step(edge, -.05, 0))
    return to_image(yard * (1 + fine * .04)[..., None], step(edge, .1, -.02))


def _patch(cells, colour, opacity):
    size, column, row = _footprint(cells)
    edge = np.hypot(column, row) / (cells / 2) + noise(size, 18, cells) * .12
    return to_image(blank(size, colour) * (1 + noise(size, 5, 3, 2) * .08)[..., None], step(edge, .95, .55) * opacity)


def ruins(cells):
    reach, brick = cells * .33, masonry("#a09890")
    rubble = (STONE, CHAR, paint("#8c8480", mottle=.3), paint("#5c6c80"))
    parts = []
    for i, (x, z, chance) in enumerate(props.scatter(5 + cells * cells * 3, reach, cells)):
        size = chance.uniform(.08, .13 + .035 * cells) * (1.25 - np.hypot(x, z) / reach * .6)
        beam = box(.25 + chance.random() * .17 * cells, .08, .09,
                   chance.choice((CHAR, DARK_WOOD, CHAR, paint("#983020", mottle=.5))))
        parts.append((beam.turn(z=chance.uniform(0, 24)).turn(i * 67).move(y=.08) if i %
                      3 == 1 else props.boulder(size, i, chance.choice(rubble))).move(x, 0, z))
    if cells > 1:
        for i, tall in enumerate((.62, .45, .3, .14)[:cells + 1]):
            parts += [
                box(.3, tall, .18, brick, (reach * .8 - .3 * i, 0, reach * .8)),
                box(.18, tall * .8, .3, brick, (reach * .8 + .07, 0, reach * .8 - .3 * i - .1))
            ]
        parts += [rod((x, 0, -x), (x * 1.1, .5, -x), .07, CHAR, .04) for x in (-reach * .7, reach * .75)]
    return group(parts)


def tombstone():
    stele = group(frustum(.44, .24, .1, .03, STONE), box(.3, .45, .09, STONE),
                  rod((0, .45, -.045), (0, .45, .045), .15, STONE),
                  [box(.1, .06, .1, DARK, (0, y, 0)) for y in (.2, .31, .42)])
    return group(props.boulder(.22, 2, EARTH, .6).move(z=.17), stele, nature.grass(1, .18).move(.24, 0, -.05)).turn(65)


def _points(corners):
    return " ".join(f"{x},{y}" for x, y in corners)


def overlays():

    def cell(fill, line):
        return svg.document(
            84, 63,
            f'<polygon points="{_points(DIAMOND)}" fill="{fill}" fill-opacity=".62"/><polygon points="42,2 81.3,31.5 42,61 2.7,31.5" '
            f'fill="none" stroke="{line}" stroke-width="2" stroke-opacity=".8"/>')

    pictures = {
        "1green.png": cell("#20d848", "#d8ffc8"),
        "1red.png": cell("#f02820", "#ffc8b8"),
        "mapshadow00.png": svg.document(84, 63, f'<polygon points="{_points(DIAMOND)}" fill="#fff"/>')
    }
    # Each side's band runs past its corners and is cut by the cell, so that it ends on the neighbouring sides and the
    # bands of a straight border meet without a seam.
    cell_clip = f'<clipPath id="c"><polygon points="{_points(DIAMOND)}"/></clipPath>'
    for number, (start, end) in BAN_SIDES.items():
        (x0, y0), (x1, y1) = DIAMOND[start], DIAMOND[end]
        line = _points([(x0 - (x1 - x0), y0 - (y1 - y0)), (x1 + (x1 - x0), y1 + (y1 - y0))])
        band = '<polyline points="{}" stroke="{}" stroke-width="{}"/>'
        pictures[f"mapshadow0{number}.png"] = svg.document(
            84, 63, f'<g clip-path="url(#c)">{band.format(line, "#fff", 2 * (BAN_RIM + BAN_LINE))}'
            f'{band.format(line, "#182810", 2 * BAN_RIM)}</g>', cell_clip)
    # Points up and left along the ground; the game mirrors it for the other three sides.
    arrow = '<path d="M-24 0L2-24V-11H22V11H2V24z" stroke-linejoin="round" stroke-width="3.5" transform="translate(32 %d) scale(1 .75) rotate(45)" %s/>'
    pictures["arrow.png"] = svg.document(
        64, 54, arrow % (29, 'fill="#1c5c18" stroke="#1c5c18"') + arrow % (25, 'fill="url(#g)" stroke="#f4ffe0"'),
        '<linearGradient id="g"><stop stop-color="#b8f850"/><stop offset="1" stop-color="#30b030"/></linearGradient>')
    # The top left quarter of the range ellipse.
    pictures["war_circle.png"] = svg.document(
        400, 300, '<ellipse cx="400" cy="300" rx="396" ry="296" fill="url(#g)" stroke="#fff" stroke-width="5"/>',
        '<radialGradient id="g"><stop offset=".7" stop-color="#fff" stop-opacity=".06"/><stop offset="1" stop-color="#fff" stop-opacity=".42"/></radialGradient>'
    )
    return svg.render_all(pictures)


def bake(out):
    pictures = overlays()
    for cells in range(2, 6):
        pictures[f"{cells}floor.png"] = floor(cells)
    for cells in (2, 3):
        pictures[f"{cells}obstacleFloor.png"] = _patch(cells, "#5c9c3c", .6)
    heaps = pov.render(
        {
            cells: pov.Shot(ruins(cells), (cells * 42, cells * 42, cells * 32, cells * 32), outline=.5)
            for cells in range(1, 6)
        },
        canvas=None)
    for cells, heap in heaps.items():
        pictures[f"ruins{cells}.png"] = scorched = _patch(cells, "#40342c", .8)
        scorched.alpha_composite(heap)
    pictures["war_tombstone.png"] = pov.render({0: pov.Shot(tombstone(), (32, 32, 34, 26))}, canvas=None)[0]
    out.atlas("marks", pictures, trim=False)
