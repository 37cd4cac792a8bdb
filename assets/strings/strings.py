"""Makes strings.xml, the table of the player's texts, from the _*.txt files here: one for each area of the game.

A line is `label = text`. An indented line goes on with the text above it, and "#" begins a comment. A text may
hold markup, such as <br> or <i>, and the placeholders %1 to %5. Apostrophes are straight throughout, so that
every text is set alike.
"""

from pathlib import Path
from xml.sax.saxutils import escape


def read(path, texts):
    label = None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if "\u2019" in line or "\u2018" in line:
            raise ValueError(f"{path}:{number}: use a straight apostrophe")
        if line[0].isspace() and label:
            texts[label] += " " + line.strip()
            continue
        label, equals, text = (part.strip() for part in line.partition("="))
        if not equals:
            raise ValueError(f"{path}:{number}: expected `label = text`")
        if label in texts:
            raise ValueError(f"{path}:{number}: {label} is defined twice")
        texts[label] = text


def make(out):
    texts = {}
    for path in sorted(Path(__file__).parent.glob("_*.txt")):
        read(path, texts)
    rows = "".join(
        "<Row>" + "".join(f"<Cell><Data>{escape(cell)}</Data></Cell>" for cell in row) + "</Row>\n"
        for row in texts.items()
    )
    table = f"<Workbook><Worksheet><Table>\n{rows}</Table></Worksheet></Workbook>\n"
    out.text("/strings.xml", '<?xml version="1.0" encoding="UTF-8"?>\n' + table)
