"""The icon library. Each icon is drawn in a box of 100 by 100; `icon(name, size)` finishes it as a picture."""

from .drawing import Picture, move, outlined, shadow

ICONS = {}


def drawn(function):
    """Adds a drawing function to the library under its own name."""
    ICONS[function.__name__] = function
    return function


def icon(name, size, *args):
    """A square picture of an icon with the common outline and shadow. Many icons take a material as `args`."""
    return finish(ICONS[name](*args), size)


def finish(drawing, size):
    """Gives any drawing made in a box of 100 the look of an icon."""
    edge = max(1.1, size / 52)
    inner = size - 2 * edge - 2
    return Picture(size, size, shadow(outlined(move(drawing, edge + 1, edge, inner / 100), width=edge), size / 60, 0.6))


def part(name, x, y, size, *args, rotate=0):
    """A bare icon centred on (x, y), to build other icons from."""
    return move(move(ICONS[name](*args), -50, -50), x, y, size / 100, rotate)
