"""The small things of the world, drawn in props/*.svg.

Each is a group about 100 units wide around (0, 0). A shape's class is its material; "rod" before the material makes
it a line of that material, "ln" is a drawn detail and "hi" a highlight.
"""

import functools
import re
from pathlib import Path

from kit.palette import *
from kit.svg import *

METALS = {"brass": BRASS, "copper": "#c0703f", "steel": "#a9b4bf", "iron": "#5b6270"}
MATTES = {
    "wood": "#a9743f",
    "walnut": "#63402a",
    "leather": "#84502f",
    "rope": "#cdb07a",
    "paper": PARCHMENT,
    "white": "#f1ecdf",
    "black": "#2b2c38",
    "grey": "#9a948f",
    "red": "#bd3f3c",
    "wine": WINE,
    "pink": "#e8a5a0",
    "orange": "#e2823a",
    "yellow": "#f0c74e",
    "green": "#5f9447",
    "lime": "#b4c257",
    "teal": "#3f9590",
    "blue": "#4a7fc6",
    "sky": "#a5d0e0",
    "plum": "#86569a",
}
OUTLINE = "#21160f"


def _style(match):
    *kind, material = match[1].split()
    colour = METALS.get(material) or MATTES.get(material)
    if kind == ["rod"]:
        return f'fill="none" stroke="{colour}"'
    special = {
        "ln": f'fill="none" stroke="{OUTLINE}" opacity=".6"',
        "hi": 'fill="none" stroke="#fffaea" opacity=".65"',
        "glass": f'fill="{diagonal((0, "#e6f8ff", 0.75), (1, "#7fb4c8", 0.45))}"',
        "flame": f'fill="{radial("#fffbe6", AMBER, EMBER, y=0.7, radius=0.7)}" stroke="none"',
    }
    if material in special:
        return special[material]
    paint = (
        metal(colour) if material in METALS else diagonal(shade(colour, 0.3), colour, shade(colour, -0.35))
    )
    return f'fill="{paint}"'


@functools.cache
def _drawings():
    sheets = "".join(sheet.read_text() for sheet in sorted(Path(__file__).with_name("props").glob("*.svg")))
    return {
        name: re.sub(r'class="([^"]+)"', _style, body)
        for name, body in re.findall(r'^<g id="(\w+)">(.*?)^</g>', sheets, re.S | re.M)
    }


def names():
    return list(_drawings())


def prop(name, x=0, y=0, size=100, angle=0, flip=False):
    drawing = group(_drawings()[name], stroke=OUTLINE, stroke_width=1.3)
    rounded = group(place(drawing, x, y, size / 100, angle, flip), filter=bevel(size / 48, 0.42))
    return group(rounded, filter=shadow(0.6, 0, OUTLINE, 1))


def icon(name, size):
    """A whole picture: the prop with a shadow, for a slot, a card or a cursor."""
    return document(
        size, size, group(prop(name, size=size * 0.86), filter=shadow(size / 50, size / 40)), centred=True
    )
