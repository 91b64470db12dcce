"""Soldiers and spells in every style of portrait: close-ups of the map models, and painted emblems."""
from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter, ImageOps

from figures import emblems, poses
from figures.cast import SOLDIERS
from figures.rig import HEAD, figure
from lib import pov, svg

SCALE = 2
# Style: its atlas and its side in points.
STYLES = {"small": ("barrack_head", 60), "normal": ("barrack_head", 111), "cannotTrain": ("barrack_head", 111),
          "cannotAchieveLevel": ("barrack_head", 111), "finish": ("barrack_head", 84), "normal-small": ("barrack_head", 80),
          "training": ("barrack_head", 84), "war": ("logo_war", 84), "warReport": ("warreport-soldier", 52)}
LOCKED_BRIGHTNESS = {"cannotTrain": 1, "cannotAchieveLevel": .6}
CARD, SPELL_CARD = (360, 400), 250
# By mount: the point in the middle of a close-up, as (right, up), and the close-up's side, in model units.
FRAMING = {None: (0, HEAD - .06, .92), "ram": (.04, .56, 1.5), "kite": (-.04, .76, 1.22), "armoured_horse": (.08, .98, 1.08)}
SHOWING_OFF = {
    "slash": poses.Pose((.36, .66, .04, 5), (.24, .44, .2, 0), -3, -8, -.9),
    "thrust": poses.Pose((.34, .52, .1, 15), (.34, .46, .08, 0), 6, 0, .9, -.6),
    "shoot": poses.MOTIONS["shoot"][1],
    "cast": poses.Pose((.35, .56, .08, 5), (.33, .56, .18, 0), -3, flash=.5),
    "dance": poses.Pose((.37, .68, .06, 0), (.38, .46, .06, 0), -4, -10, flash=.3),
    "drop": poses.Pose((.36, .56, .14, 0), (.36, .56, .06, 0), stride=1),
    "blast": poses.MOTIONS["blast"][0]._replace(stride=1, knee=.8, lean=-5, flash=.2),
}


def _trace(model, window, zoom, elevation):
    shot = pov.Shot(model, tuple(round(side * zoom * pov.PIXELS_PER_UNIT) for side in window), 0, 1, zoom, elevation)
    body = pov.render({0: shot}, None)[0]
    # The same ink line as the interface's icons have.
    picture = Image.new("RGBA", body.size, pov.OUTLINE_COLOUR)
    picture.putalpha(body.getchannel("A").filter(ImageFilter.GaussianBlur(1.6)).point(lambda alpha: min(255, alpha * 9)))
    picture.alpha_composite(ImageEnhance.Brightness(body).enhance(1.06))
    return picture


def _close_up(look):
    right, up, side = FRAMING.get(look.mount, FRAMING[None])
    pose = poses.carrying(look)
    whole = _trace(figure(look._replace(size=1), pose, 42 if look.mount == "ram" else 20), (1, 1, 1.8, .4), 5, 10)
    unit, half = 5 * pov.PIXELS_PER_UNIT, side / 2
    picture = whole.crop(tuple(round(edge * unit) for edge in (1 + right - half, 1.8 - up - half, 1 + right + half, 1.8 - up + half)))
    corners = Image.new("L", picture.size)
    ImageDraw.Draw(corners).rounded_rectangle((2, 2, picture.width - 3, picture.height - 5), picture.width // 11, 255)
    picture.putalpha(ImageChops.multiply(picture.getchannel("A"), corners))
    return picture


def _full_length(look):
    pose = SHOWING_OFF.get(look.motion, poses.carrying(look))
    if look.mount == "armoured_horse":
        pose = pose._replace(effort=1)
    whole = _trace(figure(look._replace(size=1), pose, 48 if look.mount in ("ram", "armoured_horse") or look.motion == "shoot" else 24),
                   (1.1, 1.1, 2, .5), 7, 14)
    size = tuple(side * SCALE for side in CARD)
    body = ImageOps.contain(whole.crop(whole.getbbox()), size, Image.LANCZOS)
    card = Image.new("RGBA", size)
    card.paste(body, ((size[0] - body.width) // 2, size[1] - body.height))
    return card


def _styled(picture, style):
    picture = picture.resize((STYLES[style][1] * SCALE,) * 2, Image.LANCZOS)
    if style in LOCKED_BRIGHTNESS:
        picture = ImageEnhance.Brightness(picture.convert("LA").convert("RGBA")).enhance(LOCKED_BRIGHTNESS[style])
    return picture


def bake(out):
    spells = {code: svg.render(emblems.spell(code).svg(), SPELL_CARD * SCALE / emblems.SIDE) for code in emblems.SPELLS}
    faces = {code: _close_up(look) for code, look in SOLDIERS.items()} | spells
    lists = {}
    for style, (atlas, _) in STYLES.items():
        lists.setdefault(atlas, {}).update({f"logo-{style}-{code}.png": _styled(face, style) for code, face in faces.items()})
    out.atlases("soldier-portraits", lists, scale=SCALE, trim=False)
    for code, card in ({code: _full_length(look) for code, look in SOLDIERS.items()} | spells).items():
        out.atlas(f"info-card-{code}", {f"logo-infoPanel-{code}.png": card}, scale=SCALE)
