"""Animated pictures: their frames side by side on one sheet, and the sequence file that plays them."""

from kit.svg import document, place


def keyframes(numbers):
    """A timeline's keyframes, showing the frames of those numbers (from 1) in turn."""
    return "".join(f'<keyframe frame="{number}"/>' for number in numbers)


def write_sequence(out, file_name, sheet, frame_list, timelines=""):
    """The sequence file that cuts the frames of `frame_list` from the picture `sheet` and plays `timelines`."""
    out.text(
        file_name,
        f'<sequence>\n<img name="{sheet}.png"/>\n<framelist>\n{frame_list}</framelist>\n{timelines}</sequence>\n',
    )


def square_animation(out, name, frames, size, timelines=""):
    """The sheet "<name>_sheet" of square frames of `size`, each drawn about its middle, and "<name>.xml"."""
    half = size // 2
    sheet = "".join(place(body, half + size * i, half) for i, body in enumerate(frames))
    out.png(f"{name}_sheet", document(size * len(frames), size, sheet))
    frame_list = "".join(
        f'<frame x="{size * i}" y="0" w="{size}" h="{size}" regx="{half}" regy="{half}"/>\n'
        for i in range(len(frames))
    )
    write_sequence(out, f"{name}.xml", f"{name}_sheet", frame_list, timelines)
