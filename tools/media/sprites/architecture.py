"""Parts that buildings are made of. Here heights are measured up from the ground, in pixels."""

import random

from drawing.palette import GLASS, INK, IRON, LAMP, LEAF, PAPER, RED, STEEL, WHITE, WOOD, dark, light
from drawing.svg import circle, clipped, line, linear, lit, path, plain, poly, rect, turned

UNLIT = "#3d5486"


def facade(colour):
    """A wall with its right-hand side in shadow."""
    return linear((0, light(colour, 0.25)), (0.8, colour), (0.8, dark(colour, 0.2)), (1, dark(colour, 0.28)),
                  to=(1, 0))


def slab(left, right, low, high, fill, radius=None):
    return rect(left, -high, right - left, high - low, fill, radius)


def wall(half, low, high, colour, x=0):
    return slab(x - half, x + half, low, high, facade(colour))


def ledge(half, low, colour, height=7, x=0):
    return [
        plain(slab(x - half + 4, x + half - 4, low - 4, low, INK), opacity=0.2),
        slab(x - half, x + half, low, low + height, lit(colour), 1)
    ]


def roof(half, low, high, colour, ridge=0, x=0):
    """Gabled, or hipped when the ridge has a half-width; with courses of tiles."""
    corners = [(x - half, -low), (x - ridge, -high), (x + ridge, -high), (x + half, -low)]
    courses = "".join(f"M{x - half} {-y}h{2 * half}" for y in range(low + 8, high, 8))
    return [poly(corners, facade(colour)), clipped(poly(corners), line(courses, dark(colour, 0.35), 1.2))]


def dome(half, low, high, colour, x=0):
    return path(f"M{x - half} {-low}a{half} {high - low} 0 0 1 {2 * half} 0Z", turned(colour))


def windows(left, right, low, high, columns, rows, width=0.58, height=0.6, radius=1, framed=False):
    """A grid of panes, most of them lit; `width` and `height` are shares of a cell."""
    rng = random.Random(f"{left} {right} {low} {high}")
    cell_x, cell_y = (right - left) / columns, (high - low) / rows
    w, h = cell_x * width, cell_y * height
    panes = []
    for row in range(rows):
        for column in range(columns):
            x, y = left + (column + 0.5) * cell_x - w / 2, -low - (row + 0.5) * cell_y - h / 2
            is_lit = rng.random() < 0.62 or columns * rows < 4
            panes.append(rect(x, y, w, h,
                              linear("#ffb63f", LAMP) if is_lit else linear(UNLIT, GLASS), radius))
            if framed:
                panes.append(
                    line(f"M{x + w / 2:.1f} {y:.1f}v{h:.1f}M{x:.1f} {y + h / 2:.1f}h{w:.1f}", INK, 1.1))
    return panes


def glazing(outline, colour, low, high, storey=20, bay=18):
    """A curtain wall of reflecting glass inside the path `outline`."""
    rng = random.Random(outline)
    floors, bays = range(low, high, storey), range(-4 * bay, 5 * bay, bay)
    offices = [
        slab(x + 2, x + bay - 2, y + 4, y + storey - 3, LAMP) for y in floors for x in bays
        if rng.random() < 0.2
    ]
    grid = "".join(f"M-80 {-y}h160" for y in floors) + "".join(f"M{x} {-low}V{-high}" for x in bays)
    gleams = [
        poly([(-80, -y), (80, -y - 110), (80, -y - 110 - depth), (-80, -y - depth)], WHITE, opacity=0.25)
        for y, depth in ((low + (high - low) * 0.45, 34), (low + (high - low) * 0.45 - 22, 10))
    ]
    return [
        path(outline, linear(light(colour, 0.45), colour, dark(colour, 0.4), to=(0.8, 1))),
        clipped(path(outline), plain(offices, gleams), line(grid, dark(colour, 0.55), 1.3, opacity=0.7)),
        path(outline, "none")
    ]


def door(x, colour=WOOD, half=9, height=28):
    return [
        slab(x - half, x + half, 0, height, lit(colour), 2),
        plain(circle(x + half / 2, -height / 2, 1.4, LAMP))
    ]


def lobby(half, colour, height=26):
    return [
        slab(-half, half, 0, height, linear(LAMP, light(LAMP, 0.6))),
        line(f"M0 0V{-height}M{-half / 2} 0V{-height}M{half / 2} 0V{-height}", INK, 1.3),
        ledge(half + 6, height, colour, 6)
    ]


def awning(left, right, low, colour, stripes=7):
    step = (right - left) / stripes
    return [
        path(f"M{left + i * step:.1f} {-low - 15}h{step:.1f}v11q{-step / 2:.1f} 8 {-step:.1f} 0Z",
             lit(PAPER if i % 2 else colour)) for i in range(stripes)
    ]


def balconies(left, right, heights, colour):
    return [slab(left, right, y, y + 8, lit(colour), 2) for y in heights]


def piers(places, low, high, colour, half=2.5):
    return [slab(x - half, x + half, low, high, turned(colour)) for x in places]


def chimney(x, low, high, colour="#c96a52"):
    return [wall(6, low, high - 4, colour, x), slab(x - 8, x + 8, high - 5, high, IRON, 1)]


def mast(x, low, high):
    return [slab(x - 1.5, x + 1.5, low, high - 4, PAPER), circle(x, 4 - high, 3.5, RED)]


def water_tank(x, low):
    return [
        piers((x - 8, x + 8), low, low + 6, IRON, 1.5),
        slab(x - 12, x + 12, low + 5, low + 19, turned(WOOD)),
        roof(14, low + 19, low + 25, IRON, x=x)
    ]


def plant_room(x, low, half=14, height=12):
    return [
        wall(half, low, low + height, STEEL, x),
        line(f"M{x - half + 4} {-low - height / 2}h{2 * half - 8}", INK, 1.5)
    ]


def shrubs(x, low, count=2):
    return [circle(x + i * 9, -low - 6 - i % 2 * 2, 7 + i % 2, lit(LEAF)) for i in range(count)]


def clock(x, height, radius):
    return [
        circle(x, -height, radius, PAPER),
        line(f"M{x} {-height - radius * 0.65:.1f}V{-height}l{radius * 0.5} {radius * 0.25}", INK, 1.8)
    ]
