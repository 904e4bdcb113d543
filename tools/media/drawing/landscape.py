"""Skies, terrain and landmarks seen from the side. Scenes are 1920 pixels wide."""

import math

from .palette import LAMP, WHITE, mix
from .svg import (at, blurred, circle, clipped, ellipse, glow, group, line, linear, mirrored, path, poly,
                  rect, symbol, through)

WIDTH, HEIGHT, GROUND = 1920, 1080, 888


def roughen(rng, points, amount, depth=3):
    """Midpoint displacement: `amount` is a share of each segment's length."""
    for _ in range(depth):
        finer = [points[0]]
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            push = rng.uniform(-amount, amount)
            finer += [((x1 + x2) / 2 + (y2 - y1) * push, (y1 + y2) / 2 - (x2 - x1) * push), (x2, y2)]
        points = finer
    return points


def vertical(top, bottom, *stops):
    return linear(*stops, span=(0, top, 0, bottom))


# Sky


def sky(*colours, horizon=800):
    """Colours from the zenith to the horizon, eased into each other so that no stop shows as a band."""
    for _ in range(2):
        inner = [mix(a, b, share) for a, b in zip(colours, colours[1:]) for share in (0.25, 0.75)]
        colours = [colours[0], *inner, colours[-1]]
    return rect(0, 0, WIDTH, HEIGHT, vertical(0, horizon, *colours))


def stars(rng, count, floor):
    places = [(rng.uniform(0, WIDTH), floor * rng.random()**1.4) for _ in range(count)]
    return [
        circle(x, y, rng.uniform(0.6, 1.6), WHITE, opacity=rng.uniform(0.25, 0.8) * (1 - y / floor))
        for x, y in places
    ]


def sun(x, y, radius, colour, halo):
    return [
        glow(x, y, radius * 11, halo, 0.7, 0.6),
        glow(x, y, radius * 3.2, colour, 0.8),
        circle(x, y, radius, colour)
    ]


def moon(x, y, radius, colour):
    craters = [
        circle(x + dx * radius, y + dy * radius, size * radius, "#31467c", opacity=0.14)
        for dx, dy, size in ((-0.35, -0.25, 0.24), (0.3, 0.3, 0.3), (0.25, -0.5, 0.13), (-0.4, 0.45, 0.12))
    ]
    return [glow(x, y, radius * 7, colour, 0.35), circle(x, y, radius, colour), craters]


def cumulus(rng, x, base, width, top_colour, base_colour, opacity=0.6):
    """A flat-bottomed heap of cloud, in a lit and a shaded layer."""

    def heap(height):
        shares = [i / 15 + rng.uniform(-0.02, 0.02) for i in range(1, 15)]
        sizes = [height * (0.1 + math.sin(math.pi * s)**2 * rng.uniform(0.25, 0.55)) for s in shares]
        return path("".join(
            f"M{x + (s - 0.5) * width - r:.1f} {base - r * 0.7:.1f}a{r:.1f} {r:.1f} 0 1 1 0 .1Z"
            for s, r in zip(shares, sizes)))

    height = width * 0.2
    layers = [
        group(
            heap(height * share), fill=vertical(base - height * share, base, (0, colour), (0.6, base_colour),
                                                (1, base_colour, 0)))
        for share, colour in ((1, top_colour), (0.62, mix(top_colour, base_colour, 0.4)))
    ]
    return group(layers, opacity=opacity)


def streaks(rng, count, top, bottom, colour, opacity=0.25):
    """Long thin clouds."""

    def one():
        x, y, length = rng.uniform(0, WIDTH), rng.uniform(top, bottom), rng.uniform(140, 360)
        return [
            ellipse(x + rng.uniform(-90, 90), y + i * 8, length * rng.uniform(0.5, 1), rng.uniform(3, 8),
                    colour) for i in range(3)
        ]

    return blurred(2.5, [one() for _ in range(count)], opacity=opacity)


def mist(top, bottom, colour, strength):
    return rect(0, top, WIDTH, HEIGHT - top, vertical(top, bottom, (0, colour, 0), (1, colour, strength)))


# Terrain


def peak(rng, x, base, half, height, sunny, shaded, haze, snow=None, sun_x=WIDTH):
    """A faceted mountain whose foot fades into `haze`; its lit side is towards `sun_x`."""
    top = (x, base - height)

    def flank(side):
        shoulder = (x + side * half * rng.uniform(0.35, 0.5), base - height * rng.uniform(0.5, 0.62))
        return roughen(rng, [top, shoulder, (x + side * half, base)], 0.13)

    away = -1 if sun_x > x else 1
    near, far = flank(-away), flank(away)
    outline = poly(near[::-1] + far)
    spine = roughen(rng, [
        top, (x - away * half * 0.1, base - height * 0.6), (x + away * half * 0.08, base - height * 0.3),
        (x - away * half * 0.2, base)
    ], 0.25, 2)
    shadow = [through(spine + [(x + away * half * 2, base), (x + away * half, top[1])]) + "Z"]
    for gx, gy in (near[4], near[8], near[11]):
        drop = base - gy
        shadow.append(
            through(
                roughen(rng, [(gx, gy), (gx + away * drop * 0.12, gy + drop * 0.4),
                              (gx - away * drop * 0.15, gy + drop * 0.8), (gx, gy)], 0.14, 2)) + "Z")
    cap = ""
    if snow:
        edge = [(x + half * (i / 9 - 1), base - height * (0.6 + (-1)**i * rng.uniform(0.02, 0.11)))
                for i in range(19)]
        cap = poly(edge + [(x + half, top[1] - 9), (x - half, top[1] - 9)], snow)
    return clipped(outline, rect(x - half, top[1] - 9, 2 * half, height + 9, sunny), cap,
                   group(map(path, shadow), fill=shaded, opacity=0.62),
                   rect(x - half, top[1], 2 * half, height, linear((0.25, haze, 0), (1, haze))))


def mountains(rng, base, heights, *colours, spread=1.35, **style):
    """Peaks of the given heights from edge to edge, the tallest behind, on a floor of the haze colour."""
    step = WIDTH / (len(heights) - 1)
    placed = sorted(((h, i * step + rng.uniform(-0.2, 0.2) * step) for i, h in enumerate(heights)),
                    reverse=True)
    return [[peak(rng, x, base, max(h * spread, step * 0.8), h, *colours, **style) for h, x in placed],
            rect(0, base - 1, WIDTH, HEIGHT - base, colours[2])]


def swell(rng, level, height, length=700):
    """A rolling line, as a function of x. It is level at both edges, where the picture meets its mirror."""
    waves = [(round(2 * WIDTH / length * k), rng.choice((-1, 1)) * rng.uniform(0.6, 1) / k)
             for k in (0.6, 1, 1.7, 2.6)]
    return lambda x: level + height * 0.45 * sum(a * math.cos(math.pi * n * x / WIDTH) for n, a in waves)


def land(profile, crest, foot, depth=130, rim=None):
    points = [(x, profile(x)) for x in range(0, WIDTH + 1, 12)]
    top = min(y for _, y in points)
    return [
        poly(points + [(WIDTH, HEIGHT), (0, HEIGHT)], vertical(top, top + depth, crest, foot)),
        line(through(points), rim, 2, opacity=0.5) if rim else ""
    ]


def water(rng, level, far, near, glint, glint_x):
    ripples = []
    for i in range(190):
        depth = rng.random()**1.5
        in_glare = i % 2
        x = rng.gauss(glint_x, 22 + 70 * depth) if in_glare else rng.uniform(0, WIDTH)
        ripples.append(
            ellipse(x, level + 3 + depth * (GROUND - level), rng.uniform(10, 30 + 50 * depth), 0.8 + depth,
                    glint, opacity=(0.6 if in_glare else 0.16) * (1 - 0.6 * depth)))
    return [rect(0, level, WIDTH, HEIGHT - level, vertical(level, GROUND, far, near)), ripples]


# Silhouettes, standing on the origin and about 100 pixels tall. They take the fill of their group.

PINE = symbol(mirrored(path("M-1-100L11-72H6L18-46H10L25-20H14L29 2H3V14H-1Z")))
OAK = symbol(rect(-4, -30, 8, 44), circle(0, -62, 28), circle(-23, -40, 22), circle(24, -42, 23),
             circle(0, -34, 20))
POPLAR = symbol(path("M0-110Q26-50 12-8H3V14H-3V-8H-12Q-26-50 0-110Z"))
CACTUS = symbol(
    rect(-7, -95, 14, 110, radius=7),
    path("M-29-66a5 5 0 0 1 10 0v16q0 6 14 6v10q-24 0-24-16Z"
         "M29-78a5 5 0 0 0-10 0v16q0 6-14 6v10q24 0 24-16Z"))
PALM = symbol(path("M-5 14Q-4-44 10-84H15Q4-44 5 14Z"),
              [at(12, -84, mirrored(path("M0 0Q22-20 48 4Q22-7 0 3Z")), turn=turn) for turn in (-38, 2, 40)])
SNAG = symbol(path("M-6 14L-3-40L-26-62L-30-84L-21-65L-3-53L2-100L4-44L20-58L30-80L25-54L5-32L7 14Z"))


def grove(rng, profile, kinds, count, size, colour, clumps=7):
    centres = [(i + rng.random()) * WIDTH / clumps for i in range(clumps)]
    places = [rng.gauss(rng.choice(centres), 70) for _ in range(count)]
    return group(
        [at(x,
            profile(x) + 3, rng.choice(kinds), scale=size * rng.uniform(0.6, 1.15))
         for x in places], fill=colour)


def windmill(colour):
    sails = [at(0, -66, path("M-1.5 0V-58H12V-14H1.5V0Z"), turn=turn) for turn in range(25, 385, 90)]
    return group(path("M-19 12L-11-62Q0-82 11-62L19 12Z"), sails, rect(-3, -30, 6, 9, LAMP), fill=colour)


def castle(colour):

    def tower(x, half, height):
        return [
            rect(x - half, -height, 2 * half, height + 30),
            rect(x - 1.5, 12 - height, 3, 7, LAMP),
            poly([(x - half - 3, -height), (x, -height - half * 2.8), (x + half + 3, -height)])
        ]

    return group(rect(-55, -28, 110, 58), [rect(x, -33, 5, 6) for x in range(-50, 50, 9)], tower(-55, 9, 48),
                 tower(-10, 13, 78), tower(16, 8, 58), tower(55, 9, 42), fill=colour)


def lighthouse(colour, stripe):
    tower = "M-15 10L-9-92H9L15 10Z"
    return [
        poly([(0, -102), (-620, -170), (-620, -70)], linear((0, LAMP, 0), (1, LAMP, 0.35), to=(1, 0))),
        glow(0, -102, 70, LAMP, 0.8),
        path(tower, stripe),
        clipped(path(tower), [rect(-20, y, 40, 17, colour) for y in (-76, -42, -8)]),
        rect(-7, -110, 14, 16, LAMP),
        path("M-14-96H14V-90H-14ZM-11-109L0-121L11-109ZM14 10V-14L32-26L50-14V10Z", colour)
    ]


def skyline(rng, base, tallest, colour, window_light, left=0, right=WIDTH):
    blocks, panes, x = [], [], left
    while x < right:
        width = rng.randint(28, 64)
        height = tallest * rng.uniform(0.3, 1) * (0.65 + 0.35 * math.sin(x / 170))
        blocks.append(f"M{x} {base + 200}V{base - height:.0f}h{width}V{base + 200}Z")
        crown, rise = rng.choice(((2, 36), (width * 0.6, 12), (width * 0.3, 7)))
        blocks.append(f"M{x + (width - crown) / 2:.0f} {base - height + 1:.0f}v{-rise}h{crown:.0f}v{rise}Z")
        panes += [
            f"M{px} {py}h3v4h-3Z" for px in range(x + 5, x + width - 6, 8)
            for py in range(int(base - height) + 8, base, 12) if rng.random() < 0.2
        ]
        x += width + rng.randint(-4, 5)
    return [
        rect(left, base - tallest * 0.12, x - left, 200, colour),
        path("".join(blocks), colour),
        path("".join(panes), LAMP, opacity=window_light)
    ]
