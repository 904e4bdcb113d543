"""Launches and explosions. They are compressed, so that many can sound at once without clipping."""

import numpy as np
from scipy import signal

from .synth import band, clock, gate, noise, normalised, room, thump, wav

# Ten clips in step at volume 0.75 over the music, at the mixer's gain of 0.5, stay just under full scale.
LAUNCH_PEAK = 0.2
EXPLOSION_PEAK = 0.214

# Length, pitch of the thud, and the roar's first and last centre frequency.
LAUNCHES = ((0.7, 190, 3200, 900), (0.85, 150, 700, 2600), (1.0, 120, 2300, 480), (1.15, 98, 480, 1700))
# Length, pitch of the boom, and how bright the blast starts.
EXPLOSIONS = ((1.0, 135, 4200), (1.3, 108, 3000), (1.6, 88, 3600), (2.0, 72, 2200))


def _swept_noise(seconds, seed, centre):
    """Noise whose loudest band follows `centre`, a frequency for each sample."""
    source = noise(seconds, seed)
    return sum(
        normalised(band(source, middle / 1.4, middle * 1.4)) * np.exp(-np.log2(middle / centre)**2 / 2)
        for middle in 60 * 2.0**np.arange(8))


def _crackle(seconds, seed, density):
    """Sparse ticks: burning propellant, falling rubble."""
    source = noise(seconds, seed)
    return normalised(band(source * (np.random.default_rng(seed).random(len(source)) < density), 700, 4500))


def _finished(t, dry, seed, drive, peak):
    wet = signal.fftconvolve(dry, room(0.9, seed))[:len(dry)]
    squashed = np.tanh(drive * normalised(band(dry + 0.35 * wet, low=35)))
    return normalised(squashed * gate(t, 0.001, t[-1] * 0.4), peak)


def launch(seed, seconds, pitch, first, last):
    t = clock(seconds)
    burn = (1 - np.exp(-t / 0.04)) * np.exp(-3.2 * t / seconds)
    roar = normalised(_swept_noise(seconds, seed, first * (last / first)**(t / seconds)))
    ignition = normalised(band(noise(seconds, seed + 1), 400, 5000)) * np.exp(-t / 0.018)
    dry = (0.6 * thump(t, pitch * 2, pitch * 0.6, 0.02, 0.06) + 0.8 * ignition + burn *
           (1.3 * roar + 0.35 * _crackle(seconds, seed + 2, 0.006)))
    return _finished(t, dry, seed, 1.8, LAUNCH_PEAK)


def explosion(seed, seconds, pitch, brightness):
    t = clock(seconds)
    blast = normalised(_swept_noise(seconds, seed, 130 + brightness * np.exp(-t / (0.07 * seconds))))
    rumble = normalised(band(noise(seconds, seed + 1), 45, 260))
    rubble = _crackle(seconds, seed + 2, 0.002) * np.minimum(1, t / 0.25)
    dry = (0.5 * thump(t, pitch * 1.8, pitch * 0.45, 0.05, 0.11 * seconds) +
           1.7 * blast * np.exp(-5 * t / seconds) +
           (0.6 * rumble + 0.25 * rubble) * np.exp(-3.2 * t / seconds))
    return _finished(t, dry, seed, 3.3, EXPLOSION_PEAK)


def files():
    for index, (launch_shape, explosion_shape) in enumerate(zip(LAUNCHES, EXPLOSIONS), 1):
        yield f"sound/gun_{index}.wav", wav(launch(10 * index, *launch_shape))
        yield f"sound/explosion_{index}.wav", wav(explosion(100 * index, *explosion_shape))
