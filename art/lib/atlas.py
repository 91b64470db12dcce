"""Trims pictures, packs them into one texture and describes them in a property list."""
import hashlib
import plistlib
from dataclasses import dataclass

from PIL import Image

MAX_SIDE = 4096
PADDING = 2


@dataclass
class Frame:
    """A picture with its top-left corner at `corner` of an otherwise empty canvas of `size`."""
    image: Image.Image
    corner: tuple
    size: tuple

    @staticmethod
    def of(picture):
        return picture if isinstance(picture, Frame) else Frame(picture.convert("RGBA"), (0, 0), picture.size)

    def trimmed(self):
        box = self.image.getchannel("A").getbbox() or (0, 0, 1, 1)
        return Frame(self.image.crop(box), (self.corner[0] + box[0], self.corner[1] + box[1]), self.size)

    def on_canvas(self, side):
        """The same picture on a square canvas with the same centre."""
        return Frame(self.image, tuple(c + (side - s) // 2 for c, s in zip(self.corner, self.size)), (side, side))

    def moved(self, right, up):
        return Frame(self.image, (self.corner[0] + right, self.corner[1] - up), self.size)

    def canvas(self):
        canvas = Image.new("RGBA", self.size)
        canvas.paste(self.image, self.corner)
        return canvas

    def offset(self):
        """From the canvas centre to the picture's centre, y up."""
        return (self.corner[0] + (self.image.width - self.size[0]) / 2,
                (self.size[1] - self.image.height) / 2 - self.corner[1])


def _skyline(sizes, width):
    """Drops each rectangle into the highest gap that takes it; returns the corners and the height used."""
    line, corners = [(0, 0)], []
    for w, h in sizes:
        best = None
        for first, (x, y) in enumerate(line):
            if x + w > width:
                break
            last = first
            while last + 1 < len(line) and line[last + 1][0] < x + w:
                last += 1
                y = max(y, line[last][1])
            if best is None or y < best[0]:
                best = (y, x, first, last)
        y, x, first, last = best
        continues = last + 1 < len(line) and line[last + 1][0] == x + w
        line[first:last + 1] = [(x, y + h)] + ([] if continues else [(x + w, line[last][1])])
        corners.append((x, y))
    return corners, max(y for _, y in line)


def _paste_with_rim(texture, image, x, y):
    """Repeats the edge pixels into the padding, so that stretched pictures do not fade at their edges."""
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
        texture.paste(image, (x + dx, y + dy))


def pack(frames):
    """Returns the texture and each frame's corner in it. Equal pictures share their pixels."""
    keys = {name: (f.image.size, hashlib.md5(f.image.tobytes()).digest()) for name, f in frames.items()}
    images = {keys[name]: frame.image for name, frame in frames.items()}
    order = sorted(images, key=lambda key: (-key[0][1], key))
    sizes = [(w + PADDING, h + PADDING) for (w, h), _ in order]
    least = max(max(w for w, _ in sizes), int(sum(w * h for w, h in sizes) ** .5 * 1.05))
    for width in (min(least, MAX_SIDE), MAX_SIDE):
        corners, height = _skyline(sizes, width)
        if height <= MAX_SIDE:
            break
    else:
        raise ValueError(f"{len(frames)} pictures do not fit a texture of {MAX_SIDE} pixels; split the atlas")
    texture = Image.new("RGBA", (width, height))
    placed = {key: (x + PADDING // 2, y + PADDING // 2) for key, (x, y) in zip(order, corners)}
    for key, (x, y) in placed.items():
        _paste_with_rim(texture, images[key], x, y)
    return texture, {name: placed[key] for name, key in keys.items()}


def property_list(frames, corners, texture_name, scale):
    def pair(values):
        return "{%g,%g}" % tuple(values)

    entries = {name: {"frame": "{%s,%s}" % (pair(corners[name]), pair(frame.image.size)),
                      "offset": pair(frame.offset()), "sourceSize": pair(frame.size)}
               for name, frame in frames.items()}
    metadata = {"textureFileName": texture_name, **({"scale": scale} if scale != 1 else {})}
    lines = plistlib.dumps({"frames": entries, "metadata": metadata}).splitlines(keepends=True)
    return b"".join(line for line in lines if not line.startswith(b"<!DOCTYPE"))
