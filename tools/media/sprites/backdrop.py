"""Hills and clouds that drift between the background and the battle, and the soil under it."""

import math
import random

from drawing.landscape import PINE, roughen
from drawing.palette import BLACK, WHITE
from drawing.sprite import Sprite, centred, standing
from drawing.svg import at, blurred, ellipse, group, line, linear, poly, rect, through

HILL_CRESTS = (((-300, 50), (-120, 128), (10, 96), (130, 112), (310, 38)),
               ((-320, 36), (-190, 84), (-40, 70), (140, 150), (300, 60)),
               ((-310, 44), (-160, 70), (-10, 104), (170, 62), (330, 40)))


def _hill(index):
    rng = random.Random(index)
    ridge = roughen(rng, [(-478, 0), *((x, -height) for x, height in HILL_CRESTS[index]), (478, 0)], 0.07)
    trees = [at(x + rng.uniform(-5, 5), y + 4, PINE, scale=rng.uniform(0.12, 0.24)) for x, y in ridge[5:-5]
             if index != 1 and math.sin(x / 60 + index) > 0]
    return group(poly(ridge), trees, fill="#0c1230", opacity=0.26)


def _cloud(index):
    rng = random.Random(index + 10)
    puffs = [ellipse(x, 12 - height * 0.7, rng.uniform(26, 40), height)
             for x, height in ((x, rng.uniform(12, 27) * (1 - abs(x) / 150)) for x in range(-90, 91, 26))]
    wisps = [ellipse(rng.uniform(-26, 26), y, rng.uniform(90, 122), 6) for y in (10, 17, 24)]
    return blurred(3.2, puffs, wisps, opacity=0.34,
                   fill=linear((0, WHITE), (1, "#c4cdec", 0.45), span=(0, -30, 0, 32)))


def _soil():
    rng = random.Random(7)
    strata = []
    for level in (-106, -62, -8, 48, 96):
        phase = rng.uniform(0, math.tau)
        edge = [(x, level + 3 * math.sin(math.tau * x / 256 + phase) + 1.5 * math.sin(math.tau * x * 3 / 256 - phase))
                for x in range(-136, 137, 8)]
        strata += [poly(edge + [(136, 128), (-136, 128)], BLACK, opacity=0.1), line(through(edge), WHITE, 1.2, opacity=0.03)]
    stones = [at(rng.uniform(-116, 116), rng.uniform(-112, 118), ellipse(0, 1.5, 6, 4, BLACK, opacity=0.2),
                 poly([(-6, 1), (-3, -4), (4, -3), (6, 2), (0, 4)], "#8a8fb8", opacity=0.11),
                 turn=rng.uniform(-30, 30), scale=rng.uniform(0.3, 1.2)) for _ in range(26)]
    return [rect(-128, -128, 256, 256, linear("#2e2d45", "#1d1d31")), strata, stones]


def sprites():
    for index in range(3):
        yield Sprite(f"backdrop/hill_{index + 1}", standing(960, 240), _hill(index))
    for index in range(4):
        yield Sprite(f"backdrop/cloud_{index + 1}", centred(320, 96), _cloud(index))
    yield Sprite("backdrop/soil", centred(256), _soil())
