"""The city: nine kinds of building that grow in worth, each in three variants."""

from drawing.palette import GOLD, IRON, LAMP, LEAF, PAPER, RED, TEAL, WOOD, dark
from drawing.sprite import Sprite, standing
from drawing.svg import circle, ellipse, inked, line, lit, path, plain, star

from .architecture import (awning, balconies, chimney, clock, dome, door, facade, glazing, ledge, lobby, mast,
                           piers, plant_room, roof, shrubs, slab, wall, water_tank, windows)

CREAM, SAND, BRICK, ROSE = "#f6e9cf", "#e6c592", "#d8795c", "#f0b9b0"
MINT, SKY, STONE, LILAC = "#bfe3cf", "#b4d2ee", "#d9dee8", "#cfc4ea"
TILE, SHINGLE, THATCH, COPPER = "#dc5a45", "#5872a8", "#dcb05a", "#52b8a2"
AZURE, EMERALD, INDIGO = "#4aa8e8", "#39bfae", "#7f8cf0"


def _cottages():
    yield [
        chimney(22, 60, 90),
        wall(37, 0, 52, CREAM),
        roof(44, 48, 92, TILE),
        circle(0, -64, 6, LAMP),
        door(-17),
        windows(-2, 32, 12, 42, 1, 1, framed=True)
    ]
    yield [
        chimney(-20, 60, 92, STONE),
        wall(38, 0, 48, PAPER),
        line("M-38-14H38M-14 0V-46M14 0V-46", WOOD, 3),
        path("M-44-44Q-42-84-18-84H18Q42-84 44-44Q22-38 12-46Q0-58-12-46Q-22-38-44-44Z", lit(THATCH)),
        line("M-28-72l-4 16M-10-76v12M10-76v12M28-72l4 16", dark(THATCH), 1.4),
        door(0, COPPER),
        windows(-39, -13, 13, 39, 1, 1),
        windows(13, 39, 13, 39, 1, 1)
    ]
    yield [
        path("M-39 0V-54L-26-78L0-88L26-78L39-54V0Z", facade(BRICK)),
        line("".join(f"M-38 {-y}h76" for y in range(10, 55, 10)), dark(BRICK), 1.2),
        path("M-44-50L-29-81L0-92L29-81L44-50H37L24-75L0-84L-24-75L-37-50Z", PAPER),
        door(16, SHINGLE),
        windows(-16, 16, 48, 76, 1, 1, framed=True),
        windows(-34, 2, 12, 42, 1, 1, framed=True)
    ]


def _houses():
    yield [
        chimney(-28, 90, 116),
        wall(44, 0, 82, SKY),
        roof(50, 80, 112, SHINGLE, 24),
        windows(-42, 42, 46, 78, 3, 1, framed=True),
        windows(-10, 42, 8, 40, 2, 1, framed=True),
        door(-26, TILE),
        roof(17, 30, 42, PAPER, x=-26)
    ]
    yield [
        wall(24, 0, 58, SAND, 22),
        roof(28, 56, 82, TILE, 16, 22),
        wall(27, 0, 84, CREAM, -18),
        roof(32, 82, 116, TILE, x=-18),
        windows(-42, 6, 46, 80, 2, 1, framed=True),
        door(-18, COPPER),
        windows(12, 44, 14, 48, 1, 1, framed=True),
        shrubs(-42, 0, 1),
        circle(-18, -95, 5, LAMP)
    ]
    yield [
        path("M-45 0V-84H-33V-96H-21V-107H-9V-116H9V-107H21V-96H33V-84H45V0Z", facade(ROSE)),
        ledge(48, 42, PAPER, 5),
        windows(-42, 42, 48, 84, 3, 1, framed=True),
        circle(0, -97, 6, LAMP),
        door(0, SHINGLE),
        windows(-44, -12, 8, 38, 1, 1),
        windows(12, 44, 8, 38, 1, 1)
    ]


def _shops():

    def front(colour):
        return [
            windows(-52, 22, 4, 40, 2, 1, 0.84, 0.8),
            door(35, colour, 10, 34),
            awning(-56, 56, 38, colour)
        ]

    yield [
        plant_room(22, 126),
        wall(51, 0, 122, SAND),
        ledge(55, 120, BRICK),
        front(RED),
        slab(-36, 36, 58, 74, lit(dark(COPPER)), 3),
        plain(star(x, -66, 5.5, 2.5, LAMP) for x in (-18, 0, 18)),
        windows(-48, 48, 78, 116, 3, 1, framed=True)
    ]
    yield [
        chimney(34, 120, 140),
        wall(51, 0, 100, MINT),
        roof(56, 98, 134, SHINGLE, 44),
        front(COPPER),
        windows(-42, 42, 102, 130, 3, 1, 0.5, radius=6),
        windows(-48, 48, 58, 96, 3, 1, framed=True),
        balconies(-46, 46, [57], PAPER)
    ]
    yield [
        dome(28, 114, 140, BRICK),
        wall(51, 0, 114, BRICK),
        ledge(55, 110, CREAM, 6),
        clock(0, 124, 11),
        windows(-48, 48, 58, 106, 4, 1, 0.6, 0.7, 7),
        front(GOLD)
    ]


def _blocks():
    yield [
        water_tank(-22, 163),
        plant_room(24, 163),
        wall(51, 0, 160, BRICK),
        ledge(56, 157, CREAM),
        windows(-48, 48, 40, 152, 4, 4),
        wall(51, 0, 36, CREAM),
        lobby(18, SHINGLE, 24)
    ]
    yield [
        plant_room(0, 176, 20),
        wall(49, 0, 172, STONE),
        ledge(53, 170, SHINGLE),
        windows(-46, 46, 36, 166, 3, 4, 0.7),
        [balconies(left, left + 38, (38, 70, 103, 135), "#f29a4a") for left in (-55, 17)],
        lobby(20, IRON, 24)
    ]
    yield [
        chimney(-32, 170, 188),
        wall(51, 0, 148, CREAM),
        roof(56, 146, 182, COPPER, 40),
        windows(-39, 39, 150, 178, 3, 1, 0.5, radius=6),
        windows(-48, 48, 40, 142, 3, 3, 0.5, 0.68, framed=True),
        ledge(54, 36, SAND, 5),
        door(0, TILE, 11),
        shrubs(-42, 0),
        shrubs(32, 0)
    ]


def _hotels():
    yield [
        wall(34, 200, 226, ROSE),
        ledge(38, 226, PAPER),
        wall(57, 0, 200, ROSE),
        ledge(62, 198, PAPER),
        plain(star(x, -214, 7, 3, dark(TILE)) for x in (-20, 0, 20)),
        windows(-54, 54, 42, 194, 4, 5, radius=5),
        piers((-54, 54), 0, 198, PAPER, 4),
        lobby(24, RED),
        awning(-35, 35, 26, RED, 5)
    ]
    yield [
        mast(-34, 206, 236),
        plant_room(14, 210, 24, 16),
        wall(57, 0, 206, SKY),
        ledge(60, 204, SHINGLE),
        windows(-54, 26, 38, 200, 3, 6, 0.92, 0.52),
        glazing("M30 0V-216H60V0Z", AZURE, 0, 216, 27, 15),
        lobby(22, SHINGLE)
    ]
    yield [
        shrubs(34, 160),
        shrubs(-50, 104, 1),
        wall(32, 160, 226, PAPER, -8),
        wall(47, 104, 160, SAND, 10),
        wall(59, 0, 104, PAPER),
        ledge(36, 226, WOOD, x=-8),
        ledge(51, 156, WOOD, 6, 10),
        ledge(62, 100, WOOD, 6),
        windows(-38, 22, 166, 222, 2, 2, 0.75),
        windows(-34, 54, 108, 154, 3, 2, 0.75),
        windows(-56, 56, 36, 98, 4, 2, 0.75),
        lobby(22, LEAF, 24)
    ]


def _offices():
    yield [
        mast(26, 262, 284),
        plant_room(-12, 262, 26, 16),
        wall(58, 0, 258, STONE),
        ledge(62, 256, IRON),
        windows(-55, 55, 42, 252, 5, 8, 0.7),
        piers((-33, -11, 11, 33), 38, 256, PAPER, 2),
        lobby(34, IRON, 30)
    ]
    yield [
        wall(30, 200, 250, SAND),
        roof(35, 250, 284, COPPER),
        clock(0, 228, 15),
        wall(58, 0, 200, SAND), [roof(13, 204, 228, COPPER, x=x) for x in (-48, 48)],
        ledge(62, 198, CREAM),
        windows(-54, 54, 52, 194, 4, 4, 0.5, 0.68, 6),
        slab(-44, 44, 0, 42, LAMP),
        piers((-44, -22, 0, 22, 44), 0, 42, PAPER, 5),
        ledge(62, 42, CREAM)
    ]
    yield [
        glazing("M-58 0V-244L58-280V0Z", EMERALD, 0, 280, 24, 19),
        path("M-62 0V-248L62-284V-274L-50-241V0Z", lit(PAPER)),
        wall(61, 0, 38, STONE),
        lobby(30, COPPER)
    ]


def _high_rises():
    yield [
        mast(0, 304, 332),
        wall(24, 280, 306, CREAM),
        wall(45, 226, 282, CREAM),
        wall(64, 0, 228, CREAM),
        ledge(28, 302, GOLD, 5),
        ledge(49, 278, GOLD, 6),
        ledge(68, 224, GOLD, 6),
        windows(-21, 21, 284, 301, 3, 1),
        windows(-42, 42, 232, 274, 4, 2),
        windows(-60, 60, 44, 220, 5, 7, 0.5, 0.72),
        piers((-36, -12, 12, 36), 40, 224, SAND, 2),
        lobby(28, GOLD, 32)
    ]
    yield [
        slab(-20, 20, 196, 218, lit(PAPER)),
        slab(-20, 20, 110, 126, lit(PAPER)),
        mast(-37, 306, 332),
        [[
            wall(28, 0, top, LILAC, x),
            ledge(31, top, SHINGLE, x=x),
            windows(x - 26, x + 26, 44, top - 4, 2, rows, 0.7)
        ] for x, top, rows in ((-37, 302, 10), (37, 276, 9))],
        glazing("M-9 0V-262H9V0Z", INDIGO, 0, 262),
        wall(67, 0, 40, STONE),
        lobby(36, SHINGLE)
    ]
    yield [
        ellipse(0, -324, 34, 7, lit(IRON)),
        wall(18, 300, 320, STONE),
        glazing("M-60 0V-284Q-60-306-30-306H30Q60-306 60-284V0Z", AZURE, 0, 306, 22, 20),
        balconies(-67, 67, range(60, 290, 44), PAPER),
        wall(65, 0, 38, PAPER),
        lobby(32, AZURE)
    ]


def _skyscrapers():
    yield [
        mast(-18, 356, 392),
        mast(18, 356, 384),
        glazing("M-66 0L-46-354H46L66 0Z", AZURE, 0, 354),
        line("M-62-42L57-142L-51-246L45-350M62-42L-57-142L51-246L-45-350M-57-142H57M-51-246H51", PAPER, 4.5),
        ledge(50, 352, PAPER, 9),
        wall(67, 0, 42, STONE),
        lobby(38, AZURE, 28)
    ]
    yield [
        glazing("M-58 0Q-86-240 0-390Q86-240 58 0Z", EMERALD, 0, 390, 22),
        line("M-56-40Q30-90 62-190M-63-130Q16-180 47-270M-57-220Q4-260 27-330", PAPER, 5),
        path("M-25-338Q-14-365 0-391Q14-365 25-338Z", facade(GOLD)),
        wall(64, 0, 38, PAPER),
        lobby(34, COPPER)
    ]
    yield [
        mast(0, 366, 392),
        [
            dome(half, 296, top, colour)
            for half, top, colour in ((22, 372, PAPER), (36, 350, GOLD), (50, 326, PAPER))
        ],
        star(0, -310, 11, 5, GOLD),
        wall(54, 0, 298, STONE),
        wall(66, 0, 150, STONE),
        ledge(58, 292, GOLD, 6),
        ledge(68, 146, GOLD, 6),
        glazing("M-20 0V-288H20V0Z", INDIGO, 0, 288, 20, 20),
        lobby(32, GOLD, 32),
        [[windows(x - 14, x + 14, 156, 288, 2, 6),
          windows(x * 1.15 - 19, x * 1.15 + 19, 40, 142, 2, 4)] for x in (-37, 37)]
    ]


def _landmarks():
    tiers = ((18, 404), (36, 356), (54, 272), (70, 160))
    yield [
        path("M-7-400L0-452L7-400Z", facade(GOLD)),
        [[glazing(f"M{-half} 0V{-top}H{half}V0Z", AZURE, 0, top),
          ledge(half + 3, top - 4, GOLD, 9)] for half, top in tiers],
        piers([0], 40, 402, GOLD, 4),
        wall(73, 0, 44, PAPER),
        lobby(42, GOLD, 30)
    ]
    yield [
        mast(-58, 420, 452),
        glazing("M-54 0V-424Q70-330 70-120L62 0Z", TEAL, 0, 424, 22),
        path("M-70 0L-64-432H-52V0Z", facade(PAPER)),
        path("M-52-430Q78-336 74-120L68 0H59L65-120Q66-324-52-418Z", GOLD),
        balconies(-52, 66, (110, 198), PAPER),
        balconies(-52, 42, [286], PAPER),
        ellipse(8, -366, 46, 8, lit(GOLD)),
        wall(73, 0, 42, PAPER),
        lobby(42, GOLD, 28)
    ]
    yield [
        path("M-5-410L0-452L5-410Z", GOLD),
        glazing("M-68 0L-44-290L-58-350H58L44-290L68 0Z", INDIGO, 0, 350),
        dome(42, 380, 416, GOLD),
        path("M-56-346L-70-378H70L56-346Z", facade(PAPER)),
        windows(-56, 56, 350, 374, 7, 1, 0.75),
        ledge(73, 376, GOLD),
        line("M-64-40L0-160L64-40M-54-160L0-280L54-160M-44-290H44", GOLD, 5),
        wall(73, 0, 44, PAPER),
        lobby(42, GOLD, 30)
    ]


# Width and height in pixels (the game takes its hit boxes from these) and the variants of each kind.
KINDS = {
    1: (96, 96, _cottages),
    2: (108, 120, _houses),
    3: (120, 144, _shops),
    4: (120, 192, _blocks),
    5: (132, 240, _hotels),
    6: (132, 288, _offices),
    7: (144, 336, _high_rises),
    8: (144, 396, _skyscrapers),
    9: (156, 456, _landmarks)
}


def building(kind, variant):
    return inked(list(KINDS[kind][2]())[variant])


def sprites():
    for kind, (width, height, _) in KINDS.items():
        for variant in range(3):
            yield Sprite(f"buildings/building_{kind}_{variant}", standing(width, height),
                         building(kind, variant))
