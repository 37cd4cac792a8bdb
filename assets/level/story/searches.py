"""The story's hidden-object scenes. Each has a script of its name beside this file."""

from _searchfiles import search_files
from kit.places.searches import NET_LOFT_LANTERN, keepers_bench, net_loft, reading_desk

# The items and tools that lie among a scene's objects. They are always on its list, in a colour of their own.
REWARDS = {
    "net_loft": ["oar_blade", "tool_lantern"],
    "reading_desk": ["key", "tool_phcmra"],
    "keepers_bench": ["crank", "mgnf_lens_1"],
}

# Each scene's picture, and the free spots in it where rewards can lie, in the order of the rewards.
SCENES = {
    "net_loft": (net_loft, [(900, 588, 62, -24), NET_LOFT_LANTERN, (420, 332, 54, -10)]),
    "reading_desk": (reading_desk, [(220, 588, 56, -14), (930, 508, 50, 8), (96, 514, 54, -6)]),
    "keepers_bench": (keepers_bench, [(882, 412, 62, -8), (490, 428, 58, 20), (256, 612, 54, 6)]),
}


def make(out):
    for scene, (picture, nooks) in SCENES.items():
        search_files(out, scene, picture, nooks, REWARDS[scene])

    keys = "".join(f'    "level/story/{scene}@{name}",\n' for scene in SCENES for name in REWARDS[scene])
    out.text("/level/common/special_colors_for_items.lua", f"WordListWithSpecialColors = {{\n{keys}}}\n")
