"""The game's colours, and ways to mix them."""

WHITE = "#ffffff"
BLACK = "#000000"
INK = "#10162a"
NAVY = "#141b2f"
SLATE = "#2c3a5a"
TEAL = "#45e0cf"
RED = "#ea5242"
GOLD = "#ffc53d"
RUBY = "#f5325f"
LEVELS = {1: "#7ee081", 2: "#4fc3f7", 3: "#c792ff", 4: "#ffb340", 5: "#ff5d6c"}

PAPER = "#f2f6fb"
HULL = "#c9d8e2"
STEEL = "#8497b0"
IRON = "#566685"
RUBBER = "#39425e"
GLASS = "#3c7fb5"
LAMP = "#ffd873"
FLAME = "#ff8a2b"
BRASS = "#e2a848"
WOOD = "#a4653c"
LEAF = "#55b06a"


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(a, b, share):
    """`a` moved towards `b` by `share` (0..1)."""
    return "#" + "".join(f"{round(p + (q - p) * share):02x}" for p, q in zip(channels(a), channels(b)))


def light(colour, share=0.35):
    return mix(colour, "#fffdf4", share)


def dark(colour, share=0.3):
    """Shadows lean to blue, never to grey."""
    return mix(colour, "#1a1c48", share)
