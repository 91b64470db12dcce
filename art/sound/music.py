"""The pentatonic loops for the town, the battle, the march between them and the first page."""
import numpy as np

from sound.synth import RATE, bell, cymbal, drum, fiddle, flute, gong, hall, horn, levelled, mp3, wood, zither

SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
# Under the effects: the loudest four seconds of a tune are as loud as a quiet effect at its loudest.
LEVEL = -26


def notes(tune):
    """Reads numbered notation: a degree (0 rests), ' or , for the octave above or below, and :beats unless 1."""
    beat = 0
    for word in tune.replace("|", " ").split():
        name, _, length = word.partition(":")
        beats = float(length or 1)
        if name != "0":
            yield beat, SEMITONES[name[0]] + 12 * (name.count("'") - name.count(",")), beats
        beat += beats


class Loop:
    """A stereo piece in bars of four beats. Whatever rings past its end comes round to its start."""

    def __init__(self, tempo, bars, keynote):
        self.beat = 60 / tempo
        self.keynote = keynote
        self.channels = np.zeros((int(bars * 4 * self.beat * RATE), 2))

    def add(self, beat, sound, volume, pan=0.):
        places = (int(beat * self.beat * RATE) + np.arange(len(sound))) % len(self.channels)
        self.channels[places] += np.outer(sound * volume, ((1 - pan) / 2, (1 + pan) / 2))

    def play(self, instrument, bar, tune, volume, pan=0., octave=0):
        for beat, semitones, beats in notes(tune):
            accent = 1 if beat % 1 == 0 else .8
            sound = instrument(self.keynote + semitones + 12 * octave, beats * self.beat)
            self.add(bar * 4 + beat, sound, volume * accent, pan)

    def beat_out(self, bars, pattern, sound, volume, pan=0.):
        """Sixteen signs a bar: X strong, x weak."""
        for bar in bars:
            for step, sign in enumerate(pattern):
                if sign in "Xx":
                    self.add(bar * 4 + step / 4, sound, volume * (1 if sign == "X" else .5), pan)

    def finished(self, wet):
        length = len(self.channels)
        sides = [hall(self.channels[:, side], wet, .5, side) for side in (0, 1)]
        for side in sides:
            side[:len(side) - length] += side[length:]
        return levelled(np.column_stack([side[:length] for side in sides]), LEVEL, 4)


# Broken chords for the zither, by their root.
RIPPLES = {"1": "1, 5, 1 2 3 2 1 5,", "6": "6,, 3, 6, 1 3 1 6, 3,", "5": "5,, 2, 5, 6, 2 6, 5, 2,",
           "2": "2, 6, 2 3 5 3 2 6,", "3": "3, 6, 1 3 5 3 1 6,"}
GLISSANDO = " ".join(f"{degree}:.125" for degree in "5, 6, 1 2 3 5 6 1'".split())


def ripple(loop, bar, roots, volume):
    for offset, root in enumerate(roots):
        loop.play(zither, bar + offset, " ".join(f"{name}:.5" for name in RIPPLES[root].split()), volume, -.4)


def town():
    verse = ("3 5:.5 6:.5 5:1.5 3:.5 | 2:.5 3:.5 1:.5 6,:.5 1:2 | 2 2:.5 3:.5 5 6:.5 1':.5 | 6:.5 5:.5 3:.5 6:.5 5:2 |"
             "6:1.5 1':.5 6:.5 5:.5 3 | 5:.5 3:.5 2:.5 1:.5 6,:2 | 5,:.5 6,:.5 1:.5 3:.5 2:1.5 3:.5 | 1:3 0")
    bridge = ("6 1' 2':1.5 1':.5 | 6:.5 1':.5 5:.5 6:.5 3:2 | 5 6:.5 5:.5 3 2:.5 1:.5 | 2:3 3:.5 5:.5 |"
              "6:1.5 5:.5 1' 6 | 5:.5 6:.5 3:.5 2:.5 3:2 | 2 3:.5 5:.5 6,:.5 1:.5 2 | 5,:3 0")
    loop = Loop(tempo=80, bars=32, keynote=62)
    for bar, roots in ((0, "16256651"), (8, "16256651"), (16, "63126325"), (24, "16256651")):
        ripple(loop, bar, roots, .3)
        loop.play(zither, bar - .25, GLISSANDO, .22, .3, 1)
        loop.add(bar * 4, bell(86, .9), .1, .5)
    loop.play(zither, 0, verse, .75, .25, 1)
    loop.play(flute, 8, verse, .5, .2, 1)
    loop.play(fiddle, 16, bridge, .6, .2)
    loop.play(flute, 24, verse, .45, .3, 1)
    loop.play(fiddle, 24, "1:4 6,:4 6,:4 2:4 3:4 1:4 5,:4 5,:3", .25, -.1)
    loop.beat_out(range(8, 32), "....X.......X..x", wood(950), .07, .5)
    loop.beat_out(range(16, 32), "X.........x.....", drum(73), .14)
    return loop.finished(.38)


def battle():
    call = ("6,:1.5 1:.5 2 3 | 5:.5 3:.5 2:.5 1:.5 2:2 | 3:1.5 5:.5 6 5:.5 3:.5 | 2:.5 3:.5 1:.5 5,:.5 6,:2 |"
            "6,:1.5 1:.5 2 3 | 5:.5 6:.5 5:.5 3:.5 5:2 | 6:.5 5:.5 3:.5 2:.5 1 2:.5 3:.5 | 6,:3 0")
    answer = ("6:2 5:.5 6:.5 1' | 6:.5 5:.5 3:3 | 2:.5 3:.5 5 3:.5 2:.5 1 | 2:3 3:.5 5:.5 |"
              "6:1.5 1':.5 2' 1' | 6:.5 1':.5 5:.5 6:.5 3:2 | 2 3 5 3:.5 5:.5 | 6:3 0")
    loop = Loop(tempo=132, bars=32, keynote=65)
    for bar, root in enumerate("66566516" * 2 + "63526356" + "66566516"):
        octave = -2 if root in "56" else -1
        gallop = f"{root}:.5 {root}:.25 {root}:.25 {root}':.5 {root}:.5 "
        loop.play(zither, bar, gallop * 2, .42, -.4, octave)
    loop.beat_out(range(32), "X..x..X.X...x.x.", drum(62), .42)
    loop.beat_out(range(8, 32), "....X..x....X.xx", drum(140, .09), .25, .35)
    loop.beat_out(range(32), "..x...x...x...x.", wood(1100), .14, -.5)
    loop.beat_out((7, 15, 23, 31), "........xxxxXXXX", drum(110, .1), .3, -.2)
    loop.beat_out(range(16, 32, 2), "X...............", cymbal(), .16, .4)
    loop.beat_out((0, 8, 16, 24), "X...............", gong(), .5)
    loop.play(horn, 0, "6,:6 0:2 5,:2 6,:4 0:2 6,:3 1 5,:4 3,:2 5,:2 6,:3", .5, .1, -1)
    loop.play(horn, 8, call, .7, .1)
    loop.play(fiddle, 16, answer, .8, .2)
    loop.play(horn, 24, call, .6, -.1)
    loop.play(flute, 24, call, .45, .35, 1)
    return loop.finished(.22)


def march():
    loop = Loop(tempo=108, bars=8, keynote=65)
    loop.beat_out(range(8), "X...x.x.X...x.xx", drum(66), .5)
    loop.beat_out(range(8), "..x...x...x...x.", wood(1000), .14, .4)
    loop.add(0, gong(), .45)
    loop.play(horn, 0, "6,:1.5 3:.5 3:4 0:2 | 2 1 6,:4 0:2 | 6,:1.5 3:.5 5:4 0:2 | 3 2 3:4", .6, 0, -1)
    return loop.finished(.3)


def title():
    loop = Loop(tempo=66, bars=8, keynote=62)
    ripple(loop, 0, "61256356", .35)
    loop.add(0, gong(73, 1.6), .35)
    loop.play(flute, 0, "6,:1.5 1:.5 3:2 | 5:.5 6:.5 5 3:2 | 2:1.5 3:.5 6 5:.5 3:.5 | 2:3 0 |"
                        "3:1.5 5:.5 6:2 | 1':.5 6:.5 5 3:2 | 2 3:.5 2:.5 1 5, | 6,:3", .5, .2, 1)
    return loop.finished(.42)


def bake(out):
    for name, piece in {"sx01": town, "sx02": battle, "yx65": march, "yx01": title}.items():
        out.file(f"{name}.mp3", mp3(piece(), 96))
