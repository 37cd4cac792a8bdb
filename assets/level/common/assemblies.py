"""The status bar's pictures of the items in kit/assemblies.py, and the table that its scripts read."""

from kit.assemblies import PARTS, PIECES, piece, piece_count
from kit.ornament import *
from kit.prop import prop

ITEM_SIZE, PART_SIZE, WHOLE_SIZE = 76, 56, 96


def picture(size, body, done=False):
    """What is done with steps back, so that the tick on it stands out."""
    drawing = group(place(body, scale=size * 0.0088), filter=shadow(1.2, 1.5))
    return document(
        size, size, group(drawing, filter=tinted(0.4, 0.45, 0.55) if done else None), centred=True
    )


def tick(size):
    mark = place(wire("M-10 1L-3 9L12 -11", 4), scale=size / 36)
    return document(size, size, group(mark, filter=shadow(2, 0, INK, 1)), centred=True)


def make_parts(out):
    for name, parts in PARTS.items():
        for suffix, done in (("on", False), ("off", True)):
            out.png(f"parts/{name}_{suffix}", picture(ITEM_SIZE, prop(name), done))
            for index, part in enumerate(parts):
                out.png(f"parts/{name}_{index}_{suffix}", picture(PART_SIZE, part, done))
    out.png("parts/unselected", document(88, 88, socket(3, 3, 82, 82)))
    lit_socket = socket(3, 3, 82, 82) + glow(44, 44, 40, AMBER, 0.45) + frame(3, 3, 82, 82, 1.6, 8, 0)
    out.png("parts/selected", document(88, 88, lit_socket))
    out.png("parts/tray", document(330, 76, rect(1, 1, 328, 74, lit(TEAL), 8, stroke=BRASS, stroke_width=2)))


def make_pieces(out, name):
    """Returns where the top left corner of each piece lies from the middle of the item."""
    corners = []
    for index in range(piece_count(name)):
        whole = out.render(document(WHOLE_SIZE, WHOLE_SIZE, piece(name, index, 92), centred=True))
        box = out.cutout(f"pieces/{name}_{index}_on", whole)
        faint = group(group(piece(name, index, 92), filter=silhouette(DUSK)), filter=bevel(1.5))
        out.png(
            f"pieces/{name}_{index}_off", out.render(document(*whole.size, faint, centred=True)).crop(box)
        )
        corners.append((box[0] - WHOLE_SIZE // 2, box[1] - WHOLE_SIZE // 2))
    return corners


def make(out):
    make_parts(out)
    out.png("ui/img_cheks", tick(52))
    out.png("ui/12_img_cheks_mini", tick(34))
    scrap = polygon(
        ((28, 10), (37, 7), (48, 11), (45, 19), (48, 28), (36, 26), (27, 29), (30, 19)), lit(PARCHMENT)
    )
    out.png("pieces/numbercontainer", document(54, 38, group(scrap, filter=shadow(1, 1))))

    lines = ["Assemblies = { parts = {}, pieces = {} }"]
    lines += [f"Assemblies.parts.{name} = {len(parts)}" for name, parts in PARTS.items()]
    for name in PIECES:
        corners = ", ".join(f"{{ x = {x}, y = {y} }}" for x, y in make_pieces(out, name))
        lines.append(f"Assemblies.pieces.{name} = {{ {corners} }}")
    out.text("assemblies.lua", "\n".join(lines) + "\n")
