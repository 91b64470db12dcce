"""Finds the art modules and bakes those whose sources changed.

A module is any art/<group>/<name>.py that defines bake(out). It owns Resources/art/<group>/<name>/.
"""
import argparse
import importlib
import sys
import time

from lib.output import Output
from lib.paths import ART, BAKED
from lib.sources import fingerprint


def find_modules():
    return [path.relative_to(ART).with_suffix("").as_posix() for path in sorted(ART.glob("*/**/*.py"))
            if path.parent.name != "lib" and "\ndef bake(" in path.read_text()]


def fingerprint_of(module):
    return fingerprint(ART / f"{module}.py")


def stamp_of(module):
    return ART / "stamps" / module.replace("/", ".")


# The stamp's second line, for a module that only draws previews and ships nothing.
PREVIEWS_ONLY = "previews only\n"


def is_fresh(module):
    stamp = stamp_of(module)
    if not stamp.exists():
        return False
    text, printed = stamp.read_text(), fingerprint_of(module)
    return text == printed + PREVIEWS_ONLY or (text == printed and (BAKED / module).is_dir())


def bake_module(module):
    started, stamp = time.monotonic(), fingerprint_of(module)
    out = Output(module)
    importlib.import_module(module.replace("/", ".")).bake(out)
    size = out.finish()
    stamp_of(module).parent.mkdir(exist_ok=True)
    stamp_of(module).write_text(stamp if (BAKED / module).is_dir() else stamp + PREVIEWS_ONLY)
    print(f"{module}: {size // 1024} KB in {time.monotonic() - started:.0f} s", flush=True)


def main():
    parser = argparse.ArgumentParser(prog="art/bake", description=__doc__)
    parser.add_argument("names", nargs="*", help="modules (map/walls) or groups (map); all when none is given")
    parser.add_argument("--force", action="store_true", help="bake even what is up to date")
    parser.add_argument("--check", action="store_true", help="bake nothing; fail if a module is out of date")
    args = parser.parse_args()

    known = find_modules()
    chosen = [] if args.names else known
    for name in args.names:
        matches = [module for module in known if f"/{name.strip('/')}/" in f"/{module}/"]
        if not matches:
            parser.error(f"no module {name}; there are: {' '.join(known)}")
        chosen += matches
    stale = [module for module in dict.fromkeys(chosen) if args.force or not is_fresh(module)]
    if args.check and stale:
        sys.exit("out of date: " + " ".join(stale))
    for module in stale:
        bake_module(module)


if __name__ == "__main__":
    main()
