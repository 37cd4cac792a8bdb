"""The opening cut-scene: the Vantor's lamp goes out over the mere, and the mist comes up over the water.

Two paintings are rendered, the mere with the lamp lit and without; every frame is composed from them with
NumPy. The last frame is the unlit mere in full, which is the backdrop of the pages that follow.
"""

import numpy as np
from PIL import Image, ImageFilter

from kit import synth
from kit.painting import HEIGHT, WIDTH
from kit.palette import MIST, channels
from kit.places.outdoors import mere

SECONDS = 8
RATE = 24
# The game stretches a movie over the screen. This size and quality keep the file at a few hundred kilobytes.
SIZE = (800, 600)
QUALITY = 10
# How much closer than the whole painting the view begins, on the lamp.
ZOOM = 1.4
HORIZON = 520
LAMP = (720, 186)


def smooth(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


def ramp(t, start, end):
    return smooth((t - start) / (end - start))


def lamp_light(t):
    """1 while the lamp burns, 0 once it is out: it gutters for a while before it dies."""
    dying = ramp(t, 2.4, 4.6)
    flicker = 0.5 + 0.5 * np.cos(2 * np.pi * (2.3 * t + 0.7 * np.sin(5.1 * t)))
    return (1 - dying) * (1 - 0.55 * np.sin(np.pi * dying) * flicker)


def clouds(seed, size, detail):
    """Soft noise from 0 to 1, as wide again as the screen so that it can drift."""
    rng = np.random.default_rng(seed)
    total = np.zeros((size[1], size[0]), np.float32)
    for octave in range(3):
        cells = (detail[0] * 2**octave, detail[1] * 2**octave)
        coarse = Image.fromarray((rng.random((cells[1], cells[0])) * 255).astype(np.uint8))
        total += np.asarray(coarse.resize(size, Image.BICUBIC), np.float32) / 255 / 2**octave
    total -= total.min()
    return total / total.max()


class Mist:
    """Banks of mist that rise from the water and drift to the left, on the screen's rows."""

    def __init__(self):
        self._banks = [clouds(3, (2 * WIDTH, HEIGHT), (10, 6)), clouds(7, (2 * WIDTH, HEIGHT), (6, 4))]
        self._rows = np.arange(HEIGHT, dtype=np.float32)[:, None]
        self._colour = np.array(channels(MIST), np.float32) / 255

    def cover(self, t):
        """How much mist lies over each pixel at time t, from 0 to 1."""
        amount = ramp(t, 3.0, 6.0) * (1 - ramp(t, 6.6, 7.8))
        if amount <= 0:
            return np.zeros((HEIGHT, WIDTH, 1), np.float32)
        cover = np.zeros((HEIGHT, WIDTH), np.float32)
        for bank, (speed, height, strength) in zip(self._banks, ((34, 90, 0.55), (18, 150, 0.4))):
            top = HORIZON + 70 - 26 * (t - 3)
            band = np.exp(-(((self._rows - top) / height) ** 2))
            shift = int(speed * t)
            cover += strength * band * smooth(bank[:, shift : shift + WIDTH] * 1.6 - 0.45)
        return (np.clip(cover, 0, 1) * amount)[..., None]

    def over(self, picture, t):
        cover = self.cover(t)
        return picture + (self._colour - picture) * cover


def frame(lit, unlit, mist, t):
    lamp = lamp_light(t)
    picture = unlit + (lit - unlit) * lamp
    picture = mist.over(picture, t)

    # From the lamp in its tower out to the whole mere.
    zoom = ZOOM - (ZOOM - 1) * ramp(t, 0.3, 6.8)
    width, height = WIDTH / zoom, HEIGHT / zoom
    centre_x = LAMP[0] + (WIDTH / 2 - LAMP[0]) * ramp(t, 0.3, 6.8)
    centre_y = LAMP[1] + 120 + (HEIGHT / 2 - LAMP[1] - 120) * ramp(t, 0.3, 6.8)
    left = np.clip(centre_x - width / 2, 0, WIDTH - width)
    top = np.clip(centre_y - height / 2, 0, HEIGHT - height)
    image = Image.fromarray((np.clip(picture, 0, 1) * 255 + 0.5).astype(np.uint8))
    return image.resize(SIZE, Image.LANCZOS, box=(left, top, left + width, top + height))


def sound():
    """A low drone in D, the lamp's last notes on a harp, a bell as it dies, and the wind on the mere."""
    drone = synth.pad(38, SECONDS) * 0.5 + synth.pad(45, SECONDS) * 0.3
    notes = synth.sequence(
        [(0.4, synth.harp(74)), (1.2, synth.harp(72)), (2.0, synth.harp(69)), (2.9, synth.harp(65, 3.5))]
    )
    bell = synth.sequence([(4.4, synth.bell(62, 3.4))])
    wind = synth.swish(5.0, 200, 900, seed=4)
    mix = synth.sequence([(0, drone), (0, notes * 0.35), (0, bell * 0.3), (2.8, wind * 0.25)])
    mix = mix[: int(SECONDS * synth.RATE)]
    stereo = synth.room(mix, 1.6, 0.35)[: int(SECONDS * synth.RATE)]
    return synth.fade(synth.level(stereo, 0.5), 0.4, 1.2)


def make(out):
    # The paintings' grain would shimmer as the view moves, and cost more than the rest of the picture.
    lit, unlit = (
        np.asarray(mere(awake).image(out).filter(ImageFilter.GaussianBlur(0.8)), np.float32) / 255
        for awake in (True, False)
    )
    mist = Mist()
    frames = [frame(lit, unlit, mist, i / RATE) for i in range(SECONDS * RATE)]
    out.movie("lamp_out", frames, RATE, sound(), quality=QUALITY)
