"""The particle files (engine/draw/Particles.cpp explains their keys) and the motes that they are made of."""
import plistlib

from effects.brush import WHITE, billow, glow, group, path, still, twinkle

PUFF, SPARK, STAR, LEAF = "mote_puff.png", "mote_spark.png", "mote_star.png", "mote_leaf.png"


def burst(picture, count, life, speed, size, colour, *, end_size=None, end_colour=None, angle=(90, 180), **more):
    """All at once, fading out."""
    return {"picture": picture, "maxParticles": count, "duration": .05, "rate": count * 60, "life": (life, life / 3),
            "angle": angle, "speed": (speed, speed / 2), "startSize": (size, size / 3),
            "endSize": (size if end_size is None else end_size, 0), "startSpin": (0, 180), "endSpin": (0, 300),
            "startColor": list(colour), "endColor": list(end_colour or colour[:3] + (0,)), **more}


def stream(seconds, *arguments, **options):
    return burst(*arguments, **options) | {"duration": seconds, "rate": 0}


GOLDEN, PLAIN, DUST, SOOT = (1, .86, .35, 1), (1, 1, 1, 1), (.84, .76, .62, .8), (.3, .28, .27, .7)
FILES = {
    "leave_partical": burst(LEAF, 10, .7, 170, 18, (.55, .82, .3, 1), angle=(90, 80), gravity=(0, -330), spread=(30, 14)),
    "tigerCannonAttackSmoke": burst(PUFF, 6, .6, 40, 22, (.9, .9, .9, .7), end_size=50),
    "smoke": stream(2, PUFF, 14, 1.6, 55, 40, SOOT, end_size=100, angle=(85, 18), spread=(26, 12)),
    "rock_smoke": burst(PUFF, 10, .8, 60, 30, DUST, end_size=70),
    "dust": burst(PUFF, 14, .6, 130, 30, (1, 1, 1, .8), end_size=64),
    "rock_explode": burst(SPARK, 18, .45, 110, 14, (1, .6, .2, 1), end_size=3, additive=True, gravity=(0, -120)),
    "stoneofbomb": burst(PUFF, 100, .55, 230, 8, PLAIN, end_size=4, angle=(90, 75), gravity=(0, -800), spread=(24, 14)),
    "getGoldEffect02": burst(STAR, 12, .8, 260, 32, PLAIN, angle=(90, 35), gravity=(0, -600)),
    "effect4TreatInDanceLady": stream(.6, STAR, 14, .8, 70, 20, (.5, 1, .65, 1), angle=(90, 10), spread=(60, 36)),
    "colorBones01": stream(2, LEAF, 60, 2.6, 160, 20, (.8, .6, .5, 1), angle=(270, 40), spread=(480, 10), colorVariance=[.5, .5, .5, 0]),
    "lightOfStarsPartical": burst(STAR, 30, .8, 240, 38, GOLDEN, end_size=6, additive=True),
    "StarPartical": stream(.9, STAR, 40, .5, 50, 30, GOLDEN, end_size=4, additive=True),
    "barractResult4win": burst(STAR, 60, 1.3, 300, 30, (1, .75, .45, 1), end_size=8, gravity=(0, -220), colorVariance=[.2, .3, .45, 0]),
    "loading2barrack4": stream(-1, SPARK, 50, 1.6, 120, 18, (1, .55, .15, 1), end_size=2, angle=(80, 25), spread=(420, 10), additive=True),
    "cartoon_fire": stream(-1, SPARK, 70, 1.3, 110, 30, (1, .5, .12, .9), end_size=3, angle=(88, 22), spread=(110, 0), additive=True),
    "fog": stream(-1, PUFF, 24, 14, 14, 300, (1, 1, 1, .16), end_size=460, angle=(0, 12), spread=(700, 420)),
}


def bake(out):
    puffs = ((0, 0, 17), (-11, -4, 12), (11, -3, 13), (2, 10, 12))
    out.atlas("motes", still(PUFF, (64, 64), group(billow(puffs, "#dddddd", WHITE), blur=2))
              | still(SPARK, (32, 32), glow(13, WHITE)) | still(STAR, (48, 48), twinkle(18, WHITE))
              | still(LEAF, (24, 24), path("M-10 -6Q-6 10 10 6Q6 -10 -10 -6", WHITE) + path("M-10 -6L6 4", stroke="#aaaaaa")))
    for name, recipe in FILES.items():
        values = {key: "{%g,%g}" % value if isinstance(value, tuple) else value for key, value in recipe.items()}
        lines = plistlib.dumps(values).splitlines(keepends=True)
        out.file(f"{name}.plist", b"".join(line for line in lines if not line.startswith(b"<!DOCTYPE")))
