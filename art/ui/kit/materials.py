"""The interface's palette. Every shape is made of one of these materials, which is what keeps the screens alike."""

from typing import NamedTuple

from .drawing import bevel, line, linear, oval, path, radial

INK = "#2b1408"


class Material(NamedTuple):
    light: str
    mid: str
    dark: str
    edge: str

    @property
    def paint(self):
        return linear(self.light, (0.45, self.mid), self.dark)

    @property
    def sheen(self):
        """Polished metal, with the horizon reflected in it."""
        return linear(self.light, (0.38, self.mid), (0.62, self.dark), self.mid)

    @property
    def dome(self):
        return radial(self.light, (0.5, self.mid), self.dark, at=(0.38, 0.3), radius=0.8)


LACQUER = Material("#d9503a", "#a8261c", "#6b120f", "#3a0a08")
GOLD = Material("#fff6bf", "#f7c640", "#c27c14", "#5e3408")
BRONZE = Material("#f0d08a", "#bd8a3e", "#7a4d1c", "#3a2009")
SILVER = Material("#ffffff", "#d3dde8", "#8294ab", "#323e52")
IRON = Material("#9aa5b1", "#5f6a78", "#363e4a", "#171b22")
JADE = Material("#a9f0cf", "#3fb58a", "#1a7358", "#0b3a2c")
WOOD = Material("#c98d50", "#96592a", "#633516", "#33190a")
WALNUT = Material("#6e4527", "#4a2b17", "#2e190d", "#190c05")
PARCHMENT = Material("#fdf3d6", "#f1dfb2", "#dcc088", "#7a5526")
TAN = Material("#e3c995", "#cfae72", "#b08a4e", "#5f3f1a")
STONE = Material("#d8d2c4", "#a39c8e", "#6e685e", "#332f2a")
SKIN = Material("#ffe9d2", "#fbcfa6", "#e3a074", "#7a4026")
WHITE = Material("#ffffff", "#fbf5e8", "#d9ccb4", "#5c4a32")
NIGHT = Material("#35506e", "#1f3149", "#111b2b", "#080d16")
GREEN = Material("#d3f77e", "#7fcb35", "#3f8f1c", "#1e4a0d")
RED = Material("#ff9d7e", "#ea4630", "#a81c16", "#520c09")
YELLOW = Material("#fff3a0", "#ffc933", "#e58a12", "#6b3a06")
ORANGE = Material("#ffd08a", "#f78c26", "#c4500f", "#5c2306")
BLUE = Material("#aee8ff", "#43a8ec", "#1c64b5", "#0c2d5c")
PURPLE = Material("#e6b8ff", "#a55ae0", "#632aa3", "#2e1052")
PINK = Material("#ffe0e6", "#f79ab2", "#d6557f", "#6b1c38")
GREY = Material("#e6e6e6", "#aeaeae", "#767676", "#333333")

# The colours of hero qualities 1 to 4.
QUALITIES = (STONE, GREEN, BLUE, PURPLE)


def solid(outline, material, depth=2, edge=1.6, paint=None):
    """An outline filled with a material: shaded, bevelled and edged."""
    body = path(outline, paint or material.paint, fill_rule="evenodd")
    return (bevel(body, depth, material.edge) if depth else body) + (line(outline, material.edge, edge) if edge else "")


def metal(outline, material=GOLD, depth=1.5, edge=1.4):
    return solid(outline, material, depth, edge, material.sheen)


def ball(x, y, radius, material):
    spark = path(oval(x - radius * 0.3, y - radius * 0.42, radius * 0.3, radius * 0.2), "#fff", opacity=0.75)
    return path(oval(x, y, radius), material.dome, material.edge, min(1.6, radius / 4)) + spark


def wire(d, material=GOLD, width=4):
    """A round rod or cord along a path."""
    return (line(d, material.edge, width + 2.4) + line(d, material.dark, width) + line(d, material.mid, width * 0.7) +
            line(d, material.light, width * 0.25, opacity=0.8))
