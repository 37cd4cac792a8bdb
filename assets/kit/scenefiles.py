"""Writes what a scene of scripts/scenes.lua reads beside its script.

    scene = SceneFiles(out, "square", square())
    scene.item("matches", 300, 560, size=52)
    scene.target("gate", before=garden_gate())
    scene.write()

Everything is drawn in screen coordinates and daylight colours, and gets the painting's light. The script then
speaks of these things by name.
"""

from PIL import Image

from kit.masonry import contact
from kit.ornament import *
from kit.prop import prop

# The game knows its tools by these names; any other item is named after its prop.
TOOL_PROPS = {"tool_lantern": "lantern", "tool_phcmra": "camera", "mgnf_lens_1": "magnifier"}

# The part of the screen that a close-up shows: x, y, width, height. scripts/scenes.lua has the same.
CLOSE_UP = (192, 110, 640, 440)

_TOOL_GROUP = 5


def _lying(name, x, y, size, angle):
    return group(prop(TOOL_PROPS.get(name, name), x, y, size, angle), filter=shadow(2.5, 3))


class SceneFiles:
    def __init__(self, out, name, painting, close_up=False):
        self._out, self._name, self._painting = out, name, painting
        self._folder = f"textures_{name}"
        self._boxes = {}
        self._targets, self._items, self._parts = [], [], []
        if close_up:
            self._write_window()
        else:
            out.jpg(f"{self._folder}/background", painting.image(out))
            self._boxes["background"] = (0, 0, 1024, 768)

    def picture(self, name, drawing, is_lit=True):
        """Something that the script shows, or not: a character, a light, an open door."""
        image = self._painting.overlay(self._out, drawing, is_lit=is_lit)
        self._boxes[name] = self._out.cutout(f"{self._folder}/{name}", image)

    def item(self, name, x, y, size=60, angle=0, foot=None):
        """An item or tool to pick up. One that stands has its shadow about its `foot`."""
        shadow = contact(*foot, size * 0.45) if foot else ""
        self.picture(name, shadow + _lying(name, x, y, size, angle))
        self._items.append(name)

    def target(self, name, before, after=None, after_is_lit=True):
        """Something to use an item on. `before` is a drawing, or the (x, y, width, height) of a painted spot. An
        `after` that gives light of its own is not lit by the painting."""
        primary = f"{name}_1"
        if isinstance(before, str):
            self.picture(primary, before)
        else:
            x, y, width, height = before
            self._out.png(f"{self._folder}/{primary}", Image.new("RGBA", (width, height)))
            self._boxes[primary] = (x, y, x + width, y + height)
        self._targets.append(primary)
        if after:
            self.picture(f"{name}_after", after, is_lit=after_is_lit)

    def part(self, item, drawing):
        """The next part, or piece, of an item that the player gathers."""
        name = f"{item}_{sum(part.rpartition('_')[0] == item for part in self._parts)}"
        self.picture(name, drawing)
        self._parts.append(name)

    def write(self):
        self._write_list(f"{self._name}.xml", self._targets)
        self._write_list(f"{self._folder}/items.xml", self._items)
        self._write_list(f"{self._folder}/parts.xml", self._parts)
        rows = "".join(
            f"    {name} = {{ x = {left}, y = {top}, w = {right - left}, h = {bottom - top} }},\n"
            for name, (left, top, right, bottom) in self._boxes.items()
        )
        self._out.text(f"{self._folder}/layout.lua", f"return {{\n{rows}}}\n")

    def _write_list(self, file_name, names):
        def entry(name):
            left, top, _, _ = self._boxes[name]
            kind = f' group="{_TOOL_GROUP}"' if name in TOOL_PROPS else ""
            return f'    <object url="{name}" x="{left}" y="{top}"{kind}/>\n'

        self._out.text(file_name, f"<objects>\n{''.join(map(entry, names))}</objects>\n")

    def _write_window(self):
        x, y, width, height = CLOSE_UP
        image = self._out.render(document(1024, 768, panel(*CLOSE_UP, corners=0)))
        image.paste(self._painting.image(self._out).crop((x, y, x + width, y + height)), (x, y))
        image.alpha_composite(self._out.render(document(1024, 768, frame(*CLOSE_UP))))
        self._boxes["background"] = self._out.cutout(f"{self._folder}/background", image)
