"""The backdrop of the first page and the loading scene: a walled town at sunrise under the game's title."""
import numpy as np

from lib import pov, svg
from lib.shapes import box, group, rod
from map.models import civic, defences, nature, props
from map.models.architecture import bastion, door, frustum, house, spread
from map.models.materials import DARK, RED, Look
from map.painting import blank, noise, stamp, step, to_image, wash

DENSITY = 1.5
SIZE = WIDTH, HEIGHT = 1704, 960
ELEVATION = 13


def landscape():
    y, x = np.mgrid[:HEIGHT, :WIDTH].astype(np.float32)
    picture = blank(SIZE, "#2f7cc4")
    wash(picture, "#8fd0e4", step(y, -60, 330))
    wash(picture, "#ffe2a4", step(y, 200, 520))
    sun = np.hypot(x - 300, y - 330)
    wash(picture, "#ffd890", np.exp(-sun / 330) * .9)
    wash(picture, "#fffbe4", step(sun, 74, 66))
    clouds = noise(SIZE, 380, 4, 5, .2)
    wash(picture, "#fff4e0", step(clouds, .2, .9) * step(y, 520, 250) * .75)
    grain = noise(SIZE, 40, 9, 4, 2.2)
    for seed, (colour, foot, height, width) in enumerate(
        (("#9cb4cc", 560, 270, 170), ("#6498b0", 610, 260, 150), ("#3c8484", 670, 230, 190))):
        peaks = np.abs(noise((WIDTH, 1), width, seed + 21, 4)[0])
        crest = foot - 50 - height * np.tanh(peaks * 1.3) * (.45 + .7 * step(np.abs(x[0] - WIDTH / 2), 150, 750))
        rock = step(y - crest, 0, 2)
        wash(picture, colour, rock)
        wash(picture, "#24506c", rock * step(grain, 0, 1.2) * .08 * (seed + 1))
        wash(picture, "#f8ecd0", rock * step(y + clouds * 40, foot - 170, foot + 30) * .8)
    meadow = step(y + 8 * np.sin(x / 170), 655, 658)
    wash(picture, "#a4cc54", meadow)
    wash(picture, "#4c9840", meadow * step(y + noise(SIZE, 200, 6, 4, .15) * 60, 660, 900))
    road = np.abs(x - WIDTH / 2) - 40 - (y - 700) * .75 + noise(SIZE, 60, 8, 3, .2) * 18
    wash(picture, "#e0c080", step(road, 4, -4) * (y > 720))
    return to_image(picture)


def town():
    """Built facing -z and turned to the camera."""
    stone, blue, jade = Look(6, 9, "#d8402c"), Look(7, 9, "#2f74d8"), Look(7, 9, "#20a080")
    rampart = group(frustum(19, 1.2, 1.7, .12, stone.stone), box(19, .1, 1.1, stone.coping, (0, 1.65, 0)),
                    [box(.34, .3, .16, stone.coping, (x, 1.7, -.46)) for x in spread(9.2, 34)])
    gate = group(frustum(4.2, 2, 2.2, .15, stone.stone), box(4.1, .12, 1.9, stone.coping, (0, 2.15, 0)),
                 rod((0, 1.1, -1.02), (0, 1.1, 0), .72, stone.coping), box(1.44, 1.1, .4, stone.coping, (0, 0, -.82)),
                 rod((0, 1.1, -1.04), (0, 1.1, 0), .58, DARK),
                 door(.5, .6, stone).scale(2.1).move(z=-1.03),
                 house(3.1, 1.4, 1.05, stone, 2, .5,
                       .32).move(y=2.25), [props.lantern(.2).move(x, 1.55, -1.15) for x in (-1.2, 1.2)],
                 [props.lion(size=1.9).move(x, 0, -1.7) for x in (-1.5, 1.5)])
    tower = group(bastion(2.1, 2.3, stone, .18), house(1.2, 1.2, .95, blue, 2, 1, .28).move(y=2.3))
    flags = [props.flag(RED, 1.9, .75).turn(-45).move(x, 1.7, 0) for x in (-9, -3, 2.6, 8.7)]
    return group(rampart, gate, tower.move(-7), tower.move(7), flags,
                 civic.town_hall(Look(9, 9)).turn(-70).scale(1.15).move(-4.4, 0, 3),
                 house(1.5, 1.5, 1.1, jade, 4, 1, .3).turn(25).move(4.7, .6, 3), [
                     nature.tree(colour, 3).scale(1.6).move(x, 0, z)
                     for x, z, colour in ((-9.8, -.9, nature.GREEN), (9.8, -.9, nature.GREEN), (-10.8, 1, "#409c44"),
                                          (10.9, 1, nature.MAPLE), (2.6, 3, nature.BLOSSOM), (8.8, 3, nature.GINKGO),
                                          (-8.7, 3, nature.BLOSSOM))
                 ]).turn(45)


# The game's name in each language, drawn in the same gold over a red rim, with a line on the ribbon beneath it.
NAMES = {
    None: ("三国城寨", "LXGW WenKai", 138, "WALLED TOWN", 5),
    "en": ("Walled Town", "P052", 120, "THREE KINGDOMS", 4),
}


def lettering(name, font, size, ribbon, spacing):

    def word(attributes):
        return f'<text x="568" y="150" font-family="{font}" font-weight="bold" font-size="{size}" text-anchor="middle" stroke-linejoin="round" {attributes}>{name}</text>'

    defs = (
        '<linearGradient id="gold" x2="0" y2="1"><stop offset=".1" stop-color="#fffbd8"/><stop offset=".5" stop-color="#ffd23c"/>'
        '<stop offset=".95" stop-color="#f08418"/></linearGradient><filter id="soft"><feGaussianBlur stdDeviation="6"/></filter>'
    )
    body = (
        word('stroke="#201010" stroke-width="26" opacity=".5" filter="url(#soft)" transform="translate(0 8)"') +
        word('stroke="#3c120c" stroke-width="25" transform="translate(0 3)"') +
        word('stroke="#b82418" stroke-width="17"') + word('fill="url(#gold)" stroke="url(#gold)" stroke-width="5"') +
        '<path d="M418 182h300l-14 17 14 17H418l14-17z" fill="#a82016" stroke="#ffd23c" stroke-width="2"/>'
        f'<text x="570" y="207" font-family="Noto Serif CJK SC" font-weight="bold" font-size="22" letter-spacing="{spacing}" text-anchor="middle" fill="#fff0c0">{ribbon}</text>'
    )
    return svg.render(svg.document(1136, 640, body, defs), DENSITY)


def bake(out):

    def near(model, zoom):
        return pov.Shot(model, (330, 330, 560, 70), zoom=zoom, elevation=ELEVATION, outline=.4)

    siege = Look(6, 9)
    frames = pov.render(
        {
            "town": pov.Shot(town(), (852, 852, 520, 90), zoom=1.15, elevation=ELEVATION, outline=.5),
            "peach": near(nature.tree(nature.BLOSSOM, 2), 3.3),
            "pine": near(nature.pine(), 3.2),
            "catapult": near(defences.catapult(siege, 0).move(y=-.37).turn(100), 2),
            "cannon": near(defences.cannon(siege).move(y=-.79).turn(-65), 2),
            "bush": near(group(nature.bush(.4, blossom="#ffe066"),
                               nature.rocks(.5).move(.5, 0, -.5)), 2.4),
        },
        canvas=2048)
    picture = landscape()
    for name, x, y in (("town", 852, 735), ("catapult", 400, 835), ("cannon", 1320, 835), ("peach", 70, 905),
                       ("pine", 1650, 910), ("bush", 190, 935), ("bush", 1470, 945)):
        stamp(picture, frames[name], x, y)
    # The buttons and the progress bar stand on the darkened foot of the picture.
    shade = step(np.arange(HEIGHT, dtype=np.float32), 720, HEIGHT)[:, None] * .55
    picture.alpha_composite(to_image(blank(SIZE, "#142420"), shade))
    # The Chinese title is the common picture; another language's stands beside it under the same name.
    for language, name in NAMES.items():
        titled = picture.copy()
        titled.alpha_composite(lettering(*name))
        atlas = f"title.{language}" if language else "title"
        out.atlas(atlas, {"firstPage.jpg": titled}, scale=DENSITY, extension="jpg", quality=90)
