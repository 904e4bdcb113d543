"""Domes, flights and blasts, for pictures that show a battle."""

import math

from .palette import FLAME, INK, LAMP, RED, TEAL, WHITE, light
from .svg import (at, blurred, circle, clipped, glow, group, hoop, line, linear, polar, poly, radial, rect,
                  sparkle, star, through)


def dome(x, ground, radius, colour=TEAL):
    """A shield standing on the ground; its honeycomb shows towards the rim."""
    cell = radius / 15
    centres = [(x + column * cell * 1.5, ground - (row + column % 2 / 2) * cell * math.sqrt(3))
               for column in range(-10, 11) for row in range(10)]
    reaches = [(cx, cy, math.hypot(cx - x, cy - ground) / radius) for cx, cy in centres]
    comb = [
        poly([polar(cx, cy, cell * 0.93, turn)
              for turn in range(30, 390, 60)], opacity=0.3 * (reach - 0.68) / 0.32)
        for cx, cy, reach in reaches if 0.7 < reach < 1.06
    ]
    return clipped(
        rect(x - radius - 40, ground - radius - 40, 2 * radius + 80, radius + 40),
        circle(x, ground, radius, radial((0, colour, 0.03), (0.7, colour, 0.1), (1, colour, 0.4))),
        clipped(circle(x, ground, radius), group(comb, fill="none", stroke=light(colour), stroke_width=1.5)),
        blurred(7, hoop(x, ground, radius, colour, 8), opacity=0.8),
        hoop(x, ground, radius, light(colour, 0.5), 3))


def flight(start, bend, end, projectile, width):
    """A projectile (drawn pointing up) at the end of a curved, fading trail."""

    def point(t):
        return [(1 - t)**2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, bend, end)]

    trail = through(point(i / 24) for i in range(25))
    fade = linear((0, WHITE, 0), (1, WHITE, 0.75), span=(*start, *end))
    heading = math.degrees(math.atan2(end[0] - bend[0], bend[1] - end[1]))
    return [
        line(trail, fade, width * 2.4, opacity=0.2),
        line(trail, fade, width),
        at(*end, projectile, turn=heading)
    ]


def blast(rng, x, y, radius):

    def billows(count, reach, size, fill):
        return [
            circle(*polar(0, 0, reach * rng.uniform(0.85, 1.1), (i + rng.random() * 0.6) * 360 / count),
                   size * rng.uniform(0.75, 1.15), fill) for i in range(count)
        ]

    sparks = [
        at(0, 0, poly([(0, -reach + 34), (2.4, -reach), (0, -reach - 5), (-2.4, -reach)], LAMP),
           turn=turn + rng.uniform(-8, 8))
        for turn, reach in ((turn, rng.uniform(105, 155)) for turn in range(0, 360, 24))
    ]
    return at(x, y, glow(0, 0, 270, FLAME, 0.75), hoop(0, 0, 118, WHITE, 2.5, opacity=0.45), sparks,
              star(0, 0, 108, 48, LAMP, tips=9), billows(10, 54, 28, linear(RED, "#8e2a48")),
              billows(8, 37, 27, linear("#ffb340", FLAME, RED)),
              billows(6, 19, 23, linear(light(LAMP), "#ffb340")), glow(0, 0, 70, WHITE), sparkle(0, 0, 52),
              scale=radius / 100)


def smoke_column(rng, x, y, height):
    return blurred(height / 90, [
        circle(x + height * (0.3 * s * s + rng.uniform(-0.04, 0.04)), y - height * s,
               height * (0.05 + 0.12 * s), INK, opacity=0.6 * (1 - s)) for s in (i / 14 for i in range(14))
    ])
