"""Renders lib.shapes models with POV-Ray under the map's one camera and light.

Each picture is cached by its scene, so changing one model renders that one alone.
"""
import hashlib
import math
import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter

from lib.atlas import Frame
from lib.paths import CACHE
from lib.shapes import TEXTURES, Shape, vec

# Seen from asin(0.75) above the ground and turned by 45 degrees, a cell is an 84 x 63 diamond.
ELEVATION = math.degrees(math.asin(.75))
PIXELS_PER_UNIT = 84 / math.sqrt(2)
PIXELS_PER_HEIGHT = PIXELS_PER_UNIT * math.cos(math.radians(ELEVATION))
SUPERSAMPLE = 2
SUN = (-.52, .8, -.42)
# Direction and colour. The dim ones stand in for the sky and darken the corners that they cannot reach.
LIGHTS = [(SUN, (.92, .82, .62)), ((-.75, .42, -.5), (.34, .3, .22)), ((.75, .45, -.55), (.22, .27, .39)),
          ((.1, .3, -.95), (.28, .27, .27)), ((.25, .85, .5), (.14, .17, .22))]
# Ground shadows are cast from higher up, so that they stay near their owner's cells.
SHADOW_SUN = (-.4, .9, -.12)
SHADOW_COLOUR = (18, 30, 34)
OUTLINE_COLOUR = (44, 28, 20)
PIXELS_PER_RUN = 1_500_000


@dataclass
class Shot:
    """A model and its window: pixels left of, right of, above and below the model's origin."""
    model: Shape
    window: tuple = (200, 220, 300, 150)
    shadow: float = 1
    outline: float = .7
    zoom: float = 1
    elevation: float = ELEVATION

    @property
    def size(self):
        left, right, above, below = self.window
        return left + right, above + below


def project(x, y, z):
    """Where a model point lands, in pixels right of and above the origin."""
    return 42 * (x - z), 31.5 * (x + z) + y * PIXELS_PER_HEIGHT


def _light(direction, colour, elevation):
    return f"light_source{{{vec(direction)}*1e5 rgb{vec(colour)} parallel point_at 0 rotate x*{-elevation:.3f}}}\n"


def _cell(shot, index, x, y):
    """The model in screen space with its window's top-left corner at (x, -y); under it, its shadow alone."""
    left, right, above, below = shot.window
    unit = PIXELS_PER_UNIT * shot.zoom

    def place(row):
        # Each copy lies far behind the last, so that none shades another.
        return (f"scale {unit:.4f} rotate x*{-shot.elevation:.3f} "
                f"translate<{x + left},{-y - above - row * shot.size[1]},{(index * 2 + row) * 40}*{unit:.1f}>")

    text = f"#declare Model=object{{{shot.model.text} rotate y*-45}}\nobject{{Model {place(0)}}}\n"
    if shot.shadow:
        depth = unit * math.sin(math.radians(shot.elevation))
        ground = f"<{-left / unit},-.002,{-below / depth}>,<{right / unit},-.001,{above / depth}>"
        text += (f"object{{Model no_image {place(1)}}}\nlight_group{{"
                 + _light(SHADOW_SUN, (1, 0, 0), shot.elevation) + _light((0, 1, .01), (0, 1, 0), shot.elevation)
                 + f"box{{{ground} pigment{{rgb 1}} finish{{ambient 0 diffuse 2 brilliance .01}} no_shadow "
                 + f"{place(1)}}} global_lights off}}\n")
    return text


def trace(scene, width, height, threads=1):
    """Runs POV-Ray on a whole scene; returns straight-alpha RGBA."""
    textures = "".join(TEXTURES[name] for name in sorted(set(re.findall(r"T_[0-9a-f]{10}", scene))))
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "scene.pov").write_text("#version 3.7;\nglobal_settings{assumed_gamma 1}\n" + textures + scene)
        result = subprocess.run(["povray", "scene.pov", f"+W{width}", f"+H{height}", "+UA", "-A", "-D", "-V", "+FT",
                                 "File_Gamma=sRGB", f"+WT{threads}"], cwd=folder, capture_output=True, text=True)
        if result.returncode:
            raise RuntimeError(result.stderr[-500:])
        return Image.open(Path(folder, "scene.tga")).convert("RGBA")


def _flat(colour, alpha):
    image = Image.new("RGBA", alpha.size, colour)
    image.putalpha(alpha)
    return image


def _shadow(mask, shot):
    """The mask's red channel is where the sun reaches, its green one where the sky overhead does."""
    def darkness(channel, blur):
        lit = mask.getchannel(channel).filter(ImageFilter.GaussianBlur(blur * SUPERSAMPLE * shot.zoom))
        return 1 - np.asarray(lit, np.float32) / 255

    alpha = 1 - (1 - .36 * darkness("R", 1.6)) * (1 - .4 * darkness("G", 3.5))
    return _flat(SHADOW_COLOUR, Image.fromarray(np.where(alpha < .015, 0, alpha * shot.shadow * 255).astype(np.uint8)))


def _develop(shot, cell):
    width, height = (side * SUPERSAMPLE for side in shot.size)
    body = cell.crop((0, 0, width, height))
    picture = _shadow(cell.crop((0, height, width, 2 * height)), shot) if shot.shadow else Image.new("RGBA", body.size)
    if shot.outline:
        rim = body.getchannel("A").filter(ImageFilter.BoxBlur(1.5)).point(lambda a: min(255, a * 3) * shot.outline)
        picture.alpha_composite(_flat(OUTLINE_COLOUR, rim))
    crisp = _flat(OUTLINE_COLOUR, Image.new("L", body.size, 255))
    crisp.alpha_composite(body)
    crisp = crisp.convert("RGB").filter(ImageFilter.UnsharpMask(3, 35, 0))
    crisp.putalpha(body.getchannel("A"))
    picture.alpha_composite(crisp)
    return picture.resize(shot.size, Image.HAMMING)


def _render_batch(batch):
    """Traces the shots side by side in one image and stores each in the cache."""
    shots = [shot for _, shot in batch]
    lefts = np.cumsum([0] + [shot.size[0] for shot in shots])
    width, height = int(lefts[-1]), max(shot.size[1] * (2 if shot.shadow else 1) for shot in shots)
    scene = (f"camera{{orthographic location<{width / 2},{-height / 2},-6000> direction z "
             f"right x*{width} up y*{height}}}\n"
             + "".join(_light(*light, shots[0].elevation) for light in LIGHTS)
             + "".join(_cell(shot, i, lefts[i], 0) for i, shot in enumerate(shots)))
    image = trace(scene, width * SUPERSAMPLE, height * SUPERSAMPLE)
    for i, (path, shot) in enumerate(batch):
        cell = image.crop((lefts[i] * SUPERSAMPLE, 0, lefts[i + 1] * SUPERSAMPLE, image.height))
        _develop(shot, cell).save(path, compress_level=1)


def _batches(pending):
    """Shots that share an image share their lights, and so their elevation and zoom."""
    batch = []
    for path, shot in pending.items():
        if batch and ((shot.elevation, shot.zoom) != (batch[0][1].elevation, batch[0][1].zoom) or len(batch) >= 16
                      or len(batch) * shot.size[0] * shot.size[1] * 2 > PIXELS_PER_RUN):
            yield batch
            batch = []
        batch.append((path, shot))
    if batch:
        yield batch


def render(shots, canvas=1024):
    """{name: Shot} to {name: Frame}, the model's origin at the centre of a square canvas.

    With canvas=None the results are plain images of the shots' windows.
    """
    CACHE.mkdir(parents=True, exist_ok=True)
    renderer = Path(__file__).read_text()
    paths = {name: CACHE / (hashlib.md5((renderer + _cell(shot, 0, 0, 0) + repr((shot.window, shot.shadow, shot.outline)))
                                        .encode()).hexdigest() + ".png") for name, shot in shots.items()}
    with ThreadPoolExecutor(5) as pool:
        list(pool.map(_render_batch, _batches({paths[n]: s for n, s in shots.items() if not paths[n].exists()})))
    images = {name: Image.open(path).convert("RGBA") for name, path in paths.items()}
    if canvas is None:
        return images
    return {name: Frame(images[name], (canvas // 2 - shot.window[0], canvas // 2 - shot.window[2]),
                        (canvas, canvas)).trimmed() for name, shot in shots.items()}
