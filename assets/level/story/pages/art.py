"""The pictures that stand behind a page of the story's words, where the screen's own does not tell them."""

from kit.cast import FENN_RINGING_PAW, fenn, odile
from kit.furniture import *
from kit.masonry import *
from kit.nature import *
from kit.ornament import gear
from kit.painting import Painting
from kit.places.outdoors import MOONLIGHT
from kit.prop import prop

# The far shore, where the houses of Quillmere stand; the words' parchment covers the water below y = 287.
_SHORE = 262
# Each house of the waterfront: its left, width, height to the eaves, wall and roof.
_HOUSES = (
    (-24, 104, 96, "#c9b9a6", TEAL),
    (86, 88, 78, "#d8c3a0", WINE),
    (180, 112, 104, "#b9c2b8", DUSK),
    (306, 92, 84, "#e3cfa8", TEAL),
    (586, 96, 88, "#c9b9a6", WINE),
    (690, 108, 102, "#d8c3a0", TEAL),
    (806, 90, 80, "#b9c2b8", WINE),
    (906, 126, 98, "#e3cfa8", DUSK),
)
# The library, with its clock and its lit windows, stands in the middle of the waterfront.
_LIBRARY = (410, 164)
# The jetty's bell on its post, at the right of the words, and Fenn, who rings it.
_FENN = (902, 742)
_FENN_SCALE = 0.72
_PAW = (_FENN[0] + FENN_RINGING_PAW[0] * _FENN_SCALE, _FENN[1] + FENN_RINGING_PAW[1] * _FENN_SCALE)
_BELL = (round(_PAW[0]), 414)


def _library():
    x, width = _LIBRARY
    middle, top = x + width / 2, _SHORE - 150
    front = f"M{x} {_SHORE}V{top}L{middle} {top - 60}L{x + width} {top}V{_SHORE}Z"
    building = clipped(
        path(front, "#000"),
        stones(x, top - 60, width, 212, 13, "#ab9f92"),
        line(
            f"M{x} {top + 4}L{middle} {top - 56}L{x + width} {top + 4}", INK, 26, opacity=0.5, filter=blur(6)
        ),
    ) + shingles(
        f"M{x - 16} {top + 6}L{middle} {top - 70}L{x + width + 16} {top + 6}L{x + width} {top + 12}"
        f"L{middle} {top - 56}L{x} {top + 12}Z",
        x - 16,
        top - 72,
        width + 32,
        90,
        DUSK,
        10,
    )
    clock = gear(middle, top - 8, 24, 18) + circle(
        middle, top - 8, 18, radial(CANDLE, PARCHMENT, PINE), **EDGE
    )
    hands = line(f"M{middle} {top - 22}V{top - 8}L{middle + 10} {top - 3}", INK, 2.4)
    windows = "".join(
        window(at - 10, row, 20, 30)
        for at, row in ((x + 30, top + 30), (x + width - 30, top + 30))
        + tuple((at, top + 82) for at in (x + 30, middle, x + width - 30))
    )
    # Odile at the library's great window, writing it all down, dark against her lamp.
    writing = place(odile(), middle, top + 70, 0.15) + line(f"M{middle + 9} {top + 54}l7 -9", PARCHMENT, 1.5)
    great_window = window(middle - 16, top + 22, 32, 48) + group(writing, filter=tinted(0.55, 0.45, 0.4))
    return building + clock + hands, windows + great_window


def _waterfront():
    """The houses along the far shore, and, to be added as glowing, their windows alight."""
    buildings, windows = zip(
        *(house(x, _SHORE, width, height, wall, roof) for x, width, height, wall, roof in _HOUSES)
    )
    library, library_windows = _library()
    quay = rect(-10, _SHORE - 6, 1044, 10, lit(STONE, 0.2), stroke=INK)
    return "".join(buildings) + library + quay, "".join(windows) + library_windows


def _lights(windows):
    """The glow that each lit window throws about itself."""
    spots = [(x + width / 2, _SHORE - height * 0.7) for x, width, height, _, _ in _HOUSES]
    spots += [(_LIBRARY[0] + _LIBRARY[1] / 2, _SHORE - 80)]
    return "".join(glow(x, y, 70, AMBER, 0.35) for x, y in spots) + windows


def _bell_post():
    x, y = _BELL
    post, arm = 1000, y - 52
    ringing = "".join(
        line(f"M{x + side * 30} {y - 14}q{side * 8} 14 0 28", CANDLE, 2.2, opacity=0.8)
        + line(f"M{x + side * 38} {y - 20}q{side * 11} 20 0 40", CANDLE, 2, opacity=0.5)
        for side in (-1, 1)
    )
    return (
        beam(post - 11, arm - 10, 22, 780 - arm, "#75583f")
        + beam(x - 14, arm - 6, post - x + 14, 14, "#75583f")
        + line(f"M{x} {arm + 6}V{y - 28}", IRON, 3)
        + line(f"M{x} {y + 30}L{_PAW[0]} {_PAW[1]}q3 20 -2 40", "#cdb07a", 3)
        + ringing
    )


def quillmere_lit():
    """The town across the water as the mist draws back: its windows lit, and Fenn ringing the jetty bell."""
    painting = Painting(MOONLIGHT)
    town, windows = _waterfront()
    sky = night_sky(_SHORE, 150, 96) + hills(_SHORE, 120, "#3d4877", 3) + hills(_SHORE, 60, "#2f3f66", 6)
    painting.add_glowing(sky)
    painting.add(town)
    painting.add_glowing(
        _lights(windows), lake(_SHORE + 4, sky + town + _lights(windows), 150), mist(_SHORE + 2, 14, 0.12)
    )
    deck = "M812 768L884 672H1034V768Z"
    painting.add(
        clipped(path(deck, "#000"), decking(672, "#9a7048")),
        reeds(-10, 150, 775, 170),
        _bell_post(),
        group(
            contact(_FENN[0], _FENN[1] + 4, 110) + place(fenn(ringing=True), *_FENN, _FENN_SCALE),
            filter=shadow(3, 4),
        ),
        place(prop("bell", size=52, angle=-12), *_BELL),
    )
    hang_lantern(painting, 986, _BELL[1] + 86, 0.8, 10, 260, 1.0)
    return painting


def make(out):
    out.jpg("quillmere_lit", quillmere_lit().image(out))
