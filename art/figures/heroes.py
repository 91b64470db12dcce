"""The heroes on the map, each on a texture of its own since few are seen together."""
import re

from figures import frames, poses
from figures.cast import HEROES
from lib.paths import ROOT

SCALE = 1.5
HEADING = "// The frames of each hero's attack, kept up to date by art/bake.\n"


def _write_attack_ranges():
    path = ROOT / "Resources/sys.conf"
    block = HEADING + "".join(f"{code}.3.start={poses.FIRST_ATTACK}\n{code}.3.end={poses.FIRST_ATTACK + len(poses.attack(look)) - 1}\n"
                              for code, look in HEROES.items())
    path.write_text(re.sub(re.escape(HEADING) + r"(\d+\.3\.\w+=\d+\n)*", block, path.read_text()))


def bake(out):
    for code, look in HEROES.items():
        out.atlas(str(code), frames.render(code, look, SCALE), scale=SCALE)
    _write_attack_ranges()
