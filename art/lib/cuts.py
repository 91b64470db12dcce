"""Keeps the cut rectangles in sys.conf in step with the pictures."""
import re

from lib.paths import ROOT


def write_cuts(frames):
    """Sets "name=x,y,w,h" for each trimmed atlas.Frame: where it lies on its canvas."""
    path = next((ROOT / "Resources").rglob("sys.conf"))
    text = path.read_text()
    for name, frame in frames.items():
        line = f"{name}=" + ",".join(map(str, frame.corner + frame.image.size))
        text, found = re.subn(rf"^{re.escape(name)}=.*$", line, text, flags=re.MULTILINE)
        if not found:
            text += line + "\n"
    path.write_text(text)
