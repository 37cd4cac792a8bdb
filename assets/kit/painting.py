"""Turns layers drawn in daylight colours into a lamplit picture."""

import numpy as np
from PIL import Image, ImageFilter

from kit.palette import AMBER, channels
from kit.svg import document, group, rough

WIDTH, HEIGHT = 1024, 768
_ROWS, _COLUMNS = np.mgrid[0:HEIGHT, 0:WIDTH].astype(np.float32)
_VIGNETTE = (
    1 - 0.42 * (((_COLUMNS / WIDTH - 0.5) ** 2 + (_ROWS / HEIGHT - 0.46) ** 2) / 0.5)[..., None] ** 1.2
)


def _to_image(values):
    return Image.fromarray((np.clip(values, 0, 1) * 255 + 0.5).astype(np.uint8))


class Painting:
    """A full-screen picture, built from back to front. The status bar covers what lies below y = 650."""

    def __init__(self, ambient):
        self._layers = []
        self._light = np.zeros((HEIGHT, WIDTH, 3), np.float32) + np.array(channels(ambient), np.float32) / 255

    def add(self, *parts):
        """Things that the lamps light."""
        self._layers.append((group(*parts, filter=rough(2.6, 0.03)), True))

    def add_glowing(self, *parts):
        """Things with a light of their own: sky, flames, haze."""
        self._layers.append(("".join(parts), False))

    def lamp(self, x, y, reach, colour=AMBER, strength=1.0):
        distance = ((_COLUMNS - x) ** 2 + (_ROWS - y) ** 2) / reach**2
        self._light += (
            (strength / (1 + distance) ** 2)[..., None] * np.array(channels(colour), np.float32) / 255
        )

    def image(self, out):
        picture = np.zeros((HEIGHT, WIDTH, 3), np.float32)
        for body, is_lit in self._layers:
            layer = self._render(out, body, is_lit)
            picture += (layer[..., :3] - picture) * layer[..., 3:]
        bright = _to_image((picture - 0.62) * 2).filter(ImageFilter.GaussianBlur(16))
        picture += (1 - picture) * np.asarray(bright, np.float32) / 255 * 0.55
        grain = np.random.default_rng(1).normal(0, 0.011, (HEIGHT, WIDTH, 1))
        return _to_image(picture * _VIGNETTE + grain)

    def overlay(self, out, *parts, is_lit=True):
        """Something that comes and goes, in this picture's light, on a clear ground. Hand it to out.cutout."""
        layer = self._render(out, "".join(parts), is_lit)
        layer[..., :3] *= _VIGNETTE
        return _to_image(layer)

    def _render(self, out, body, is_lit):
        layer = np.asarray(out.render(document(WIDTH, HEIGHT, body)), np.float32) / 255
        if is_lit:
            layer[..., :3] = np.minimum(layer[..., :3] * self._light, 1)
        return layer
