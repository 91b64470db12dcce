"""The rig's poses and the frames of each animation."""
import math
from typing import NamedTuple

CHEER, WALK, FIRST_ATTACK, IDLE = range(1, 6), range(6, 13), 13, 10


class Pose(NamedTuple):
    """A hand is (out from the middle, up from the ground, forward, tilt of what it holds); tilt 90 points ahead."""
    right: tuple = (.3, .4, .06, 12)
    left: tuple = (.27, .4, .12, 10)
    lean: float = 0
    twist: float = 0  # brings the right shoulder forward
    stride: float = 0  # the right foot's lead, from -1 to 1
    knee: float = 0  # lifts the right foot, or the left one when negative
    hop: float = 0
    lunge: float = 0
    effort: float = 0  # how far a bow is drawn, a ram swung or a horse reared
    flash: float = 0  # the blow's streak or flare
    wave: float = 0  # the phase of cloth, wheels and wings


def _blend(first, second, share):
    if isinstance(first, tuple):
        return tuple(_blend(a, b, share) for a, b in zip(first, second))
    return first + (second - first) * share


_GUARD = Pose((.28, .4, .18, 42), stride=-.4)
_RAISED = Pose((.3, .8, -.06, -55), (.24, .48, .2, 10), -12, -30, -.6, hop=.04, effort=1)
_STRUCK = Pose((.14, .4, .36, 105), (.3, .42, -.06, 0), 20, 28, .9, lunge=.14, flash=1)
_LEVELLED = Pose((.27, .42, .06, 68), (.2, .44, .2, 10), stride=-.5)
_DRAWN_BACK = Pose((.29, .5, -.2, 88), (.18, .5, .22, 10), -10, -22, -.7, lunge=-.06, effort=1)
_THRUST = Pose((.2, .5, .3, 84), (.28, .42, -.04, 0), 14, 10, 1, lunge=.16)
_AIMING = Pose((.06, .55, .2, 0), (.02, .56, .38, 0), stride=-.7)

# The guard, the wind-up and the blow of each way to fight.
MOTIONS = {
    "slash": (_GUARD, _RAISED, _STRUCK),
    "thrust": (_LEVELLED, _DRAWN_BACK, _THRUST),
    "flurry": (_LEVELLED, _RAISED, _STRUCK),
    "shoot": (_AIMING, _AIMING._replace(right=(.24, .56, .02, 0), lean=-8, effort=1), _AIMING._replace(right=(.3, .6, -.14, 0), lean=3)),
    "cast": (Pose((.31, .44, .06, 4)), Pose((.32, .72, 0, -15), (.32, .62, .1, 0), -10, -15, hop=.04, flash=.5),
             Pose((.2, .56, .32, 50), (.3, .5, -.08, 0), 14, 18, .6, lunge=.06, flash=1)),
    "dance": (Pose((.32, .5, .04, 0), (.34, .42, 0, 0)), Pose((.3, .76, 0, -15), (.38, .5, 0, 0), -8, -70, hop=.07),
              Pose((.28, .62, .28, 40), (.34, .72, -.08, 0), 10, 30, hop=.03, flash=1)),
    "drop": (Pose((.24, .42, .2, 0)), Pose((.3, .72, .08, 0), lean=-14, hop=.06, effort=1), Pose((.16, .3, .24, 90), lean=24, flash=1)),
    "blast": (Pose((.2, .42, .22, 0), (.2, .42, .22, 0)), Pose((.2, .66, .28, 0), (.2, .66, .28, 0), -16, hop=.14),
              Pose((.2, .42, .3, 0), (.2, .42, .3, 0), 24, stride=1, lunge=.14, flash=1)),
    "push": (Pose((.2, .5, .24, 0), (.2, .5, .24, 0)), Pose((.2, .62, .16, 0), (.2, .62, .16, 0), -16, effort=-1),
             Pose((.2, .48, .3, 0), (.2, .48, .3, 0), 22, lunge=.08, effort=1.2)),
}


def attack(look):
    """Winds up until the frame before the blow, so that the blow itself is a snap."""
    guard, wind_up, blow = MOTIONS[look.motion]
    length = 12 if look.motion == "flurry" else 8
    keys = {1: guard, look.blow - 1: wind_up, look.blow: blow, look.blow + 1: blow._replace(flash=0), length + 1: guard}
    if look.motion == "flurry":
        # A computer hero in these pictures also hits on frame 6.
        keys |= {5: _DRAWN_BACK, 6: _THRUST}
    poses = []
    for frame in range(1, length + 1):
        before, after = max(k for k in keys if k <= frame), min(k for k in keys if k > frame)
        share = math.sin((frame - before) / (after - before) * math.pi / 2)
        poses.append(Pose(*_blend(keys[before], keys[after], share))._replace(wave=frame / length))
    return poses


def carrying(look):
    return MOTIONS[look.motion][0] if look.motion in ("blast", "push", "drop", "dance", "cast") else Pose()


def walk(look):
    """The feet pass each other on the frame that the game also shows for standing still."""
    rest = carrying(look)
    swing = 0 if look.motion in ("blast", "push") else .09
    poses = []
    for frame in WALK:
        phase = (frame - IDLE) / len(WALK)
        step = math.sin(phase * math.tau)
        poses.append(rest._replace(
            right=_moved(rest.right, -swing * step), left=_moved(rest.left, swing * step), lean=5, twist=-8 * step, stride=step,
            knee=0 if frame == IDLE else math.cos(phase * math.tau), hop=.035 * abs(step), wave=phase))
    return poses


def _moved(hand, forward):
    return hand[0], hand[1], hand[2] + forward, hand[3] - forward * 90


def cheer(look):
    rest = carrying(look)._replace(stride=0)
    raised = Pose((.35, .8, .06, -5), (.35, .74, .08, 0), -10, hop=.13, effort=.8 if look.mount else 0)
    if look.motion == "blast":
        raised = MOTIONS["blast"][1]
    return [Pose(*_blend(rest, raised, share))._replace(wave=i / len(CHEER)) for i, share in enumerate((.15, .7, 1, .6, 0))]
