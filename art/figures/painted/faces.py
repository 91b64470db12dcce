"""Faces: the mood sets eyes, brows and mouth, the girth sets the jaw."""
import math

from figures.painted.brushwork import *
from ui.kit import *

# The right eye's upper lid, its lower lid back again, and its brow.
EYES = {
    "stern": ("M8 3Q17 -8 33 -5", "Q26 8 8 3z", "M5 -7L7 -14Q24 -24 41 -23Q26 -14 5 -7z"),
    "fierce": ("M8 3Q18 -12 33 -7", "Q33 9 20 9Q12 9 8 3z", "M3 -3L5 -14Q18 -20 26 -30L28 -25L38 -32L37 -25L45 -25Q28 -12 3 -3z"),
    "calm": ("M8 2Q19 -7 33 -1", "Q22 7 8 2z", "M6 -11L7 -16Q24 -22 39 -14Q24 -16 6 -11z"),
    "sly": ("M8 3Q18 -4 34 -6", "Q26 7 8 3z", "M5 -5L6 -11L29 -24L41 -17L29 -18z"),
    "bright": ("M9 4Q14 -11 25 -8Q30 -7 33 -1", "Q30 9 20 9Q12 9 9 4z", "M6 -11L7 -18Q24 -25 38 -19Q22 -18 6 -11z"),
    "lady": ("M9 7Q12 -7 24 -6Q31 -5 35 1", "Q32 13 21 13Q13 13 9 7z", "M9 -15Q22 -23 35 -15Q22 -19.5 9 -15z"),
}
LIP = "#7a2420"


def _eye(look, gaze):
    upper, lower, brow = EYES[look.mood]
    lady = look.mood == "lady"
    radius = {"fierce": 4.6, "lady": 8.2, "bright": 6.8}.get(look.mood, 5.6)
    x, y = 20.5 + gaze, 3.5 if lady else 0
    colour = tones(look.cloth).dark if lady else "#5a2c14"
    iris = path(oval(x, y, radius, radius * 1.15), linear("#1c0c08", colour, blend(colour, "#ffd8a0", .5)), INK, .8) + \
        path(oval(x, y, radius * .45), "#120608") + path(oval(x + math.copysign(radius * .4, gaze), y - radius * .4, radius * .32), "#fff")
    lashes = path("M31 -4L41 -4L35 3z", INK) if lady else line("M13 12Q22 14 30 9", tones(look.skin).dark, 1, opacity=.55)
    hair = hair_tones(look)
    return (path(upper + lower, "#fffaf2", INK, .9) + clip(iris + line(upper, "#000", 6, opacity=.15), upper + lower) + line(upper, INK, 2.7) +
            lashes + path(brow, hair.mid, hair.edge, 1))


def _mouth(look):
    if look.mood == "fierce":
        jaws = "M-16 35Q0 29 16 35Q17 52 0 52Q-17 52 -16 35z"
        return path(jaws, "#4a0e12") + clip(path(oval(0, 53, 10, 7), "#e0585c") + path(box(-16, 28, 32, 10), "#fff"), jaws) + line(jaws, INK, 1.6)
    return {
        "stern": line("M-11 39Q0 35 11 39", LIP, 2.4) + line("M-5 44H5", LIP, 1.4, opacity=.5),
        "calm": line("M-10 36Q0 41 10 36", LIP, 2.2) + line("M-4 44H4", LIP, 1.4, opacity=.4),
        "sly": path("M-12 37Q2 39 16 31Q10 47 -2 44Q-9 42 -12 37z", "#fff", LIP, 2),
        "bright": path("M-12 34Q0 37 12 34Q8 46 0 46Q-8 46 -12 34z", "#fff", LIP, 2),
        "lady": path("M-8 36Q-3 32 0 34Q3 32 8 36Q4 42 0 42Q-4 42 -8 36z", "#e2485c") + line("M-9 35Q0 39 9 35", LIP, 1.1),
    }[look.mood]


def beard(look):
    if not look.beard:
        return ""
    hair, jaw = hair_tones(look), _jaw(look)
    full = {
        "goatee": "M-8 48Q0 52 8 48Q13 66 0 92Q-13 66 -8 48z",
        "short": symmetric((0, 46), (20, 50), (24, 32), (jaw, 26), (43, 2), (jaw + 14, 44), (22, 64), (12, 74), (0, 76)),
        "bristling": "M-43 2" + "".join("L%.1f %.1f" % polar(0, 16, (74, 56)[i % 2] + 4 * math.sin(i * 2), 272 - i * 8.36) for i in range(23)) +
                     "L43 2Q38 26 22 30Q22 54 0 54Q-22 54 -22 30Q-38 26 -43 2z",
        "long": symmetric((0, 46), (18, 48), (22, 34), (38, 28), (43, 6), (48, 50), (33, 82), (34, 96), (28, 112), (26, 106), (22, 104),
                          (18, 138), (0, 162)),
    }[look.beard]
    strands = clip(twice(line("M4 58Q8 100 2 140M16 58Q22 84 13 116M30 44Q32 62 26 84M40 30L52 42", hair.light, 1.3, opacity=.7)), full)
    moustache = {"goatee": "M1 28Q14 25 21 36Q24 46 22 56Q18 36 1 33z", "long": "M0 27Q18 23 27 38Q32 54 29 70Q22 38 0 34z"} \
        .get(look.beard, "M0 27Q16 22 26 32L34 30Q30 42 20 39Q10 32 0 33z")
    return inked(full, hair, 1.5) + strands + _mouth(look) + twice(solid(moustache, hair, 0, 1.1))


def _jaw(look):
    return 29 if look.mood == "lady" else min(50, 32 + 30 * (look.girth - 1))


def _visor(look):
    plate = tones(look.hat_colour, .55)
    return (metal(symmetric((0, 8), (8, 20), (16, 16), (34, 18), (45, 4), (46, 44), (22, 58), (10, 66), (0, 66)), plate, 2.5, 1.8) +
            path("M-22 36Q0 30 22 36L17 50H-17z", INK) + line("M-10 35V42M0 34V42M10 35V42", "#fff", 4) +
            twice(inked("M14 52Q28 44 26 24Q20 38 12 42z", WHITE, 1) + line("M28 24Q40 24 36 34Q32 38 31 32", plate.edge, 1.5)))


def face(look):
    skin, jaw, lady = tones(look.skin, .25), _jaw(look), look.mood == "lady"
    shade = blend(look.skin, "#8a2820", .3)
    outline = symmetric((0, -56), (42, -56), (42, -10), (max(43, jaw + 10), 20), (jaw, 37), (jaw * .62 - 4, 58 - 4 * lady), (0, 59 - 3 * lady))
    ears = twice(solid("M40 -4Q54 -12 52 6Q50 22 41 22z", skin, 0, 1.6) + line("M45 2Q49 0 46 12", shade, 1.6))
    shading = clip(path("M26 -60Q40 0 28 26Q22 50 0 62H70V-60z", shade, opacity=.3 if lady else .55) +
                   path("M-50 -60H50V-20Q0 -34 -50 -20z", shade, opacity=.35) + twice(halo(26, 22, 14, "#ff6a6a", .5 if lady else .18)), outline)
    nose = line("M1 21l2 3l-3 1", shade, 1.7) if lady else \
        path("M3 0L9 21L2 25z", shade, opacity=.7) + line("M-8 21Q-7 25 -3 24Q0 27 3 24Q8 25 8 20", skin.edge, 1.5)
    frown = line("M-2 -8L-3 -17M2 -8L3 -17", shade, 1.4) if look.mood in ("fierce", "stern") else ""
    features = _eye(look, -1.5) + mirror(_eye(look, 1.5), 0) + nose + frown + (beard(look) or _mouth(look))
    return (ears + path(outline, linear(skin.light, skin.mid, to=(1, .4))) + shading + line(outline, skin.edge, 1.8) + features +
            (_visor(look) if look.mask else ""))
