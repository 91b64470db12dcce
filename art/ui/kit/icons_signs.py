"""Signs for controls. Each takes a material."""

from .icons import drawn
from .materials import *
from .drawing import *

_PLUS = "M38 10H62V38H90V62H62V90H38V62H10V38H38z"


@drawn
def plus(material=GREEN):
    return solid(_PLUS, material, 3)


@drawn
def minus(material=RED):
    return solid(box(10, 37, 80, 26, 4), material, 3)


@drawn
def cross(material=RED):
    return solid("M26 10L50 34L74 10L90 26L66 50L90 74L74 90L50 66L26 90L10 74L34 50L10 26z", material, 3)


@drawn
def check(material=GREEN):
    return solid("M4 54L20 38L40 58L80 12L97 28L40 90z", material, 3)


@drawn
def arrow(material=GREEN, degrees=0):
    """Points up; `degrees` turns it clockwise."""
    points = ((0, -47), (43, 2), (19, 2), (19, 44), (-19, 44), (-19, 2), (-43, 2))
    cos, sin = -polar(0, 0, 1, degrees)[1], polar(0, 0, 1, degrees)[0]
    return solid(polygon(*((50 + x * cos - y * sin, 50 + x * sin + y * cos) for x, y in points)), material, 3)


@drawn
def chevron(material=GOLD):
    """Points left."""
    return solid("M14 50L66 4L84 14Q66 34 56 50Q66 66 84 86L66 96z", material, 3)


@drawn
def back(material=GOLD):
    return solid("M4 40L42 6V26C102 24 112 88 50 94C78 80 76 52 42 54V74z", material, 3)


@drawn
def refresh(material=GREEN):
    half = solid("M8 46C10 8 56-4 78 20L88 10L92 48L54 44L65 33C50 18 26 24 8 46z", material, 2.5)
    return half + turn(half, 180)


@drawn
def play(material=GREEN):
    return solid("M22 8L90 50L22 92z", material, 3)


@drawn
def forward(material=GREEN):
    return solid("M48 16L96 50L48 84z", material, 3) + solid("M6 16L54 50L6 84z", material, 3)


@drawn
def pause(material=YELLOW):
    return paired(solid(box(20, 12, 22, 76, 4), material, 3))


@drawn
def info(material=WHITE):
    return solid(oval(50, 17, 12), material) + solid("M32 38H61V80H70V93H32V80H41V51H32z", material)


@drawn
def exclamation(material=YELLOW):
    return solid("M34 6Q50-2 66 6L58 64H42z", material, 3) + solid(oval(50, 84, 13), material, 3)


@drawn
def question(material=YELLOW):
    return wire("M28 32C28 2 76 4 73 32C71 48 50 46 50 62", material, 15) + solid(oval(50, 87, 10), material)


@drawn
def music(material=YELLOW):
    return solid("M32 16L86 4V68a16 13 0 1 1-11-12V28L43 35V80a16 13 0 1 1-11-12z", material, 2.5)


@drawn
def speaker(material=YELLOW):
    return solid("M6 36H26L54 12V88L26 64H6z", material, 3) + wire("M66 36Q76 50 66 64M78 22Q100 50 78 78", material, 6)
