"""Ruby packs, medals, results, the commanders' badges and the map marker."""

import random

from drawing.combat import smoke_column
from drawing.palette import (GOLD, INK, IRON, LAMP, NAVY, PAPER, RED, RUBY, SLATE, STEEL, TEAL, WHITE, WOOD,
                             dark, light)
from drawing.sprite import Sprite, centred, standing
from drawing.svg import (at, circle, clipped, ellipse, glow, inked, line, linear, lit, mirrored, path, plain,
                         polar, poly, radial, rect, sparkle, symbol, turned)

from . import emblems
from .architecture import facade, windows
from .effects import flame
from .logo import wings

GEM = symbol(emblems.ruby())


def _rays(radius, colour, strength):
    beams = [
        poly([(0, 0), polar(0, 0, 2 * radius, turn - 7),
              polar(0, 0, 2 * radius, turn + 7)]) for turn in range(0, 360, 30)
    ]
    return clipped(beams, circle(0, 0, radius, radial((0.3, colour, strength), (1, colour, 0))))


def _heap(rng, x, y, rows, size):
    """Rubies in rows, the lowest and widest at `y`."""
    pitch = 58 * size
    return [
        at(x + (i - (count - 1) / 2) * pitch, y - row * pitch * 0.6 + rng.uniform(-2, 2), GEM,
           scale=size * rng.uniform(0.92, 1.08), turn=rng.uniform(-35, 35))
        for row, count in reversed(list(enumerate(rows))) for i in range(count)
    ]


def _sack(rng):
    cloth = "#cf9a5e"
    return [
        inked(ellipse(0, -26, 42, 12, dark(cloth, 0.5))),
        _heap(rng, 0, -30, (3, 2), 0.42),
        inked(path("M-28 0Q-66 34-48 62Q0 76 48 62Q66 34 28 0Z", turned(cloth)),
              path("M-44-26Q0-12 44-26L28 0H-28Z", lit(light(cloth, 0.2))),
              rect(-32, -4, 64, 9, lit(GOLD), 4),
              plain(path("M-10 24H10L18 34L0 54L-18 34Z", dark(cloth, 0.35)))),
        _heap(rng, 54, 56, [1], 0.42)
    ]


def _chest(rng, half, rows, body, trim):
    return [
        inked(path(f"M{-half} 8L{-half + 4}-44Q0-66 {half - 4}-44L{half} 8Z", lit(trim)),
              path(f"M{-half + 8} 8L{-half + 11}-38Q0-57 {half - 11}-38L{half - 8} 8Z", dark(body, 0.55))),
        glow(0, -10, half + 6, light(RUBY), 0.9),
        _heap(rng, 0, 2, rows, 0.42),
        inked(
            rect(-half, 10, 2 * half, 56, lit(body), 4),
            line(f"M{-half} 34H{half}M{-half} 50H{half}", dark(body), 1.5),
            mirrored(rect(half - 14, 10, 14, 57, lit(trim), 2),
                     plain(circle(half - 7, y, 2, dark(trim, 0.5)) for y in (30, 56))),
            rect(-half - 3, 8, 2 * half + 6, 11, lit(trim), 3), path("M-12 12H12V34L0 43L-12 34Z", lit(trim)),
            plain(circle(0, 24, 4, INK), rect(-1.5, 24, 3, 10, INK)))
    ]


def _pack(size):
    rng = random.Random(size)
    spill = [_heap(rng, x, 60, (2, 1), 0.36) for x in (-68, 68)]
    hoard = {
        1: lambda: at(0, 26, GEM, scale=1.0),
        2:
        lambda: [at(-38, 36, GEM, scale=0.7, turn=-24),
                 at(38, 36, GEM, scale=0.7, turn=24),
                 at(0, 28, GEM)],
        3: lambda: _heap(rng, 0, 46, (4, 3, 2, 1), 0.58),
        4: lambda: _sack(rng),
        5: lambda: _chest(rng, 58, (4, 3), WOOD, light(STEEL)),
        6: lambda: [_chest(rng, 72, (5, 4, 3, 2), "#7a4cc8", GOLD), spill]
    }[size]()
    glints = ((44, -22, 9), (-52, -10, 7), (-30, -58, 8), (72, -52, 10), (-82, -44, 9), (86, 4, 7))
    return [
        _rays(85, GOLD if size == 6 else light(RUBY), 0.12 + 0.07 * size),
        glow(0, 8, 76, RUBY, 0.6),
        ellipse(0, 68, 34 + 9 * size, 8, INK, opacity=0.35), hoard,
        [sparkle(*glint) for glint in glints[:size]]
    ]


def _banner(colour):
    return inked(mirrored(path("M80 84H150L136 102L150 120H80Z", lit(dark(colour)))),
                 path("M-112 72Q0 88 112 72V106Q0 122-112 106Z", lit(colour)))


def _victory():
    return [
        _rays(130, LAMP, 0.7),
        glow(0, 0, 128, GOLD, 0.7),
        at(0, -16, wings(GOLD), scale=0.9),
        at(0, -14, emblems.crest(), scale=2.15),
        _banner(dark(TEAL, 0.12)),
        [
            at(x, y, emblems.gold_star(), scale=size)
            for x, y, size in ((-58, 92, 0.5), (58, 92, 0.5), (0, 92, 0.7))
        ],
        [
            sparkle(*glint)
            for glint in ((-116, -84, 12), (124, -74, 9), (-128, 42, 8), (112, 44, 11), (92, -108, 6))
        ]
    ]


def _defeat():
    rng = random.Random(2)
    crack = "L3-50L-5-24L7-10L-6 6L5 20L-2 32L1 52Z"
    tarnished = [emblems.crest(), path(emblems.SHIELD, SLATE, opacity=0.45)]
    halves = [
        at(
            side * 11, 4,
            clipped(path(f"M{side * 60} 52V-50" + crack), tarnished,
                    clipped(path(emblems.SHIELD), line("M" + crack[1:-1], INK, 4))), turn=side * 11,
            scale=1.95) for side in (-1, 1)
    ]
    ruin = inked(path("M-28 0V-112L-12-98L-4-106L8-78L18-84L28-62V0Z", facade(IRON)),
                 windows(-24, 24, 16, 64, 2, 2))
    rubble = inked(
        poly([(-160, 120), (-138, 100), (-100, 104), (-70, 88), (-30, 98), (10, 90), (60, 98), (88, 88),
              (134, 102), (160, 120)], lit(IRON)), [
                  at(x, y, rect(-11, -6, 22, 12, lit(STEEL), 2), turn=rng.uniform(-40, 40))
                  for x, y in ((-112, 106), (-52, 102), (-22, 110), (40, 104), (104, 106))
              ])
    return [
        glow(0, 10, 175, RED, 0.75, 0.68),
        smoke_column(rng, -120, 10, 120),
        smoke_column(rng, 108, 20, 130),
        at(-118, 2, flame(), scale=0.7),
        at(-118, 110, ruin),
        at(120, 112, ruin, flip=True, scale=0.8), halves,
        [at(x, y, flame(), scale=size) for x, y, size in ((84, 66, 0.85), (-70, 76, 0.55))], rubble
    ]


def _commander(colour, uniform, skin, face):
    """A bust in a peaked cap, on a round badge."""
    bust = inked(
        rect(-17, 30, 34, 34, dark(skin, 0.2)),
        path("M-80 110Q-80 66-44 60L-19 48L0 68L19 48L44 60Q80 66 80 110Z", lit(uniform)),
        mirrored(path("M0 68L19 46L34 56L24 84Z", lit(light(uniform, 0.2))),
                 path("M42 57L70 66L67 76L40 67Z", lit(GOLD)), ellipse(36, 6, 7, 11, dark(skin, 0.1))),
        path("M-35-24H35V16Q32 48 0 53Q-32 48-35 16Z", facade(skin)), line("M1 6L5 20H-2", dark(skin, 0.4),
                                                                           2), face,
        path("M-38-32Q-62-44-56-56Q0-92 56-56Q62-44 38-32Z", lit(uniform)),
        rect(-39, -38, 78, 16, lit(colour), 3), path("M-41-23H41Q34-7 0-7T-41-23Z", lit(NAVY)),
        line("M-34-24Q0-17 34-24", GOLD, 3),
        at(0, -52, path(emblems.SHIELD, lit(GOLD), stroke_width=5), scale=0.27))
    return [
        inked(circle(0, 0, 105, lit(colour)), circle(0, 0, 94, radial(dark(colour, 0.3), dark(colour, 0.8))),
              outline=4),
        clipped(circle(0, 0, 93.5), _rays(110, WHITE, 0.25), bust)
    ]


def _ally():
    face = [
        mirrored(path("M3-3H32Q33 16 19 16Q5 16 3-3Z", linear(NAVY, dark(TEAL, 0.3)))),
        line("M-33-3H33", GOLD, 2.5),
        line("M-24 9L-17 1M12 9L19 1", WHITE, 2, opacity=0.6),
        path("M-14 30Q0 33 15 28Q11 41 0 40Q-10 40-14 30Z", WHITE)
    ]
    return _commander(TEAL, "#dfe9f2", "#e9b48a", face)


def _foe():
    face = [
        path("M-35 12Q-30 28-14 25Q0 20 14 25Q30 28 35 12Q38 52 0 62Q-38 52-35 12Z", lit("#4a4658")),
        line("M-11 38Q0 31 11 38", PAPER, 3),
        path("M-27 0L-8 6Q-20 16-27 0Z", WHITE),
        plain(circle(-16, 6.5, 3, INK)),
        line("M-30-4L-6 4", INK, 4.5),
        line("M-6-8L35 10", INK, 3),
        circle(17, 5, 11, NAVY),
        glow(17, 5, 11, RED),
        plain(circle(17, 5, 3.5, light(RED)))
    ]
    return _commander(RED, "#565068", "#dcb49c", face)


def _marker():
    return inked(path("M0-5Q-42-52-42-81A42 42 0 0 1 42-81Q42-52 0-5Z", lit(RED)),
                 circle(0, -81, 30, lit(PAPER)), plain(path("M-16-84H-6V-102H6V-84H16L0-62Z", RED)),
                 outline=4)


def sprites():
    for size in range(1, 7):
        yield Sprite(f"menu/pack_{size}", centred(200, 170), _pack(size))
    for place, (metal, ribbon) in enumerate(((GOLD, RED), ("#cdd8e6", "#4a8fe0"), ("#d98a52", "#4fae6a")), 1):
        yield Sprite(f"menu/medal_{place}", centred(96), emblems.medal(metal, ribbon, place))
    yield Sprite("menu/result_win", centred(360, 260), _victory())
    yield Sprite("menu/result_loss", centred(360, 260), _defeat())
    yield Sprite("menu/avatar_player", centred(220), _ally())
    yield Sprite("menu/avatar_enemy", centred(220), _foe())
    yield Sprite("menu/level_marker", standing(96, 128), _marker())
