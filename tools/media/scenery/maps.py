"""The four campaign maps. The game lays the road and its stops across the middle, so that band stays open."""

import random

from drawing.cartography import (HEIGHT, WIDTH, Chart, blob, boulder, broadleaf, compass, conifer, house,
                                 keep, knoll, mark, mountain, palm, pyramid, ship, winding)
from drawing.combat import smoke_column
from drawing.landscape import SNAG, roughen
from drawing.palette import FLAME, INK, LAMP, NAVY, PAPER, RED, TEAL, WHITE
from drawing.sprite import Sprite
from drawing.svg import at, blurred, ellipse, glow, line, linear, path, poly, radial, rect, symbol, through

EVERYWHERE = (WIDTH / 2, HEIGHT / 2, 1250, 760)
WAVE = "M-16 0q4 5 8 0q4 5 8 0q4 5 8 0q4 5 8 0"
TUFT = "M-6 0l-2-6M0 0v-9M6 0l2-6"


def _sea(rng, coast, *corners):
    return winding(rng, coast) + list(corners)


def greenmarch(rng):
    chart = Chart(rng, "#74ad5c")
    chart.mottle("#8fc267", "#5f9c58", "#a2c46a")
    for region in ((250, 130, 470, 210), (1800, 120, 420, 200), (1840, 1090, 400, 170)):
        chart.plateau(*region, "#86b862", "#94805a")
    rivers = [(winding(rng, [(1180, -30), (1080, 200), (1210, 420), (1060, 660), (1130, 840),
                             (900, 1010)], 0.22), 36),
              (winding(rng, [(-30, 860), (220, 800), (430, 920), (700, 1000)], 0.22), 22)]
    chart.waters([blob(rng, 800, 1060, 330, 140)], rivers, "#dcd294", "#8a8a52", "#5cc0dc", "#2f86bc")
    crops = ("#e8c85a", "#d9a84e", "#a8cf62", "#8cbf58", "#b98a56", "#efdc86")
    for plot in ((800, 240, 4, 3, -12), (1420, 870, 4, 3, 10), (330, 660, 3, 2, -8), (1440, 330, 3, 2, 14)):
        chart.fields(*plot, crops)
    chart.put(1760, 420, keep("#dfe2e6", TEAL), 1.3, 60)
    chart.put(820, 1030, ship())
    houses = [house("#f6e9cf", roof) for roof in ("#dc5a45", "#c9793f", "#5872a8")]
    for village in ((620, 380, 100, 60), (1270, 730, 90, 60), (130, 520, 90, 60), (1680, 800, 90, 50)):
        chart.scatter(village, 26, houses, 22, (0.95, 1.15))
    peaks = [mountain(rng, "#9aa3a4", PAPER) for _ in range(4)]
    for massif in ((220, 150, 330, 100), (1830, 140, 260, 80)):
        chart.scatter(massif, 60, peaks, 42, (0.8, 1.45))
    trees = [broadleaf("#3f9a52"), broadleaf("#58ad4e"), broadleaf("#3f9a52"), conifer("#2f8458")]
    for wood in ((200, 1020, 330, 150), (1400, 110, 220, 130), (760, 50, 260, 80), (1850, 1010, 280, 130),
                 (200, 330, 260, 70), (1320, 1090, 200, 80), (760, 770, 150, 60), (1960, 640, 110, 130)):
        chart.scatter(wood, 330, trees, 12)
    chart.scatter(EVERYWHERE, 50, [knoll("#7fb65f")], 46)
    chart.scatter(EVERYWHERE, 110, trees + [broadleaf("#dba23e"), boulder("#b4b8b4")], 16)
    chart.scatter(EVERYWHERE, 420, [mark(TUFT, "#548f4e")], 12)
    chart.scatter(EVERYWHERE, 200, [mark(WAVE, "#9adcec")], 24, afloat=True)
    return chart


def saltreach(rng):
    chart = Chart(rng, "#dfb572")
    chart.mottle("#ecca8a", "#d19c5e", "#e8bf78")
    for region in ((300, 120, 480, 200), (260, 90, 300, 120), (1130, 60, 330, 150), (1880, 180, 280, 170)):
        chart.plateau(*region, "#d9945a", "#b0603f")
    flats = blob(rng, 1500, 380, 190, 74)
    chart.ground += [
        poly(flats, "#f6ecd8", stroke="#ecd6a8", stroke_width=16),
        [
            line(through(roughen(rng, [(x, 345), (x + 30, 380), (x - 10, 415)], 0.3, 1)), "#d9c6a4", 2)
            for x in range(1390, 1620, 44)
        ]
    ]
    sea = _sea(rng, [(-120, 700), (150, 800), (330, 950), (620, 880), (900, 960), (1200, 860), (1500, 940),
                     (1780, 820), (2140, 700)], (2140, 1300), (-120, 1300))
    chart.waters([sea, blob(rng, 720, 380, 92, 46)], [], "#f8e8b8", "#d0a868", "#52d4cc", "#1c7fae")
    chart.spots += [(x, 380, 70) for x in (1390, 1500, 1610)]
    chart.put(150, 1020, compass(), 1.2, 50)
    for x, y, size in ((1010, 340, 1.5), (1140, 375, 1), (930, 395, 0.7)):
        chart.put(x, y, pyramid("#e6bc72"), size, 50)
    chart.put(1780, 700, keep("#f0dcb0", RED), 1.25, 60)
    for x, y in ((700, 1030), (1290, 1000), (1760, 1020)):
        chart.put(x, y, ship(), 1.2, 40)
    for village in ((400, 820, 110, 60), (1420, 810, 120, 50), (200, 440, 90, 50)):
        chart.scatter(village, 30, [house("#fbf3e2", roof) for roof in ("#3fa8b8", "#d9744a")], 22,
                      (0.95, 1.15))
    for massif in ((260, 130, 280, 70), (1130, 100, 220, 50), (1880, 200, 190, 80)):
        chart.scatter(massif, 30, [mountain(rng, "#cf7d4e") for _ in range(3)], 44, (0.7, 1.2))
    for palms in ((720, 385, 190, 110), (900, 860, 260, 70), (150, 720, 160, 60), (1660, 790, 200, 60)):
        chart.scatter(palms, 46, [palm()], 16)
    chart.scatter(EVERYWHERE, 170, [knoll("#e3b972")], 42, (0.8, 1.5))
    chart.scatter(EVERYWHERE, 70, [boulder("#c98d5e"), mark(TUFT, "#8a9448")], 14)
    chart.scatter(EVERYWHERE, 260, [mark("M-18 0q9-6 18 0t18 0", "#c9995a")], 16)
    chart.scatter(EVERYWHERE, 380, [mark(WAVE, "#8fe0e4")], 30, afloat=True)
    return chart


def frostfang(rng):
    chart = Chart(rng, "#bcd3e6")
    chart.mottle("#e2eef7", "#a3bfdb", "#d4e4f1")
    for region in ((1700, 150, 520, 230), (230, 1080, 430, 190), (1120, 1130, 300, 140)):
        chart.plateau(*region, "#e0ecf6", "#7f9cc4")
    north = _sea(rng, [(-120, 420), (130, 260), (290, 400), (330, 190), (520, 170), (660, 390), (730, 350),
                       (700, 140), (920, 130), (1060, 330), (1110, 270), (1080, 90), (1240, -120)],
                 (-120, -120))
    south = _sea(rng, [(1380, 1260), (1480, 1000), (1380, 830), (1450, 800), (1640, 960), (1800, 820),
                       (1900, 900), (2140, 780)], (2140, 1260))
    chart.waters([north, south, blob(rng, 760, 850, 130, 56)], [], "#f2f8fc", "#6f8fbc", "#4fa4cc", "#1b4478")
    chart.put(1850, 1030, compass(), 1.2, 50)
    chart.put(480, 90, ship(), 1.1, 40)
    chart.put(1800, 480, keep("#93a3bf", RED), 1.3, 60)
    for village in ((470, 380, 70, 70), (1230, 810, 100, 50), (140, 680, 90, 50)):
        chart.scatter(village, 30, [house(wall, PAPER) for wall in ("#c9564a", "#d99a4a")], 22, (0.95, 1.15))
    peaks = [mountain(rng, "#8398bc", WHITE) for _ in range(5)]
    for massif in ((1680, 190, 420, 130), (220, 1060, 340, 100), (1120, 1110, 210, 50)):
        chart.scatter(massif, 90, peaks, 42, (0.85, 1.65))
    trees = [conifer("#2f6f78", PAPER), conifer("#3a8080", PAPER)]
    for wood in ((880, 310, 130, 110), (1330, 360, 190, 80), (260, 850, 280, 70), (740, 1040, 200, 110),
                 (1640, 760, 240, 70), (1990, 600, 100, 130)):
        chart.scatter(wood, 220, trees, 12)
    floes = [
        symbol(at(0, 6, poly(shape), fill="#86b8dc"), poly(shape, "#eaf4fb"))
        for shape in ([(-22, 0), (-8, -12), (18, -9), (24, 4), (0, 11)], [(-14, -5), (8, -10), (15, 3), (-6,
                                                                                                         8)])
    ]
    chart.scatter(EVERYWHERE, 420, floes + [mark(WAVE, "#6fb4d8")], 24, (0.6, 1.3), afloat=True)
    chart.scatter(EVERYWHERE, 70, [knoll("#cfe0ee")], 44)
    chart.scatter(EVERYWHERE, 130, trees + [boulder("#8fa2c0")], 16)
    chart.scatter(EVERYWHERE, 240, [mark("M-14 0q14-7 28 0", "#98b4d4")], 14)
    return chart


def _crater(rng):
    lava = linear(LAMP, FLAME, RED)
    return [
        path("M-120 0Q-60-44-30-112H30Q62-44 120 0Q0 36-120 0Z",
             linear((0.5, "#6e5058"), (0.62, "#3e2c42"), to=(1, 0)), stroke=INK, stroke_opacity=0.5,
             stroke_width=1.5),
        path(
            "M-20-108Q-22-70-42-44Q-46-30-36-40Q-16-62-8-90Q-6-50-14-20"
            "Q-8 4-2 18Q10 16 4 0Q-2-24 6-56L12-92Q18-70 32-56Q36-60 22-108Z", lava),
        ellipse(0, -112, 30, 9, radial(WHITE, LAMP, FLAME), stroke="#2c1e30", stroke_width=3),
        smoke_column(rng, 0, -126, 110),
        glow(0, -112, 90, FLAME, 0.7)
    ]


def cinder_pass(rng):
    chart = Chart(rng, "#5e4a56")
    chart.mottle("#68505a", "#3e3344", "#6e4a48")
    for region in ((260, 130, 480, 210), (1560, 150, 560, 230), (1000, 1120, 420, 170)):
        chart.plateau(*region, "#66525c", "#3e2c3e")
    lakes = [blob(rng, 250, 1000, 290, 120), blob(rng, 1780, 1030, 270, 120)]
    rivers = [(winding(rng, [(1480, 330), (1400, 480), (1500, 680), (1560, 860), (1720, 980)], 0.24), 22),
              (winding(rng, [(760, 260), (640, 440), (700, 640), (520, 820), (360, 950)], 0.24), 18)]
    chart.ground.append(
        blurred(34, [poly(lake, RED, stroke=RED, stroke_width=90) for lake in lakes],
                [line(through(course), RED, 110) for course, _ in rivers], opacity=0.55))
    chart.waters(lakes, rivers, "#35232f", "#8a2c28", "#ff7a26", "#ffd24e", foam="#ffe680")
    chart.put(1480, 316, _crater(rng), 1.75, 90)
    chart.put(762, 250, _crater(rng), 1.1, 90)
    chart.put(1850, 560, [glow(0, -30, 120, RED, 0.5), keep("#7a6a80", RED)], 1.4, 60)
    peaks = [mountain(rng, "#75585e") for _ in range(5)]
    for massif in ((240, 170, 360, 120), (1560, 170, 520, 120), (1000, 1080, 350, 80)):
        chart.scatter(massif, 90, peaks, 42, (0.8, 1.5))
    for village in ((170, 640, 90, 50), (1150, 800, 100, 50)):
        chart.scatter(village, 20, [house("#a8949a", "#8e3a3a")], 22, (0.95, 1.15))
    snag = symbol(at(0, -4, SNAG, scale=0.42, fill="#231a2a"))
    for wood in ((330, 410, 220, 70), (860, 830, 170, 70), (1100, 350, 170, 80), (1860, 780, 150, 60)):
        chart.scatter(wood, 70, [snag], 13)
    vent = [
        glow(0, 0, 34, FLAME, 0.45, 0.6),
        line("M-24 4L-10-3L0 3L12-5L24-2M0 3L4 11M-10-3L-12-10", FLAME, 2.2)
    ]
    crusts = [
        symbol(path(data, "#6e2a2c", stroke="#d8482a", stroke_width=4))
        for data in ("M-20 0L-6-10L18-6L15 7L-9 9Z", "M-15-6L12-9L19 3L-4 9Z")
    ]
    chart.scatter(EVERYWHERE, 1500, crusts, 17, (0.5, 1.7), afloat=True)
    chart.scatter(EVERYWHERE, 50, [knoll("#5c4954")], 44)
    chart.scatter(EVERYWHERE, 190, [boulder("#7a6670"), boulder("#463a50"), symbol(vent), snag], 20)
    chart.scatter(EVERYWHERE, 240, [mark("M-12 2L-3-2L4 2L13-1", "#3a2e40")], 14)
    return chart


def sprites():
    vignette = rect(0, 0, WIDTH, HEIGHT, radial((0.55, NAVY, 0), (1, NAVY, 0.5), radius=0.75))
    for index, region in enumerate((greenmarch, saltreach, frostfang, cinder_pass)):
        yield Sprite(f"pictures/map_{index}", (0, 0, WIDTH, HEIGHT),
                     [region(random.Random(region.__name__)).drawing(), vignette])
