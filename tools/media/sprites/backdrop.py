"""Hills and clouds that drift between the background and the battle, and the soil under it."""

import math
import random

from drawing.landscape import roughen
from drawing.palette import BLACK, WHITE
from drawing.sprite import Sprite, centred, standing
from drawing.svg import at, blurred, ellipse, group, line, linear, poly, rect, through

# Low banks: anything taller would show the background through itself.
HILL_CRESTS = (((-300, 20), (-120, 52), (10, 36), (130, 44), (310, 15)),
               ((-320, 14), (-190, 34), (-40, 26), (140, 56), (300, 22)), ((-310, 18), (-160, 30), (-10, 44),
                                                                           (170, 24), (330, 17)))


def _hill(index):
    rng = random.Random(index)
    ridge = roughen(rng, [(-478, 0), *((x, -height) for x, height in HILL_CRESTS[index]), (478, 0)], 0.05)
    scrub = [
        ellipse(x + rng.uniform(-6, 6), y + 1, rng.uniform(5, 10), rng.uniform(3, 7)) for x, y in ridge[5:-5]
        if math.sin(x / 45 + 2 * index) > 0.5
    ]
    return group(poly(ridge), scrub, fill=linear("#141936", "#2b3152", span=(0, -50, 0, 0)), opacity=0.6)


def _cloud(index):
    rng = random.Random(index + 10)
    puffs = [
        ellipse(x, 12 - height * 0.7, rng.uniform(26, 40), height)
        for x, height in ((x, rng.uniform(12, 27) * (1 - abs(x) / 150)) for x in range(-90, 91, 26))
    ]
    wisps = [ellipse(rng.uniform(-26, 26), y, rng.uniform(90, 122), 6) for y in (10, 17, 24)]
    return blurred(3.2, puffs, wisps, opacity=0.24, fill=linear((0, WHITE), (1, "#c4cdec", 0.45),
                                                                span=(0, -30, 0, 32)))


def _soil():
    rng = random.Random(7)
    strata = []
    for level in (-106, -62, -8, 48, 96):
        phase = rng.uniform(0, math.tau)
        edge = [(x, level + 3 * math.sin(math.tau * x / 256 + phase) +
                 1.5 * math.sin(math.tau * x * 3 / 256 - phase)) for x in range(-136, 137, 8)]
        strata += [
            poly(edge + [(136, 128), (-136, 128)], BLACK, opacity=0.1),
            line(through(edge), WHITE, 1.2, opacity=0.03)
        ]
    stones = [
        at(rng.uniform(-116, 116), rng.uniform(-112, 118), ellipse(0, 1.5, 6, 4, BLACK, opacity=0.2),
           poly([(-6, 1), (-3, -4), (4, -3), (6, 2), (0, 4)], "#8a8fb8", opacity=0.11),
           turn=rng.uniform(-30, 30), scale=rng.uniform(0.3, 1.2)) for _ in range(26)
    ]
    lip = rect(-128, -128, 256, 12, linear((0, "#6d7099"), (0.35, "#4a4b6e"), (1, "#4a4b6e", 0)))
    return [rect(-128, -128, 256, 256, linear("#2e2d45", "#1d1d31")), strata, stones, lip]


def sprites():
    for index in range(3):
        yield Sprite(f"backdrop/hill_{index + 1}", standing(960, 240), _hill(index))
    for index in range(4):
        yield Sprite(f"backdrop/cloud_{index + 1}", centred(320, 96), _cloud(index))
    yield Sprite("backdrop/soil", centred(256), _soil())
