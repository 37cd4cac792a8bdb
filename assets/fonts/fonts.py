"""The game's faces, all from the Linux Libertine family. The program asks for some of these names itself."""

FOLDER = "/usr/share/fonts/opentype/linux-libertine"
FACES = {
    "default": "LinLibertine_R",
    "italic": "LinLibertine_RI",
    "title": "LinLibertine_RB",
    "maryjane_antik": "LinLibertine_RZ",
    "arial": "LinBiolinum_R",
    "nonserif": "LinBiolinum_RB",
}


def make(out):
    for name, face in FACES.items():
        out.font(name, f"{FOLDER}/{face}.otf")
