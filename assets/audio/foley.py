"""The sounds of things: buttons, coins, pans and drinks."""

import math

from synth import BELL, COIN, GLASS, TIN, WOOD
from synth import chance, drop, hit, looped, mix, noise, scatter, shape, snap, strike, thud, tone
from voices import chef_cheer


def sizzle(seconds, volume, hertz=4200):
    spits = scatter(seconds - 0.02, int(seconds * 70), lambda _: snap(chance.uniform(0.4, 1.2) * hertz, 0.012))
    return shape(mix((0, 0.4, noise(seconds, hertz, 0.8)), (0, 1, spits)), volume)


def bubbling(seconds, count, low, high, volume=1.0):
    return scatter(seconds, count, lambda at: drop((low + (high - low) * at) * chance.uniform(0.75, 1.3)), volume)


def pour(seconds):
    """The note climbs as the cup fills."""
    stream = shape(noise(seconds, (800, 1700), 2.5), (0, 1, 1, 1, 0.8, 0))
    return mix((0, 0.45, stream), (0, 0.6, bubbling(seconds - 0.05, int(seconds * 34), 420, 950)))


def jingling(seconds, count, volume=1.0):
    return scatter(seconds, count, lambda _: hit(COIN, chance.uniform(2100, 3200), 0.22), volume)


def wheel_turn():
    """Pegs pass a flapper as the wheel gathers speed and loses it again, over its four seconds."""
    pegs = 50
    times = (4 * math.acos(1 - 2 * peg / pegs) / math.pi for peg in range(1, pegs))
    clack = lambda at: mix((0, 1, hit(WOOD, 1050 - 90 * abs(at - 2), 0.045)), (0, 0.4, snap(2600)))
    return mix(*((at, chance.uniform(0.7, 1), clack(at)) for at in times))


def squirt():
    flutter = [chance.uniform(0.3, 1) for _ in range(22)]
    squeeze = shape(shape(noise(0.26, (500, 1500, 900), 3), flutter), (0, 1, 1, 0))
    return mix((0, 1, squeeze), (0.22, 0.35, drop(330, 0.1)))


def chop(hertz):
    return mix((0, 0.5, shape(noise(0.04, (3400, 1900)), (0, 1, 0))), (0.03, 1, hit(WOOD, hertz, 0.09)))


SOUNDS = {
    "effects/click": lambda: mix((0, 1, hit(WOOD, 720, 0.09)), (0, 0.25, snap(2400, 0.01))),
    "effects/food": lambda: mix((0, 1, thud(330, 0.11)), (0, 0.3, snap(1300, 0.03))),
    "effects/bubble": lambda: mix((0, 1, drop(420, 0.13)), (0.07, 0.6, drop(700, 0.11))),
    "effects/trash": lambda: mix(
        (0, 0.5, shape(noise(0.14, (1800, 600)), (0, 1, 0))),
        (0.12, 1, thud(130, 0.2)),
        (0.13, 0.45, hit(TIN, 270, 0.4)),
        (0.28, 0.2, hit(TIN, 300, 0.25)),
    ),
    "effects/coins": lambda: mix(
        (0, 1, hit(COIN, 1976, 0.16)),
        (0.07, 1, hit(COIN, 2637, 0.5)),
        (0.1, 0.35, jingling(0.14, 3)),
    ),
    "effects/reward": lambda: mix((0, 1, jingling(0.8, 20, (0.6, 1, 0.8, 0.4))), (0, 0.5, thud(220))),
    "effects/purchase": lambda: mix(
        (0, 0.9, snap(1100, 0.06)),
        (0.05, 0.5, scatter(0.1, 7, lambda _: snap(1900))),
        (0.17, 0.7, hit(BELL, 2093, 0.9)),
        (0.2, 0.25, jingling(0.2, 4)),
    ),
    "effects/whoosh": lambda: shape(noise(0.55, (300, 900, 1900, 700), 1.4), (0, 0.35, 1, 0.3, 0)),
    "effects/page": lambda: mix(
        (0, 0.6, shape(noise(0.24, (1400, 3600), 0.8), (0, 0.5, 0.3, 1, 0))),
        (0.22, 1, snap(900, 0.06)),
    ),
    "effects/camera": lambda: mix(
        (0, 1, snap(2800, 0.035)),
        (0.08, 1, snap(1600, 0.06)),
        (0.08, 0.3, hit(TIN, 900, 0.05)),
        (0.17, 0.22, scatter(0.2, 16, lambda _: hit(WOOD, 1300, 0.015))),
    ),
    "effects/ticking": lambda: mix(
        *((beat / 2, 0.6 + beat / 28, hit(WOOD, 880 if beat % 2 else 1180, 0.08)) for beat in range(12))
    ),
    "effects/time_up": lambda: mix(
        *((i * 0.055, 0.6 + 0.4 * (i % 2), hit(BELL, 1245 + 74 * (i % 2), 0.7)) for i in range(9)),
    ),
    "effects/cook_done": lambda: mix((0, 1, hit(BELL, 1319, 0.5)), (0.16, 1, hit(BELL, 1047, 0.9))),
    "effects/wheel_turn": wheel_turn,
    "effects/chef_happy": chef_cheer,
    "cooking/add_meat": lambda: mix(
        (0, 0.6, thud(170, 0.1)),
        (0, 0.6, snap(900, 0.05)),
        (0.03, 1, sizzle(0.9, (1, 0.9, 0.6, 0.3, 0))),
    ),
    "cooking/meat_begin": lambda: mix(
        (0, 0.8, snap(2500)),
        (0.1, 0.8, snap(2700)),
        (0.18, 1, strike(noise(0.7, (200, 520, 380)), 0.06)),
    ),
    "cooking/meat_done": lambda: mix((0, 1, hit(BELL, 1568, 1.0)), (0, 0.3, snap(3000, 0.008))),
    "cooking/meat_finish": lambda: mix(
        (0, 0.8, shape(noise(0.2, (2200, 3400), 5), (0, 1, 0.7, 0))),
        (0.2, 0.5, hit(TIN, 620, 0.2)),
    ),
    "cooking/meat_burn": lambda: mix(
        (0, 1, strike(noise(1.0, (700, 300, 180)), 0.05)),
        (0, 0.7, sizzle(0.9, (0, 1, 0.6, 0.3, 0), 2200)),
        (0.05, 0.14, shape(tone(0.55, (520, 420, 240)), (0, 1, 0.7, 0))),
    ),
    "cooking/add_sauce": squirt,
    "cooking/add_tomato": lambda: mix((0, 1, chop(390)), (0.12, 0.8, chop(440))),
    "cooking/click_drink": lambda: mix((0, 1, hit(GLASS, 1760, 0.25)), (0.04, 0.5, bubbling(0.12, 3, 500, 700))),
    "cooking/drink_start": lambda: mix(
        (0, 1, snap(1200, 0.04)),
        (0.04, 0.4, shape(noise(0.5, (2000, 3800), 2), (0, 1, 0.5, 0))),
    ),
    "cooking/drinking": lambda: pour(1.3),
    "cooking/drink_finish": lambda: mix((0, 1, pour(0.45)), (0.5, 0.5, drop(880, 0.1))),
    "cooking/fry_begin": lambda: mix(
        (0, 0.4, hit(TIN, 480, 0.15)),
        (0.05, 1, sizzle(1.1, (0, 1, 0.8, 0.5, 0), 3000)),
        (0.1, 0.3, bubbling(0.7, 22, 300, 500)),
    ),
    "cooking/fry_work": lambda: looped(mix((0, 1, sizzle(2.3, 1, 3000)), (0, 0.25, bubbling(2.2, 60, 350, 350)))),
    "cooking/fry_end": lambda: mix(
        *((at, 0.6, scatter(0.08, 6, lambda _: hit(TIN, chance.uniform(700, 1100), 0.06))) for at in (0, 0.15)),
        (0.3, 1, hit(GLASS, 1175, 0.6)),
    ),
}
