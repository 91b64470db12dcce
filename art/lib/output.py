"""What a module's bake(out) writes through. A picture is a PIL image or an atlas.Frame."""
import io
import subprocess

from PIL import Image, ImageDraw

from lib import atlas
from lib.paths import BAKED, SHEETS


def encode(image, name, quantise=True, quality=88):
    """JPEG or PNG by the name; a PNG is cut down to 256 colours unless that would show."""
    data = io.BytesIO()
    if name.endswith(".jpg"):
        image.convert("RGB").save(data, "JPEG", quality=quality, optimize=True, subsampling=0)
        return data.getvalue()
    image.save(data, "PNG")
    if quantise:
        result = subprocess.run(["pngquant", "--quality=60-100", "--speed=4", "--floyd=0.6", "--strip", "-"],
                                input=data.getvalue(), capture_output=True)
        if result.returncode == 0:
            return result.stdout
    return data.getvalue()


def contact_sheet(images, width=2000, background=(112, 150, 78)):
    x = y = row = 0
    spots = []
    for name, image in images.items():
        if max(image.size) > width // 2:
            image = image.copy()
            image.thumbnail((width // 2 - 8, width // 2 - 8))
        cell = max(image.width, 6 * len(name)) + 8
        if x + cell > width:
            x, y, row = 0, y + row, 0
        spots.append((name, image.convert("RGBA"), x + 4, y + 2))
        x, row = x + cell, max(row, image.height + 18)
    sheet = Image.new("RGBA", (width, y + row), background)
    for name, image, x, y in spots:
        sheet.alpha_composite(image, (x, y + 12))
        ImageDraw.Draw(sheet).text((x, y), name, fill="white")
    return sheet.convert("RGB")


class Output:
    def __init__(self, module):
        self.module = module
        self.folder = BAKED / module
        self.written = set()
        self.shown = {}

    def file(self, name, data):
        """Any file, from bytes or text."""
        path = self.folder / name
        data = data.encode() if isinstance(data, str) else data
        self.folder.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_bytes() != data:
            path.write_bytes(data)
        self.written.add(path)

    def image(self, name, picture, **encoding):
        """A picture in a file of its own, "x.png" or "x.jpg"."""
        image = picture.canvas() if isinstance(picture, atlas.Frame) else picture
        self.file(name, encode(image, name, **encoding))
        self.shown[name] = image

    def atlas(self, name, pictures, **options):
        """<name>.plist and <name>.png from {frame name: picture}."""
        self.atlases(name, {name: pictures}, **options)

    def atlases(self, texture, lists, scale=1, trim=True, extension="png", **encoding):
        """One texture shared by several property lists, from {list name: {frame name: picture}}.

        `scale` is texture pixels per point. `trim` is True, False or a function of the frame name.
        """
        trims = trim if callable(trim) else lambda _: trim
        frames = {name: atlas.Frame.of(picture).trimmed() if trims(name) else atlas.Frame.of(picture)
                  for pictures in lists.values() for name, picture in pictures.items()}
        image, corners = atlas.pack(frames)
        texture = f"{texture}.{extension}"
        self.file(texture, encode(image, texture, **encoding))
        for name, pictures in lists.items():
            self.file(f"{name}.plist", atlas.property_list({n: frames[n] for n in pictures}, corners, texture, scale))
        self.shown.update({name: frame.image for name, frame in frames.items()})

    def preview(self, name, image):
        """A picture for the artist's eyes only, beside the contact sheets."""
        SHEETS.mkdir(parents=True, exist_ok=True)
        image.save(SHEETS / f"{name}.png", compress_level=1)

    def finish(self):
        """Removes what the module no longer makes and writes its contact sheet; returns the bytes baked."""
        for path in set(self.folder.glob("*")) - self.written:
            path.unlink()
        if self.shown:
            self.preview(self.module.replace("/", "."), contact_sheet(self.shown))
        return sum(path.stat().st_size for path in self.written)
