from pathlib import Path

ART = Path(__file__).resolve().parents[1]
ROOT = ART.parent
BAKED = ROOT / "Resources" / "art"
SHEETS = ROOT / "build" / "art"
CACHE = ROOT / ".cache" / "art"
