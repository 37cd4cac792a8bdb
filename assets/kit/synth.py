"""A small synthesiser. Sounds are NumPy arrays at 44.1 kHz; pitches are MIDI numbers (69 is 440 Hz)."""

import numpy as np

RATE = 44100


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def fade(samples, attack=0.003, release=0.03):
    at = np.arange(len(samples)) / RATE
    gain = np.minimum(1, np.minimum(at / attack, at[::-1] / release))
    return (samples.T * gain).T


def partials(pitch, seconds, series):
    """A struck sound: each partial is (frequency ratio, level, decay rate)."""
    t = times(seconds)
    return fade(
        sum(
            level * np.exp(-decay * t) * np.sin(2 * np.pi * hertz(pitch) * ratio * t)
            for ratio, level, decay in series
            if hertz(pitch) * ratio < 16000
        )
    )


def bell(pitch, seconds=1.4):
    return partials(pitch, seconds, [(1, 1, 5 / seconds), (2, 0.25, 6), (3.01, 0.12, 9), (5.4, 0.05, 18)])


def harp(pitch, seconds=2.5):
    return partials(pitch, seconds, [(n, 1 / n**1.7, (3.5 + 2 * n) / seconds) for n in range(1, 7)])


def knock(pitch, seconds=0.16):
    return partials(pitch, seconds, [(1, 1, 38), (2.4, 0.5, 60), (3.9, 0.3, 110)])


def clink(pitch, seconds=0.3):
    return partials(pitch, seconds, [(1, 1, 22), (2.76, 0.6, 30), (5.4, 0.3, 50)])


def pad(pitch, seconds):
    t = times(seconds)
    voices = sum(
        np.sin(2 * np.pi * hertz(pitch + detune) * n * t + n) / n**2
        for detune in (-0.06, 0.06)
        for n in (1, 2, 3)
    )
    return fade(voices / 2, seconds * 0.4, seconds * 0.45)


def sweep(start, end, seconds):
    frequency = hertz(np.linspace(start, end, int(seconds * RATE)))
    return fade(np.sin(2 * np.pi * np.cumsum(frequency) / RATE), 0.005, seconds * 0.7)


def noise(seconds, low, high, seed=0):
    """A band of noise whose end joins its start."""
    count = int(seconds * RATE)
    frequency = np.fft.rfftfreq(count, 1 / RATE) + 1e-3
    spectrum = np.fft.rfft(np.random.default_rng(seed).normal(size=count))
    return level(
        np.fft.irfft(spectrum / (1 + (low / frequency) ** 4) / (1 + (frequency / high) ** 4), count), 1
    )


def swish(seconds, low=600, high=3000, seed=0):
    return fade(noise(seconds, low, high, seed), seconds * 0.4, seconds * 0.6)


def level(samples, peak):
    return samples * (peak / np.abs(samples).max())


def sequence(events, loop=None):
    """Mixes (start in seconds, samples) pairs. In a loop of that many seconds, tails wrap round to the start."""
    events = [(int(start * RATE), samples) for start, samples in events]
    length = int(loop * RATE) if loop else max(start + len(samples) for start, samples in events)
    mix = np.zeros(length)
    for start, samples in events:
        mix[np.arange(start, start + len(samples)) % length] += samples
    return mix


def run(instrument, pitches, step):
    return sequence((i * step, instrument(pitch)) for i, pitch in enumerate(pitches))


def room(samples, seconds=1.2, wet=0.25, loop=False):
    """Stereo reverberation. For a loop the echo wraps round, so the join stays seamless."""
    length = len(samples) + (0 if loop else int(seconds * RATE))
    dry = np.pad(samples, (0, length - len(samples)))
    sides = []
    for seed in (1, 2):
        echo = noise(seconds, 120, 4000, seed) * np.exp(-6 * times(seconds) / seconds)
        echo *= wet / np.sqrt(np.sum(echo**2))
        sides.append(dry + np.fft.irfft(np.fft.rfft(dry) * np.fft.rfft(echo, length), length))
    return np.stack(sides, axis=1)
