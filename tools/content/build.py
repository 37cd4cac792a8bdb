"""Turns the text sources in assets/ into the files that the game reads.

Scripts and XML files are copied, an SVG file becomes a PNG, and a Python file is a recipe: its make(out) is
handed an Outputs for its folder. kit/ and files that begin with "_" are the recipes' libraries.
"""

import argparse
import importlib.util
import json
import struct
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from outputs import Cache, Outputs, digest

COPIED = (".lua", ".xml")
PACKED_FOLDERS = ("audio/", "fonts/")
PACK_NAME = "media.cvp"


def list_sources(root):
    return [path for path in sorted(root.rglob("*")) if path.is_file() and "__pycache__" not in path.parts]


def is_library(path, root):
    return path.relative_to(root).parts[0] == "kit" or path.name.startswith("_")


def run_recipe(path, options):
    """Returns {game file name: cache entry} for what one recipe or SVG file makes."""
    out = Outputs(path.parent.relative_to(options.source), Cache(options.cache), options.mkfont)
    if path.suffix == ".svg":
        out.png(path.stem, path.read_text())
        return out.files
    sys.path[:0] = [str(options.source), str(path.parent)]
    description = importlib.util.spec_from_file_location(path.stem, path)
    recipe = importlib.util.module_from_spec(description)
    description.loader.exec_module(recipe)
    recipe.make(out)
    # The next recipe in this process may have libraries of the same names beside it.
    del sys.path[:2]
    for name in [name for name in sys.modules if (path.parent / f"{name}.py").exists() and name[0] == "_"]:
        del sys.modules[name]
    return out.files


def make_files(sources, options):
    """Runs the recipes that changed, or whose libraries did, and returns {game file name: path of its bytes}."""
    root, cache = options.source, Cache(options.cache)
    libraries = [path for path in sources if is_library(path, root)]
    here = Path(__file__).parent
    tools = list_sources(here) + list_sources(here.parent / "mkfont")
    shared = digest(
        *(path.read_bytes() for path in tools + [p for p in libraries if root / "kit" in p.parents])
    )

    records = {}
    for path in sources:
        if path.suffix in (".py", ".svg") and path not in libraries:
            inputs = [path] + [library for library in libraries if library.parent == path.parent]
            records[path] = (
                digest(shared, str(path.relative_to(root)), *(p.read_bytes() for p in inputs)) + ".json"
            )

    stale = [path for path, record in records.items() if not cache.path(record).exists()]
    with ProcessPoolExecutor() as pool:
        for path, made in zip(stale, pool.map(run_recipe, stale, [options] * len(stale))):
            cache.store(records[path], json.dumps(made).encode())

    files = {p.relative_to(root).as_posix(): p for p in sources if p.suffix in COPIED and p not in libraries}
    for path, record in records.items():
        for name, entry in json.loads(cache.path(record).read_text()).items():
            if name in files:
                sys.exit(f"{path}: {name} is made twice")
            files[name] = cache.path(entry)
    return files


def pack(files):
    names = [name.encode() for name in files]
    offset = 8 + sum(1 + len(name) + 8 for name in names)
    directory = b"CVPK" + struct.pack("<i", len(names))
    for name, data in zip(names, files.values()):
        directory += struct.pack("<B", len(name)) + name + struct.pack("<ii", offset, len(data))
        offset += len(data)
    return directory + b"".join(files.values())


def install(files, destination):
    """Makes the destination hold exactly these files, touching only those that differ."""
    contents = {name: path.read_bytes() for name, path in files.items()}
    packed = sorted(name for name in contents if name.startswith(PACKED_FOLDERS))
    contents[PACK_NAME] = pack({name: contents.pop(name) for name in packed})

    for path in list_sources(destination):
        if path.relative_to(destination).as_posix() not in contents:
            path.unlink()
    for name, data in contents.items():
        path = destination / name
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("destination", type=Path)
    parser.add_argument("--cache", type=Path, required=True, help="where finished conversions are kept")
    parser.add_argument("--mkfont", type=Path, required=True, help="the font converter")
    options = parser.parse_args()
    install(make_files(list_sources(options.source), options), options.destination)


if __name__ == "__main__":
    main()
