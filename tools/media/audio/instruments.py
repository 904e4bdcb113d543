"""The band. A pitched instrument takes a pitch and how long the note is held; a drum takes nothing."""

from functools import cache

import numpy as np

from .synth import band, clock, gate, noise, normalised, saw, thump


def _section(t, pitch, cutoff, detune, vibrato=0.0):
    """Three players, slightly out of tune with each other."""

    def player(index):
        waver = vibrato * np.minimum(1, t / 0.45) * np.sin(2 * np.pi * (5.2 + 0.3 * index) * t)
        return saw(pitch * (1 + index * detune + waver), cutoff, index * 2.4)

    return player(0) * 0.5 + (player(-1) + player(1)) * 0.3


@cache
def bass(pitch, held):
    t = clock(held)
    growl = saw(np.full_like(t, pitch), 260 + 1100 * np.exp(-t / 0.07))
    return np.tanh(growl + 0.5 * np.sin(2 * np.pi * pitch * t)) * gate(t, 0.004, 0.04)


@cache
def spiccato(pitch, held):
    t = clock(held + 0.09)
    return _section(t, pitch, 1100 + 2600 * np.exp(-t / 0.05), 0.005) * np.exp(-t / 0.1) * gate(
        t, 0.005, 0.05)


@cache
def strings(pitch, held):
    t = clock(held + 0.5)
    return _section(t, pitch, 1700, 0.0045, 0.002) * gate(t, 0.3, 0.6)


@cache
def horn(pitch, held):
    t = clock(held + 0.1)
    breath = (1 - np.exp(-t / 0.035)) * (0.68 + 0.32 * np.exp(-t / 0.22))
    return _section(t, pitch, 350 +
                    (1300 + 2.2 * pitch) * breath, 0.0022, 0.004) * breath * gate(t, 0.01, 0.14)


@cache
def bell(pitch, held):
    t = clock(held + 1.2)
    angle = 2 * np.pi * pitch * t
    return np.sin(angle + 1.3 * np.exp(-t / 0.2) * np.sin(3 * angle)) * np.exp(-t / 0.45) * gate(
        t, 0.002, 0.3)


def _drum(seconds, seed, body, skin, skin_decay, skin_level):
    """A falling tone (see `thump`) with a burst of noise in the band `skin`."""
    t = clock(seconds)
    strike = normalised(band(noise(seconds, seed), *skin)) * np.exp(-t / skin_decay) * skin_level
    return normalised(
        np.tanh(1.4 * (strike + (thump(t, *body) if body else 0))) * gate(t, 0.0006, seconds / 3))


KICK = _drum(0.35, 1, (160, 49, 0.025, 0.1), (900, 4500), 0.008, 0.6)
SNARE = _drum(0.3, 2, (260, 175, 0.015, 0.04), (900, 8000), 0.07, 1.7)
LOW_TOM = _drum(0.8, 3, (130, 73.4, 0.04, 0.19), (150, 1400), 0.04, 1.0)
HIGH_TOM = _drum(0.5, 4, (190, 110, 0.035, 0.12), (250, 2200), 0.03, 1.0)
HAT = _drum(0.1, 5, None, (6500, 13000), 0.02, 0.6)
CRASH = _drum(2.6, 6, None, (3200, 11000), 0.6, 0.6)
