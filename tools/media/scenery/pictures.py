"""The title scene and the pictures of the upgrade and guide pages."""

import random

from drawing.combat import blast, dome, flight
from drawing.landscape import (HEIGHT, PINE, WIDTH, grove, land, mountains, roughen, sky, skyline, stars,
                               streaks, swell)
from drawing.palette import FLAME, INK, LEVELS, NAVY, TEAL, WHITE, dark, light
from drawing.sprite import Sprite
from drawing.svg import (at, blurred, clipped, ellipse, glow, group, hoop, line, linear, path, polar, poly,
                         rect, symbol, through)
from sprites import units
from sprites.buildings import building
from sprites.effects import exhaust
from sprites.projectiles import MISSILE_LENGTHS, interceptor, missile

from . import places

PAGE = (0, 0, 720, 540)
PAGE_GROUND = 478
WATERLINE = 812


def _attacker(level, scale):
    return at(0, 0, at(0, MISSILE_LENGTHS[level] / 2 - 8, glow(0, 24, 70, FLAME, 0.5), exhaust()),
              missile(level), scale=scale)


def _defender(level, scale):
    return at(0, 0, at(0, 30, exhaust(), scale=0.6), interceptor(level), scale=scale)


def _capital(rng):
    """Two rows of buildings, tallest in the middle, standing on the origin."""
    back = ((-330, 5, 1), (-250, 7, 1), (-160, 8, 1), (-78, 9, 1), (14, 9, 0), (104, 9, 2), (190, 8, 0),
            (272, 7, 0), (346, 5, 2))
    front = ((-412, 1, 0), (-356, 2, 1), (-290, 3, 0), (-208, 4, 1), (-124, 6, 1), (-36, 5, 0), (56, 7, 2),
             (146, 4, 0), (226, 4, 2), (304, 3, 1), (372, 2, 0), (426, 1, 1))
    return [
        skyline(rng, 0, 260, "#3d4a86", 0.4, -380, 350),
        [at(x, 0, building(kind, variant), scale=0.76 - abs(x) / 4000) for x, kind, variant in back],
        clipped(rect(-450, -300, 900, 300), glow(0, 0, 450, "#232a62", 1, 0.66)),
        [at(x, 0, building(kind, variant), scale=0.58) for x, kind, variant in front]
    ]


def _headland(rng, side):
    ridge = [(0, 768)] + roughen(rng, [(420, 768), (452, 810), (446, 880), (520, 960), (600, 1080)], 0.14, 2)
    facets = [
        poly([(x, 774), (x + rng.uniform(30, 60), 774), (x + rng.uniform(20, 60), rng.uniform(850, 960))],
             "#40397a") for x in range(10, 440, 62)
    ]
    rock = [[
        at(x, 768, PINE, scale=size, fill="#1b1d48")
        for x, size in ((14, 2.5), (84, 1.8), (140, 1.2), (186, 0.7))
    ],
            poly([(0, HEIGHT)] + ridge, linear("#232554", "#0e1230")),
            clipped(poly([(0, HEIGHT)] + ridge), group(facets, opacity=0.3),
                    line(through(ridge), "#6a5496", 9))]
    battery = at(330, 770, units.battery(2 if side else 4, outline=2.4), scale=1.2, flip=True)
    return at(WIDTH * side, 0, rock, battery, flip=bool(side))


def _title():
    rng = random.Random("title")
    city = symbol(
        clipped(rect(0, 0, WIDTH, WATERLINE), at(960, WATERLINE - 12, _capital(rng)),
                dome(960, WATERLINE - 12, 470)))
    shore = swell(rng, 790, 14)
    ripples = [
        ellipse(rng.uniform(380, 1540), rng.uniform(WATERLINE + 6, 1010), rng.uniform(30, 130),
                rng.uniform(1, 2.5), "#27265a") for _ in range(170)
    ]
    return [
        sky("#0e1536", "#1f2860", "#4c3d86", "#b85a8c", "#ffa878", horizon=760),
        stars(rng, 260, 520),
        glow(960, 720, 900, "#ff9a70", 0.5, 0.5),
        streaks(rng, 10, 360, 600, "#ffb1a0", 0.2),
        mountains(rng, 800, (330, 290, 230, 170, 130, 160, 240, 340, 280), "#9a6599", "#3d3676", "#8a5688",
                  snow="#f2b3b8", sun_x=960),
        grove(rng, shore, [PINE], 170, 0.4, "#38326a"),
        land(shore, "#38326a", "#302c60"),
        rect(0, WATERLINE, WIDTH, 300, linear("#54407c", "#1b1d48")),
        blurred(3, group(city, transform=f"translate(0 {WATERLINE * 1.7:.0f}) scale(1 -0.7)"), opacity=0.42),
        group(ripples, opacity=0.5), city,
        rect(470, WATERLINE - 12, 980, 14, "#1d2250", 5),
        line(f"M484 {WATERLINE - 12}H1436", TEAL, 3),
        flight((1920, 40), (1700, 90), (1560, 250), _attacker(5, 0.95), 7),
        flight((1920, 300), (1820, 310), (1730, 380), _attacker(1, 0.7), 5),
        flight((0, 90), (230, 120), (370, 270), _attacker(3, 0.95), 7),
        flight((0, 330), (270, 310), (470, 460), "", 5),
        flight((1860, 170), (1560, 260), (1400, 450), "", 5),
        flight((640, 780), (600, 580), (500, 480), "", 4),
        flight((1250, 780), (1290, 570), (1380, 470), "", 4),
        flight((322, 640), (250, 500), (330, 410), _defender(4, 1.0), 5),
        flight((1620, 650), (1690, 570), (1680, 490), _defender(2, 1.0), 5),
        blast(rng, 490, 472, 72),
        blast(rng, 1392, 456, 92),
        _headland(rng, 0),
        _headland(rng, 1),
        rect(0, 830, WIDTH, 250, linear((0, NAVY, 0), (1, "#0b1024", 0.9)))
    ]


def _page(place, shift, colour, *action):
    """A slice of a battleground, dimmed, behind the action."""
    return [
        at(-shift, -64, places.scene(place), scale=0.61),
        rect(*PAGE, NAVY, opacity=0.18), action,
        rect(0, PAGE_GROUND, 720, 62, linear("#2e2d45", "#171829")),
        rect(0, PAGE_GROUND, 720, 5, colour),
        ellipse(215, PAGE_GROUND + 14, 170, 7, INK, opacity=0.4)
    ]


def _town(*kinds):
    return [
        at(420 + i * 48, PAGE_GROUND, building(kind, (i + kind) % 3), scale=0.36)
        for i, kind in enumerate(kinds)
    ]


def _battery_page(level, place, shift):
    rng = random.Random(level)
    colour, radius = LEVELS[level], 385 + 12 * level
    muzzle = {1: (262, 232), 2: (250, 240), 3: (262, 220), 4: (196, 196), 5: (322, 204)}[level]
    pips = [
        rect(261 + i * 41, PAGE_GROUND + 27, 34, 12, colour if i < level else dark(colour, 0.75), 6)
        for i in range(5)
    ]
    return [
        _page(place, shift, colour, _town(level, level + 2, level + 1, level + 3, level),
              dome(260, PAGE_GROUND, radius, colour),
              flight((760, 20), (660, 36), (566, 96), _attacker(level, 1.15), 6),
              flight((760, 200), (680, 215), (600, 275), "", 4), blast(rng, 590, 282, 48),
              flight(muzzle, (muzzle[0] + 50, 150), (410, 140), _defender(level, 1.25), 6),
              at(215, PAGE_GROUND + 2, units.battery(level, outline=1.7, seam=0.8), scale=2.4)), pips
    ]


def _radar_page():
    x, y = 215, PAGE_GROUND
    sweep = [
        path(f"M{x} {y}L{a[0]:.0f} {a[1]:.0f}L{b[0]:.0f} {b[1]:.0f}Z", TEAL, opacity=0.03)
        for a, b in ((polar(x, y, 520, 56 - i * 3), polar(x, y, 520, 56)) for i in range(1, 12))
    ]
    corner = line("M-50-28V-50H-28", light(TEAL), 4)
    contacts = [[
        flight((px + 220, py - 70), (px + 90, py - 56), (px, py), _attacker(level, 0.7), 4),
        [at(px, py, corner, turn=turn) for turn in range(0, 360, 90)]
    ] for px, py, level in ((440, 150, 2), (570, 280, 1))]
    return _page(places.highland_lake, 330, TEAL, _town(2, 4, 6, 3, 1), dome(x, y, 450),
                 clipped(hoop(x, y, 450, WHITE, 1), sweep),
                 [hoop(x, y, radius, TEAL, 2, stroke_dasharray="8 10", opacity=0.7) for radius in (250, 350)],
                 contacts, at(x, y + 2, units.radar(3), scale=2.6))


def sprites():
    yield Sprite("pictures/title", (0, 0, WIDTH, HEIGHT), _title())
    yield Sprite("pictures/page_radar", PAGE, _radar_page())
    settings = ((places.farmland, 380), (places.moonlit_coast, 360), (places.harbour_city, 60),
                (places.desert, 60), (places.arctic, 300))
    for level, (place, shift) in enumerate(settings, 1):
        yield Sprite(f"pictures/page_battery_{level}", PAGE, _battery_page(level, place, shift))
