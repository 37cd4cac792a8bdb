"""Three slow waltzes on the Vantor's tune, and the ambiences. All of them loop."""

from kit.score import waltz
from kit.synth import *


def swell(seconds, cycles, phase=0):
    return 0.55 + 0.45 * np.sin(2 * np.pi * cycles * times(seconds) / seconds + phase)


def make(out):
    out.ogg("music/theme", level(waltz(beat=0.62, voice=bell), 0.42))
    out.ogg("music/explore", level(waltz(beat=0.85, voice=harp, sparse=True), 0.26))
    out.ogg("music/puzzle", level(waltz(beat=0.52, voice=bell, shift=5, sparse=True), 0.26))

    length = 16
    random = np.random.default_rng(7)
    drops = sequence(
        ((random.uniform(0, length), sweep(p, p + 7, 0.06)) for p in random.uniform(68, 84, 14)), length
    )
    water = (
        noise(length, 150, 700) * swell(length, 4) ** 2
        + noise(length, 900, 2500, 1) * swell(length, 4, -1) ** 3 * 0.3
    )
    wind = (
        noise(length, 120, 380, 2) * swell(length, 2)
        + noise(length, 500, 650, 3) * swell(length, 3, 1) ** 2 * 0.4
    )
    ticking = sequence(((second, knock(76 - second % 2 * 5)) for second in range(length)), length)
    ambiences = {"water": water + drops * 0.08, "wind": wind, "clockwork": ticking * 0.5 + wind * 0.3}
    for name, samples in ambiences.items():
        out.ogg(f"ambience/{name}", level(room(samples, loop=True), 0.14))
