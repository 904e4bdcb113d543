"""White shapes that the interface tints and stretches, and the one-colour glyphs on its buttons."""

from drawing.palette import WHITE
from drawing.sprite import Sprite, centred
from drawing.svg import at, blurred, circle, ellipse, group, hoop, line, mirrored, path, rect


def _pen(data, width=10, **style):
    return line(data, WHITE, width, **style)


def _solid(data):
    return path(data, stroke=WHITE, stroke_width=6)


def _cut_out(data):
    return path(data, fill_rule="evenodd")


def _glyphs():
    lens = [hoop(-7, -7, 27, WHITE, 8), _pen("M14 14L35 35", 12), _pen("M-18-7H4", 7)]
    half_turn = [_pen("M-30-8A31 31 0 0 1 22-22", 9), _solid("M33-32V-9H10Z")]
    return {
        "back":
        _pen("M13-30L-17 0L13 30", 13),
        "next":
        _pen("M-13-30L17 0L-13 30", 13),
        "close":
        _pen("M-25-25L25 25M25-25L-25 25", 13),
        "pause":
        mirrored(rect(7, -30, 19, 60, radius=5)),
        "play":
        _solid("M-20-30L31 0L-20 30Z"),
        "zoom_in": [lens, _pen("M-7-18V4", 7)],
        "zoom_out":
        lens,
        "range_on": [_pen("M-39 20A39 39 0 0 1 39 20M-22 20A22 22 0 0 1 22 20", 8),
                     circle(0, 17, 7)],
        "range_off": [
            _pen("M-39 20A39 39 0 0 1 39 20M-22 20A22 22 0 0 1 22 20", 8, opacity=0.45),
            _pen("M-30 32L30-32", 8)
        ],
        "lock": [
            _pen("M-17-6V-18A17 17 0 0 1 17-18V-6", 9),
            _cut_out("M-23-8H23Q31-8 31 0V30Q31 38 23 38H-23Q-31 38-31 30V0Q-31-8-23-8Z"
                     "M-4 16V27H4V16A7.5 7.5 0 1 0-4 16Z")
        ],
        "check":
        _pen("M-30 3L-10 24L31-23", 14),
        "plus":
        _pen("M-29 0H29M0-29V29", 14),
        "arrow_right":
        _pen("M-32 0H30M6-26L32 0L6 26", 12),
        "menu":
        _pen("M-30-24H30M-30 0H30M-30 24H30", 11),
        "home":
        _solid("M0-34L37 0H26V32H11V9H-11V32H-26V0H-37Z"),
        "restart": [_pen("M29 12A31 31 0 1 1 22-22"),
                    _solid("M34-34V-9H9Z")],
        "flag": [_pen("M-27-35V37", 8),
                 _solid("M-24-30Q-9-38 4-29T32-29V5Q18 14 4 5T-24 4Z")],
        "music": [
            _pen("M-13 24V-24M29 17V-31", 7),
            _solid("M-13-26L29-35V-23L-13-14Z"),
            ellipse(-23, 25, 13.5, 11),
            ellipse(19, 18, 13.5, 11)
        ],
        "sound": [_solid("M-36-11H-22L-2-28V28L-22 11H-36Z"),
                  _pen("M13-13Q23 0 13 13M25-26Q46 0 25 26", 7)],
        "vibrate": [
            rect(-17, -33, 34, 66, "none", 7, stroke=WHITE, stroke_width=7),
            circle(0, 22, 3.5),
            mirrored(_pen("M31-19L38-10L31 0L38 10L31 19", 5))
        ],
        "language":
        [hoop(0, 0, 35, WHITE, 7),
         mirrored(_pen("M0-35Q31 0 0 35", 6)),
         _pen("M-32-12H32M-32 12H32", 6)],
        "share": [_pen("M22-25L-24 0L22 25", 7),
                  circle(22, -25, 13),
                  circle(-24, 0, 13),
                  circle(22, 25, 13)],
        "video":
        _cut_out("M-28-30H28Q40-30 40-18V18Q40 30 28 30H-28Q-40 30-40 18V-18Q-40-30-28-30ZM-10-16V16L18 0Z"),
        "clock": [hoop(0, 0, 34, WHITE, 8), _pen("M0-19V1L15 11", 8)],
        "range": [hoop(0, 0, 28, WHITE, 7),
                  circle(0, 0, 7),
                  _pen("M0-40V-19M0 40V19M-40 0H-19M40 0H19", 7)],
        "reload": [half_turn, at(0, 0, half_turn, turn=180)],
        "layers": [_solid("M0-33L34-15L0 3L-34-15Z"),
                   _pen("M-34 3L0 21L34 3M-34 19L0 37L34 19", 7)],
        "plane":
        at(0, 0, mirrored(path("M-1-43Q7-43 7-28V-13L41 9V18L7 8V25L17 34V41L-1 36Z")), turn=45),
        "info": [hoop(0, 0, 35, WHITE, 7), circle(0, -16, 6),
                 _pen("M0-1V18")],
        "quit":
        _pen("M-19-22A31 31 0 1 0 19-22M0-36V0"),
    }


def sprites():
    yield Sprite("ui/round", centred(64), rect(-32, -32, 64, 64, WHITE, 18), border=24)
    yield Sprite("ui/round_edge", centred(64),
                 rect(-30.5, -30.5, 61, 61, "none", 16.5, stroke=WHITE, stroke_width=3), border=24)
    yield Sprite("ui/shadow", centred(128), blurred(9, rect(-39, -39, 78, 78, WHITE, 16)), border=56)
    yield Sprite("ui/disc", centred(128), circle(0, 0, 63.5, WHITE))
    yield Sprite("ui/ring", centred(128), hoop(0, 0, 59.5, WHITE, 8))
    yield Sprite("ui/white", centred(16), rect(-8, -8, 16, 16, WHITE))
    for name, glyph in _glyphs().items():
        yield Sprite(f"icons/{name}", centred(96), group(glyph, fill=WHITE))
