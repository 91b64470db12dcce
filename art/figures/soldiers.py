"""The ten soldiers, on one texture so that a whole army is drawn at once."""
import subprocess

from figures import frames
from figures.cast import SOLDIERS

SCALE = 1.25


def bake(out):
    out.atlases("soldiers", {f"{code}-1": frames.render(code, look, SCALE) for code, look in SOLDIERS.items()}, scale=SCALE, quantise=False)
    # Ten colour schemes in one palette fail the usual quality bar, but at map size it does not show.
    texture = (out.folder / "soldiers.png").read_bytes()
    reduced = subprocess.run(["pngquant", "--speed=3", "--floyd=0.4", "--strip", "-"], input=texture, capture_output=True, check=True)
    out.file("soldiers.png", reduced.stdout)
