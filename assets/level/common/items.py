"""Every item and tool: its picture in the inventory, its picture in the hand, and the two lists of them."""

from kit.ornament import *
from kit.prop import icon, prop
from kit.scenefiles import TOOL_PROPS

# Each is named after its prop, and needs the string "object_<name>".
ITEMS = "key oar_blade oar_shaft oar moonflower lamp_oil heart crank watering_can matches chart crest".split()
PUZZLE_REWARDS = ["star", "arrow", "rose_coin"]

SLOT = 72
# The lens, as level/stages/ui_items.lua sizes it.
LENS = (200, 150)


def lamplight():
    """The game draws it additively, at half strength."""
    return document(
        420, 420, glow(0, 0, 210, AMBER), glow(0, 0, 150, CANDLE), prop("lantern", size=72), centred=True
    )


def reading_glass():
    x, y = LENS[0] / 2, LENS[1] / 2
    handle = (
        line(f"M{x} {y}l52 52", BRASS_EDGE, 17)
        + line(f"M{x} {y}l52 52", OAK, 13)
        + wire(f"M{x} {y}l14 14", 12)
    )
    gleam = line(f"M{14 - x} {52 - y}V{14 - y}H{64 - x}", CANDLE, 3, opacity=0.35)
    body = handle + gleam + frame(-x, -y, *LENS, thickness=8, radius=6, corners=0.55)
    return document(LENS[0] + 140, LENS[1] + 140, group(body, filter=shadow()), centred=True)


def viewfinder():
    corners = "".join(wire(f"M{i * 90} {j * 40}V{j * 66}H{i * 60}", 3) for i in (-1, 1) for j in (-1, 1))
    body = corners + wire("M-9 0H9M0 -9V9", 1.4) + prop("camera", 92, 70, 60)
    return document(260, 210, group(body, filter=shadow()), centred=True)


def make(out):
    props = {name: name for name in ITEMS + PUZZLE_REWARDS} | TOOL_PROPS
    slots = {name: icon(thing, SLOT) for name, thing in props.items()}
    # What stands for a name that is not listed, such as the bare hand's.
    slots["dummy"] = document(SLOT, SLOT)
    held = slots | {"tool_lantern": lamplight(), "mgnf_lens_1": reading_glass(), "tool_phcmra": viewfinder()}

    slot_rows, held_rows = "", ""
    for name in slots:
        out.png(f"items/{name}", slots[name])
        slot_rows += f'    <item url="{name}"/>\n'
        image = out.render(held[name])
        out.png(f"mouseitems/{name}", image)
        held_rows += f'    <item url="{name}" xMouse="{image.width // 2}" yMouse="{image.height // 2}"/>\n'
    out.text("items/items_and_tools.xml", f"<items>\n{slot_rows}</items>\n")
    out.text("mouseitems/items_and_tools_for_mouse.xml", f"<items>\n{held_rows}</items>\n")
