"""A named drawing with its frame, and its SVG document."""

from dataclasses import dataclass

from .svg import definitions_for, element, join, number


@dataclass
class Sprite:
    name: str  # "group/name"
    frame: tuple  # left, top, right, bottom in pixels; the drawing's origin is the pivot
    drawing: object
    border: int = None  # nine-slice border in pixels

    def document(self):
        left, top, right, bottom = self.frame
        width, height = right - left, bottom - top
        body = join(self.drawing)
        return element("svg", definitions_for(body), body, xmlns="http://www.w3.org/2000/svg", width=width,
                       height=height, viewBox=f"{left} {top} {width} {height}", stroke_linejoin="round",
                       stroke_linecap="round",
                       data_pivot=f"{number(-left / width)} {number(bottom / height)}",
                       data_border=self.border)


def centred(width, height=None):
    height = height or width
    return -width // 2, -height // 2, width // 2, height // 2


def standing(width, height):
    return -width // 2, -height, width // 2, 0
