"""Lettered titles and bitmap fonts."""

from .materials import GOLD, INK
from .drawing import SERIF, Picture, bevel, linear, shadow, text

_NARROW = set(" .,:;!'|1il()/")


def text_width(words, size):
    """A generous estimate of the room that the words take."""
    return size * sum(1 if ord(c) > 0x2E80 else 0.46 if c in _NARROW else 0.8 if c.isupper() or c == "%" else 0.62 for c in words)


def letters(words, x, y, size, material=GOLD, font=SERIF, rim=INK):
    """Embossed, outlined words centred on (x, y), as a drawing."""
    face = linear((0.2, material.light), (0.55, material.mid), (0.9, material.dark))
    outline = shadow(text(words, x, y, size, rim, rim, max(3.5, size * 0.2), font), size / 22, size / 40)
    return outline + bevel(text(words, x, y, size, face, face, size * 0.035, font), size / 42, material.edge)


def title(words, size, material=GOLD, font=SERIF, rim=INK):
    """The same as a picture just large enough."""
    w, h = round(text_width(words, size) + size * 0.4 + 2), round(size * 1.36 + 2)
    return Picture(w, h, letters(words, w / 2, h / 2 - size / 30, size, material, font, rim))


def bitmap_font(name, characters, size, material=GOLD, font=SERIF):
    """Returns the page picture (to be saved as `name`.png) and the BMFont text (as `name`.fnt)."""
    glyphs = [title(character, size, material, font) for character in characters]
    height, x, page, rows = glyphs[0].height, 0, "", []
    for character, glyph in zip(characters, glyphs):
        advance = round(text_width(character, size) + size * 0.06)
        page += glyph.at(x + glyph.width / 2, height / 2)
        rows.append(f"char id={ord(character)} x={x} y=0 width={glyph.width} height={height} "
                    f"xoffset={(advance - glyph.width) // 2} yoffset=0 xadvance={advance} page=0 chnl=0")
        x += glyph.width + 2
    head = [f'info face="{name}" size={size} unicode=1 padding=0,0,0,0 spacing=2,2',
            f"common lineHeight={height} base={size} scaleW={x} scaleH={height} pages=1 packed=0",
            f'page id=0 file="{name}.png"', f"chars count={len(rows)}"]
    return Picture(x, height, page), "\n".join(head + rows) + "\n"
