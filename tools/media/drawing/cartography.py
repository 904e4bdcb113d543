"""The vocabulary of the campaign maps: ground seen from above, with upright landmarks lit from the left."""

import math

from .landscape import roughen
from .palette import INK, LAMP, PAPER, WHITE, WOOD, dark, light, mix
from .svg import (at, circle, clipped, ellipse, group, line, linear, mirrored, path, polar, poly, rect,
                  symbol, through)

WIDTH, HEIGHT = 2016, 1134


def winding(rng, points, amount=0.16):
    """A natural line through points: roughened, then rounded."""
    points = roughen(rng, list(points), amount, 2)
    for _ in range(2):
        cut = [(x1 + (x2 - x1) * s, y1 + (y2 - y1) * s) for (x1, y1), (x2, y2) in zip(points, points[1:])
               for s in (0.25, 0.75)]
        points = [points[0], *cut, points[-1]]
    return points


def blob(rng, x, y, rx, ry):
    corners = [(x + dx * rx, y + dy * ry)
               for dx, dy in (polar(0, 0, rng.uniform(0.78, 1.15), turn) for turn in range(0, 360, 45))]
    start = tuple((a + b) / 2 for a, b in zip(corners[0], corners[-1]))
    return winding(rng, [start, *corners, start], 0.12)


def inside(outline, x, y):
    crossings = sum((y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                    for (x1, y1), (x2, y2) in zip(outline, outline[1:] + outline[:1]))
    return crossings % 2 == 1


class Chart:
    """Ground in the order given, then landmarks from north to south, kept off water and off each other."""

    def __init__(self, rng, colour):
        self.rng = rng
        self.colour = colour
        self.ground = [rect(0, 0, WIDTH, HEIGHT, colour)]
        self.landmarks = []
        self.areas = []  # outlines that are taken
        self.spots = []  # x, y and radius of what is taken

    def mottle(self, *colours):
        rng = self.rng
        self.ground += [
            poly(
                blob(rng, rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(110, 300),
                     rng.uniform(50, 120)), rng.choice(colours), opacity=0.4) for _ in range(34)
        ]

    def plateau(self, x, y, rx, ry, top, cliff):
        outline = blob(self.rng, x, y, rx, ry)
        shape = symbol(poly(outline))
        self.ground += [
            at(12, 30, shape, fill=INK, opacity=0.12),
            [at(0, drop, shape, fill=dark(cliff, drop / 90)) for drop in (21, 14, 7)],
            group(shape, fill=top, stroke=light(top, 0.25), stroke_width=3)
        ]

    def waters(self, lakes, rivers, shore, cliff, shallow, deep, foam=WHITE):
        """Lakes are outlines and rivers (course, width); they run together under one shoreline."""

        def layer(grow, colour):
            return group(
                [poly(lake, colour, stroke_width=grow) for lake in lakes],
                [path(through(course), "none", stroke_width=width + grow)
                 for course, width in rivers], stroke=colour)

        shelves = [
            clipped(poly(lake), poly(lake, deep), [
                poly(lake, "none", stroke=shallow, stroke_width=reach, opacity=0.36)
                for reach in (190, 120, 64, 30)
            ], poly(lake, "none", stroke=shallow, stroke_width=8)) for lake in lakes
        ]
        self.ground += [
            layer(46, mix(shore, self.colour, 0.55)),
            layer(26, shore),
            at(0, -7, layer(8, cliff)),
            layer(7, mix(shallow, foam, 0.7)),
            layer(0, shallow), shelves,
            [
                line(through(course), mix(shallow, foam, 0.55), 2.5, stroke_dasharray="22 46 8 30")
                for course, _ in rivers
            ]
        ]
        self.areas += lakes
        self.spots += [(x, y, 22) for lake in lakes for x, y in lake]
        self.spots += [(x, y, width / 2 + 18) for course, width in rivers for x, y in course]

    def fields(self, x, y, columns, rows, turn, crops):
        plots = []
        for column in range(columns):
            for row in range(rows):
                left, top, crop = (column - columns / 2) * 78 + row % 2 * 22, (
                    row - rows / 2) * 50, self.rng.choice(crops)
                furrows = self.rng.choice(("".join(f"M{left + 7} {top + i}h60" for i in range(9, 44, 9)),
                                           "".join(f"M{left + i} {top + 7}v32" for i in range(10, 70, 9))))
                plots += [
                    rect(left, top, 74, 46, crop, 6, stroke=dark(self.colour, 0.22), stroke_width=4),
                    line(furrows, dark(crop, 0.14), 2.5)
                ]
                cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
                self.spots.append(
                    (x + (left + 37) * cos - (top + 23) * sin, y + (left + 37) * sin + (top + 23) * cos, 42))
        self.ground.append(at(x, y, plots, turn=turn))

    def put(self, x, y, drawing, scale=1.0, room=20):
        self.landmarks.append((y, at(x, y, drawing, scale=round(scale, 2))))
        self.spots.append((x, y - room * scale * 0.3, room * scale))

    def scatter(self, region, count, kinds, room, sizes=(0.8, 1.2), afloat=False):
        """Tries `count` places in the ellipse `region` (x, y, rx, ry), on land unless `afloat`."""
        for _ in range(count):
            dx, dy = polar(0, 0, math.sqrt(self.rng.random()), self.rng.uniform(0, 360))
            x, y, scale = region[0] + dx * region[2], region[1] + dy * region[3], self.rng.uniform(*sizes)
            if (all(math.hypot(x - sx, y - sy) > radius + room * scale for sx, sy, radius in self.spots)
                    and any(inside(area, x, y) for area in self.areas) == afloat):
                self.put(x, y, self.rng.choice(kinds), scale, room)

    def drawing(self):
        return [self.ground, [landmark for _, landmark in sorted(self.landmarks)]]


def _landmark(reach, *parts):
    return symbol(ellipse(reach * 0.35, 1, reach, reach * 0.3, INK, opacity=0.2),
                  group(parts, stroke=INK, stroke_opacity=0.45, stroke_width=1.5))


def _two_tone(colour, shade=0.26):
    return linear((0.55, colour), (0.55, dark(colour, shade)), to=(1, 0))


def broadleaf(colour):
    return _landmark(
        17, rect(-3, -12, 6, 13, WOOD),
        path("M-11-9A10 10 0 0 1-14-28A14 14 0 0 1 14-28A10 10 0 0 1 11-9Z",
             linear(light(colour, 0.2), dark(colour, 0.22), to=(0.7, 1))),
        ellipse(-4, -31, 6, 4, light(colour, 0.35), stroke="none"))


def conifer(colour, tip=None):
    return _landmark(
        14, rect(-2, -6, 4, 7, WOOD),
        path("M0-48L10-30H6L14-16H9L17-4H-17L-9-16H-14L-6-30H-10Z", _two_tone(colour)),
        path("M0-48L10-30L3-33L0-28L-4-33L-10-30Z", _two_tone(tip, 0.12), stroke="none") if tip else "")


def palm():
    frond = path("M0 0Q12-12 24 3Q11-1 0 3Z", linear("#7ccb62", "#2f9458"))
    return _landmark(14, path("M-3 1Q-3-20 3-36H7Q2-20 3 1Z", WOOD),
                     [at(5, -36, mirrored(frond), turn=turn) for turn in (-42, 42, 0)])


def boulder(colour):
    return _landmark(13, path("M-13 1L-9-11L2-15L11-8L13 1Z", _two_tone(colour)),
                     path("M8 4L11-4L18-3L20 4Z", _two_tone(colour)))


def house(wall, roof):
    return _landmark(24, path("M-20 0V-17L-10-29L0-17V0Z", wall), rect(0, -17, 22, 17, dark(wall, 0.2)),
                     path("M-11-30H14L25-15H0Z", roof), rect(-13, -11, 6, 11, WOOD), rect(8, -11, 6, 6, LAMP))


def keep(stone, flag):

    def tower(x, half, height):
        step = 2 * half / 5
        return [
            path(f"M{x - half} 0V{-height}" + f"h{step}v5h{step}v-5" * 2 + f"h{step}V0Z",
                 _two_tone(stone, 0.2)),
            rect(x - 2, 13 - height, 4, 9, INK)
        ]

    return _landmark(54, rect(-1, -104, 2, 32, PAPER), path("M1-104L26-96L1-88Z", flag), tower(0, 16, 74),
                     rect(-36, -30, 72, 30, dark(stone, 0.08)), tower(-38, 11, 48), tower(38, 11, 48),
                     path("M-9 0V-12A9 9 0 0 1 9-12V0Z", INK))


def pyramid(stone):
    return _landmark(60, path("M0-72L-58-4L12 10Z", light(stone, 0.2)),
                     path("M0-72L12 10L58-10Z", dark(stone, 0.25)),
                     line("M-14-55L3-52L14-57M-29-38L6-31L29-41M-43-21L9-10L43-26", dark(stone), 1.5))


def ship():
    return symbol(
        ellipse(0, 4, 34, 5, WHITE, opacity=0.3),
        group(path("M-26-8H28L18 4H-19Z", WOOD), path("M1-11V-52Q22-32 22-11ZM-3-11V-42L-20-11Z", PAPER),
              stroke=INK, stroke_opacity=0.5, stroke_width=1.5))


def mountain(rng, rock, cap=None):
    """About 170 pixels wide; its foot melts into the ground."""
    top = (rng.uniform(-10, 10), -rng.uniform(95, 120))
    left, right = (roughen(rng, [top, (side * rng.uniform(34, 48), -rng.uniform(48, 62)), (side * 86, 0)],
                           0.14, 2) for side in (-1, 1))
    outline = left[::-1] + right + [(48, 10), (8, 18), (-44, 11)]
    spine = roughen(rng, [top, (-8, -62), (14, -30), (8, 20)], 0.2, 1)
    snow = poly([(-60, -130), (60, -130)] + [(60 - i * 15, -60 + (-1)**i * rng.uniform(4, 12))
                                             for i in range(9)], cap) if cap else ""
    return symbol(
        poly([(0, 19), (70, 16), (122, -6), (60, -30)], INK, opacity=0.14),
        clipped(poly(outline), poly(outline, linear(light(rock, 0.2), rock)), snow,
                poly(spine + [(100, 20), (100, -130)], "#232858", opacity=0.34),
                poly([left[4], (-30, -26), (-44, 4), (-38, -28)], "#232858", opacity=0.2)),
        line(through(left[::-1] + right), INK, 2, opacity=0.45))


def knoll(colour):
    return symbol(path("M-56 0Q-22-38 0-34T58 0Q0 10-56 0Z", linear(light(colour, 0.2), colour)),
                  path("M0-34Q22-30 58 0Q34 6 8 5Q22-14 0-34Z", dark(colour, 0.16)),
                  line("M-48-8Q-20-38 0-34T48-7", dark(colour), 2, opacity=0.6))


def mark(data, colour):
    """A few pen strokes: grass, ripples, cracks."""
    return symbol(line(data, colour, 2.2))


def compass():
    points = [
        at(0, 0, path("M0 0L-9-9L0-52Z", PAPER), path("M0 0L9-9L0-52Z", dark(PAPER, 0.5)), turn=turn,
           scale=size) for size, first in ((0.6, 45), (1, 0)) for turn in range(first, 360, 90)
    ]
    return group(circle(0, 0, 36, "none", stroke=PAPER, stroke_width=2.5), points, opacity=0.75)
