"""Painting with arrays: noise, soft edges and blending, for the ground and the backdrop."""
import numpy as np
from PIL import Image

from lib.shapes import rgb


def noise(size, grain, seed, octaves=3, flatten=.75):
    """Smooth noise around 0, mostly within -1..1; `grain` is its wavelength in pixels."""
    width, height = size
    chance, total = np.random.RandomState(seed), np.zeros((height, width), np.float32)
    for octave in range(octaves):
        step = grain / 2**octave
        coarse = chance.normal(size=(int(height / step / flatten) + 2, int(width / step) + 2)).astype(np.float32)
        total += np.asarray(Image.fromarray(coarse).resize(size, Image.BICUBIC)) * .5**(octave + 1)
    return total


def step(value, low, high):
    """0 at `low`, 1 at `high`, smooth between."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def blank(size, colour):
    return np.tile(np.array(rgb(colour), np.float32), (size[1], size[0], 1))


def wash(canvas, colour, amount):
    canvas += (np.array(rgb(colour), np.float32) - canvas) * np.asarray(amount, np.float32)[..., None]


def to_image(canvas, alpha=1.0):
    layers = np.dstack([canvas, np.broadcast_to(alpha, canvas.shape[:2])])
    return Image.fromarray((np.clip(layers, 0, 1) * 255).astype(np.uint8), "RGBA")


def stamp(image, frame, x, y):
    """Draws a frame with the centre of its canvas at (x, y)."""
    left, top = (round(at + corner - side / 2) for at, corner, side in zip((x, y), frame.corner, frame.size))
    if -frame.image.width < left < image.width and -frame.image.height < top < image.height:
        image.alpha_composite(frame.image, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))
