#!/usr/bin/env python3
"""A baked module's fingerprint covers every file that runs when it is imported: packages' __init__, star and relative
imports, transitively, and the data folder named after the module. A change to any of them bakes the module again."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))
from lib.sources import collect_sources, fingerprint

# A small art folder: a kit package that gathers its parts, and modules that take it in each way Python allows.
FILES = {
    "kit/__init__.py": "from . import icons\nfrom .frames import *\n",
    "kit/icons.py": "from .materials import GOLD\n",
    "kit/frames.py": "from kit.drawing import line\n",
    "kit/drawing.py": "import math\n",
    "kit/materials.py": "GOLD = 1\n",
    "kit/unused.py": "",
    "tools/deep/__init__.py": "from ..shared import *\n",
    "tools/shared.py": "",
    "ui/banner.py": "from kit import *\n\ndef bake(out): pass\n",
    "ui/banner/words.txt": "banner",
    "ui/badge.py": "import kit.materials\n",
    "ui/plain.py": "from ui import banner\n",
    "ui/deep.py": "from tools.deep import *\n",
}
KIT = {"kit/__init__.py", "kit/icons.py", "kit/frames.py", "kit/drawing.py", "kit/materials.py"}


class ArtSources(unittest.TestCase):

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        for name, text in FILES.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)

    def test_each_way_of_importing_brings_in_what_runs(self):
        cases = {
            "ui/banner.py": KIT | {"ui/banner.py", "ui/banner/words.txt"},
            "ui/badge.py": KIT | {"ui/badge.py"},
            "ui/plain.py": KIT | {"ui/plain.py", "ui/banner.py", "ui/banner/words.txt"},
            "ui/deep.py": {"ui/deep.py", "tools/deep/__init__.py", "tools/shared.py"},
        }
        for module, expected in cases.items():
            with self.subTest(module):
                found = {path.relative_to(self.root).as_posix() for path in collect_sources(self.root / module, self.root)}
                self.assertEqual(found, expected)

    def test_a_change_deep_in_the_kit_changes_the_fingerprint(self):
        banner = self.root / "ui/banner.py"
        before = fingerprint(banner, self.root)
        (self.root / "kit/unused.py").write_text("GOLD = 2\n")
        self.assertEqual(fingerprint(banner, self.root), before)
        (self.root / "kit/materials.py").write_text("GOLD = 2\n")
        self.assertNotEqual(fingerprint(banner, self.root), before)


if __name__ == "__main__":
    unittest.main()
