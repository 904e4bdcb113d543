"""Signal building blocks. A signal is a numpy array of samples; times are seconds, pitches hertz."""

import io
import wave

import numpy as np
from scipy import signal

RATE = 44100


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(round(seconds * RATE))


def band(samples, low=None, high=None):
    """Keeps what lies between two frequencies."""
    for edge, kind in ((low, "highpass"), (high, "lowpass")):
        if edge:
            samples = signal.sosfilt(signal.butter(2, edge, kind, fs=RATE, output="sos"), samples)
    return samples


def phase(pitch):
    """The running phase of a pitch given for each sample."""
    return 2 * np.pi * np.cumsum(pitch) / RATE


def thump(t, start, end, fall, decay):
    """A sine that drops in pitch as it dies: the body of a drum or a blast."""
    return np.sin(phase(end + (start - end) * np.exp(-t / fall))) * np.exp(-t / decay)


def saw(pitch, cutoff, offset=0.0):
    """A sawtooth through a low-pass filter, summed from its harmonics so that nothing aliases."""
    angle, base = phase(pitch) + offset, pitch.mean()
    harmonics = range(1, max(2, int(min(14000, 3 * np.max(cutoff)) / base)))
    return sum(np.sin(k * angle) / (k * np.sqrt(1 + (k * base / cutoff)**4)) for k in harmonics)


def gate(t, attack, release):
    """Fades in from the start and out to the end, so that nothing clicks."""
    return np.minimum(1, t / attack) * np.minimum(1, (t[-1] - t) / release)**2


def room(seconds, seed):
    """An impulse response of unit energy."""
    t = clock(seconds)
    tail = band(noise(seconds, seed), 220, 4200) * np.exp(-6.5 * t / seconds) * np.clip(
        (t - 0.015) / 0.02, 0, 1)
    return tail / np.linalg.norm(tail)


def normalised(samples, peak=1.0):
    return samples * peak / np.abs(samples).max()


def wav(samples):
    """A 16-bit WAV file of one signal, or of a row for each channel."""
    channels = np.atleast_2d(samples)
    content = io.BytesIO()
    with wave.open(content, "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes((channels.T * 32767).round().astype("<i2").tobytes())
    return content.getvalue()
