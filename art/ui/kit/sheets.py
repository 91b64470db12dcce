"""From pictures to baked files."""

from lib import svg


def _render(pictures, scale):
    return svg.render_all({f"{name}.png": picture.svg() for name, picture in pictures.items()}, scale)


def sheet(out, name, pictures, scale=2, stretched=False, languages=None):
    """Bakes {name without ".png": picture} into the atlas `name`.plist, sharp enough for an enlarged window.

    Pictures that are `stretched` far keep all their colours, since dithering would be drawn out into streaks.
    `languages` maps a language such as "en" to its own versions of the pictures that carry words, which go into
    `name`.<language>.plist under the same names; the game shows them in place of these while that language is chosen.
    """
    out.atlas(name, _render(pictures, scale), scale=scale, trim=False, quantise=not stretched)
    for language, versions in (languages or {}).items():
        if strays := sorted(versions.keys() - pictures.keys()):
            raise ValueError(f"{name}.{language} has pictures that {name} lacks: {' '.join(strays)}")
        out.atlas(f"{name}.{language}", _render(versions, scale), scale=scale, trim=False, quantise=not stretched)


def images(out, pictures):
    """Bakes each picture into a file of its own, one pixel to the point: for large backdrops and font pages."""
    for name, image in _render(pictures, 1).items():
        out.image(name, image)
