"""Solids and materials for lib.pov.

One unit is one map cell and y is up. On screen +x runs up and right, +z up and left, so the faces
seen are -x (lower left, in the sun) and -z (lower right). Angles are in degrees.
"""
import hashlib

TEXTURES = {}


def vec(values):
    return "<" + ",".join(f"{value:.4g}" for value in values) + ">"


def rgb(colour):
    """"#rrggbb" as three numbers from 0 to 1; a triple is returned as it is."""
    return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)) if isinstance(colour, str) else colour


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(rgb(first), rgb(second)))


def texture(body):
    """A material from the text of a POV-Ray texture."""
    name = "T_" + hashlib.md5(body.encode()).hexdigest()[:10]
    TEXTURES[name] = f"#declare {name}=texture{{{body}}}\n"
    return f"texture{{{name}}}"


def paint(colour, shine=0, glow=0, mottle=0, grain=(.2, .2, .2)):
    """A plain material; `mottle` darkens it in patches of the size `grain`."""
    pigment = f"srgb {vec(rgb(colour))}"
    if mottle:
        dark = vec(mix(colour, (.08, .05, .08), mottle))
        pigment = f"bozo turbulence .4 octaves 2 color_map{{[.2 srgb {dark}][.7 {pigment}]}} scale {vec(grain)}"
    return texture(f"pigment{{{pigment}}} finish{{ambient {.16 * (1 - glow):.3g} diffuse {.84 * (1 - glow):.3g} "
                   f"emission {glow} specular {shine} roughness .04}}")


class Shape:
    """An immutable solid; each transformation returns a new one."""

    def __init__(self, text):
        self.text = text

    def modified(self, modifier):
        return Shape(f"{self.text[:-1]} {modifier}}}")

    def move(self, x=0, y=0, z=0):
        return self.modified(f"translate{vec((x, y, z))}")

    def turn(self, y=0, x=0, z=0):
        """About x, then y, then z. A positive turn about y is clockwise seen from above."""
        return self.modified(f"rotate{vec((x, y, z))}")

    def scale(self, x, y=None, z=None):
        return self.modified(f"scale{vec((x, x if y is None else y, x if z is None else z))}")

    def minus(self, *cutters):
        return Shape(f"difference{{{self.text} {group(cutters).text}}}")


def _flatten(parts):
    for part in parts:
        if isinstance(part, Shape):
            yield part
        elif part:
            yield from _flatten(part)


def group(*parts):
    """Joins shapes and nested lists of them; None and False are skipped."""
    shapes = list(_flatten(parts))
    if len(shapes) <= 1:
        return shapes[0] if shapes else Shape("sphere{0,1e-4 no_image no_shadow}")
    return Shape("union{" + "\n".join(shape.text for shape in shapes) + "}")


def box(width, height, depth, material, at=(0, 0, 0)):
    """Stands on `at`, `width` along x."""
    x, y, z = at
    low, high = (x - width / 2, y, z - depth / 2), (x + width / 2, y + height, z + depth / 2)
    return Shape(f"box{{{vec(low)},{vec(high)} {material}}}")


def ball(at, radius, material):
    return Shape(f"sphere{{{vec(at)},{radius:.4g} {material}}}")


def rod(start, end, radius, material, end_radius=None):
    """A cylinder, or a cone when `end_radius` is given."""
    if end_radius is None:
        return Shape(f"cylinder{{{vec(start)},{vec(end)},{radius:.4g} {material}}}")
    return Shape(f"cone{{{vec(start)},{radius:.4g},{vec(end)},{end_radius:.4g} {material}}}")


def tube(points, radius, material, end_radius=None):
    """Rods with round joints through the points, tapering to `end_radius`."""
    end_radius = radius if end_radius is None else end_radius
    radii = [radius + (end_radius - radius) * i / (len(points) - 1) for i in range(len(points))]
    return group([rod(a, b, r, material, s) for a, b, r, s in zip(points, points[1:], radii, radii[1:])],
                 [ball(point, r, material) for point, r in zip(points, radii) if r > 0])


def ring(radius, thickness, material, at=(0, 0, 0)):
    return Shape(f"torus{{{radius:.4g},{thickness:.4g} {material} translate{vec(at)}}}")


def lathe(profile, material):
    """Turned about y from (radius, height) pairs."""
    return Shape(f"lathe{{linear_spline {len(profile)},{','.join(map(vec, profile))} {material}}}")


def slab(outline, thickness, material):
    """An upright plate: an (x, y) outline, `thickness` along z."""
    points = [*outline, outline[0]]
    return Shape(f"prism{{{-thickness / 2:.4g},{thickness / 2:.4g},{len(points)},{','.join(map(vec, points))} "
                 f"rotate x*-90 {material}}}")


def mesh(vertices, triangles, material, normals=None):
    """Flat-shaded, unless there is a normal for each vertex."""
    def block(keyword, rows):
        return f"{keyword}{{{len(rows)},{','.join(rows)}}}"

    return Shape("mesh2{" + block("vertex_vectors", [vec(v) for v in vertices])
                 + (block("normal_vectors", [vec(n) for n in normals]) if normals is not None else "")
                 + block("face_indices", ["<%d,%d,%d>" % tuple(t) for t in triangles]) + f" {material}}}")


def sheet(rows, material):
    """A surface through a grid of points."""
    n = len(rows[0])
    corners = [r * n + c for r in range(len(rows) - 1) for c in range(n - 1)]
    return mesh([point for row in rows for point in row],
                [t for i in corners for t in ((i, i + 1, i + n), (i + 1, i + n + 1, i + n))], material)
