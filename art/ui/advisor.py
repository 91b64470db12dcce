"""The young advisor who guides the player, calm and alarmed."""

from ui.kit import *

HAIR = Material("#5b4660", "#33263d", "#1b1424", "#0d0912")
ROBE = Material("#ffe9ec", "#f9b3c2", "#e27d99", "#7d2a45")
SASH = JADE
MIDDLE = 150


def _blossom(x, y, size, material=PINK):
    petals = "".join(path(oval(*polar(x, y, size * 0.6, a), size * 0.5), material.dome, material.edge, 0.9) for a in range(0, 360, 72))
    return petals + ball(x, y, size * 0.28, GOLD)


def _back_hair():
    buns = paired(solid(oval(94, 46, 28), HAIR, 3, paint=HAIR.dome) + line("M76 44Q84 24 104 30M84 52Q88 36 104 40", HAIR.light, 1.6) +
                  solid("M80 66Q52 100 60 150Q68 132 74 140Q68 100 90 70z", RED, 1), MIDDLE)
    return solid("M84 100Q66 190 80 262Q110 282 150 270Q190 282 220 262Q234 190 216 100z", HAIR) + buns


def _dress():
    skirt = "M114 256H186Q206 330 232 398Q150 424 68 398Q94 330 114 256z"
    hem = clip(line("M62 392Q150 418 238 392", LACQUER.mid, 20) + line("M64 380Q150 405 236 380", GOLD.mid, 2.5) +
               cloud_line(112, 362, 0.42, ROBE.dark, 0.8, True) + cloud_line(188, 362, 0.42, ROBE.dark, 0.8), skirt)
    folds = paired(line("M128 280Q116 340 104 398", ROBE.mid, 2), MIDDLE)
    shoes = paired(solid(oval(128, 410, 17, 8), LACQUER), MIDDLE)
    bodice = solid("M134 176H166Q192 182 194 204L186 262H114L106 204Q108 182 134 176z", ROBE)
    neck = solid("M137 156H163V182L150 206L137 182z", SKIN, 0, paint=linear(SKIN.dark, SKIN.mid))
    collar = solid("M134 174L160 214L152 226L124 180z", LACQUER, 1) + solid("M166 174L176 180L134 246H120z", LACQUER, 1)
    ties = paired(solid("M148 262Q130 310 128 352L138 344L144 354Q146 310 150 262z", SASH, 1), MIDDLE)
    sash = solid(box(110, 240, 80, 26, 5), SASH) + wire("M111 253H189", GOLD, 2.5) + _blossom(150, 253, 9, WHITE)
    return shoes + solid(skirt, WHITE, 3) + folds + hem + line(skirt, ROBE.edge, 1.6) + bodice + neck + collar + ties + sash


def _raised_arm():
    """The left one in the picture, with its hand by the cheek."""
    hand = solid("M96 196Q88 176 96 162Q100 158 102 166Q106 156 110 166Q118 164 116 178Q116 190 110 198z", SKIN, 1)
    sleeve = solid("M116 186Q96 186 86 196Q56 240 62 300Q104 300 122 206z", ROBE, 3) + line("M92 216Q76 252 76 286", ROBE.dark, 1.8)
    return hand + sleeve + solid("M86 190Q104 186 122 198L120 210Q102 198 82 202z", LACQUER, 1)


def _calm_arms():
    fan_ = part("fan", 98, 196, 104, rotate=-24)
    holding = solid("M112 186Q84 196 72 240Q66 290 84 318Q118 290 122 236L106 226z", ROBE, 3) + \
        line("M92 244Q82 274 88 300", ROBE.dark, 1.8) + solid("M104 228L120 234Q118 280 88 316L82 308Q104 276 104 228z", LACQUER, 1)
    palm = solid("M244 220Q256 208 268 206Q272 208 266 214Q282 208 286 212Q284 226 268 232Q254 236 244 234z", SKIN, 1)
    offering = solid("M186 186Q206 192 214 216L248 214Q256 270 232 312Q196 290 186 230z", ROBE, 3) + \
        line("M214 228Q214 262 228 290", ROBE.dark, 1.8) + solid("M240 214H250Q258 272 234 314L227 306Q246 266 240 214z", LACQUER, 1)
    return holding + fan_ + solid(oval(116, 232, 10, 9), SKIN, 1) + palm + offering


def _eye(alarmed):
    white = "M108 124Q112 106 125 106Q137 107 139 126Q134 137 123 137Q112 136 108 124z"
    iris = path(oval(125, 122, *((7.5, 9.5) if alarmed else (10.5, 14))), linear("#3a1808", "#8a4618", "#e2a050"), INK, 1)
    look = iris + path(oval(125, 121, 4.5, 6), "#1c0c05") + path(oval(121, 115, 3.8) + oval(129, 129, 1.8), "#fff")
    lashes = path("M102 118L108 118Q113 102 126 103Q138 105 141 124Q135 108 125 108Q114 108 109 126z", HAIR.edge)
    brow = line("M110 99Q124 98 136 90" if alarmed else "M110 97Q122 91 135 96", HAIR.mid, 2.2)
    return path(white, "#fff") + clip(look, white) + lashes + brow + halo(112, 144, 15, "#ff8c96", 0.6)


def _head(alarmed):
    face = solid("M94 96C94 40 206 40 206 96Q208 136 188 154Q166 172 150 173Q134 172 112 154Q92 136 94 96z", SKIN, 0,
                 paint=linear(SKIN.mid, (0.45, SKIN.light), "#ffdfc2"))
    mouth = "M141 160Q142 146 150 146Q158 146 159 160Q150 164 141 160z" if alarmed else "M140 150Q150 153 160 150Q157 162 150 162Q143 162 140 150z"
    lips = path(mouth, "#b8323c", SKIN.edge, 1.2) + path(oval(150, 159, 4.5, 2.2), PINK.mid) + line("M150 138l-1 3", SKIN.dark, 1.8)
    fringe = solid("M150 30C96 30 78 72 84 116Q84 156 98 182Q96 140 102 104Q112 92 118 74Q118 86 122 90Q140 80 150 58"
                   "Q160 80 178 90Q182 86 182 74Q188 92 198 104Q204 140 202 182Q216 156 216 116C222 72 204 30 150 30z", HAIR, 3)
    shine = paired(line("M104 66Q114 48 136 44", "#a48bb0", 4, opacity=0.6, stroke_dasharray="12 7"), MIDDLE)
    pins = wire("M196 50L250 26", GOLD, 3) + wire("M248 28V62", GOLD, 1) + ball(248, 48, 3.5, JADE) + ball(248, 64, 5, JADE) + \
        _blossom(198, 58, 13) + _blossom(102, 58, 11) + metal("M134 36Q140 24 146 30L150 18L154 30Q160 24 166 36Q150 31 134 36z")
    mark = path("M150 80q-4 6 0 10q4-4 0-10z", RED.mid)
    return face + paired(_eye(alarmed), MIDDLE) + lips + fringe + shine + mark + pins


def advisor(alarmed):
    arms = paired(_raised_arm(), MIDDLE) if alarmed else _calm_arms()
    sweat = solid("M232 92Q220 114 232 118Q244 114 232 92z", BLUE) + wire("M58 96L42 88M56 112H38", YELLOW, 3) if alarmed else ""
    return Picture(300, 428, shadow(outlined(_back_hair() + _dress() + _head(alarmed) + arms + sweat, width=1.6), 2, 2))


def bake(out):
    sheet(out, "advisor", {"guiderGirl": advisor(False), "guiderGirl_panic": advisor(True)})
