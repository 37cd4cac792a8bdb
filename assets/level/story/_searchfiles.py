"""Writes what a hidden-object scene reads from its folder of textures."""

from kit.places.searches import object_image

# The "group" of an object in assets.xml.
SCENERY, PLAIN, ITEM, TOOL = 0, 1, 4, 5

# The game knows its tools by these names; any other reward is named after its prop.
TOOL_PROPS = {"tool_lantern": "lantern", "tool_phcmra": "camera", "mgnf_lens_1": "magnifier"}


def _entry(name, left, top, group):
    return f'    <object url="{name}" x="{left}" y="{top}" group="{group}" rows="1" cols="1"/>\n'


def search_files(out, scene, picture, nooks, rewards):
    """The picture's background and objects, with each reward in one of the nooks: (x, y, size, angle)."""
    if len(rewards) > len(nooks):
        raise ValueError(f"{scene} has room for {len(nooks)} rewards")
    painting, objects = picture()
    objects = [(name, PLAIN, pose) for name, *pose in objects]
    objects += [(name, TOOL if name in TOOL_PROPS else ITEM, nook) for name, nook in zip(rewards, nooks)]

    # An image is made of numbered tiles, and each of these fits into the first.
    folder = f"textures_{scene}"
    out.jpg(f"{folder}/background_0", painting.image(out))
    entries = _entry("background", 0, 0, SCENERY)
    for name, group, pose in objects:
        image = object_image(out, painting, TOOL_PROPS.get(name, name), *pose)
        left, top, _, _ = out.cutout(f"{folder}/{name}_0", image)
        entries += _entry(name, left, top, group)
    out.text(f"{folder}/assets.xml", f"<objects>\n{entries}</objects>\n")
