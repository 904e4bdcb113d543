"""Encodes the battle backgrounds as JPEG files for download."""

import io
import subprocess

import numpy as np
from PIL import Image

from drawing.landscape import HEIGHT, WIDTH
from drawing.sprite import Sprite

from .places import PLACES, scene

SIZE_LIMIT = 250_000


def _jpeg(drawing):
    document = Sprite("", (0, 0, WIDTH, HEIGHT), drawing).document().encode()
    png = subprocess.run(["rsvg-convert"], input=document, capture_output=True, check=True).stdout
    pixels = np.asarray(Image.open(io.BytesIO(png)).convert("RGB"), dtype=float)
    # A faint grain keeps the skies from banding.
    pixels += np.random.default_rng(1).normal(0, 0.9, (HEIGHT, WIDTH, 1))
    picture = Image.fromarray(pixels.round().clip(0, 255).astype(np.uint8))
    for quality in range(96, 0, -1):
        encoded = io.BytesIO()
        picture.save(encoded, "JPEG", quality=quality, subsampling=0, optimize=True)
        if encoded.tell() <= SIZE_LIMIT:
            break
    return encoded.getvalue()


def files():
    for index, place in enumerate(PLACES, 1):
        yield f"content/images/vardelbg{index}.jpg", _jpeg(scene(place))
