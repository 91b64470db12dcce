"""Hair and hats. Each takes the hair's and the hat's materials and the look, and gives (behind the body, over the face)."""
import math

from figures.painted.brushwork import *
from ui.kit import *


def _swept(hair):
    cap = symmetric((0, -68), (52, -66), (47, -6), (46, 4), (41, 12), (42, -14), (33, -24), (30, -44), (0, -37))
    return inked(cap, hair) + twice(line("M6 -44Q8 -56 5 -63M22 -46Q22 -56 15 -62M38 -30Q40 -48 28 -58", hair.light, 1.4, opacity=.8))


def _fringe(hair):
    return inked("M0 -70Q56 -68 50 -6Q52 30 40 58Q42 20 38 -8Q30 -18 26 -32Q24 -22 18 -20Q8 -30 4 -46Q-6 -24 -24 -18Q-22 -24 -24 -30"
                 "Q-30 -16 -38 -8Q-42 20 -40 58Q-52 30 -50 -6Q-56 -68 0 -70z", hair) + \
        twice(line("M12 -56Q30 -54 39 -38", blend(hair.light, "#ffffff", .3), 4, opacity=.6, stroke_dasharray="9 6"))


def _mane(hair):
    return inked("M-44 -40Q-70 20 -62 60Q-66 90 -84 104Q-40 116 0 100Q50 120 98 92Q68 84 66 50Q70 0 44 -40z", hair) + \
        line("M-54 20Q-52 70 -66 96M56 20Q54 70 76 92", hair.light, 1.4)


def _band(cloth):
    return inked("M-48 -38Q0 -56 48 -38L47 -22Q0 -40 -47 -22z", cloth, 2)


def _tails(cloth):
    return inked("M42 -34Q70 -56 104 -38Q90 -36 86 -26Q66 -38 44 -24z", cloth) + inked("M44 -28Q74 -22 94 8Q80 2 72 8Q64 -14 42 -18z", cloth)


def _knot(hair, tie):
    return inked(oval(0, -80, 18, 17), hair) + inked(box(-15, -72, 30, 9, 4), tie, 1)


def _helm(steel, trim):
    dome = symmetric((0, -82), (54, -78), (52, -20), (24, -36), (0, -24))
    cheeks = twice(scales("M50 -26Q62 10 72 44Q54 52 40 36Q44 0 38 -28z", steel))
    brim = metal(symmetric((0, -40), (26, -52), (54, -32), (56, -24), (52, -18), (24, -38), (0, -20)), trim)
    wings = twice(metal("M46 -26Q48 -56 76 -72Q74 -60 66 -54L76 -54Q72 -44 63 -41L71 -38Q62 -24 46 -26z", trim))
    return cheeks + solid(dome, steel, 3, 1.8, steel.dome) + twice(line("M12 -78Q28 -66 28 -46", steel.dark, 1.6)) + wings + brim + jewel(0, -46, 7)


def _helmet(hair, hat, look):
    plume = tones(look.cape)
    return (inked("M-6 -92Q-14 -134 30 -132Q74 -128 96 -84Q78 -96 68 -94L76 -74Q56 -98 40 -98L44 -86Q24 -106 6 -92z", plume) +
            line("M4 -104Q20 -126 60 -112M14 -104Q36 -114 58 -98", plume.dark, 1.5),
            metal("M-10 -78L-4 -98H4L10 -78z") + _helm(hat, GOLD if look.hair != "#2a2230" else BLUE))


def _horned_helmet(hair, hat, look):
    return "", twice(inked("M26 -72Q62 -76 60 -122Q92 -70 44 -50z", WHITE)) + _helm(hat, tones(look.trim))


def _wide_hat(hair, hat, look):
    brim = "M-98 -24Q-50 -48 -36 -62Q0 -104 36 -62Q50 -48 98 -24Q60 -18 40 -28Q0 -42 -40 -28Q-60 -18 -98 -24z"
    weave = clip("".join(line(f"M0 -100L{x} -10", hat.dark, 1.1) for x in range(-130, 131, 18)), brim)
    return (path(oval(0, -22, 96, 20), hat.dark, hat.edge, 1.8),
            _swept(hair) + inked(brim, hat) + weave + wire("M-40 -56Q0 -68 40 -56", RED, 6) + ball(0, -88, 10, RED))


def _wrap(hat):
    return inked(symmetric((0, -76), (54, -72), (50, -20), (24, -36), (0, -32)), hat) + \
        line("M-46 -36Q-10 -48 22 -70M-20 -38Q14 -46 38 -60M-42 -52Q-24 -58 -8 -72", hat.dark, 1.8)


def _headscarf(hair, hat, look):
    return _tails(hat), _swept(hair) + inked("M-14 -70Q-30 -102 0 -98Q30 -102 14 -70z", hat) + _wrap(hat) + move(_band(hat), 0, -3)


def _hood(hair, hat, look):
    return (inked("M-48 -40Q-62 20 -78 70H84Q92 50 104 44Q66 20 48 -40z", hat),
            _swept(hair) + inked("M-20 -68Q-30 -104 4 -102Q34 -100 20 -68z", hat) + _wrap(hat) + wire("M-48 -25Q0 -44 48 -25", GOLD, 5) +
            wire("M-19 -74Q0 -80 19 -74", GOLD, 3) + jewel(0, -46, 7))


def _headband(hair, hat, look):
    return _tails(hat), _knot(hair, hat) + (_swept(hair) if look.beard else _spikes(hair, .8)) + _band(hat) + metal(box(-12, -47, 24, 15, 4))


def _spikes(hair, height):
    points = [polar(0, -24, (52 + 30 * height + 6 * math.sin(i * 1.7), 50)[i % 2], -84 + i * 10.5 + (0 if i % 2 else 7)) for i in range(17)]
    return inked(polygon((-42, 8), *points, (42, 8), (36, -30), (-36, -30)), hair)


def _topknot(hair, hat, look):
    return _tails(hat), move(_knot(hair, hat), 0, 10) + twice(inked("M42 -30Q54 -20 46 16L38 4z", hair, 1)) + move(_band(hat), 0, 0, (.96, 1))


def _feathers(hair, hat, look):
    bells = twice(wire("M49 18V28", RED, 1.5) + ball(49, 34, 7, GOLD) + line("M45 37H53", INK, 1.4))
    return _tails(hat), feather(-40, -34, 100, -34, WHITE) + feather(-42, -32, 84, -58, tones(look.cape)) + _spikes(hair, 1.2) + _band(hat) + \
        jewel(-38, -33, 5, JADE) + bells + line("M26 8L32 26M24 18L34 15", "#a04030", 1.8)


def _war_bonnet(hair, hat, look):
    plumes = "".join(feather(0, -30, 108 - abs(a) * .25, a, (RED, JADE)[i % 2]) for i, a in enumerate(range(-66, 67, 22)))
    paint_ = twice(line("M22 14L38 10M24 20L37 17", "#fff", 2.6) + line(oval(52, 28, 9), GOLD.mid, 3.5))
    return _mane(hair) + plumes, _swept(hair) + twice(inked("M40 -44Q74 -44 78 -78Q94 -30 46 -28z", WHITE)) + _band(hat) + \
        part("skull", 0, -52, 34) + paint_


def _goggles(hair, hat, look):
    lens = metal(oval(20, -54, 17), hat) + ball(20, -54, 12, BLUE)
    return (inked("M-44 -30Q-72 20 -54 62L-44 52L-36 66H36L44 52L54 62Q72 20 44 -30z", hair),
            _fringe(hair) + wire("M-49 -36Q0 -66 49 -36", WALNUT, 8) + twice(lens) + part("gear", 48, -30, 22, GOLD) +
            twice(path(oval(22, 21, .9) + oval(27, 23, .9) + oval(30, 19, .9), "#c07848")))


def _priest_cap(hair, hat, look):
    taiji = path(oval(0, -74, 15), "#fff", INK, 1.6) + path("M0 -89a15 15 0 0 1 0 30a7.5 7.5 0 0 1 0 -15a7.5 7.5 0 0 0 0 -15z", INK) + \
        path(oval(0, -81.5, 2.4), INK) + path(oval(0, -66.5, 2.4), "#fff")
    return (move(_mane(hair), 0, 0, (1.2, 1)) + _tails(hat),
            _swept(hair) + inked("M-40 -40L-32 -102L0 -116L32 -102L40 -40z", hat) + _band(tones(look.trim)) + taiji + path("M0 -32q-5 8 0 13q5 -5 0 -13z", RED.dark))


def _scholar_cap(hair, hat, look):
    cap = symmetric((0, -108), (30, -110), (42, -88), (52, -60), (46, -30), (20, -42), (0, -40))
    return (_mane(hair) + twice(inked("M44 -40Q70 0 66 64L54 56Q56 10 38 -24z", hat)),
            _swept(hair) + inked(cap, hat) + twice(line("M7 -44V-106M20 -44Q24 -80 19 -105M33 -42Q40 -72 32 -98", hat.light, 2)) + _band(WHITE) + jewel(0, -39, 5, JADE))


def _sage(hair, hat, look):
    brows = twice(inked("M6 -12Q24 -30 42 -14Q54 4 52 34Q44 -4 30 -12Q18 -14 6 -12z", hair, 1))
    return (_mane(hair) + move(_knot(hair, hat), 0, 10) + wire("M-36 -66L38 -76", hat, 4),
            twice(inked("M32 -46Q56 -34 48 14Q42 -18 32 -46z", hair, 1)) + line("M-16 -40Q0 -45 16 -40M-20 -32Q0 -37 20 -32", "#c08060", 1.3) + brows)


def _crownlet(hat):
    return wire("M-44 -80H44", GOLD, 3.5) + twice(ball(45, -80, 4, RED)) + \
        metal(symmetric((0, -108), (6, -96), (12, -94), (18, -96), (24, -102), (24, -80), (18, -64), (8, -68), (0, -67)), hat) + jewel(0, -81, 5)


def _coronet(hair, hat, look):
    cords = twice(line("M43 -78Q56 -40 53 40", RED.mid, 2) + tassel(53, 30, .6))
    return ("", _swept(hair) + _crownlet(hat) + cords) if look.beard else (_mane(hair), _fringe(hair) + _crownlet(hat))


def _crown(hair, hat, look):
    beads = "".join(line(f"M{x} -88V-50", GOLD.dark, 1) + "".join(ball(x, y, 3.2, (JADE, GOLD, RED)[i % 3]) for i, y in enumerate(range(-80, -46, 8)))
                    for x in range(-54, 55, 18))
    return "", _swept(hair) + inked("M-32 -50L-28 -94H28L32 -50z", hat) + _band(GOLD) + wire("M-66 -62H66", GOLD, 4) + \
        inked("M-46 -108H46L64 -92H-64z", hat) + metal(box(-64, -93, 128, 7, 2)) + beads


def _court_cap(hair, hat, look):
    return (twice(inked("M30 -62Q70 -86 102 -70Q106 -52 84 -50Q56 -50 30 -56z", hat) + line("M50 -62Q76 -74 94 -64", GOLD.mid, 1.6)),
            _swept(hair) + inked(box(-28, -104, 56, 50, 20), hat) + _wrap(hat) + _band(GOLD) + jewel(0, -50, 9, JADE))


def _plumes(hair, hat, look):
    quill = "M10 -90Q20 -150 70 -140Q112 -126 108 -50"
    return (_mane(hair) + twice(wire(quill, RED, 9) + line(quill, INK, 7, stroke_dasharray="2.5 9", stroke_linecap="butt", opacity=.7)),
            _swept(hair) + metal(symmetric((0, -50), (24, -42), (52, -54), (50, -36), (46, -26), (20, -40), (0, -26))) + _crownlet(hat) + ball(0, -38, 5, RED))


def _earrings(material):
    return twice(wire("M47 20V30", GOLD, 1) + ball(47, 33, 3.5, material))


def _buns(hair, hat, look):
    return (_mane(hair) + twice(inked(oval(42, -62, 24), hair) + line("M30 -74Q50 -84 58 -62", hair.light, 1.6)),
            _fringe(hair) + twice(blossom(40, -48, 14, hat) + blossom(54, -34, 9, PINK)) + _earrings(JADE))


def _loops(hair, hat, look):
    diadem = metal(symmetric((0, -92), (6, -74), (14, -72), (24, -74), (32, -80), (32, -66), (38, -54), (18, -64), (0, -58)))
    return (_mane(hair) + twice(inked(oval(24, -90, 23, 29) + oval(24, -92, 9, 14), hair)),
            _fringe(hair) + diadem + ball(0, -70, 5, PURPLE) + blossom(-44, -44, 17, PINK) + wire("M42 -52L76 -66M74 -64V-30", GOLD, 2) + ball(74, -28, 5, PURPLE) +
            path("M3 -30q-4 6 0 10q4 -4 0 -10z", RED.mid) + _earrings(PURPLE))


def _ponytail(hair, hat, look):
    return (inked("M0 -70Q20 -118 62 -98Q96 -76 86 -20Q84 20 106 44Q62 40 58 -10Q56 -60 30 -60z", hair) + line("M26 -88Q74 -96 72 -20", hair.light, 1.6),
            _fringe(hair) + wire("M-47 -38Q0 -72 47 -38", hat, 6) + move(twice(inked("M0 0Q20 -24 26 -6Q24 12 0 0z", hat, 1)), 20, -72, 1, 24) +
            ball(20, -72, 5, GOLD) + _earrings(RED))


HEADGEAR = {make.__name__[1:]: make for make in (
    _helmet, _horned_helmet, _wide_hat, _headscarf, _hood, _headband, _topknot, _feathers, _war_bonnet, _goggles, _priest_cap,
    _scholar_cap, _sage, _coronet, _crown, _court_cap, _plumes, _buns, _loops, _ponytail)}
