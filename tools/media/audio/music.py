"""The battle track: 56 bars in D minor, mixed as a circle so that its end echoes into its start."""

import subprocess
import tempfile
from collections import namedtuple
from pathlib import Path

import numpy as np

from . import instruments as play
from .synth import RATE, normalised, room, wav

TEMPO = 126  # a sixteenth is then a whole number of samples
STEP = RATE * 15 // TEMPO
BAR = 16
SECTION_BARS = 8
PEAK = 0.36

NOTES = {"C": 0, "C#": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10, "B": 11}

# Tunes are "note:sixteenths", with bar lines for the reader; "-" is a rest.
CALL = ("D4:6 A4:2 A4:6 G4:1 F4:1 | G4:3 A4:3 F4:2 D4:8 | "
        "D4:6 Bb4:2 Bb4:6 A4:1 G4:1 | A4:3 G4:3 E4:2 C4:6 E4:2 | ")
THEME = CALL + "F4:6 A4:2 D5:6 C5:2 | D5:3 C5:3 Bb4:2 F4:8 | G4:4 Bb4:4 A4:3 G4:3 F4:2 | E4:12 -:4"
ANSWER = CALL + "F4:6 A4:2 D5:6 E5:2 | F5:3 E5:3 D5:2 Bb4:8 | Bb4:4 D5:4 G5:3 F5:3 D5:2 | E5:8 C#5:4 A4:4"
ANTHEM = ("D5:6 C5:2 D5:4 F5:4 | E5:6 D5:2 C5:4 G4:4 | A4:6 C5:2 F5:4 E5:4 | D5:12 A4:4 | "
          "Bb4:6 C5:2 D5:4 G5:4 | F5:6 D5:2 Bb4:4 D5:4 | E5:6 F5:2 G5:4 E5:4 | E5:6 D5:2 C#5:8")
LULL = ("G5:6 D5:6 Bb4:4 | A4:6 D5:6 F5:4 | G5:6 Bb5:6 A5:2 G5:2 | F5:6 E5:2 D5:8 | "
        "G5:6 Eb5:6 Bb4:4 | D5:6 F5:6 Bb5:4 | Bb5:6 A5:2 G5:8 | A5:6 E5:6 C#5:4")
SIGNAL = "A5:3 D5:13 | -:16 | A5:3 D5:3 F5:10 | E5:16 | A5:3 D5:13 | -:16 | Bb5:3 G5:3 D5:10 | E5:16"
RALLY = ("D4:3 D4:3 F4:10 | Eb4:3 Eb4:3 G4:10 | F4:3 F4:3 A4:10 | G4:3 G4:3 Bb4:10 | "
         "G4:3 Bb4:3 D5:10 | F4:3 Bb4:3 D5:10 | E4:3 A4:3 C#5:10 | E5:3 C#5:3 A4:6 -:4")

# Rhythms have one character for each sixteenth: X is accented, x is played, o is soft.
ACCENTS = {"X": 1.0, "x": 0.68, "o": 0.36}
KIT = {
    "kick": (play.KICK, 0.62, 0, 0.03),
    "snare": (play.SNARE, 0.42, 0.05, 0.3),
    "hat": (play.HAT, 0.13, 0.35, 0.1),
    "low": (play.LOW_TOM, 0.42, -0.25, 0.35),
    "high": (play.HIGH_TOM, 0.32, 0.3, 0.35)
}  # sound, level, pan, echo
WATCH = {
    "low": "X.....x.....x...",
    "high": "...o......o...oo",
    "hat": "x.o.x.o.x.o.x.oo",
    "bass": "X--.........x-x-"
}
MARCH = {
    "kick": "X.....x.X.......",
    "snare": "....x..o.o..x.oo",
    "hat": "x.o.x.o.x.o.x.o.",
    "bass": "X-.x-.x-X-.x-.x-"
}
DRIVE = {
    "kick": "X.....x.X.x.....",
    "snare": "....X.......X..o",
    "hat": "xoXoxoXoxoXoxoXo",
    "high": "...o.......x..o.",
    "bass": "X-xxX-x-X-xxX-x-"
}
CHARGE = {
    "kick": "X...X...X...X...",
    "snare": "....X.......X...",
    "hat": "o.X.o.X.o.X.o.Xo",
    "low": "x.....o.......o.",
    "bass": "X-x-X-x-X-x-X-xx"
}
STILL = {"low": "x..o............", "hat": "....o.......o...", "bass": "o--------------."}
WAR_DRUMS = {
    "kick": "X..X..X.........",
    "low": "X..x..X...o.x...",
    "high": "........xo.o..xo",
    "snare": "o.oo.oo.o.o.xoxo",
    "bass": "X-.X-.X---..x-x-"
}
FILL = {
    "kick": "X.....x.X.......",
    "snare": "....x.ooxoxx....",
    "high": "............Xx..",
    "low": "..............Xx"
}
HALT = {"kick": "X..X..X.........", "low": "X..X..X.....x...", "snare": "xooxooX........."}

# `voices` are (instrument, octaves up, level, pan); `figure` is the level of the running strings.
Section = namedtuple("Section", "chords groove ending figure pad tune voices")
VERSE, CHORUS = "Dm Dm Bb C Dm Bb Gm A", "Bb C F Dm Gm Bb C A"
SOLO = [(play.horn, 0, 0.4, -0.1)]
DOUBLED = [(play.horn, 0, 0.36, -0.15), (play.horn, -1, 0.22, 0.2)]
SCORE = (
    Section(VERSE, WATCH, FILL, 0.24, 0.05, SIGNAL, [(play.bell, 0, 0.13, 0.2)]),
    Section(VERSE, MARCH, FILL, 0.19, 0.05, THEME, SOLO),
    Section(VERSE, DRIVE, FILL, 0.21, 0.07, ANSWER, DOUBLED),
    Section(CHORUS, CHARGE, HALT, 0.19, 0.1, ANTHEM, DOUBLED),
    Section("Gm Dm Gm Dm Eb Bb Gm A", STILL, FILL, 0.07, 0.1, LULL, [(play.bell, 0, 0.22, 0.1)]),
    Section("Dm Eb Dm Eb Gm Bb A A", WAR_DRUMS, FILL, 0.23, 0.06, RALLY, DOUBLED),
    Section(CHORUS, CHARGE, HALT, 0.21, 0.1, ANTHEM, DOUBLED + [(play.bell, 1, 0.08, 0.4)]),
)
FIGURE = (0, 0, 2, 0, 0, 2, 3, 2, 0, 0, 2, 0, 1, 2, 3, 1)  # root, third, fifth, octave


class Mix:

    def __init__(self, steps):
        self.length = steps * STEP
        self.dry = np.zeros((2, self.length))
        self.send = np.zeros(self.length)

    def add(self, step, sound, level, pan=0.0, echo=0.3):
        where = (step * STEP + np.arange(len(sound))) % self.length
        self.dry[:, where] += np.sqrt([[(1 - pan) / 2], [(1 + pan) / 2]]) * sound * level
        self.send[where] += sound * level * echo

    def note(self, step, instrument, key, steps, *placing):
        """`key` is a MIDI note number."""
        self.add(step, instrument(440 * 2**((key - 69) / 12), steps * STEP / RATE), *placing)

    def master(self):
        send = np.fft.rfft(self.send)
        hall = [
            np.fft.irfft(send * np.fft.rfft(room(2.2, seed), self.length), self.length) for seed in (1, 2)
        ]
        return normalised(np.tanh(1.3 * normalised(self.dry + 0.8 * np.array(hall))), PEAK)


def _chord(name, lowest):
    """Root, third, fifth and octave, with the root at or just above `lowest`."""
    root = lowest + (NOTES[name.rstrip("m")] - lowest) % 12
    return root, root + (3 if name.endswith("m") else 4), root + 7, root + 12


def _hits(rhythm):
    """(step, strength, length); dashes hold a hit on."""
    for step, mark in enumerate(rhythm):
        if mark in ACCENTS:
            rest = rhythm[step + 1:]
            yield step, ACCENTS[mark], 1 + len(rest) - len(rest.lstrip("-"))


def _accompany(mix, start, section, chord, drums):
    steps = 8 if drums is HALT else BAR
    for name, (sound, level, pan, echo) in KIT.items():
        for step, strength, _ in _hits(drums.get(name, "")):
            mix.add(start + step, sound, level * strength, pan, echo)
    for step, strength, length in _hits(section.groove["bass"][:steps]):
        mix.note(start + step, play.bass, _chord(chord, 33)[0], length, 0.27 * strength, 0, 0.02)
    tones = _chord(chord, 50)
    for step, tone in enumerate(FIGURE[:steps]):
        strength = 1 if step in (0, 3, 6, 8, 11, 14) else 0.6
        mix.note(start + step, play.spiccato, tones[tone], 1, section.figure * strength, 0.45 * (-1)**step,
                 0.25)
    for tone, pan in zip(tones, (-0.7, 0.1, 0.7)):
        mix.note(start, play.strings, 55 + (tone - 55) % 12, steps, section.pad, pan, 0.6)


def _sing(mix, start, section):
    step = start
    for word in section.tune.replace("|", "").split():
        name, length = word.split(":")
        for instrument, octaves, level, pan in section.voices if name != "-" else ():
            key = NOTES[name[:-1]] + 12 * (int(name[-1]) + 1 + octaves)
            mix.note(step, instrument, key, int(length), level, pan, 0.5)
        step += int(length)
    assert step - start == SECTION_BARS * BAR, section.tune


def render():
    mix = Mix(len(SCORE) * SECTION_BARS * BAR)
    for index, section in enumerate(SCORE):
        start = index * SECTION_BARS * BAR
        mix.add(start, play.CRASH, 0.17, -0.3)
        _sing(mix, start, section)
        for bar, chord in enumerate(section.chords.split()):
            _accompany(mix, start + bar * BAR, section, chord,
                       section.ending if bar == SECTION_BARS - 1 else section.groove)
    return mix.master()


def files():
    # The encoder records its padding in the file's header only when it can seek, hence a real file.
    # The score ends on a halt, so a decoder that plays the padding merely lengthens a rest.
    with tempfile.TemporaryDirectory() as folder:
        encoded = Path(folder) / "music.mp3"
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "4", "-", encoded], input=wav(render()),
                       check=True)
        yield "content/audio/music.mp3", encoded.read_bytes()
