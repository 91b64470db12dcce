"""Renders a figure's animation frames under the names that the game asks for."""
from figures import poses
from figures.rig import figure
from lib import pov

CANVAS = 512
# Lower than the map's camera, so that faces show.
ELEVATION = 28
# Up and right, right, down and right; the game mirrors them for the other side.
HEADINGS = (135, 78, 38)
CHEERING_DIRECTION = 2
POLE_ARMS = ("spear", "serpent_spear", "glaive")


def _window(look, scale):
    reach = (1.25, 1.6, 2.2, .75) if look.mount or look.weapon in POLE_ARMS else (1.05, 1.4, 1.75, .6)
    if look.mount and look.motion == "flurry":
        reach = (1.7, 1.7, 2.4, .8)
    return tuple(round(side * look.size * pov.PIXELS_PER_UNIT * scale) for side in reach)


def render(code, look, scale):
    """`scale` is pixels to the point; the game draws figures enlarged by 1.3."""
    frames = {(direction, number): pose for direction in range(len(HEADINGS))
              for number, pose in enumerate(poses.walk(look) + poses.attack(look), poses.WALK.start)}
    frames |= {(CHEERING_DIRECTION, number): pose for number, pose in zip(poses.CHEER, poses.cheer(look))}
    shots = {f"{code}-1-{direction}00{number:02}.png":
             pov.Shot(figure(look, pose, HEADINGS[direction]), _window(look, scale), shadow=0, outline=1, zoom=scale, elevation=ELEVATION)
             for (direction, number), pose in sorted(frames.items())}
    side = round(CANVAS * scale)
    rendered = pov.render(shots, side)
    left, right, above, below = _window(look, scale)
    for name, frame in rendered.items():
        x, y = (corner - side // 2 for corner in frame.corner)
        if x <= -left or y <= -above or x + frame.image.width >= right or y + frame.image.height >= below:
            raise ValueError(f"{name} reaches out of its window")
    return rendered
