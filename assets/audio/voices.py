"""The customers' wordless murmurs: a buzz at the pitch of the voice, through the resonances of a moving mouth."""

import math
from dataclasses import dataclass
from functools import partial

from synth import RATE, chance, full, mix, samples, scatter, snap, thud


@dataclass(frozen=True)
class Voice:
    hertz: float
    mouth: float  # smaller mouths resonate higher
    pace: float  # stretches every sound
    liveliness: float  # stretches the melody
    quaver: float = 0.15  # semitones
    breath: float = 0.04


VOICES = {
    "man": Voice(125, 1.0, 1.0, 1.0),
    "woman": Voice(225, 1.17, 0.97, 1.05, breath=0.07),
    "boy": Voice(270, 1.26, 0.86, 0.95),
    "girl": Voice(335, 1.36, 0.84, 1.1, breath=0.06),
    "grandpa": Voice(104, 0.93, 1.22, 0.85, quaver=0.6, breath=0.1),
    "grandma": Voice(205, 1.1, 1.16, 1.15, quaver=0.8, breath=0.09),
}

# The first three resonances in hertz, then how much voice and how much breath.
MOUTHS = {
    "a": (730, 1150, 2500, 1, 1),
    "e": (520, 1800, 2500, 0.9, 1),
    "i": (310, 2200, 2950, 0.7, 1),
    "o": (500, 860, 2450, 1, 1),
    "u": (330, 820, 2300, 0.9, 1),
    "@": (580, 1250, 2450, 0.9, 1),
    "m": (250, 1000, 2200, 0.55, 0.2),
    "n": (260, 1550, 2600, 0.45, 0.2),
    "l": (360, 1200, 2750, 0.55, 0.5),
    "r": (420, 1150, 1650, 0.8, 2),
    "h": (600, 1400, 2500, 0.03, 4),
    "-": (450, 1300, 2450, 0, 0),
}
BANDWIDTHS = (110, 130, 200)

# Each step is a mouth, its milliseconds and its pitch in semitones.
SAYINGS = {
    "happy": "m90:1 m130:7 m170:4 m90:0",
    "sad": "a110:3 o170:1 o170:-2 u130:-4",
    "angry": "h60:0 r70:1 @90:-1 m150:-5",
    "thanks": "n40:4 a110:6 -45:4 i50:2 u150:1",
    "refuse": "@110:3 -80:2 @70:-1 @110:-3",
    "order1": "h50:2 e80:4 l60:3 o110:0 u110:3",
    "order2": "i50:4 u120:6 h60:4 u200:2",
    "order3": "m130:0 h50:1 m90:3 m110:6",
    "order4": "o80:0 l50:1 a90:4 l50:3 a90:2 a80:5",
}
BLOCK = 32


def track(voice, saying):
    """Yields the mouth and pitch for each block of samples, gliding from step to step."""
    steps = [(step[0], *map(int, step[1:].split(":"))) for step in saying.split()]
    steps.append(("-", 110, steps[-1][2] - 1))
    mouth, pitch = [*MOUTHS[steps[0][0]][:3], 0, 0], steps[0][2]
    for name, milliseconds, semitones in steps:
        target = (*mouth[:3], 0, 0) if name == "-" else MOUTHS[name]
        for _ in range(samples(milliseconds / 1000 * voice.pace) // BLOCK):
            mouth = [now + (then - now) * 0.045 for now, then in zip(mouth, target)]
            pitch += (semitones - pitch) * 0.016
            yield mouth, pitch


def glottis(phase):
    """The air through the vocal folds in one cycle: they open slowly, close fast and stay shut."""
    opened = phase / 0.65
    return 6.75 * opened * opened * (1 - opened) if opened < 1 else 0.0


def speak(voice, saying):
    sound, phase, flow, jitter = [], 0.0, 0.0, 0.0
    memory = [[0.0, 0.0] for _ in BANDWIDTHS]
    for (*resonances, voiced, breathed), pitch in track(voice, saying):
        quaver = voice.quaver * math.sin(math.tau * 6.2 * len(sound) / RATE)
        step = voice.hertz * 2 ** ((pitch * voice.liveliness + quaver + jitter) / 12) / RATE
        block = []
        for _ in range(BLOCK):
            phase += step
            if phase >= 1:
                phase, jitter = phase - 1, chance.gauss(0, 0.12)
            before, flow = flow, glottis(phase)
            block.append(voiced * (flow - before) / step + breathed * voice.breath * chance.gauss(0, 3))
        for hertz, width, state in zip(resonances, BANDWIDTHS, memory):
            radius = math.exp(-math.pi * width * voice.mouth**2 / RATE)
            first, second = 2 * radius * math.cos(math.tau * hertz * voice.mouth / RATE), -radius * radius
            for i, sample in enumerate(block):
                block[i] = (1 - first - second) * sample + first * state[0] + second * state[1]
                state[:] = block[i], state[0]
        sound += block
    return full(sound)


def walk(voice):
    """Two steps on the boardwalk, to be looped."""
    stride = 0.36 * voice.pace
    step = lambda weight: mix((0, 1, thud(weight * voice.mouth, 0.09)), (0.02, 0.5, snap(900 * voice.mouth, 0.06)))
    return mix((0, 1, step(150)), (stride, 0.8, step(170)), (2 * stride, 0, []))


def eating(voice):
    bite = lambda: scatter(0.07, 6, lambda _: snap(chance.uniform(900, 2200) * voice.mouth))
    chews = [(0.22 * i * voice.pace, 0.9 - 0.2 * i, bite()) for i in range(3)]
    return mix(*chews, (0.1, 0.6, speak(voice, "n50:1 a70:2 m90:0 n50:1 a70:3 m200:-1")))


def chef_cheer():
    return speak(Voice(290, 1.22, 1.0, 1.0, breath=0.06), "u60:0 u130:5 h60:6 u150:10 u170:7")


SOUNDS = {}
for name, each in VOICES.items():
    SOUNDS[f"voices/{name}/walk"] = partial(walk, each)
    SOUNDS[f"voices/{name}/eating"] = partial(eating, each)
    SOUNDS |= {f"voices/{name}/{what}": partial(speak, each, saying) for what, saying in SAYINGS.items()}
