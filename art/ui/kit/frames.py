"""Windows, plates, buttons and bars. Each returns a picture; all but the round ones stretch as nine-slices."""

from .icons import icon
from .lettering import letters, text_width
from .materials import *
from .motifs import cloud, cloud_line, corner, key_corner, meander, waves
from .drawing import *


def _gloss(outline, opacity=0.55):
    return path(outline, linear((0, "#fff", opacity), (1, "#fff", 0.05)))


def _rim(outline, material=GOLD, width=3):
    return line(outline, material.edge, width + 2) + line(outline, material.mid, width) + \
        line(outline, material.light, width * 0.3, opacity=0.85)


def window(w, h, head=LACQUER, body=PARCHMENT, head_height=84):
    """A window with a title band. Without a `body` the middle is open, for a frame drawn over its content."""
    outer, inner = box(3, 3, w - 6, h - 6, 12), box(15, head_height + 2, w - 30, h - head_height - 17, 5)
    wood = path(outer + inner, WALNUT.mid, fill_rule="evenodd") + line(box(9, 9, w - 18, h - 18, 8), LACQUER.dark, 7)
    paper = sunken(path(inner, body.mid), 7, body.edge, 0.75) if body else ""
    if body:
        fret = key_corner(22, 22, 26, body.edge, 0.4)
        paper += move(paired(fret, w / 2), 0, h, (1, -1))
    band = box(6, 6, w - 12, head_height - 8, 8)
    band = (path(band, linear(head.light, (0.3, head.mid), head.dark)) + _gloss(box(10, 9, w - 20, 20, 6), 0.22) +
            paired(cloud_line(46, head_height * 0.62, 0.56, GOLD.mid, 0.4), w / 2))
    rail = metal(box(5, head_height - 6, w - 10, 8, 2), BRONZE, 1) + paired(ball(15, head_height - 2, 5, GOLD), w / 2)
    return Picture(w, h, wood + paper + band + _rim(inner, BRONZE, 1.5) + _rim(outer, BRONZE, 3.5) + rail +
                   in_corners(corner(1, 1, 34), w, h))


def panel(w, h, body=PARCHMENT, rim=BRONZE, ornate=True):
    """A framed board without a title band."""
    outline = box(3, 3, w - 6, h - 6, 9)
    mounts = in_corners(corner(1, 1, min(26, w / 4, h / 4)), w, h) if ornate else ""
    return Picture(w, h, sunken(path(outline, body.mid), 5, body.edge, 0.7) + _rim(outline, rim) + mounts)


def well(w, h, body=TAN, radius=9, opacity=1):
    """A recess that holds a list or a group of figures."""
    outline = box(1, 1, w - 2, h - 3, radius)
    return Picture(w, h, line(box(1, 2, w - 2, h - 3, radius), "#fff", 1.4, opacity=0.5) +
                   fade(sunken(path(outline, body.mid), 3, body.edge), opacity) + line(outline, body.edge, 1.2, opacity=0.7))


def plate(w, h, body=WALNUT, rim=BRONZE, radius=None, opacity=1):
    """A thin-rimmed strip behind a name or a number."""
    outline = box(2, 2, w - 4, h - 4, min(10, h / 2) if radius is None else radius)
    return Picture(w, h, fade(sunken(path(outline, linear(body.dark, body.mid)), 2, body.edge), opacity) + _rim(outline, rim, 1.6))


def plaque(w, h, body=LACQUER, rim=GOLD):
    """A signboard with scooped corners."""
    outline, notch = notched(3, 3, w - 6, h - 7, min(10, h / 5)), min(8, h / 6)
    return Picture(w, h, shadow(path(outline, body.paint), 1.5, 1) + _rim(outline, rim, 2.5) +
                   line(notched(8, 8, w - 16, h - 17, notch), rim.mid, 1, opacity=0.55))


def row(w, h, body=PARCHMENT):
    """A raised entry of a list."""
    outline = box(2, 1.5, w - 4, h - 6, 9)
    return Picture(w, h, shadow(solid(outline, body, 2, 1.5, linear(body.light, body.mid)), 2, 1, opacity=0.4) +
                   line(box(7, 6.5, w - 14, h - 16, 5), body.edge, 1, opacity=0.22))


def card(w, h, body=BLUE, rim=BRONZE):
    """A rimmed tile, lit from behind, for a portrait or an item."""
    outline, inner = box(2, 1.5, w - 4, h - 5, min(w, h) / 9), box(7, 6.5, w - 14, h - 15, min(w, h) / 14)
    light = path(inner, radial(body.light, (0.6, body.mid), body.dark, at=(0.5, 0.42), radius=0.75))
    return Picture(w, h, shadow(solid(outline, rim, 1.5), 1.5, 0.8) + sunken(light, 3, body.edge) + waves(inner, "#fff", 0.13) +
                   line(inner, rim.edge, 1.3) + in_corners(corner(1, 1, min(w, h) / 6), w, h - 2))


def paper(w, h, body=PARCHMENT):
    """An open hand scroll with its two rollers. Use at its own size."""
    sheet = box(18, 14, w - 36, h - 28)
    borders = meander(30, 20, w - 60, 10, body.edge, 0.45) + meander(30, h - 30, w - 60, 10, body.edge, 0.45)
    roller = metal(box(8, 1, 14, h - 2, 6)) + solid(box(2, 10, 26, h - 20, 7), LACQUER,
                                                    paint=linear(LACQUER.dark, LACQUER.light, LACQUER.dark, to=(1, 0)))
    return Picture(w, h, sunken(path(sheet, body.mid, body.edge, 1.5), 8, body.edge) + grain(sheet, strength=0.12) + borders + paired(roller, w / 2))


def ribbon(w, h, material=RED, words=""):
    """A banner with folded, forked ends."""
    end = h * 0.75
    tail = solid(polygon((2, h * 0.26), (end * 1.3, h * 0.26), (end * 1.3, h - 2), (2, h - 2), (end * 0.42, h * 0.62)),
                 material, 1, paint=linear(material.mid, material.dark))
    fold = path(polygon((end * 0.8, h * 0.76), (end * 1.3, h * 0.76), (end * 1.3, h - 2)), material.edge)
    front = solid(box(end * 0.8, 2, w - end * 1.6, h * 0.76, 2), material, 1.5)
    trim = line(f"M{end * 0.8 + 2} {2 + h * 0.09}H{w - end * 0.8 - 2}M{end * 0.8 + 2} {2 + h * 0.67}H{w - end * 0.8 - 2}", GOLD.mid, 1.3)
    caption = letters(words, w / 2, 2 + h * 0.37, min(h * 0.46, (w - end * 1.6) * 0.9 / text_width(words, 1))) if words else ""
    return Picture(w, h, paired(tail + fold, w / 2) + front + trim + caption)


def strip(w, h, color=INK, opacity=0.75, trim=GOLD.mid):
    """A band that fades out at both ends, behind a line of text."""
    def fading(paint, alpha):
        return linear((0, paint, 0), (0.14, paint, alpha), (0.86, paint, alpha), (1, paint, 0), to=(1, 0))
    edges = path(box(0, 1, w, 1.4) + box(0, h - 2.4, w, 1.4), fading(trim, 0.9)) if trim else ""
    return Picture(w, h, path(box(0, 1, w, h - 2), fading(color, opacity)) + edges)


def divider(w, h=4, color=TAN.edge):
    return Picture(w, h, path(box(0, h / 2 - 1, w, 1.4), color, opacity=0.45) + path(box(0, h / 2 + 0.4, w, 1), "#fff", opacity=0.6))


def tab(w, h, selected):
    body = PARCHMENT if selected else Material("#d9cdb8", "#c2b49b", "#978669", WALNUT.edge)
    top = 3 if selected else 9
    outline = f"M3 {h}V{top + 16}Q3 {top + 8} 11 {top + 8}Q11 {top} 21 {top}H{w - 21}Q{w - 11} {top} {w - 11} {top + 8}" \
              f"Q{w - 3} {top + 8} {w - 3} {top + 16}V{h}"
    face = path(outline, linear(body.light, body.mid if selected else body.dark))
    marks = paired(cloud_line(24, h - 13, 0.26, body.edge, 0.35), w / 2) if selected else ""
    return Picture(w, h, face + marks + _rim(outline, GOLD if selected else BRONZE, 2.6))


def button(w, h, material=GREEN):
    """A glossy key in a gilt rim."""
    radius = min(14, h / 4)
    rim = shadow(solid(box(2, 1.5, w - 4, h - 6, radius), GOLD, 1.2, 1.5, linear(GOLD.light, GOLD.mid, BRONZE.dark)), 2, 1)
    key = box(6, 5.5, w - 12, h - 14, radius - 3.5)
    face = solid(key, material, 2, 1.2, linear(material.light, (0.4, material.mid), (0.85, material.dark), material.mid))
    return Picture(w, h, rim + face + _gloss(box(10, 8, w - 20, (h - 14) * 0.4, radius - 6), 0.5))


def medallion(size, body=LACQUER, rim=GOLD, studs=0):
    """A round boss in a metal ring; with no `body`, the ring alone."""
    c, r = size / 2, size / 2 - 2.5
    width = max(2.5, size * 0.075)
    face = sunken(path(oval(c, c - 1, r - width), body.dome), size / 30, body.edge) if body else ""
    ring = shadow(metal(oval(c, c - 1, r) + oval(c, c - 1, r - width), rim, max(1, size / 70), 1.2), 1.5, 0.7)
    dots = "".join(ball(*polar(c, c - 1, r - width / 2, i * 360 / studs), width * 0.42, rim) for i in range(studs))
    return Picture(size, size, face + ring + dots)


def round_button(size, name, body=LACQUER, *args):
    """A medallion that carries an icon."""
    shine = _gloss(oval(size / 2, size * 0.32, size * 0.28, size * 0.17), 0.4)
    return (medallion(size, body) + shine).holding(icon(name, round(size * 0.6), *args), 0, -0.5)


def badge(size, material=RED):
    """A bead for a count or an alert."""
    return Picture(size, size, shadow(path(oval(size / 2, size / 2 - 0.5, size / 2 - 2), "#fff8e0", INK, 1), 1, 0.5) +
                   ball(size / 2, size / 2 - 0.5, size / 2 - 4, material))


def crest(size, body=LACQUER, rim=GOLD):
    """A medallion riding on two clouds, for ranks and prizes."""
    return Picture(size, size, medallion(round(size * 0.8), body, rim, 12).at(size / 2, size * 0.44) +
                   paired(cloud(size * 0.27, size * 0.8, size / 230, rim, flip=True), size / 2))


def stamp(w, h, words, color=LACQUER.mid, rotate=-12):
    """A seal impression such as "claimed"."""
    frame = box(w * 0.09, h * 0.22, w * 0.82, h * 0.56, 5)
    size = min(h * 0.38, w * 0.72 / text_width(words, 1))
    return Picture(w, h, turn(path(frame, "#fff6e0", color, 3.5, fill_opacity=0.6) + text(words, w / 2, h / 2, size, color),
                              rotate, w / 2, h / 2))


def bubble(w, h, tail=0.5, body=WHITE, tail_height=12):
    """A speech balloon whose tail points down, `tail` of the way across."""
    x, bottom, r = w * tail, h - tail_height - 3, min(14, (h - tail_height) / 3)
    outline = (f"M{2 + r} 2H{w - 2 - r}q{r} 0 {r} {r}V{bottom - r}q0 {r} {-r} {r}H{x + tail_height * 0.7}L{x} {h - 3}"
               f"L{x - tail_height * 0.7} {bottom}H{2 + r}q{-r} 0 {-r} {-r}V{2 + r}q0 {-r} {r} {-r}z")
    return Picture(w, h, shadow(solid(outline, body, 2, 2), 1.5, 0.7))


def bar_track(w, h, rim=BRONZE):
    return plate(w, h, WALNUT, rim, min(9, h / 2 - 2))


def bar_fill(w, h, material=GREEN, margin=4):
    """The fill of a `bar_track` of the same size."""
    outline = box(margin, margin, w - 2 * margin, h - 2 * margin, min(6, h / 2 - margin))
    return Picture(w, h, path(outline, linear(material.light, (0.45, material.mid), material.dark)) +
                   _gloss(box(margin + 2, margin + 1, w - 2 * margin - 4, (h - 2 * margin) * 0.4, 4), 0.45))
