"""The coloured icons of the menus and the battle trays."""

from drawing.palette import (FLAME, GOLD, INK, IRON, LAMP, LEAF, LEVELS, NAVY, PAPER, RED, STEEL, TEAL, WHITE,
                             WOOD, dark, light)
from drawing.sprite import Sprite, centred
from drawing.svg import (at, bar, circle, inked, line, linear, lit, mirrored, path, plain, polar, poly, rect,
                         star)

from . import emblems, units
from .buildings import building
from .effects import exhaust
from .projectiles import MISSILE_LENGTHS, banded_missile, cartridge, interceptor, missile

PARCHMENT = "#f3e2b8"


def _campaign():
    return inked(
        path("M-60-32L-20-44L20-32L60-44V44L20 56L-20 44L-60 56Z", lit(PARCHMENT)),
        plain(path("M-60 6Q-40-24-16-14T20-32L60-44V0Q36 4 26 28T-20 44L-60 56Z", light(LEAF, 0.2)),
              path("M-20-44L20-32V56L-20 44Z", INK, opacity=0.14)),
        line("M-44 36Q-34 6-10 22T26 6", WHITE, 5, stroke_dasharray="1 10"), circle(-44, 36, 6, TEAL),
        path("M28 6Q4-22 4-38A24 24 0 0 1 52-38Q52-22 28 6Z", lit(RED)), circle(28, -38, 9, PAPER), outline=4)


def _duel():
    return [
        star(0, 0, 52, 30, lit(GOLD), tips=10, stroke=INK, stroke_width=3),
        at(0, -3, banded_missile(RED), turn=-42, scale=1.4),
        at(0, -3, banded_missile(TEAL), turn=42, scale=1.4)
    ]


def _shop():
    stripes = [
        path(f"M{-48 + i * 19.2:.1f}-52h19.2L{-36 + i * 24}-20a12 12 0 0 1-24 0Z",
             lit(PAPER if i % 2 else RED)) for i in range(5)
    ]
    return [
        inked(rect(-50, -20, 100, 72, lit(dark(WOOD, 0.55))), rect(-56, 36, 112, 22, lit(WOOD), 3),
              mirrored(rect(44, -20, 8, 56, lit(PARCHMENT))), stripes, outline=4),
        at(0, 18, emblems.ruby(), scale=0.62)
    ]


def _settings():
    teeth = [
        polar(0, 0, radius, turn + offset) for turn in range(0, 360, 45)
        for radius, offset in ((45, -15), (61, -9), (61, 9), (45, 15))
    ]
    return inked(poly(teeth, lit(light(STEEL, 0.45))), circle(0, 0, 31, lit(TEAL)), circle(0, 0, 17, NAVY),
                 outline=4)


def _guide():
    return inked(
        rect(-63, -36, 126, 88, lit(dark(TEAL, 0.25)), 6),
        mirrored(path("M0-38Q26-54 55-44V40Q26 32 0 46Z", linear(dark(PAPER, 0.18), PAPER, WHITE,
                                                                 to=(1, 0)))),
        line("M-45-26q17-4 35 4M-45-10q17-4 35 4M-45 6q17-4 35 4M-45 22q10-2 20 0", STEEL, 4),
        line("M17-16Q18-28 29-28Q42-27 40-14Q38-8 29-3V5M29 18v0.5", RED, 7), outline=4)


def trophy():
    return inked(
        mirrored(path("M34-46H60Q62-2 24 6V-4Q48-10 50-36H34Z", lit(GOLD))),
        path("M-8 10H8Q8 32 22 40H-22Q-8 32-8 10Z", lit(GOLD)), rect(-33, 40, 66, 19, lit(WOOD), 4),
        path("M-38-54H38Q40 14 0 18Q-40 14-38-54Z", linear(light(GOLD, 0.6), GOLD, "#dd8d1b", to=(1, 0.2))),
        rect(-42, -60, 84, 9, lit(GOLD), 4), star(0, -22, 19, 9, PAPER), rect(-14, 46, 28, 7, GOLD),
        outline=4)


def _damage():
    spikes = [
        polar(0, 0, radius, i * 22.5)
        for i, radius in enumerate((64, 30, 52, 32, 64, 28, 56, 34, 62, 30, 50, 30, 64, 32, 58, 28))
    ]
    return inked(
        poly(spikes, lit(RED)),
        plain(at(0, 0, poly(spikes, FLAME), scale=0.72),
              at(0, 0, poly(spikes, light(LAMP)), scale=0.44, turn=20)), outline=4)


def _upgrade():
    return inked(path("M0-62L52-8H24V20H-24V-8H-52Z", lit(LEVELS[1])),
                 rect(-24, 29, 48, 12, lit(LEVELS[1]), 2), rect(-24, 50, 48, 9, lit(LEVELS[1]), 2),
                 line("M-30-17L0-48", WHITE, 4, opacity=0.7), outline=4)


def _hand():
    """The fingertip is at the origin."""
    return inked(
        path(
            "M-10 14A10 10 0 0 1 10 14V46Q20 36 29 49Q39 41 47 54Q62 48 64 64V82Q64 96 55 106H2Q-8 94-29 70"
            "Q-35 57-24 55Q-18 55-10 67Z", linear(WHITE, WHITE, dark(PAPER, 0.2), to=(0.5, 1))),
        line("M10 46V62M29 49V64M47 54V66", INK, 2.5), rect(-3, 104, 63, 18, lit(TEAL), 4), outline=4)


def _rounds(drawing):
    return [at(x, y, drawing, turn=24, scale=1.6) for x, y in ((-17, -8), (29, 2))]


def _attack(level):
    length = MISSILE_LENGTHS[level]
    return at(8, -8, at(0, length / 2 - 8, exhaust(), scale=0.52), missile(level), turn=45,
              scale=(128 + 3 * level) / length)


def _app():
    return [
        rect(-120, -120, 240, 240, linear("#1b2752", "#4a4388", "#e2787f"), 52, stroke=INK, stroke_width=6),
        at(0, 0, emblems.crest(), scale=2.2)
    ]


def sprites():
    small = {
        "coin": emblems.coin(),
        "ruby": emblems.ruby(),
        "medal": emblems.medal(),
        "star": emblems.gold_star(),
        "power": inked(path("M14-43L-29 7H-5L-14 43L29-11H5Z", linear(light(LAMP), GOLD, FLAME)), outline=3.5)
    }
    large = {
        "campaign":
        _campaign(),
        "duel":
        _duel(),
        "shop":
        _shop(),
        "settings":
        _settings(),
        "guide":
        _guide(),
        "defense":
        at(0, -1, emblems.crest(), scale=1.42),
        "ranking":
        trophy(),
        "damage":
        _damage(),
        "tray_buildings": [
            at(x, 64, building(kind, variant), scale=scale)
            for x, kind, variant, scale in ((38, 4, 0, 0.48), (-6, 6, 2, 0.46), (-38, 1, 0, 0.58))
        ],
        "tray_weapons":
        at(0, 56, units.battery(2), scale=0.96),
        "tray_ammo": [[at(x, -12, interceptor(level), scale=1.6) for x, level in ((-34, 1), (34, 3), (0, 2))],
                      inked(rect(-58, 18, 116, 44, lit(IRON), 5), rect(-62, 14, 124, 11, lit(STEEL), 3),
                            plain(bar(x, 54, x + 10, 34, 8, GOLD) for x in (-35, -15, 5, 25)), outline=4)],
        "tray_attack":
        [at(14, 14, units.reticle(), scale=0.76),
         at(-13, -13, missile(3), turn=135, scale=0.82)],
        "tray_upgrade":
        _upgrade(),
        "ammo_anti_tank":
        _rounds(cartridge()),
        "anti_tank":
        at(-10, 38, units.gun(), scale=1.15),
        "radar":
        at(0, 68, units.radar()),
        "tank":
        at(0, 36, units.tank(), scale=0.98),
        "rocket_artillery":
        at(0, 52, units.artillery(), scale=0.92),
    }
    for level in LEVELS:
        large[f"ammo_{level}"] = _rounds(interceptor(level))
        large[f"attack_{level}"] = _attack(level)
    for size, icons in ((96, small), (144, large)):
        for name, drawing in icons.items():
            yield Sprite(f"icons/{name}", centred(size), drawing)
    yield Sprite("icons/hand", (-48, -1, 80, 127), _hand())
    yield Sprite("icons/app", centred(256), _app())
