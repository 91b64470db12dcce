"""SVG rendering through librsvg."""
import io
import subprocess
from concurrent.futures import ThreadPoolExecutor

from PIL import Image


def document(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>')


def render(source, scale=1):
    """A whole SVG document as an RGBA image, `scale` pixels to its unit."""
    result = subprocess.run(["rsvg-convert", f"--zoom={scale}"], input=source.encode(), capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{result.stderr.decode()}\n{source[:2000]}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def render_all(sources, scale=1):
    """{name: document} to {name: image}."""
    with ThreadPoolExecutor(4) as pool:
        return dict(zip(sources, pool.map(lambda source: render(source, scale), sources.values())))
