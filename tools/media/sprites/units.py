"""The player's batteries, radar and gun, the enemy's vehicles, and the field markers."""

from drawing.palette import (GLASS, HULL, INK, IRON, LAMP, LEVELS, PAPER, RED, RUBBER, STEEL, TEAL, WHITE,
                             dark, light)
from drawing.sprite import Sprite, centred, standing
from drawing.svg import (at, bar, circle, ellipse, hoop, inked, line, linear, lit, path, plain, polar, rect,
                         turned)

from .projectiles import interceptor_parts

# Where moving parts attach, in pixels from their unit's origin (48 to the world unit).
DISH_SEAT = (0, -62)
GUN_HINGE = (0, -36)
TANK_HINGE = (-5, -41)
RACK_HINGE = (58, -38)

ENEMY_HULL = "#fb7455"


def _wheel(x, radius, hub=HULL):
    y = -radius - 2
    return [
        circle(x, y, radius, RUBBER),
        plain(hoop(x, y, radius - 1.8, IRON, 1.2)),
        circle(x, y, radius * 0.52, lit(hub)),
        plain(circle(x, y, radius * 0.14, INK)),
        plain(circle(*polar(x, y, radius * 0.34, turn), 0.6, INK) for turn in range(0, 360, 60)),
        hoop(x, y, radius - 0.6, INK, 1.6, stroke_dasharray="1.4 2.6", stroke_linecap="butt")
    ]


def _tracks(left, right, height, wheels):
    radius = height / 2
    step = (right - left - height) / (wheels - 1)
    hubs = [left + radius + i * step for i in range(wheels)]
    return [
        rect(left, -height - 2, right - left, height, RUBBER, radius),
        rect(left + 1.5, -height - 0.5, right - left - 3, height - 3, "none", radius - 1.5, stroke=STEEL,
             stroke_dasharray="2 2.5", stroke_linecap="butt"),
        [[circle(x, -radius - 2, radius - 3.2, lit(STEEL)),
          plain(circle(x, -radius - 2, 2, INK))] for x in hubs]
    ]


def _window(data):
    return path(data, linear(light(TEAL, 0.4), GLASS, dark(GLASS), to=(1, 1)))


def _vents(x, y, count, height=7):
    return line("".join(f"M{x + i * 4} {y}v{height}" for i in range(count)), INK, 1.4, opacity=0.55)


def _rivets(left, right, y):
    return plain((circle(x, y, 0.7, INK) for x in range(left, right, 6)), opacity=0.5)


def _chevrons(x, y, count):
    """A battery wears its level as a rank."""
    return line("".join(f"M{x + i * 4.5} {y - 2.2}l2.2 2.2l-2.2 2.2" for i in range(count)), INK, 1.4,
                opacity=0.7)


def _barrel(x, length, width, colour, y=0, radius=1.5):
    """A tube lying along x."""
    return rect(x, y - width / 2, length, width, turned(colour, to=(0, 1)), radius)


def _warhead(x, y, length, radius, colour):
    return path(
        f"M{x} {y - radius}q{length * 0.6} 0 {length} {radius}q{-length * 0.4} {radius} {-length} {radius}Z",
        turned(colour, to=(0, 1)))


def _scout_car(colour):
    pod = [[
        _warhead(46, y, 17, 5.5, PAPER),
        _barrel(-16, 62, 14, colour, y),
        _barrel(40, 6, 16, IRON, y),
        _barrel(-19, 6, 16, IRON, y)
    ] for y in (-8, 8)]
    return [
        path("M-38-38L-32-64H-20L-14-38Z", lit(STEEL)),
        at(-28, -66, pod, turn=-42),
        circle(-26, -60, 5, lit(HULL)),
        path("M-54-16V-40H2L6-58H27L38-41L55-37L58-16Z", lit(HULL)),
        _window("M11-53H24L32-41H9Z"),
        rect(-54, -34, 56, 8, colour),
        line("M6-38V-20H22", INK, 1.2),
        rect(52, -35, 6, 6, LAMP, 1),
        _chevrons(-10, -30, 1),
        _rivets(-50, 2, -37),
        _vents(38, -36, 3, 4),
        rect(9, -37, 6, 2, IRON, 1),
        rect(-57, -20, 118, 6, IRON, 2),
        _wheel(-32, 13, colour),
        _wheel(36, 13, colour)
    ]


def _box_truck(colour):
    box = [[_warhead(70, y, 15, 5, PAPER) for y in (-29, -17, -5)],
           rect(-4, -36, 76, 38, lit(colour), 3),
           line("M-2-23H70M-2-11H70", dark(colour, 0.5), 1.3),
           [rect(x, -37, 6, 40, lit(PAPER), 1) for x in (6, 56)]]
    return [
        bar(4, -34, -8, -68, 6, PAPER),
        bar(4, -34, -2, -51, 9, IRON),
        at(-42, -40, box, turn=-35),
        rect(-64, -38, 94, 14, lit(HULL), 2),
        _vents(-24, -35, 6),
        circle(-42, -39, 5, lit(STEEL)),
        path("M28-18V-60H52L64-42L66-18Z", lit(HULL)),
        _window("M35-54H49L57-42H35Z"),
        rect(28, -36, 37, 7, colour),
        rect(-66, -25, 134, 8, IRON, 2),
        rect(62, -33, 5, 5, LAMP, 1),
        _chevrons(34, -32.5, 2),
        _rivets(-60, 28, -27),
        rect(0, -22, 24, 11, lit(STEEL), 4), [_wheel(x, 12, colour) for x in (-46, -19, 44)]
    ]


def _tracked_rails(colour):
    rounds = [
        at(x, y, interceptor_parts(3), turn=48, scale=1.2) for x, y in ((-17, -86), (-1, -78), (15, -70))
    ]
    return [
        bar(-30, -50, 8, -84, 12, IRON), rounds,
        path("M-40-40L-33-59H8L22-40Z", lit(colour)),
        circle(-13, -52, 5, lit(HULL)),
        bar(46, -40, 46, -56, 4, STEEL),
        ellipse(47, -59, 6, 10, lit(colour)),
        path("M-66-22L-62-42H46L68-27L64-20Z", lit(HULL)),
        _window("M40-38H46L56-31H40Z"),
        _vents(-54, -39, 6, 5),
        _tracks(-64, 64, 23, 6),
        path("M-67-30H60L68-21H-67Z", lit(colour)),
        _chevrons(36, -25.5, 3),
        _rivets(-62, 30, -25.5), [rect(x, -39, 16, 6, lit(STEEL), 1) for x in (-22, -2, 18)]
    ]


def _heavy_tubes(colour):
    tubes = [[
        ellipse(78, y, 6, 7.5, lit(PAPER)),
        _barrel(-4, 82, 17, colour, y), [_barrel(x, 5, 18, IRON, y) for x in (10, 62)]
    ] for y in (-17, 0, 17)]
    return [
        bar(18, -36, -4, -78, 6, PAPER),
        bar(18, -36, 8, -55, 9, IRON),
        at(-40, -33, tubes, turn=-68),
        rect(-68, -38, 104, 14, lit(HULL), 2),
        rect(12, -50, 20, 14, lit(STEEL), 2),
        _vents(16, -47, 4),
        path("M33-18V-56H60L68-40V-18Z", lit(HULL)),
        _window("M39-51H57L62-41H39Z"),
        rect(33, -36, 35, 7, colour),
        rect(42, -61, 9, 5, colour, 2),
        rect(-68, -26, 137, 8, IRON, 2),
        _chevrons(38, -32.5, 4),
        _rivets(-64, 32, -29),
        rect(64, -34, 4, 4, LAMP, 1), [_wheel(x, 11.5, colour) for x in (-53, -28, 25, 50)]
    ]


def _fortress(colour):
    lances = [[
        _warhead(52, y, 21, 6, PAPER),
        path(f"M-22 {y - 9}H60L52 {y + 9}H-22Z", turned(colour, to=(0, 1))),
        plain(rect(14, y - 2, 30, 4, light(colour, 0.8), 2))
    ] for y in (-10, 10)]
    return [
        bar(-52, -28, -52, -66, 4, STEEL),
        at(-53, -72, rect(-5, -15, 10, 30, lit(colour), 3), turn=-18),
        at(0, -57, lances, rect(-26, -22, 32, 44, lit(PAPER), 5), _vents(-20, -16, 5), turn=-48),
        path("M-32-28L-20-58Q-2-72 16-58L30-28Z", lit(HULL)),
        circle(-2, -51, 11, lit(IRON)),
        circle(-2, -51, 6, lit(TEAL)),
        path("M-68-2L-56-30H56L68-2Z", lit(HULL)),
        path("M-59-23H59L63-13H-63Z", colour),
        [path(f"M{x - 8}-2L{x - 5}-32H{x + 5}L{x + 8}-2Z", lit(STEEL)) for x in (-40, 40)],
        rect(-11, -20, 22, 18, IRON, 2),
        plain(rect(-7, -16, 14, 3, TEAL)),
        _chevrons(-12, -34, 5),
        _rivets(-27, 30, -26.5),
        _vents(-28, -10, 4, 5),
        _vents(16, -10, 4, 5)
    ]


def battery(level, **pen):
    """`pen` goes to `inked`: close-ups want a finer line."""
    return inked((_scout_car, _box_truck, _tracked_rails, _heavy_tubes, _fortress)[level - 1](LEVELS[level]),
                 **pen)


def radar_base():
    return inked(path("M-14-30L-8-58H8L14-30Z", turned(STEEL)), line("M-12-32L9-45L-8-56", INK, 1.2),
                 rect(-13, -63, 26, 7, lit(IRON), 2), path("M-32-4L-27-33H27L32-4Z", lit(HULL)),
                 path("M-28-28H28L29-21H-29Z", TEAL), rect(8, -18, 12, 14, IRON, 1), _vents(-21, -17, 5),
                 rect(-36, -7, 72, 6, IRON, 2))


def radar_dish():
    bowl = [
        line("M-24-8L0-32L24-8", PAPER, 1.8),
        rect(-8, 10, 16, 11, IRON, 3),
        path("M-37-8Q-28 16 0 16T37-8Z", turned(PAPER)),
        ellipse(0, -8, 37, 7, lit(light(TEAL, 0.25))),
        bar(0, -7, 0, -32, 3.5, PAPER),
        circle(0, -33, 5, lit(TEAL))
    ]
    return inked(path("M-9-1L-8-24H4L9-1Z", turned(STEEL)), at(4, -35, bowl, turn=36), outline=2.7)


def radar_stage(stage):
    if stage == 2:
        return inked(rect(-59, -20, 28, 18, lit(STEEL), 2), circle(-45, -33, 16, lit(PAPER)),
                     line("M-60-33H-30M-45-49Q-57-33-45-17Q-33-33-45-49", STEEL, 1.2),
                     rect(-60, -22, 30, 6, TEAL, 2))
    return inked(
        path("M42-4L47-84H51L56-4Z", turned(HULL)), rect(35, -16, 28, 14, lit(STEEL), 2),
        [rect(49 - reach, y, 2 * reach, 7, lit(TEAL), 2) for y, reach in ((-42, 13), (-57, 11), (-72, 8))],
        circle(49, -88, 4.5, LAMP))


def gun_base():
    return inked(bar(-4, -22, -42, -5, 8, STEEL), rect(-48, -8, 14, 6, IRON, 2),
                 path("M-18-16L-14-44L4-56H12L22-16Z", lit(HULL)), path("M4-56H12L22-16H12Z", lit(TEAL)),
                 circle(*GUN_HINGE, 5, lit(IRON)), _wheel(0, 13, TEAL))


def gun_barrel():
    return inked(_barrel(0, 62, 7, PAPER), _barrel(-14, 42, 13, STEEL), _barrel(56, 12, 12, TEAL),
                 outline=2.6)


def tank_body():
    return inked(rect(28, -50, 16, 12, lit(IRON), 2), rect(4, -59, 16, 6, lit(IRON), 2),
                 path("M-24-32L-20-46L-6-54H26L35-46V-32Z", lit(ENEMY_HULL)),
                 plain(path("M6-49L13-43L6-37H12L19-43L12-49Z", PAPER)),
                 path("M-68-21L-48-35H62L68-21Z", lit(ENEMY_HULL)), _vents(40, -33, 5, 4),
                 _tracks(-66, 66, 22, 7), path("M-68-20L-62-27H67V-18H-60Z", lit(dark(ENEMY_HULL, 0.2))),
                 rect(-58, -32, 6, 4, LAMP, 1))


def tank_barrel():
    return inked(_barrel(-58, 58, 7, light(ENEMY_HULL)), _barrel(-24, 28, 13, ENEMY_HULL, radius=4),
                 _barrel(-62, 11, 11, IRON), outline=2.6)


def artillery_body():
    return inked(path("M48-28L52-42H64L68-28Z", lit(IRON)), rect(-36, -32, 106, 11, lit(ENEMY_HULL), 2),
                 path("M-36-18V-54H-59L-70-38L-72-18Z", lit(ENEMY_HULL)),
                 path("M-42-49H-56L-63-38H-42Z", linear(LAMP, dark(ENEMY_HULL))),
                 rect(-73, -32, 5, 5, LAMP, 1), rect(-73, -23, 145, 7, IRON, 2),
                 rect(-24, -20, 26, 10, lit(STEEL), 3), [_wheel(x, 11.5, ENEMY_HULL) for x in (-50, 24, 50)])


def artillery_rack():
    tubes = [[at(-80, y, _warhead(0, 0, 11, 3.5, PAPER), flip=True),
              _barrel(-80, 84, 9, ENEMY_HULL, y)] for y in (-17, -8, 1)]
    return inked(tubes, [rect(x, -23, 7, 30, lit(IRON), 1) for x in (-68, -20)], circle(0, 0, 5, lit(STEEL)),
                 outline=2.6)


def radar(stage=1):
    return [[radar_stage(s) for s in range(2, stage + 1)], at(*DISH_SEAT, radar_dish()), radar_base()]


def gun():
    return [at(*GUN_HINGE, gun_barrel(), turn=-18), gun_base()]


def tank():
    return [at(*TANK_HINGE, tank_barrel(), turn=10), tank_body()]


def artillery():
    return [
        inked(bar(6, -28, 14, -62, 5, STEEL)),
        artillery_body(),
        at(*RACK_HINGE, artillery_rack(), turn=32)
    ]


def reticle():
    quarter = "M17-47A50 50 0 0 1 47-17M0-62V-32"
    return [[[at(0, 0, line(quarter, colour, width), turn=turn) for turn in range(0, 360, 90)]
             for colour, width in ((INK, 18), (light(RED, 0.1), 13), (light(RED, 0.8), 4))],
            circle(0, 0, 44, RED, opacity=0.2),
            inked(circle(0, 0, 10, WHITE))]


def sprites():
    for level in LEVELS:
        yield Sprite(f"units/battery_{level}", standing(148, 124), battery(level))
    yield Sprite("units/radar_base", standing(80, 68), radar_base())
    yield Sprite("units/radar_dish", standing(92, 74), radar_dish())
    yield Sprite("units/radar_stage_2", standing(132, 54), radar_stage(2))
    yield Sprite("units/radar_stage_3", standing(134, 98), radar_stage(3))
    yield Sprite("units/gun_base", standing(104, 60), gun_base())
    yield Sprite("units/gun_barrel", (-18, -10, 72, 10), gun_barrel())
    yield Sprite("units/tank_body", standing(144, 63), tank_body())
    yield Sprite("units/tank_barrel", (-66, -10, 8, 10), tank_barrel())
    yield Sprite("units/artillery_body", standing(154, 58), artillery_body())
    yield Sprite("units/artillery_rack", (-95, -27, 9, 11), artillery_rack())
    yield Sprite("units/target_marker", centred(144), reticle())
    yield Sprite(
        "units/error_marker", standing(120, 120),
        inked(circle(0, -60, 55, WHITE), plain(circle(0, -60, 48, lit(RED)), rect(-34, -70, 68, 20, WHITE,
                                                                                  4)), outline=4))
