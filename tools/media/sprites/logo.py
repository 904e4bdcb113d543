"""The game's name in its own chamfered capitals, under its crest."""

from drawing.palette import GOLD, INK, SLATE, TEAL, WHITE, dark, light
from drawing.sprite import Sprite, centred
from drawing.svg import at, clipped, group, inked, linear, lit, mirrored, path, rect

from .emblems import crest

# Advance and outline of each capital, 110 pixels tall.
LETTERS = {
    "S": (78, "M14 0H78V24H28L25 27V40L28 43H64L78 57V96L64 110H0V86H50L53 83V70L50 67H14L0 53V14Z"),
    "K": (81, "M0 0H25V42H32L54 0H82L54 54L83 110H54L32 67H25V110H0Z"),
    "A": (80, "M0 110V22L22 0H58L80 22V110H55V80H25V110ZM25 57H55V32L47 24H33L25 32Z"),
    "R": (80, "M0 0H64L79 15V54L66 67L82 110H55L41 71H25V110H0ZM25 24V48H50L54 44V28L50 24Z"),
    "N": (82, "M0 0H26L57 58V0H82V110H56L25 52V110H0Z"),
    "W": (109, "M0 0H25L34 66L47 22H67L80 66L89 0H114L96 110H70L57 66L44 110H18Z"),
    "L": (66, "M0 0H25V86H66V110H0Z"),
}
NAME = (("SKARN", "#cfdcee"), ("WALL", TEAL))
TRACKING = 14


def wings(colour):
    return inked(
        mirrored([
            path(f"M20 {y}H{reach}l-18 17H20Z", lit(colour))
            for y, reach in ((-30, 190), (-8, 150), (14, 110))
        ]))


def _lettering():
    placed, x = [], 0
    for word, colour in NAME:
        for letter in word:
            advance, outline = LETTERS[letter]
            placed.append((x, path(outline), colour))
            x += advance + TRACKING

    def face(outline, colour):
        metal = linear((0, light(colour, 0.9)), (0.5, light(colour, 0.4)), (0.5, colour),
                       (1, dark(colour, 0.18)))
        return clipped(outline, rect(0, 0, 120, 110, WHITE), at(0, 3.5, outline, fill=metal))

    return at(
        -(x - TRACKING) / 2, 0, rect(20, 20, x - 130, 90, INK),
        group([at(left, depth, outline) for left, outline, _ in placed for depth in (0, 10)], fill=INK,
              stroke=INK, stroke_width=20), [
                  at(left, depth, outline, fill=dark(colour, 0.55) if colour == TEAL else light(SLATE, 0.15))
                  for left, outline, colour in placed for depth in (4, 7, 10)
              ], [at(left, 0, face(outline, colour)) for left, outline, colour in placed])


def sprites():
    yield Sprite("menu/logo", centred(900, 260),
                 [at(0, -56, wings(GOLD)),
                  at(0, -2, _lettering()),
                  at(0, -66, crest(), scale=1.32)])
