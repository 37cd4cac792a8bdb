#!/usr/bin/env python3
"""The display that the kill test makes for itself takes every client that connects just after the last one
has left, as the game does when it starts again after a kill."""

import ctypes
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "robustness"))
import killtest

CLIENTS = 500


def connect_one_after_another():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    turned_away = 0
    for _ in range(CLIENTS):
        display = xlib.XOpenDisplay(None)
        if display:
            xlib.XCloseDisplay(display)
        else:
            turned_away += 1
    print("%d of %d clients found no display" % (turned_away, CLIENTS))
    return turned_away == 0


def main():
    if sys.argv[1:] == ["--clients"]:
        sys.exit(0 if connect_one_after_another() else 1)
    command = killtest.on_own_display([sys.executable, __file__, "--clients"])
    sys.exit(subprocess.run(command).returncode)


if __name__ == "__main__":
    main()
