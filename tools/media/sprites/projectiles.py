"""Missiles, interceptors and shells. All point up and are centred on the origin."""

from drawing.palette import BRASS, GOLD, INK, IRON, LEVELS, PAPER, RED, STEEL, TEAL, dark
from drawing.sprite import Sprite, centred
from drawing.svg import inked, mirrored, path, plain, poly, rect, turned

MISSILE_LENGTHS = {1: 106, 2: 118, 3: 130, 4: 142, 5: 154}


def _tube(top, bottom, radius, colour):
    return rect(-radius, top, 2 * radius, bottom - top, turned(colour))


def _nose(tip, base, radius, colour):
    shoulder = tip + (base - tip) * 0.4
    return path(f"M{-radius} {base}Q{-radius} {shoulder} 0 {tip}Q{radius} {shoulder} {radius} {base}Z",
                turned(colour))


def _taper(top, bottom, upper, lower, colour):
    return poly([(-upper, top), (upper, top), (lower, bottom), (-lower, bottom)], turned(colour))


def _fins(data, colour):
    return mirrored(path(data, dark(colour, 0.08)))


def _dart(colour):
    return [
        _fins("M7 22L19 38V49L7 43Z", colour),
        _taper(42, 49, 5, 7, IRON),
        _tube(-20, 43, 8, PAPER),
        _nose(-49, -18, 8, colour),
        _tube(10, 20, 8, colour)
    ]


def _cruiser(colour):
    return [
        _fins("M8-10L29 12V21L8 14ZM8 36L19 47V55L8 49Z", colour),
        _taper(48, 55, 6, 8, IRON),
        _tube(-28, 49, 9.5, PAPER),
        _nose(-55, -26, 9.5, colour),
        _tube(-4, 16, 9.5, colour)
    ]


def _ballistic(colour):
    return [
        _fins("M11 14Q27 30 27 61L17 53H9Z", colour),
        _taper(50, 59, 7, 10, IRON),
        path("M0-61Q15-38 15-4Q15 30 10 52H-10Q-15 30-15-4Q-15-38 0-61Z", turned(PAPER)),
        path("M0-61Q11.5-43 14.2-20H-14.2Q-11.5-43 0-61Z", turned(colour)),
        _tube(-4, 10, 14.8, colour)
    ]


def _two_stage(colour):
    booster = [
        rect(12, 22, 13, 42, turned(colour)),
        path("M12 22Q12 10 16 3Q25 12 25 22Z", turned(PAPER)),
        rect(14, 64, 9, 3, IRON)
    ]
    return [
        _fins("M8-28L19-15V-9H8Z", colour),
        mirrored(booster),
        _taper(58, 67, 8, 11, IRON),
        _tube(-38, -4, 9.5, PAPER),
        _taper(-6, 6, 9.5, 13, IRON),
        _tube(6, 60, 13, PAPER),
        _tube(24, 40, 13, colour),
        _nose(-67, -34, 9.5, colour)
    ]


def _glider(colour):
    return [
        _fins("M7-34L19 18L35 50V68L14 56Z", colour),
        _taper(60, 73, 9, 13, IRON),
        path("M0-73Q14-28 15 62H-15Q-14-28 0-73Z", turned(PAPER)),
        path("M0-73Q7.5-49 11-14L0-26L-11-14Q-7.5-49 0-73Z", turned(colour)),
        plain(path(f"M0 {y}L13 {y + 12}V{y + 20}L0 {y + 8}L-13 {y + 20}V{y + 12}Z", INK) for y in (0, 16)),
        _tube(48, 62, 15, colour)
    ]


def missile(level):
    return inked((_dart, _cruiser, _ballistic, _two_stage, _glider)[level - 1](LEVELS[level]))


def banded_missile(colour):
    """A missile in a side's colour, for emblems."""
    return inked(_dart(colour))


def interceptor_parts(level):
    """Slim, with the player's teal band, and more fins at each level."""
    colour, radius = LEVELS[level], 4.5 + level * 0.45
    fins = {
        1: "M4 19L11 27V32H4Z",
        2: "M4 17L13 27V32H4ZM4-11L10-5V-2H4Z",
        3: "M4-6L10 2V17L15 26V32H4Z",
        4: "M4 14L16 24V33L4 28ZM4-10L13 1V5H4Z",
        5: "M4-14L10 10L17 24V33L4 27Z"
    }[level]
    return [
        _fins(fins, colour),
        _tube(-13, 32, radius, PAPER),
        _nose(-33, -11, radius, colour),
        _tube(10, 17, radius, TEAL)
    ]


def interceptor(level):
    return inked(interceptor_parts(level), outline=2.4, seam=1)


def rocket():
    return inked(_fins("M4 13L10 21V26H4Z", RED), _tube(-11, 25, 5, PAPER), _nose(-26, -9, 5, RED),
                 outline=2.4)


def shell(half_length, tip):
    return inked(_tube(0, half_length, 5, GOLD), _nose(-half_length, 1, 5, tip), outline=2.2)


def cartridge():
    return inked(_tube(-2, 28, 7.5, BRASS), _taper(-8, -2, 5.5, 7.5, BRASS), _tube(28, 32, 9, BRASS),
                 _nose(-33, -12, 5.5, STEEL), _tube(-13, -8, 5.5, TEAL), outline=2.4, seam=1)


def sprites():
    for level, length in MISSILE_LENGTHS.items():
        yield Sprite(f"units/missile_{level}", centred(78, length), missile(level))
        yield Sprite(f"units/interceptor_{level}", centred(40, 72), interceptor(level))
    yield Sprite("units/rocket", centred(26, 58), rocket())
    yield Sprite("units/shell", centred(16, 30), shell(12, RED))
    yield Sprite("units/anti_tank_shell", centred(16, 38), shell(16, TEAL))
