"""A small synthesiser. A sound is a mono numpy array at RATE; pitches are MIDI note numbers."""
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal

RATE = 32000
TAU = 2 * np.pi


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def phase(frequencies):
    return TAU * np.cumsum(frequencies) / RATE


def shaped(sound, attack=.003, decay=None, release=.02):
    """Fades in and out, and dies away with the time constant `decay`."""
    t = np.arange(len(sound)) / RATE
    envelope = np.minimum(1, t / attack) * np.minimum(1, (t[-1] - t) / release)
    return sound * envelope * (np.exp(-t / decay) if decay else 1)


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, min(high, RATE * .48)), "band", fs=RATE, output="sos"), sound)


def noise(seconds, low=40, high=14000):
    sound = band(np.random.default_rng(int(low * 7 + high)).standard_normal(int(seconds * RATE)), low, high)
    return sound / sound.std() * .35


def mix(*parts):
    """Each part is a sound, or (start in seconds, sound)."""
    parts = [(int(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(sound) for start, sound in parts))
    for start, sound in parts:
        total[start:start + len(sound)] += sound
    return total


def series(sounds, gap):
    return mix(*((index * gap, sound) for index, sound in enumerate(sounds)))


def struck(frequency, partials, decay):
    """A body that rings in `partials`, as (ratio, strength); the higher ones die first."""
    t = times(decay * 5)
    return shaped(sum(strength * np.sin(TAU * frequency * ratio * t) * np.exp(-t * ratio ** .6 / decay)
                      for ratio, strength in partials if frequency * ratio < RATE * .45), .001)


def sweep(start, end, seconds, decay=None):
    return shaped(np.sin(phase(np.geomspace(start, end, int(seconds * RATE)))), decay=decay)


def whoosh(seconds, start, end):
    """Air moving: noise whose colour glides from one frequency to another."""
    steps = 8
    t = np.linspace(0, 1, int(seconds * RATE))
    return np.sin(np.pi * t) ** 1.5 * sum(
        noise(seconds, centre * .7, centre * 1.4) * np.maximum(0, 1 - abs(t * (steps - 1) - step))
        for step, centre in enumerate(np.geomspace(start, end, steps)))


def zither(pitch, seconds=1.):
    t = times(min(seconds + 1.2, 3))
    pressed = 1 + .006 * np.sin(TAU * 5.5 * t) * np.clip((t - .25) * 2, 0, 1) * (seconds > .7)
    angle = phase(hertz(pitch) * pressed)
    string = sum(np.sin(n * .42) / n ** 1.15 * np.sin(angle * n * (1 + .0002 * n * n)) * np.exp(-t * (1.7 + .85 * n))
                 for n in range(1, 13) if hertz(pitch) * n < RATE * .42)
    return mix(shaped(string, .002, release=.3), shaped(noise(.02, 1500, 6000), .001, .005) * .15)


def _sustained(pitch, seconds, harmonics, vibrato, scoop):
    t = times(seconds + .08)
    bend = vibrato * np.sin(TAU * 5.4 * t) * np.clip(t * 2 - .35, 0, 1) - scoop * np.exp(-t / .045)
    angle = phase(hertz(pitch + bend))
    swell = .8 + .2 * np.sin(np.pi * t / t[-1])
    return swell * sum(strength * np.sin(angle * n) for n, strength in enumerate(harmonics, 1)
                       if hertz(pitch) * n < RATE * .42)


def flute(pitch, seconds):
    tone = _sustained(pitch, seconds, (1, .32, .2, .06, .05, .02), .16, .5)
    return shaped(tone + noise(seconds + .08, hertz(pitch) * 1.5, hertz(pitch) * 6) * .12, .06, release=.12) * .45


def fiddle(pitch, seconds):
    tone = _sustained(pitch, seconds, [1 / n for n in range(1, 18)], .24, 1)
    return shaped(band(tone, 300, 1500) + .5 * band(tone, 2200, 3200), .07, release=.12) * .55


def horn(pitch, seconds):
    tone = _sustained(pitch, seconds, [n ** -.8 for n in range(1, 14)], .05, 1.2)
    return shaped(band(tone, 90, 1700), .05, release=.12) * .45


def drum(frequency=70, decay=.22):
    t = times(decay * 5)
    skin = np.sin(phase(frequency * (1 + .9 * np.exp(-t / .02))))
    return mix(shaped(np.tanh(1.6 * skin), .001, decay), struck(frequency * 2.3, ((1, .35), (1.5, .2)), decay / 3),
               shaped(noise(.08, 200, 2500), .001, .015) * .7)


def wood(frequency=800, decay=.03):
    return mix(struck(frequency, ((1, 1), (2.4, .45), (3.9, .2)), decay), shaped(noise(.03, 900, 5000), .001, .004) * .6)


def bell(pitch, decay=.35):
    return struck(hertz(pitch), ((1, 1), (2, .3), (2.76, .35), (5.4, .12)), decay) * .6


def metal(frequency=1400, decay=.12):
    partials = ((1, 1), (1.47, .8), (2.09, .7), (2.56, .5), (3.41, .4), (4.7, .25))
    return mix(struck(frequency, partials, decay) * .35, shaped(noise(.04, 2500, 11000), .001, .008))


def gong(frequency=95, decay=1.1):
    ratios = (1, 1.02, 1.52, 2.01, 2.47, 2.93, 3.6, 4.35, 5.2, 6.7, 8.1)
    return mix(struck(frequency, [(ratio, ratio ** -.7) for ratio in ratios], decay) * .3,
               shaped(noise(decay * 3, 700, 3500), .15, decay / 2) * .2)


def cymbal(decay=.3):
    return mix(shaped(noise(decay * 5, 3000, 11000), .001, decay) * .7, metal(620, decay) * .4)


def crackle(seconds, count, low=800, high=5000):
    """Many small snaps, thinning out: fire, gravel, grain."""
    random = np.random.default_rng(count)
    return mix(*((seconds * random.random() ** 1.6,
                  shaped(noise(.03, low * random.uniform(.7, 1.5), high), .001, .005) * random.uniform(.3, 1))
                 for _ in range(count)))


def blast(decay=.25, brightness=1800):
    return np.tanh(mix(shaped(noise(decay * 5, 35, 320), .002, decay) * 2.4, sweep(130, 35, decay * 3, decay),
                       shaped(noise(decay * 3, 250, brightness), .001, decay / 2.5) * 1.6))


def cry(start, end, seconds, formants=(750, 1200, 2600)):
    """A wordless voice that slides between two frequencies."""
    t = times(seconds)
    voice = signal.sawtooth(phase(np.geomspace(start, end, len(t)) * (1 + .02 * np.sin(TAU * 27 * t))))
    voice += noise(seconds, 500, 4000) * .3
    return shaped(sum(band(voice, f * .88, f * 1.12) / n for n, f in enumerate(formants, 1)), .02, release=seconds / 2) * 2


def hall(sound, wet=.2, decay=.35, seed=0):
    """The sound with a room's echo after it."""
    t = times(decay * 5)
    echo = band(np.random.default_rng(seed).standard_normal(len(t)), 180, 4500) * np.exp(-t / decay) * (t > .015)
    return mix(sound, signal.fftconvolve(sound, echo / np.linalg.norm(echo)) * wet)


def levelled(sound, decibels, window):
    """Brings the loudest `window` seconds to a level, and rounds off the peaks that would then clip."""
    power = (sound ** 2).reshape(len(sound), -1).mean(axis=1)
    length = int(window * RATE)
    loudest = np.sqrt(signal.fftconvolve(power, np.ones(length) / length).max())
    return .9 * np.tanh(sound * 10 ** (decibels / 20) / loudest / .9)


def trimmed(sound, floor=-60):
    """Without the tail that stays below `floor` dB: it would hold a mixer channel and be heard by no one."""
    heard = np.nonzero(np.abs(sound) > 10 ** (floor / 20))[0]
    end = min(len(sound), heard[-1] + int(.01 * RATE)) if len(heard) else len(sound)
    return shaped(sound[:end], 1 / RATE, release=.01)


def mp3(sound, kilobits):
    """From one channel, or from two as columns.

    lame writes its header frame only into a file it can seek in. That frame tells the decoder how many samples the
    encoder added at both ends, so that a loop comes round without a gap and an effect starts at once."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "sound.mp3"
        command = ["lame", "--quiet", "-r", "-s", str(RATE / 1000), "-m", "j" if sound.ndim == 2 else "m",
                   "--noreplaygain", "--resample", str(RATE / 1000), "-b", str(kilobits), "-", str(path)]
        subprocess.run(command, input=(sound * 32767).astype("<i2").tobytes(), capture_output=True, check=True)
        return path.read_bytes()
