"""The emblems on the town HUD's buttons. Each is SVG on a 100 x 100 field, in inked and shaded colour."""

import math

INK = "#2b160a"
RAMPS = {
    "gold": ("#fff3b0", "#f2bb3c", "#a9640f"),
    "steel": ("#ffffff", "#c3d0da", "#66788a"),
    "iron": ("#8b97a6", "#4b5563", "#232831"),
    "red": ("#ff8462", "#d6301f", "#7d130e"),
    "wood": ("#d99c58", "#a0622b", "#5f3414"),
    "paper": ("#fffbe8", "#f5e2b0", "#d3ae6c"),
    "jade": ("#b4f0c8", "#3fae7c", "#17604a"),
    "blue": ("#8fcbe8", "#3778a8", "#1b3c60"),
    "violet": ("#b48ad8", "#673c96", "#2f1850"),
    "skin": ("#ffe6c4", "#f4c394", "#cf8f5e"),
    "stone": ("#e2ddd0", "#a8a294", "#66625a"),
    "bronze": ("#f5c08c", "#bd7238", "#6b3816"),
}
DEFS = "".join(
    f'<linearGradient id="h_{name}" x1="0.25" y1="0" x2="0.7" y2="1"><stop stop-color="{light}"/>'
    f'<stop offset=".48" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>'
    for name, (light, mid, dark) in RAMPS.items()
)


def paint(fill, ink=2.6):
    fill = f"url(#h_{fill})" if fill in RAMPS else fill
    return f'fill="{fill}" stroke="{INK}" stroke-width="{ink}" stroke-linejoin="round"'


def shape(path, fill, ink=2.6):
    return f'<path d="{path}" {paint(fill, ink)}/>'


def box(x, y, w, h, fill, radius=2, ink=2.6):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" {paint(fill, ink)}/>'


def disc(x, y, r, fill, ink=2.6, ry=None):
    return f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{ry or r}" {paint(fill, ink)}/>'


def stroke(path, colour=INK, width=2, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def shine(path, width=2.5):
    return stroke(path, "#fff", width, 0.6)


def glyph(text, x, y, size, fill, ink=0):
    font = f'x="{x}" y="{y}" font-family="Noto Serif CJK SC" font-weight="900" font-size="{size}" text-anchor="middle"'
    return f"<text {font} {paint(INK, ink)}>{text}</text>" * bool(ink) + f"<text {font} {paint(fill, 0)}>{text}</text>"


def moved(transform, *parts):
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def mirrored(*parts):
    """The parts together with their mirror image about the field's middle."""
    return "".join(parts) + moved("translate(100 0) scale(-1 1)", *parts)


def star(x, y, r, fill="gold", points=5, waist=0.46, ink=2):
    corners = []
    for i in range(points * 2):
        reach, angle = (r * waist if i % 2 else r), math.pi * i / points
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return shape("M" + "L".join(corners) + "Z", fill, ink)


def sword(angle):
    return moved(f"rotate({angle} 50 50)", shape("M50-8L57 5V72H43V5Z", "steel"), stroke("M50-2V70", "#66788a", 1.5),
                 box(46, 76, 8, 20, "red"), stroke("M46 83l8 2M46 89l8 2", width=1.3), disc(50, 99, 5.5, "gold"),
                 shape("M34 67Q50 74 66 67Q66 79 50 80Q34 79 34 67Z", "gold"))


def roof(x, y, half, height, fill="blue"):
    ribs = "".join(f"M{x + k * half * .16} {y - height + 3}L{x + k * half * .24} {y - 1}" for k in range(-3, 4))
    return (shape(f"M{x - half} {y - 7}Q{x - half * .62} {y - 5} {x - half * .55} {y - height}H{x + half * .55}"
                  f"Q{x + half * .62} {y - 5} {x + half} {y - 7}Q{x + half * .95} {y + 1} {x + half * .75} {y + 1}"
                  f"H{x - half * .75}Q{x - half * .95} {y + 1} {x - half} {y - 7}Z", fill)
            + stroke(ribs, width=1.1, opacity=0.5) + box(x - half * .6, y - height - 3, half * 1.2, 5, "gold", 2.5, 2))


def hammer():
    return box(45.5, 28, 9, 66, "wood", 4) + box(29, 10, 42, 24, "steel", 5) + box(44, 8, 12, 28, "gold") + shine("M34 16h6")


def helmet(metal, plume):
    return (shape("M50 22Q44 2 66 3Q84 5 86 26Q72 12 56 24Z", plume)
            + mirrored(shape("M24 52Q18 76 8 88Q24 97 38 88L40 56Z", plume), stroke("M20 72l17 3M15 82l21 2", width=1.5))
            + shape("M31 54H69V74Q64 92 50 93Q36 92 31 74Z", "skin") + box(46, 15, 8, 12, "gold")
            + shape("M22 60Q20 25 50 23Q80 25 78 60Q62 54 50 62Q38 54 22 60Z", metal)
            + shape("M20 54Q38 46 50 55Q62 46 80 54V62Q62 55 50 65Q38 55 20 62Z", "gold", 2)
            + disc(50, 45, 5.5, "jade", 2) + shine("M30 44Q33 33 43 30"))


def battle():
    shield = (disc(50, 53, 24, "gold") + disc(50, 53, 18.5, "red", 1.8) + glyph("战", 50, 62, 25, "gold", 2.5)
              + shine("M32 44Q37 34 47 32", 2))
    return sword(-45) + sword(45) + shield


def build():
    hall = (box(12, 82, 70, 11, "stone") + box(20, 60, 54, 22, "paper", 0) + shape("M39 82V73Q47 62 55 73V82Z", "red", 2)
            + box(19, 60, 6, 22, "red", 0, 2) + box(69, 60, 6, 22, "red", 0, 2) + box(31, 30, 32, 16, "red", 0)
            + box(37, 34, 8, 7, "gold", 0, 1.5) + box(49, 34, 8, 7, "gold", 0, 1.5)
            + roof(47, 62, 45, 16) + roof(47, 31, 33, 18))
    return hall + moved("translate(50 36) scale(.64) rotate(28 50 50)", hammer())


def tasks():
    rows = "".join(stroke(f"M44 {y}H68", "#7a5426", 3.5) + stroke(f"M29 {y}l4 4 6-9", "#c42a1c", 3.2) for y in (33, 48, 63))
    rollers = "".join(box(8, y + 2, 84, 8, "gold", 4) + box(16, y, 68, 12, "red", 4) + shine(f"M22 {y + 4}H60", 2) for y in (8, 76))
    return box(21, 16, 58, 64, "paper") + rows + rollers


def reports():
    feather = shape("M58 46Q56 14 92 3Q96 34 64 48Z", "steel", 2.2) + stroke("M56 54Q70 26 88 8M70 30l12-2M76 21l-5-7", width=1.5)
    letter = (box(18, 18, 56, 74, "paper", 4) + box(33, 26, 26, 58, "red", 1, 1.8)
              + glyph("战", 46, 51, 22, "paper") + glyph("报", 46, 76, 22, "paper"))
    return feather + moved("rotate(-9 50 50)", letter)


def ranking(metal="gold"):
    return (mirrored(stroke("M28 22Q4 18 12 40Q17 51 34 52", INK, 10), stroke("M28 22Q4 18 12 40Q17 51 34 52", RAMPS[metal][1], 5))
            + shape("M43 60H57Q56 74 66 80H34Q44 74 43 60Z", metal) + shape("M25 12H75Q78 62 50 66Q22 62 25 12Z", metal)
            + box(21, 7, 58, 9, metal, 4) + box(26, 79, 48, 14, "red", 3) + star(50, 38, 14, "red") + shine("M33 22Q33 42 38 51"))


def settings():
    teeth = "".join(moved(f"rotate({a} 50 50)", shape("M40 20L43 5H57L60 20Z", "bronze")) for a in range(0, 360, 45))
    return (teeth + disc(50, 50, 34, "gold") + disc(50, 50, 23, "jade", 2) + box(41, 41, 18, 18, "#3a2110", 2, 2)
            + shine("M23 42Q28 26 44 22"))


def activities():
    return (stroke("M50 2V14", INK, 3) + shape("M43 80H57L61 98H39Z", "gold", 2) + stroke("M47 86l-1 11M53 86l1 11", width=1.2)
            + disc(50, 46, 41, "red", ry=31) + stroke("M42 16Q8 46 42 76M58 16Q92 46 58 76", "#ffcf5e", 1.8)
            + box(33, 9, 34, 10, "gold", 3) + box(33, 73, 34, 9, "gold", 3) + glyph("福", 50, 57, 31, "gold", 2)
            + shine("M17 40Q20 28 30 23"))


def recruit():
    return helmet("steel", "red") + mirrored(stroke("M37 69l8 2", width=3)) + stroke("M42 83Q50 77 58 83", width=3)


def stronger():
    return (star(50, 50, 48, "gold", 12, 0.76) + disc(50, 50, 32, "red", 2)
            + shape("M50 14L78 47H62V78H38V47H22Z", "jade", 3) + shine("M33 42L50 22M43 50V72"))


def invasion():
    return (mirrored(shape("M30 42Q4 34 11 3Q20 24 40 27Z", "paper"), shape("M22 54L9 88Q24 96 36 86Z", "iron"))
            + shape("M26 50H74V74Q66 96 50 97Q34 96 26 74Z", "red")
            + shape("M20 58Q18 20 50 19Q82 20 80 58L60 53L50 64L40 53Z", "iron") + shape("M50 8L58 34L50 48L42 34Z", "gold", 2)
            + mirrored(shape("M31 62L46 69Q35 75 31 62Z", "#ffec70", 1.8)) + shape("M36 80Q50 76 64 80Q60 91 50 91Q40 91 36 80Z", INK, 1)
            + mirrored(shape("M39 80l3 8 4-9Z", "#fff", 0)) + shine("M27 44Q29 32 38 27"))


def arena():
    stick = moved("rotate(-42 50 50)", box(47, -4, 6, 50, "wood", 3), disc(50, -2, 8, "red"))
    studs = "".join(disc(x, y, 2.2, "gold", 1) for x, y in ((21, 55), (34, 60), (50, 62), (66, 60), (79, 55)))
    return (mirrored(stick, shape("M26 76L16 96H30L40 80Z", "wood")) + shape("M16 40Q6 62 20 80Q50 96 80 80Q94 62 84 40Z", "red")
            + stroke("M17 73Q50 90 83 73", "#f2bb3c", 3) + disc(50, 40, 34, "paper", ry=15) + disc(50, 40, 13, "red", 1.5, 5.5) + studs)


def bag():
    return (shape("M38 32L26 9Q38 15 44 7Q52 14 60 7Q64 14 76 10L62 32Z", "bronze")
            + shape("M38 30Q6 52 11 78Q14 94 50 94Q86 94 89 78Q94 52 62 30Z", "bronze") + box(34, 27, 32, 8, "red", 4)
            + stroke("M62 33Q78 36 78 52", "#b4241a", 4) + disc(50, 66, 17, "gold") + box(44.5, 60.5, 11, 11, "#6b3816", 1, 1.8)
            + shine("M20 66Q22 52 34 42"))


def gift():
    return (star(50, 48, 49, "#ffe89a", 10, 0.62, 0) + box(19, 46, 62, 42, "red") + box(13, 34, 74, 16, "red", 3)
            + box(43, 34, 14, 54, "gold", 1, 2) + mirrored(shape("M50 33Q34 4 23 17Q17 33 50 33Z", "gold"))
            + disc(50, 31, 6.5, "jade", 2) + shine("M19 39H37"))


def market():
    return (shape("M8 92Q14 62 34 54H66Q86 62 92 92Z", "violet") + disc(50, 48, 19, "#1c1226")
            + mirrored(shape("M37 50L47 53Q40 58 37 50Z", "#ffe36a", 0)) + shape("M3 44L50 6L97 44Q50 52 3 44Z", "wood")
            + stroke("M50 8L24 45M50 8L42 47M50 8L60 47M50 8L77 45", width=1.2, opacity=0.6)
            + shape("M32 70Q40 76 42 72Q50 60 58 72Q60 76 68 70Q66 88 50 88Q34 88 32 70Z", "gold", 2))


def power():
    return (shape("M50 97Q10 92 14 54Q20 64 26 60Q16 34 38 14Q38 30 46 30Q46 12 62 2Q60 24 76 36Q80 32 80 26Q104 88 50 97Z", "red")
            + shape("M50 90Q26 84 32 60Q40 66 42 46Q52 52 58 36Q84 78 50 90Z", "gold", 0)
            + moved("translate(8 9) scale(.84)", sword(30)))


def truce():
    return (stroke("M30 20L50 3L70 20", "#c42a1c", 4) + shape("M14 22Q50 8 86 22V56Q84 84 50 98Q16 84 14 56Z", "gold")
            + shape("M22 28Q50 18 78 28V56Q76 78 50 89Q24 78 22 56Z", "blue", 1.8) + glyph("免", 50, 68, 42, "paper", 3))


def worker():
    return moved("translate(4 2) rotate(35 50 50)", hammer())


def medal(metal, gem, rays):
    return (mirrored(shape("M34 56L20 94L34 89L42 99L52 62Z", "red", 2.2)) + star(50, 44, 43, metal, rays, 0.74, 2.4)
            + disc(50, 44, 24, gem, 2.2) + star(50, 45, 17, metal) + shine("M32 38Q35 28 45 25", 2))


def tombstone():
    return (disc(50, 84, 40, "#00000044", 0, 13) + shape("M16 86Q22 66 50 66Q78 66 84 86Q50 98 16 86Z", "wood", 2)
            + shape("M36 16Q56 0 70 20V78L62 84Z", "iron") + shape("M28 82V26Q30 8 46 9Q62 10 63 28V85Z", "stone")
            + glyph("勇", 45.5, 52, 24, "#514b42") + stroke("M20 86l-3-10M24 87l2-11M74 88l3-11M79 86l6-7", "#5c9a36", 3))
