"""The eight battlegrounds. Skies stay dark and foregrounds darker, so that light units read."""

import math
import random

from drawing.landscape import (CACTUS, GROUND, HEIGHT, OAK, PALM, PINE, POPLAR, SNAG, WIDTH, castle, cumulus,
                               grove, land, lighthouse, mist, moon, mountains, roughen, sky, skyline, stars,
                               streaks, sun, swell, vertical, water, windmill)
from drawing.palette import FLAME, LAMP, mix
from drawing.svg import (at, blurred, circle, clipped, ellipse, glow, group, line, linear, path, poly, ragged,
                         rect, through)


def _veil(colour, strength):
    """Takes the glare off a bright scene."""
    return rect(0, 0, WIDTH, HEIGHT, colour, opacity=strength)


def farmland(rng):
    far, middle, near = swell(rng, 720, 44), swell(rng, 780, 44, 900), swell(rng, 846, 26, 1000)
    return [
        sky("#17356e", "#24569a", "#3d7fb8", "#7db0c4", "#f0d5a2", horizon=720),
        sun(1330, 545, 40, "#fff3cc", "#ffd592"),
        streaks(rng, 6, 200, 480, "#bcd8f0", 0.14),
        [
            cumulus(rng, x, y, w, "#f7e6d2", "#7fa9c8", 0.55)
            for x, y, w in ((330, 590, 760), (1730, 610, 620), (930, 560, 380))
        ],
        mountains(rng, 740, (130, 210, 250, 160, 120, 110, 150, 200, 140), "#7f9fbe", "#43659a", "#7ba5b4",
                  snow="#dbe3ea", spread=1.7, sun_x=1330),
        grove(rng, far, [OAK, POPLAR], 90, 0.22, "#47868a"),
        land(far, "#579788", "#4f8a88", rim="#c9e0a0"),
        [at(x, middle(x), windmill("#2c625f"), scale=size) for x, size in ((1120, 0.85), (1290, 0.6))],
        grove(rng, middle, [OAK, OAK, POPLAR], 50, 0.4, "#2f6b60"),
        land(middle, "#41865f", "#2e6559", rim="#b9dc84"),
        grove(rng, near, [OAK, POPLAR], 22, 0.66, "#1e4b49", 4),
        land(near, "#27594a", "#1a3f40", 70, "#6fae6a"),
        _veil("#0a2a70", 0.13),
        glow(1330, 545, 120, "#ffe0a0", 0.7),
        circle(1330, 545, 40, "#ffefc0")
    ]


def highland_lake(rng):
    shore, near = swell(rng, 764, 22), swell(rng, 866, 22, 900)
    return [
        sky("#131b42", "#273068", "#5b4689", "#c2648a", "#fbab7c", horizon=720),
        stars(rng, 220, 460),
        sun(1180, 600, 46, "#ffe2ac", "#ff9670"),
        streaks(rng, 9, 330, 570, "#ffb1a0"),
        mountains(rng, 770, (230, 330, 400, 270, 190, 120, 250, 360, 260), "#9a6599", "#3d3676", "#a9678e",
                  snow="#f2b3b8", sun_x=1180),
        mountains(rng, 780, (170, 130, 180, 110, 70, 50, 70, 150, 190, 150), "#624a89", "#2e2c63", "#6f4d84",
                  spread=1.9, sun_x=1180),
        at(1520,
           shore(1520) - 8, castle("#38326a"), scale=0.9),
        grove(rng, shore, [PINE], 190, 0.36, "#38326a"),
        land(shore, "#38326a", "#302c60"),
        water(rng, 790, "#7c5186", "#2a2858", "#ffc79a", 1180),
        grove(rng, near, [PINE], 46, 0.85, "#1e1f48", 4),
        land(near, "#22224d", "#191a3c", 50)
    ]


def _mesa(rng, x, base, half, height, face, shade, haze):
    top = base - height
    sides = [
        roughen(rng, [(x + side * half * 0.86, top), (x + side * half, top + height * 0.52),
                      (x + side * (half + height * 0.3), top + height * 0.74),
                      (x + side * (half + height), base)], 0.09, 2) for side in (-1, 1)
    ]
    outline = sides[0][::-1] + sides[1]
    cracks = [
        poly([(cx, top), (cx + rng.uniform(5, 22), top), (cx + 6, top + height * rng.uniform(0.4, 0.7))],
             shade) for cx in (x + rng.uniform(-half, half) for _ in range(int(half / 13)))
    ]
    away = 1 if x > 800 else -1
    return clipped(
        poly(outline), poly(outline, face),
        group(
            cracks,
            poly([(x + away * half * 0.3, top - 9), (x + away * half * 0.45, top + height * 0.55),
                  (x + away * half * 0.2, base), (x + away * 900, base), (x + away * 900, top)], shade),
            opacity=0.55), [
                rect(x - 500, top + height * s, 1000, height * 0.035, shade, opacity=0.25)
                for s in (0.12, 0.3, 0.55, 0.68)
            ], poly(outline, vertical(top, base, (0.3, haze, 0), (1, haze))))


def desert(rng):
    far, middle, near = swell(rng, 745, 16), swell(rng, 800, 36, 800), swell(rng, 856, 28, 1000)
    return [
        sky("#25214f", "#4f3068", "#99486b", "#dd7454", "#fbb562", horizon=740),
        stars(rng, 80, 300),
        sun(800, 640, 78, "#ffe0a0", "#ff9a4d"),
        streaks(rng, 10, 340, 640, "#ffb27a", 0.3),
        [
            _mesa(rng, x, 760, half, height, "#cb6f5b", "#a0526a", "#df8a60")
            for x, half, height in ((90, 110, 150), (570, 46, 130), (1030, 70, 105), (1380, 130, 160),
                                    (1850, 80, 140))
        ],
        land(far, "#c9734f", "#9c504d"),
        [
            _mesa(rng, x, 820, half, height, "#b9553f", "#5c2c4f", "#96494a")
            for x, half, height in ((300, 110, 290), (470, 17, 230), (1640, 130, 320), (1440, 24, 240),
                                    (1240, 40, 160))
        ],
        grove(rng, middle, [CACTUS], 14, 0.36, "#6b3446"),
        land(middle, "#8a4244", "#613043", 100, "#f5a463"),
        grove(rng, near, [CACTUS], 9, 0.72, "#3c2139"),
        land(near, "#4f283e", "#351e36", 60, "#b9604a"),
        _veil("#45184a", 0.18),
        circle(800, 640, 78, linear("#ffdc96", "#ffa95c"))
    ]


def _crag(rng, points, top_colour, foot_colour):
    outline = roughen(rng, points, 0.1)
    top = min(y for _, y in points)
    ledges = [
        line(through(roughen(rng, [(x, y), (x + rng.uniform(-30, 30), y + 110)], 0.2, 2)), foot_colour, 5,
             opacity=0.4) for x, y in outline[::3]
    ]
    return [
        poly(outline, vertical(top, points[0][1], top_colour, foot_colour)),
        clipped(poly(outline), ledges)
    ]


def moonlit_coast(rng):
    near = swell(rng, 868, 16, 900)
    ship = path("M-46-8H50L38 4H-38ZM-2-10V-74Q30-40 34-12ZM-8-12V-62Q-22-30-38-12Z", "#16305a")
    return [
        sky("#081230", "#0f2450", "#1a4074", "#2f6c94", "#62a5b0", horizon=700),
        stars(rng, 340, 600),
        moon(760, 400, 52, "#d5e9f0"),
        streaks(rng, 7, 380, 600, "#8fc0da", 0.2),
        [cumulus(rng, x, 700, w, "#8dbbd0", "#3c7a9c") for x, w in ((260, 800), (1150, 620), (1750, 760))],
        _crag(rng, [(-60, 704), (-20, 620), (150, 600), (300, 655), (480, 704)], "#2b5a84", "#33688c"),
        water(rng, 700, "#2f7094", "#10274b", "#cfeaf0", 760),
        at(1010, 738, ship, scale=0.75),
        at(520, 716, ship, scale=0.36),
        at(1560, 604, lighthouse("#1d3358", "#9db9d2"), scale=1.05),
        _crag(rng, [(1400, 800), (1470, 700), (1500, 612), (1700, 600), (1980, 570), (1990, 800)], "#23456e",
              "#13284c"),
        _crag(rng, [(1270, 796), (1305, 690), (1335, 700), (1370, 796)], "#23456e", "#152c52"),
        [ellipse(x, y, rx, 3, "#9fcfe0", opacity=0.3) for x, y, rx in ((1320, 797, 70), (1680, 801, 300))],
        grove(rng, near, [PALM], 12, 1.05, "#0c1a38", 3),
        land(near, "#152848", "#0d1a36", 40, "#5f9fb8")
    ]


def _aurora(rng, level, colour, phase):

    def hem(x):
        return level + 70 * math.sin(x / 290 + phase) + 26 * math.sin(x / 105 + 2 * phase)

    fill = linear((0, "#8a5cf0", 0), (0.5, mix(colour, "#6a7cf0", 0.5), 0.3), (0.92, colour), (1, colour, 0))
    rays = [(x, rng.uniform(170, 290)) for x in range(0, WIDTH, 8)]
    return blurred(5, [
        rect(x,
             hem(x) - height, 11, height, fill, opacity=rng.uniform(0.6, 1) * math.sin(math.pi * x / WIDTH))
        for x, height in rays
    ], opacity=0.45)


def arctic(rng):
    far, near = swell(rng, 790, 30), swell(rng, 854, 26, 900)
    return [
        sky("#060d26", "#0b1d42", "#123660", "#1f6078", "#4c9c9c"),
        stars(rng, 420, 640),
        _aurora(rng, 330, "#45d8d0", 2.6),
        _aurora(rng, 450, "#55f0a8", 0.4),
        mountains(rng, 780, (200, 290, 210, 150, 230, 350, 250, 190, 270), "#467aa2", "#1b3468", "#35718f",
                  snow="#aedbe4", spread=1.15, sun_x=700),
        mountains(rng, 815, (150, 110, 140, 90, 70, 110, 80, 140, 170, 120), "#2f5a88", "#16295a", "#2a587f",
                  snow="#78aac8", spread=1.6, sun_x=700),
        grove(rng, far, [PINE], 150, 0.4, "#1c3c66"),
        land(far, "#3c6b98", "#254773", 90, "#a5dbe6"),
        grove(rng, near, [PINE], 44, 0.85, "#102447", 5),
        land(near, "#284a78", "#182e56", 60, "#7cb4d4")
    ]


def volcano(rng):
    x, top = 1230, 450
    cone = (roughen(rng, [(x - 640, 810), (x - 270, 650), (x - 70, top)], 0.06) + [(x - 20, top + 12),
                                                                                   (x + 30, top + 8)] +
            roughen(rng, [(x + 72, top - 4), (x + 280, 660), (x + 660, 810)], 0.06))
    flows = "".join(
        through(
            roughen(rng, [(x + dx * 0.16, top + 8), (x + dx * 0.45, top + drop * 0.55), (x + dx,
                                                                                         top + drop)], 0.2))
        for dx, drop in ((-270, 300), (-70, 220), (90, 330), (290, 260)))
    plume = [
        circle(x - i**1.75 * 2.1 + rng.uniform(-1, 1) * (14 + i * 3), top - 10 - i * 13, 34 + i * 4.5,
               linear(mix("#6a2c34", "#241628", min(1, i / 9)), mix("#e2642e", "#46202f", min(1, i / 15))))
        for i in range(30, -1, -1)
    ]
    far, near = swell(rng, 806, 26, 500), swell(rng, 860, 22, 600)
    lava = vertical(top, 790, LAMP, FLAME, "#b02e2a")
    return [
        sky("#140d1e", "#28132a", "#4d1c30", "#8f2f30", "#dc6532"),
        streaks(rng, 12, 220, 600, "#1c1020", 0.3),
        glow(x, top, 620, "#ff5a2a", 0.45),
        ragged(plume, 0.018, 46, 4, blur=2.5, opacity=0.8),
        mountains(rng, 790, (200, 280, 220, 170, 120, 100, 120, 200, 250), "#7c2f36", "#33162e", "#9a3a31",
                  sun_x=x),
        glow(x, top, 170, "#ffb040"),
        poly(cone, vertical(top, 810, "#361a2b", "#421c2d", "#7a2d2e")),
        clipped(
            poly(cone),
            poly(
                roughen(rng, [(x + 20, top), (x + 130, 640), (x + 60, 810), (x + 900, 810), (x + 300, top)],
                        0.14), "#1c1024", opacity=0.35), blurred(9, line(flows, "#ff4a20", 16), opacity=0.6),
            line(flows, lava, 4), glow(x, top, 130, FLAME, 0.9, 0.5)),
        grove(rng, far, [SNAG], 26, 0.42, "#3a1829"),
        land(far, "#401a2a", "#5e2229", 70, "#ff7a3a"),
        grove(rng, near, [SNAG], 11, 0.85, "#1d1020"),
        land(near, "#261323", "#190e1c", 50, "#c8452c"),
        [
            circle(rng.gauss(x, 330), rng.uniform(300, 800), rng.uniform(0.8, 2), FLAME,
                   opacity=rng.uniform(0.2, 0.7)) for _ in range(110)
        ]
    ]


def _bridge(left, right, deck, colour):
    span = right - left
    pylons = (left + span * 0.27, left + span * 0.73)
    stays = "".join(f"M{x} {deck - 170 + abs(i) * 6}L{x + i * span * 0.031:.0f} {deck}" for x in pylons
                    for i in range(-7, 8))
    return [
        line(stays, colour, 1.5),
        rect(left, deck, span, 9, colour),
        [[
            poly([(x - 3, deck - 185), (x + 3, deck - 185), (x + 9, deck + 52), (x - 9, deck + 52)], colour),
            glow(x, deck - 186, 14, "#ff5d6c")
        ] for x in pylons], [glow(x, deck - 3, 8, LAMP) for x in range(left, right, 28)]
    ]


def harbour_city(rng):
    beam = poly([(-3, 0), (3, 0), (60, -720), (-60, -720)], linear((0, "#bcd0ff", 0), (1, "#bcd0ff", 0.22)))
    return [
        sky("#0d1030", "#1a1c4e", "#342b70", "#6d3f8e", "#c8689a", horizon=780),
        stars(rng, 160, 420),
        moon(1480, 330, 30, "#ead8f0"),
        streaks(rng, 9, 300, 560, "#b47ac4", 0.2),
        blurred(2, [at(x, 760, beam, turn=turn) for x, turn in ((420, 17), (620, -12), (1690, -20))]),
        skyline(rng, 770, 290, vertical(480, 780, "#4f3a84", "#8c5294"), 0.22),
        skyline(rng, 785, 220, vertical(560, 790, "#332b6a", "#523a7c"), 0.4, 0, 760),
        skyline(rng, 785, 240, vertical(560, 790, "#332b6a", "#523a7c"), 0.4, 1540),
        water(rng, 785, "#583c80", "#171740", "#f5b0c0", 1150),
        _bridge(740, 1580, 745, "#292459"),
        mist(790, GROUND, "#14153a", 0.6),
        land(swell(rng, 874, 5), "#181940", "#121332", 30)
    ]


def _karst(rng, base, count, tallest, crest, haze):
    towers = []
    for i in range(count):
        x, height = (i + rng.uniform(0.1, 0.9)) * WIDTH / count, tallest * rng.uniform(0.5, 1)
        height *= min(1, 0.42 + abs(x - 1000) / 800)
        half = height * rng.uniform(0.24, 0.36)
        shape = ((-1.9, 0), (-1.05, 0.3), (-0.85, 0.75), (-0.45, 0.97), (0.2, 1), (0.75, 0.82), (1, 0.35),
                 (1.8, 0))
        outline = roughen(rng, [(x + dx * half, base - dy * height) for dx, dy in shape], 0.11, 2)
        away = 1 if x > 1000 else -1
        towers.append([
            poly(outline), [circle(px, py + 2,
                                   rng.uniform(0.07, 0.15) * half) for px, py in outline[7:22]],
            clipped(
                poly(outline),
                ellipse(x + away * half, base - height * 0.4, half * 0.95, height * 0.8,
                        vertical(base - height, base, (0, "#0c2a3c", 0.22), (1, haze, 0))))
        ])
    return group(towers, rect(0, base - 1, WIDTH, HEIGHT - base),
                 fill=vertical(base - tallest * 0.8, base, crest, haze))


def jungle(rng):
    far, near = swell(rng, 815, 22), swell(rng, 866, 16, 800)
    temple = [
        path(f"M{-w - 14} {y - 6}q14 4 26-14H{w - 12}q12 18 26 14l-8 8H{w - 10}v22H{10 - w}v-22H{-w - 6}Z")
        for w, y in ((40, -18), (32, -46), (24, -74), (16, -100))
    ]
    return [
        sky("#0e2a42", "#164a5c", "#2c7472", "#6ea382", "#e6d68c", horizon=740),
        sun(1000, 560, 54, "#fbf3c4", "#e8e08c"),
        streaks(rng, 9, 260, 600, "#d5ecc0", 0.18),
        _karst(rng, 760, 15, 330, "#4c8c7e", "#a0bb8a"),
        _karst(rng, 800, 10, 400, "#2a6868", "#6a9e7e"),
        _karst(rng, 850, 6, 430, "#17474f", "#38756a"),
        at(1210, far(1210), temple, fill="#1d4e50"),
        grove(rng, far, [OAK, OAK, PALM], 170, 0.45, "#1f5454", 11),
        land(far, "#1f5454", "#245c58", 60),
        grove(rng, near, [PALM, OAK], 36, 0.85, "#10333b", 5),
        land(near, "#133a3e", "#0d2a32", 40)
    ]


PLACES = (farmland, highland_lake, desert, moonlit_coast, arctic, volcano, harbour_city, jungle)


def scene(place):
    return place(random.Random(place.__name__))
