"""A small SVG vocabulary. Every shape is a string; y grows downward; angles are degrees, clockwise.

Keyword arguments become attributes (`stroke_width` is `stroke-width`). Gradients, filters and clips are named
after their content, so that a document carries exactly those it uses and regenerating changes nothing.
"""

import hashlib
import math
import re

from .palette import INK, WHITE, dark, light

_definitions = {}


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def join(parts):
    """Flattens nested lists and generators of shapes."""
    return parts if isinstance(parts, str) else "".join(join(part) for part in parts)


def element(tag, *children, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items()
                   if value is not None)
    body = join(children)
    return f"<{tag}{text}>\n{body}</{tag}>\n" if body else f"<{tag}{text}/>\n"


def define(tag, *children, **attributes):
    """Registers a definition and returns its id."""
    body = join(children)
    name = "d" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:8]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return name


def definitions_for(body):
    found, pending = {}, [body]
    while pending:
        for name in re.findall(r"#(d[0-9a-f]{8})", pending.pop()):
            if name not in found:
                found[name] = _definitions[name]
                pending.append(found[name])
    return element("defs", found.values()) if found else ""


# Paints and filters


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, to=(0, 1), span=None):
    """A gradient across the shape's box towards `to`, or along `span` (x1, y1, x2, y2) in pixels."""
    x1, y1, x2, y2 = span or (0, 0, *to)
    units = "userSpaceOnUse" if span else None
    return f"url(#{define('linearGradient', _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units)})"


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return f"url(#{define('radialGradient', _stops(stops), cx=centre[0], cy=centre[1], r=radius)})"


def lit(colour):
    """A surface lit from above."""
    return linear(light(colour, 0.3), colour, dark(colour, 0.22))


def turned(colour, to=(1, 0)):
    """A cylinder, upright unless `to` says otherwise."""
    return linear((0, light(colour, 0.15)), (0.28, light(colour, 0.5)), (0.5, colour), (0.68, colour),
                  (0.7, dark(colour, 0.2)), (1, dark(colour, 0.34)), to=to)


def filtered(parts, *primitives, margin=0.6, **style):
    name = define("filter", primitives, x=-margin, y=-margin, width=1 + 2 * margin, height=1 + 2 * margin,
                  color_interpolation_filters="sRGB")
    return group(parts, filter=f"url(#{name})", **style)


def blurred(amount, *parts, **style):
    return filtered(parts, element("feGaussianBlur", stdDeviation=amount), **style)


def ragged(parts, frequency, strength, seed, blur=0.6, **style):
    """Tears the edges of shapes with fractal noise."""
    return filtered(
        parts, element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed),
        element("feDisplacementMap", scale=strength, xChannelSelector="R", yChannelSelector="G",
                **{"in": "SourceGraphic"}), element("feGaussianBlur", stdDeviation=blur), **style)


def clipped(outline, *parts):
    return group(parts, clip_path=f"url(#{define('clipPath', outline)})")


# Shapes


def rect(x, y, width, height, fill=None, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill=None, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill=None, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def path(data, fill=None, **style):
    return element("path", d=data, fill=fill, **style)


def through(points):
    """Path data of straight lines through points."""
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def poly(points, fill=None, **style):
    return path(through(points) + "Z", fill, **style)


def line(data, colour, width, **style):
    return path(data, "none", stroke=colour, stroke_width=width, **style)


def hoop(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def bar(x1, y1, x2, y2, width, fill):
    """A thick line as a filled shape, so that it takes an outline."""
    length = math.hypot(x2 - x1, y2 - y1)
    dx, dy = (y2 - y1) / length * width / 2, (x1 - x2) / length * width / 2
    return poly([(x1 + dx, y1 + dy), (x2 + dx, y2 + dy), (x2 - dx, y2 - dy), (x1 - dx, y1 - dy)], fill)


def polar(x, y, radius, angle):
    """The point at `angle` from straight up."""
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def star(x, y, outer, inner, fill=None, tips=5, **style):
    return poly([polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips)], fill,
                **style)


def glow(x, y, radius, colour, strength=1.0, squash=1.0):
    falloff = [(i / 8, colour, strength * (1 - i / 8)**2) for i in range(9)]
    # In drawing coordinates: the rasteriser overestimates the box of a turned shape, which would leave a rim.
    paint = define("radialGradient", _stops(falloff), cx=0, cy=0, r=100, gradientUnits="userSpaceOnUse")
    return circle(
        0, 0, 100, f"url(#{paint})", stroke="none",
        transform=f"translate({x:.1f} {y:.1f}) scale({radius / 100:.3f} {radius * squash / 100:.3f})")


def sparkle(x, y, size, colour=WHITE):
    return at(x, y, path("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour, stroke="none"),
              scale=size / 10)


# Grouping


def group(*parts, **style):
    return element("g", parts, **style)


def at(x, y, *parts, turn=0, scale=1, flip=False, **style):
    transform = f"translate({x:.1f} {y:.1f})"
    if turn:
        transform += f" rotate({turn:.1f})"
    if scale != 1 or flip:
        transform += f" scale({number(-scale if flip else scale)} {number(scale)})"
    return group(parts, transform=transform, **style)


def mirrored(*parts):
    """The shapes and their reflection in x = 0."""
    body = join(parts)
    return body + group(body, transform="scale(-1 1)")


def symbol(*parts):
    """A drawing that is stored once however often it is placed."""
    return element("use", href="#" + define("g", parts))


def plain(*parts, **style):
    """Markings inside an inked drawing that take no line of their own."""
    return group(parts, stroke="none", **style)


def inked(*parts, outline=3.0, seam=1.3):
    """The house style: a bold dark line round the silhouette and fine seams between its parts."""
    drawing = symbol(parts)
    return group(group(drawing, stroke_width=2 * outline), group(drawing, stroke_width=seam), stroke=INK)
