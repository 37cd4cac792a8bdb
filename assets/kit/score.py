"""The Vantor's tune: sixteen bars of three beats."""

from kit.synth import harp, pad, room, sequence

MINOR, MAJOR = (0, 7, 12, 15, 19, 15), (0, 7, 12, 16, 19, 16)
D, F, C, G, A, B_FLAT = (50, MINOR), (41, MAJOR), (48, MAJOR), (43, MAJOR), (45, MINOR), (46, MAJOR)

BARS = [  # (chord, [(pitch, beats)])
    (D, [(69, 1), (74, 1.5), (76, 0.5)]),
    (F, [(77, 2), (72, 1)]),
    (C, [(76, 1.5), (74, 0.5), (72, 1)]),
    (G, [(71, 3)]),
    (D, [(69, 1), (74, 1.5), (76, 0.5)]),
    (F, [(77, 1), (79, 1), (81, 1)]),
    (C, [(79, 2), (76, 1)]),
    (A, [(76, 3)]),
    (B_FLAT, [(77, 1), (82, 1.5), (81, 0.5)]),
    (F, [(81, 2), (77, 1)]),
    (C, [(79, 1.5), (77, 0.5), (76, 1)]),
    (G, [(74, 2), (71, 1)]),
    (B_FLAT, [(70, 1), (74, 1), (77, 1)]),
    (C, [(76, 2), (72, 1)]),
    (D, [(74, 3)]),
    (D, []),
]


def waltz(beat, voice, shift=0, sparse=False):
    """The tune as a stereo loop. A sparse one keeps only each bar's first note, to stay out of the player's way."""
    events = []
    for index, ((root, figure), notes) in enumerate(BARS):
        start = index * 3 * beat
        root += shift
        events += [
            (start + i * beat / 2, harp(root + step) * (0.34 if i else 0.5)) for i, step in enumerate(figure)
        ]
        events += [(start, pad(root + step, 4 * beat) * 0.11) for step in figure[1:4]]
        for pitch, beats in notes[:1] if sparse else notes:
            events.append((start, voice(pitch + shift, 2.8) * 0.55))
            start += beats * beat
    return room(sequence(events, loop=len(BARS) * 3 * beat), 2.6, 0.55, loop=True)
