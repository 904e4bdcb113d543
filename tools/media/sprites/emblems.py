"""Treasure and heraldry, shared by the icons and the menu art. Each is centred and about 90 pixels across."""

from drawing.palette import GOLD, INK, NAVY, PAPER, RED, RUBY, SLATE, TEAL, WHITE, dark, light
from drawing.svg import (at, circle, clipped, inked, line, linear, lit, mirrored, path, plain, polar, poly,
                         rect, sparkle, star)

SHIELD = "M0-44Q18-33 38-33V0Q38 30 0 46Q-38 30-38 0V-33Q-18-33 0-44Z"
NUMERALS = {1: "M-6-6L2-12V12", 2: "M-7-7Q-5-12 1-12Q12-10 5-1L-7 12H8", 3: "M-7-12H7L-1-3Q9-2 8 5Q5 16-8 10"}


def coin():
    sign = "M11-12Q7-17 0-17Q-12-17-12-8Q-12-2 0 0T12 8Q12 17 0 17Q-8 17-12 11M0-24V24"
    return inked(circle(0, 0, 42, linear(light(GOLD, 0.55), GOLD, "#d98a1a", to=(0.6, 1))),
                 circle(0, 0, 33, linear("#eda221", light(GOLD, 0.2), to=(0.6, 1)), stroke="#b9731a"),
                 at(0, 2, line(sign, light(GOLD, 0.7), 6.5)), line(sign, "#92550f", 6.5))


def ruby():
    facets = (("M-24-32L-42-8H-17Z", light(RUBY, 0.4)), ("M-24-32L-17-8L0-32Z", light(RUBY, 0.15)),
              ("M0-32L-17-8H17Z", light(RUBY, 0.55)), ("M0-32L17-8L24-32Z", light(RUBY, 0.2)),
              ("M-42-8L0 39L-17-8Z", dark(RUBY, 0.12)), ("M42-8L0 39L17-8Z", dark(RUBY, 0.38)))
    return inked(path("M-24-32H24L42-8L0 39L-42-8Z", RUBY), plain(path(*facet) for facet in facets),
                 sparkle(-19, -17, 10), outline=3.5)


def gold_star():
    bevels = [
        poly([(0, 3), polar(0, 3, 45, turn), polar(0, 3, 22, turn + 36)], "#e8921c")
        for turn in range(0, 360, 72)
    ]
    return inked(star(0, 3, 45, 22, linear(light(GOLD, 0.6), GOLD)), plain(bevels, opacity=0.65))


def medal(metal=GOLD, ribbon=RED, place=None):
    face = line(NUMERALS[place], dark(metal, 0.6), 5.5) if place else star(0, 0, 17, 8, light(metal, 0.75))
    return inked(mirrored(path("M30-43H10L-10-8H10Z", lit(ribbon)), plain(path("M23-43H17L-3-8H3Z", PAPER))),
                 circle(0, 14, 29, lit(metal)), circle(0, 14, 22, linear(dark(metal, 0.15), light(metal,
                                                                                                  0.2))),
                 at(0, 14, face))


def shield(colour, *charge, rim=PAPER):
    field = [
        path(SHIELD, lit(colour)),
        clipped(path(SHIELD), plain(rect(0, -50, 50, 100, INK, opacity=0.16)))
    ]
    return inked(path(SHIELD, lit(rim)), at(0, 0, field, scale=0.84), charge, outline=2.6, seam=1)


def crest():
    """The game's emblem: a battlement under a dome."""
    return shield(
        SLATE, plain(path("M-26 6V2A26 26 0 0 1 26 2V6Z", linear((0, TEAL, 0.75), (1, TEAL, 0.1)))),
        line("M-26 4V2A26 26 0 0 1 26 2V4", light(TEAL, 0.3), 3),
        path("M-19-6H-11V1H-4.5V-9H4.5V1H11V-6H19V9L15 13V25Q8 31 0 34Q-8 31-15 25V13L-19 9Z", lit(PAPER)),
        path("M-5 32V20A5 5 0 0 1 5 20V32L0 34Z", NAVY), sparkle(16, -19, 9, GOLD),
        sparkle(16, -19, 5, WHITE), rim=TEAL)
