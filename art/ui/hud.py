"""The town HUD: plates, bars, buttons and their emblems, and the badges shown over the town hall."""
from lib import svg
from ui import hud_icons as icons
from ui.hud_icons import INK, box, disc, glyph, moved, shape, stroke

DEFS = icons.DEFS + (
    '<filter id="drop" x="-20%" y="-20%" width="140%" height="140%">'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="1"/><feOffset dy="1.3"/>'
    '<feComponentTransfer><feFuncA type="linear" slope=".55"/></feComponentTransfer>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    '<radialGradient id="lacquer" cy=".36" r=".7"><stop stop-color="#e8663a"/><stop offset=".55" stop-color="#a3241a"/>'
    '<stop offset="1" stop-color="#55100c"/></radialGradient>'
    '<radialGradient id="enamel" cy=".36" r=".7"><stop stop-color="#62a8a4"/><stop offset=".6" stop-color="#245660"/>'
    '<stop offset="1" stop-color="#112a34"/></radialGradient>'
    '<radialGradient id="dusk" r=".72"><stop offset=".55" stop-color="#140c04" stop-opacity="0"/>'
    '<stop offset="1" stop-color="#140c04"/></radialGradient>')

TILE_EMBLEMS = {
    "main ui_rankingList_icon.png": icons.ranking, "MenuSetting.png": icons.settings, "MessageIcon.png": icons.activities,
    "main_ui_recruit.png": icons.recruit, "evil.png": icons.invasion, "PK.png": icons.arena, "main_packet.png": icons.bag,
}
GLORY_MEDALS = [("wood", "jade", 6), ("bronze", "red", 6), ("steel", "blue", 8), ("gold", "jade", 8), ("gold", "violet", 12),
                ("gold", "red", 16)]


def picture(width, height, *parts):
    return svg.document(width, height, "".join(parts), DEFS)


def placed(art, x, y, size):
    return f'<g filter="url(#drop)">{moved(f"translate({x} {y}) scale({size / 100})", art)}</g>'


def emblem(art, size):
    return picture(size, size, placed(art, 2, 1, size - 4))


def framed(size, face, rim):
    """A square button: a gilt rim with corner scrolls round a glossy face."""
    inner, curl = 2 + rim, size * 0.13
    corner = stroke(f"M{inner + 2.5} {inner + 2.5 + curl}v{-curl}h{curl}", "#f7d06a", rim * 0.4, 0.85)
    corners = "".join(moved(f"rotate({angle} {size / 2} {size / 2})", corner) for angle in (0, 90, 180, 270))
    side = size - 2 * inner
    return picture(size, size, f'<g filter="url(#drop)">{box(2, 1.5, size - 4, size - 4, "gold", rim * 2.6, 1.6)}</g>',
                   box(inner, inner - 0.5, side, side, f"url(#{face})", rim * 1.6, 1.3), corners)


def medallion(art):
    """A free-standing round button."""
    return picture(64, 64, placed(disc(50, 50, 47, "gold") + disc(50, 50, 41, "url(#enamel)", 2), 2, 1, 60), placed(art, 7, 4, 50))


def trough(width, height, rim):
    return picture(width, height, f'<rect x="1" y="3" width="{width - 2}" height="{height - 6}" rx="10" fill="#1d120b" '
                   f'fill-opacity=".82" stroke="{INK}" stroke-width="2"/><rect x="2.5" y="4.5" width="{width - 5}" '
                   f'height="{height - 9}" rx="8.5" fill="none" stroke="{rim}" stroke-width="1.8"/>')


def bar_fill(light, mid, dark):
    return picture(223, 39, f'<linearGradient id="fill" x2="0" y2="1"><stop stop-color="{light}"/><stop offset=".45" '
                   f'stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>'
                   '<rect x="5" y="7" width="213" height="25" rx="6" fill="url(#fill)"/>'
                   '<rect x="8" y="9" width="207" height="6" rx="3" fill="#fff" opacity=".3"/>')


def vip_plaque():
    plaque = "M4 28L14 13H80L90 28L80 43H14Z"
    crown = shape("M35 15L32 4L41 9L47 1L53 9L62 4L59 15Z", "gold", 1.4)
    return picture(94, 54, '<g filter="url(#drop)">', crown, shape(plaque, "gold", 1.6), "</g>",
                   shape("M9 28L16 17H78L85 28L78 39H16Z", "url(#lacquer)", 1.2))


def notice_bar():
    return picture(194, 45, '<linearGradient id="fade"><stop stop-opacity="0"/><stop offset=".2" stop-opacity=".7"/>'
                   '<stop offset=".8" stop-opacity=".7"/><stop offset="1" stop-opacity="0"/></linearGradient>'
                   '<rect y="2" width="194" height="41" fill="url(#fade)"/>', stroke("M24 2.5H170M24 42.5H170", "#e2b555", 1.5, 0.8))


def frames():
    return {
        **{name: emblem(draw(), 50) for name, draw in TILE_EMBLEMS.items()},
        **{f"glory_{level}.png": emblem(icons.medal(*look), 48) for level, look in enumerate(GLORY_MEDALS, 1)},
        **{f"vip_buttonbg_{digit}.png": picture(14, 22, glyph(digit, 7, 17, 17, "#fff6cf", 2.5)) for digit in range(10)},
        "main-ui_r2_c5.png": framed(68, "enamel", 3),
        "main_r17_c1.png": framed(124, "lacquer", 5),
        "main_start_war.png": picture(96, 84, placed(icons.battle(), 7, 2, 82)),
        "main_shop.png": picture(96, 84, placed(icons.build(), 7, 0, 84)),
        "achivement_icon.png": medallion(icons.tasks()),
        "make_stronger.png": emblem(icons.stronger(), 64),
        "main ui_r2_c4.png": medallion(icons.reports()),
        "firstRecharge.png": emblem(icons.gift(), 64),
        "fightingPower.png": emblem(icons.power(), 48),
        "main_mianzhan.png": emblem(icons.truce(), 46),
        "worker_icon.png": emblem(icons.worker(), 42),
        "rank_icon.png": emblem(icons.ranking("bronze"), 42),
        "vip_buttonbg_vip.png": picture(40, 22, glyph("VIP", 20, 18, 17, "#ffe07a", 2.5)),
        "scrollBar.png": notice_bar(),
    }


def files():
    return {
        **{f"com_glory_small_type{grade}.png": picture(26, 18, glyph(numeral, 13, 14, 14, "#fff", 3))
           for grade, numeral in enumerate(("I", "II", "III", "IV"), 1)},
        # The game tints this plate magenta, which leaves its rim crimson.
        "main_bg_progress.png": trough(179, 36, "#b9862c"),
        "main_bg_progress1.png": trough(223, 39, "#dcae50"),
        "main_silver_progress.png": bar_fill("#dfeaf4", "#8fa9c4", "#526c8c"),
        "main_food_progress.png": bar_fill("#ffe58a", "#e3a428", "#a8620f"),
        "vip_buttonbg.png": vip_plaque(),
        "back-market.png": medallion(icons.market()),
    }


def bake(out):
    pictures = svg.render_all(frames())
    pictures["mask4.png"] = svg.render(picture(192, 128, '<rect width="192" height="128" fill="url(#dusk)"/>'))
    out.atlas("vrl-main-ui", pictures, trim=False, quantise=False)
    for name, image in svg.render_all(files()).items():
        out.image(name, image, quantise=False)
