"""From pictures to baked files."""

from lib import svg


def _render(pictures, scale):
    return svg.render_all({f"{name}.png": picture.svg() for name, picture in pictures.items()}, scale)


def sheet(out, name, pictures, scale=2, stretched=False):
    """Bakes {name without ".png": picture} into the atlas `name`.plist, sharp enough for an enlarged window.

    Pictures that are `stretched` far keep all their colours, since dithering would be drawn out into streaks.
    """
    out.atlas(name, _render(pictures, scale), scale=scale, trim=False, quantise=not stretched)


def images(out, pictures):
    """Bakes each picture into a file of its own, one pixel to the point: for large backdrops and font pages."""
    for name, image in _render(pictures, 1).items():
        out.image(name, image)
