"""A small synthesiser. A sound is a list of samples; a curve is a number, or values spread evenly over the sound."""

import math
import random

RATE = 44100
chance = random.Random()


def along(curve, count):
    """The curve's value at each of `count` samples."""
    if not isinstance(curve, (list, tuple)):
        return [curve] * count
    places = (i * (len(curve) - 1) / count for i in range(count))
    return [curve[int(at)] + (curve[int(at) + 1] - curve[int(at)]) * (at % 1) for at in places]


def samples(seconds):
    return round(seconds * RATE)


def tone(seconds, hertz):
    phase, sound = 0.0, []
    for frequency in along(hertz, samples(seconds)):
        sound.append(math.sin(phase))
        phase += math.tau * frequency / RATE
    return sound


def band(sound, hertz, sharpness):
    """Keeps what lies around `hertz`."""
    low = middle = 0.0
    kept = []
    for sample, frequency in zip(sound, along(hertz, len(sound))):
        step = math.tan(math.pi * frequency / RATE)
        high = (sample - (1 / sharpness + step) * middle - low) / (1 + step * (step + 1 / sharpness))
        passed = step * high + middle
        middle = passed + step * high
        low += 2 * step * passed
        kept.append(passed)
    return kept


def full(sound):
    """The sound with its peak at 1."""
    peak = max(map(abs, sound))
    return [sample / peak for sample in sound]


def noise(seconds, hertz, sharpness=1.0):
    white = [chance.uniform(-1, 1) for _ in range(samples(seconds))]
    return full(band(band(white, hertz, sharpness), hertz, sharpness))


def shape(sound, volume):
    return [sample * gain for sample, gain in zip(sound, along(volume, len(sound)))]


def strike(sound, attack=0.002):
    """Starts at once and dies away over the sound's length."""
    count = len(sound)
    return [s * min(1, i / samples(attack)) * math.exp(-5 * i / count) * (1 - i / count) for i, s in enumerate(sound)]


def mix(*layers):
    """Each layer is (start in seconds, gain, sound)."""
    mixed = [0.0] * max(samples(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        for i, sample in enumerate(sound, samples(start)):
            mixed[i] += gain * sample
    return mixed


def scatter(seconds, count, make, volume=1.0):
    """`count` sounds from `make(progress from 0 to 1)`, unevenly spread."""
    gains = along(volume, count)
    places = [(i + chance.random()) / count for i in range(count)]
    return mix(*((at * seconds, gain * chance.uniform(0.4, 1), make(at)) for at, gain in zip(places, gains)))


def looped(sound, overlap=0.2):
    """Fades the end into the beginning."""
    count = samples(overlap)
    turns = (i / count * math.pi / 2 for i in range(count))
    joint = [head * math.sin(turn) + tail * math.cos(turn) for head, tail, turn in zip(sound, sound[-count:], turns)]
    return joint + sound[count:-count]


# What a struck thing is made of: each overtone's ratio, strength and share of the ringing time.
WOOD = [(1, 1, 1), (2.57, 0.4, 0.5), (4.6, 0.15, 0.3)]
GLASS = [(1, 1, 1), (2.32, 0.4, 0.6), (4.25, 0.12, 0.3)]
BELL = [(1, 1, 1), (1.004, 0.5, 1), (2.76, 0.3, 0.5), (5.4, 0.08, 0.2)]
COIN = [(1, 1, 1), (1.59, 0.55, 0.8), (2.31, 0.3, 0.5)]
TIN = [(1, 1, 1), (1.47, 0.8, 0.8), (2.09, 0.6, 0.7), (2.94, 0.5, 0.5), (4.13, 0.3, 0.4), (5.6, 0.2, 0.3)]


def hit(material, hertz, seconds):
    return mix(*((0, gain, strike(tone(seconds * share, hertz * ratio))) for ratio, gain, share in material))


def drop(hertz, seconds=0.07):
    """A bubble: its note rises as it bursts."""
    return strike(tone(seconds, (hertz, hertz * 1.9)), attack=0.004)


def thud(hertz, seconds=0.14):
    return strike(tone(seconds, (hertz * 1.6, hertz, hertz * 0.8)))


def snap(hertz, seconds=0.02):
    return strike(noise(seconds, hertz), attack=0.0005)
