"""SVG primitives. A drawing is a string of SVG elements, so drawings combine with `+`. Y grows downwards."""

import hashlib
import math
import re
from dataclasses import dataclass
from xml.sax.saxutils import escape

SERIF = "Noto Serif CJK SC"
SANS = "Noto Sans CJK SC"
BRUSH = "LXGW WenKai"

_definitions = {}


def define(tag, attributes, content):
    """Registers a gradient, filter, pattern or clip path and returns the `url(#id)` that refers to it."""
    key = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    _definitions[key] = f'<{tag} id="{key}" {attributes}>{content}</{tag}>'
    return f"url(#{key})"


def _referenced(markup, found):
    for key in re.findall(r"url\(#(d\w{10})\)", markup):
        if key not in found:
            found[key] = _definitions[key]
            _referenced(found[key], found)
    return found


@dataclass(frozen=True)
class Picture:
    """A drawing with a size. `picture + drawing` paints over it; `picture.at(x, y)` is a drawing again."""

    width: int
    height: int
    drawing: str = ""

    def __add__(self, drawing):
        return Picture(self.width, self.height, self.drawing + drawing)

    def at(self, x, y, scale=1, rotate=0):
        """This picture as a drawing centred on (x, y)."""
        return move(move(self.drawing, -self.width / 2, -self.height / 2), x, y, scale, rotate)

    def holding(self, picture, dx=0, dy=0, scale=1):
        """This picture with another one on its centre."""
        return self + picture.at(self.width / 2 + dx, self.height / 2 + dy, scale)

    def grey(self):
        return Picture(self.width, self.height, greyed(self.drawing))

    def mirrored(self):
        return Picture(self.width, self.height, mirror(self.drawing, self.width / 2))

    def svg(self):
        definitions = "".join(_referenced(self.drawing, {}).values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'stroke-linejoin="round" stroke-linecap="round"><defs>{definitions}</defs>{self.drawing}</svg>')


def _style(style):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in style.items() if value is not None)


def path(d, fill="none", stroke=None, width=None, **style):
    return f'<path d="{d}"{_style(dict(fill=fill, stroke=stroke, stroke_width=width, **style))}/>'


def line(d, color, width=2, **style):
    return path(d, "none", color, width, **style)


def group(drawing, **style):
    return f"<g{_style(style)}>{drawing}</g>"


# Outlines: path data to hand to `path`, `line`, `solid` or `clip`.

def box(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    return (f"M{x + r} {y}h{w - 2 * r}a{r} {r} 0 0 1 {r} {r}v{h - 2 * r}a{r} {r} 0 0 1 {-r} {r}"
            f"h{2 * r - w}a{r} {r} 0 0 1 {-r} {-r}v{2 * r - h}a{r} {r} 0 0 1 {r} {-r}z")


def notched(x, y, w, h, r):
    """A box with its corners scooped out, as on a temple plaque."""
    return (f"M{x + r} {y}h{w - 2 * r}a{r} {r} 0 0 0 {r} {r}v{h - 2 * r}a{r} {r} 0 0 0 {-r} {r}"
            f"h{2 * r - w}a{r} {r} 0 0 0 {-r} {-r}v{2 * r - h}a{r} {r} 0 0 0 {r} {-r}z")


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0z"


def polygon(*points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "z"


def polar(x, y, radius, degrees):
    """The point `radius` from (x, y); 0 degrees is straight up, and angles run clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def burst(x, y, outer, inner, points=5):
    return polygon(*(polar(x, y, inner if i % 2 else outer, i * 180 / points) for i in range(points * 2)))


# Paints. A stop is a colour, (offset, colour) or (offset, colour, opacity).

def _stops(stops):
    spread = [(i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(f'<stop offset="{s[0]:.3f}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>'
                   for s in spread)


def linear(*stops, to=(0, 1)):
    return define("linearGradient", f'x1="0" y1="0" x2="{to[0]}" y2="{to[1]}"', _stops(stops))


def radial(*stops, at=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{at[0]}" cy="{at[1]}" r="{radius}"', _stops(stops))


def pattern(w, h, drawing):
    return define("pattern", f'width="{w}" height="{h}" patternUnits="userSpaceOnUse"', drawing)


# Placing and effects: each takes a drawing and returns one.

def move(drawing, x=0, y=0, scale=1, rotate=0):
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return group(drawing, transform=f"translate({x:.2f} {y:.2f}) rotate({rotate}) scale({sx:.4f} {sy:.4f})")


def turn(drawing, degrees, x=50, y=50):
    return group(drawing, transform=f"rotate({degrees} {x} {y})")


def mirror(drawing, x=50):
    return move(drawing, 2 * x, 0, (-1, 1))


def paired(drawing, x=50):
    """The drawing and its mirror image about the vertical through x."""
    return drawing + mirror(drawing, x)


def in_corners(drawing, w, h):
    """A drawing made for the top-left corner, mirrored into all four."""
    top = paired(drawing, w / 2)
    return top + move(top, 0, h, (1, -1))


def fade(drawing, opacity):
    return group(drawing, opacity=opacity)


def clip(drawing, outline):
    return group(drawing, clip_path=define("clipPath", "", path(outline, "#000")))


def filtered(drawing, steps, margin=50):
    region = f'x="-{margin}%" y="-{margin}%" width="{100 + 2 * margin}%" height="{100 + 2 * margin}%"'
    return group(drawing, filter=define("filter", region + ' color-interpolation-filters="sRGB"', steps))


def blur(drawing, radius):
    return filtered(drawing, f'<feGaussianBlur stdDeviation="{radius}"/>')


def shadow(drawing, dy=2, radius=1.5, color="#1a0b04", opacity=0.55):
    return filtered(drawing, f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius}"/>'
                             f'<feOffset dy="{dy}" result="cast"/><feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
                             '<feComposite in2="cast" operator="in"/><feComposite in="SourceGraphic"/>')


def glow(drawing, color="#ffe27a", radius=5):
    return shadow(shadow(drawing, 0, radius / 2, color, 1), 0, radius, color, 0.9)


def outlined(drawing, color="#2b1408", width=2):
    """Draws one even line around the whole silhouette."""
    return filtered(drawing, f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.62}"/>'
                             '<feComponentTransfer result="wide"><feFuncA type="linear" slope="12" intercept="-0.3"/>'
                             f'</feComponentTransfer><feFlood flood-color="{color}"/>'
                             '<feComposite in2="wide" operator="in"/><feComposite in="SourceGraphic"/>')


def _rim(dx, dy, soft, color, opacity, result):
    return (f'<feOffset in="SourceAlpha" dx="{dx}" dy="{dy}"/><feGaussianBlur stdDeviation="{soft}" result="moved"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/><feComposite in2="moved" operator="out"/>'
            f'<feComposite in2="SourceAlpha" operator="in" result="{result}"/>')


def _merge(*results):
    return "<feMerge>" + "".join(f'<feMergeNode in="{name}"/>' for name in ("SourceGraphic", *results)) + "</feMerge>"


def bevel(drawing, depth=2, shade="#000"):
    """Lights the upper edges and shades the lower ones, so that a flat shape stands out."""
    return filtered(drawing, _rim(depth * 0.4, depth, depth * 0.3, "#fff", 0.7, "lit") +
                    _rim(-depth * 0.5, -depth * 1.2, depth * 0.5, shade, 0.45, "dim") + _merge("dim", "lit"), 20)


def sunken(drawing, depth=3, shade="#2b1408", opacity=0.6):
    return filtered(drawing, _rim(0, depth * 0.6, depth, shade, opacity, "dim") + _merge("dim"), 20)


def greyed(drawing):
    return filtered(drawing, '<feColorMatrix type="saturate" values="0"/>')


def grain(outline, color="#6b4419", strength=0.25, frequency="0.04"):
    """Mottling over an outline: paper by default, wood with a frequency like "0.01 0.3". Not for stretched parts."""
    return filtered(path(outline, color, opacity=strength),
                    f'<feTurbulence type="fractalNoise" baseFrequency="{frequency}" numOctaves="4" seed="7"/>'
                    '<feComponentTransfer><feFuncA type="linear" slope="2.4" intercept="-0.8"/></feComponentTransfer>'
                    '<feComposite in="SourceGraphic" operator="in"/>', 0)


def text(words, x, y, size, fill, stroke=None, width=None, font=SERIF, anchor="middle", **style):
    """Words whose ideographs are centred vertically on y."""
    look = _style(dict(fill=fill, stroke=stroke, stroke_width=width, **style))
    return (f'<text x="{x}" y="{y + size * 0.37:.1f}" font-family="{font}" font-weight="bold" font-size="{size}" '
            f'text-anchor="{anchor}" paint-order="stroke" xml:space="preserve"{look}>{escape(words)}</text>')
