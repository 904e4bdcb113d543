"""Particles. The white ones are tinted by the game; their greys give them volume."""

import random

from drawing.palette import FLAME, LAMP, RED, WHITE
from drawing.sprite import Sprite, centred
from drawing.svg import blurred, circle, glow, linear, path, polar, poly, radial, ragged, sparkle, star


def _billows(seed, count, reach, size, fill):
    rng = random.Random(seed)
    return [
        circle(*polar(0, 0, reach * rng.uniform(0.8, 1.1), i * 360 / count + rng.uniform(-12, 12)),
               size * rng.uniform(0.8, 1.15), fill) for i in range(count)
    ]


def _smoke():
    puff = radial(WHITE, "#f0f0f0", "#bcbcbc", centre=(0.38, 0.3), radius=0.75)
    return ragged([_billows(1, 8, 32, 20, puff), _billows(2, 4, 15, 23, puff)], 0.06, 9, 3, blur=2.2,
                  opacity=0.92)


def _fire():
    tongue = radial((0, WHITE), (0.6, "#e4e4e4", 0.9), (1, "#b0b0b0", 0.35))
    return [
        ragged(
            [_billows(3, 9, 33, 19, tongue), _billows(4, 5, 18, 23, tongue)], 0.07, 18, 5, blur=0.9),
        glow(0, 0, 46, WHITE)
    ]


def exhaust():
    return [
        glow(0, 24, 19, FLAME, 0.8, 1.25),
        blurred(1.4, path("M-7 3Q-22 26 0 84Q22 26 7 3Z", linear((0, LAMP), (0.45, FLAME), (1, RED, 0.2)))),
        blurred(0.8, path("M-6 1Q-12 20 0 56Q12 20 6 1Z", linear(WHITE, "#fff1b0", LAMP)))
    ]


def flame():
    return blurred(
        0.8,
        path(
            "M2-45Q6-24 17-14Q21-19 20-26Q34 4 26 24Q19 44 0 44Q-24 44-28 18"
            "Q-30 0-19-16Q-18-7-13-4Q-14-28 2-45Z", linear(RED, FLAME, FLAME)),
        path("M2-18Q6-2 14 6Q24 40 0 42Q-22 40-17 12Q-12 17-8 16Q-9-4 2-18Z", linear("#ffb340", LAMP)),
        path("M0 12Q18 38 0 41Q-16 38 0 12Z", "#fff8dc"))


def sprites():
    wave = radial((0.55, WHITE, 0), (0.85, WHITE, 0.12), (0.95, WHITE, 0.42), (0.965, WHITE), (0.99, WHITE),
                  (1, WHITE, 0))
    yield Sprite("effects/glow", centred(128), glow(0, 0, 64, WHITE))
    yield Sprite("effects/smoke", centred(128), _smoke())
    yield Sprite("effects/fire", centred(128), _fire())
    yield Sprite("effects/spark", centred(48, 12),
                 path("M-24 0L17-4.5Q23-4 23 0T17 4.5Z", linear((0, WHITE, 0), (0.7, WHITE), to=(1, 0))))
    yield Sprite("effects/shock", centred(256), circle(0, 0, 128, wave))
    yield Sprite("effects/flash", centred(128), [
        glow(0, 0, 60, WHITE),
        star(0, 0, 50, 15, radial((0.3, WHITE), (1, WHITE, 0.2)), tips=10),
        sparkle(0, 0, 63)
    ])
    yield Sprite("effects/chunk", centred(24), [
        poly([(-10, -3), (-2, -10), (10, -5), (7, 8), (-5, 10)], "#c4c4c4"),
        poly([(-10, -3), (-2, -10), (10, -5), (1, 2)], WHITE)
    ])
    yield Sprite("effects/exhaust", (-19, 0, 19, 86), exhaust())
    yield Sprite("effects/flame", centred(64, 96), flame())
