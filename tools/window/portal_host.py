#!/usr/bin/python3
"""Plays the real game for a portal host of our own, and checks what the host hears.

The host makes a pair of packet sockets, starts the release program with "-wnd=" naming its end of the pair
in hexadecimal and with "-msn" (and then once more with "-zylom"), from an empty data folder, and reads the
commands that come 8 bytes a packet, each up to its NUL. It plays with X events: the start and the name entry,
the main menu, the jetty through the opening pages, its pause menu opened and closed, the pause menu's way back
to the main menu, the puzzle room and Twin Charms. There the host sends "back to the menu", and the main menu
must come back, as it was seen before.

At every step the commands heard since the step before must be those of the table below, in order and with
their payloads, and the host then sends what the table says. By the time the main menu first shows, and
before the host has sent anything, it must have heard that the game is ready and that a session can begin.

    tools/window/portal_host.py [--program build/release/bin/nuvra] [--work build/portal-host] [--mode msn]

It starts Xvfb and openbox on a free display when DISPLAY is unset. Each step's screen is saved in the work
folder as MODE-STEP.png, what the host heard and sent as MODE-transcript.txt, and the game's output and log
beside them.
"""

import argparse
import fcntl
import os
import shutil
import socket
import struct
import subprocess
import sys
import threading
import time
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "robustness"))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "desktop"))

import screen  # noqa: E402
import xlib  # noqa: E402
from check import DIALOG, PAUSE_MENU_SHOWN, RESUME, SAME_PICTURE, game_picture, mean_difference  # noqa: E402
from killtest import PUBLISHER_FOLDER, Game  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]

GAME_READY = 'GameReady("<data><mode>story</mode></data>")'
SESSION_READY = 'SessionReady("<data></data>")'
LOADED = 'LoadBroadcast("<data><percentcomplete>100</percentcomplete></data>")'
PAUSED = 'GamePause("<data>true</data>")'
RESUMED = 'GamePause("<data>false</data>")'
# The least number of the game's end of the pair of sockets.
THEIR_NUMBER = 26
# The host's notifications: a new session, and back to the menu.
NEW_SESSION = 7
BACK_TO_THE_MENU = 1

# For each step of the path: the commands that the host hears from the end of the step before to the end of
# this one, in order, and what it sends once it has heard them. A step ends when its screen shows.
EXPECTED = {
    "msn": [
        ("name-entry", [LOADED, GAME_READY, SESSION_READY], [NEW_SESSION]),
        ("main-menu", [], []),
        ("jetty", [], []),
        ("pause-menu", [], []),
        ("pause-menu-closed", [], []),
        ("main-menu-from-the-jetty", [], []),
        ("puzzle-room", [], []),
        ("twin-charms", [], [BACK_TO_THE_MENU]),
        ("back-to-the-menu", [], []),
    ],
    "zylom": [
        ("name-entry", [GAME_READY, SESSION_READY], [NEW_SESSION]),
        ("main-menu", [], []),
        ("jetty", [], []),
        ("pause-menu", [PAUSED], []),
        ("pause-menu-closed", [RESUMED], []),
        ("main-menu-from-the-jetty", [PAUSED, RESUMED], []),
        ("puzzle-room", [], []),
        ("twin-charms", [], [BACK_TO_THE_MENU]),
        ("back-to-the-menu", [], []),
    ],
}
# What the host must have heard by the time the main menu first shows, before it has sent anything.
READY = [GAME_READY, SESSION_READY]

# How long a command that belongs to a step may come after its screen has shown, and how long the host
# listens on for one that does not belong there.
HEARING_S = 3
LISTENING_S = 0.3
AFTERWARDS_S = 2
SCREEN_LIMIT_S = 30
AGAIN_S = 3
START_LIMIT_S = 90
# A screen has settled once two looks this far apart differ by less than this, out of 255: the main menu's
# fireflies and the water never stand quite still.
SETTLE_S = 0.3
SETTLED = 1.0
SETTLE_LIMIT_S = 8
# The main menu's buttons, the difficulty, the opening pages' way on, a place's Menu button, the pause menu's
# Main menu button, and in the puzzle room, the card of Twin Charms.
PLAY = (270, 378)
PUZZLE_ROOM = (270, 448)
EASY = (362, 550)
PAGES_ON = (512, 706)
PLACE_MENU = (42, 700)
PAUSE_MAIN_MENU = (512, 460)
TWIN_CHARMS_CARD = (104, 300)
# Where Twin Charms deals its cards, and how long they lie still once dealt.
TABLE = (180, 70, 845, 680)
STILL_S = 1.0
# Where the name entry's light field lies: left, top, right, bottom.
NAME_FIELD = (340, 370, 680, 410)
# The mean difference from the screen before that a new screen shows, at the least.
NEW_SCREEN = 20


class Failure(Exception):
    pass


class Host:
    """Our end of the pair of sockets: reassembles the commands, and sends notifications."""

    def __init__(self):
        self.ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        # The game's end has a number with a letter in hexadecimal, as "-wnd=" gives it.
        self.theirs = socket.socket(fileno=fcntl.fcntl(theirs.fileno(), fcntl.F_DUPFD, THEIR_NUMBER))
        theirs.close()
        # (when, text) of each command heard, and (when, code) of each notification sent.
        self.heard = []
        self.sent = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        pending = b""
        while True:
            try:
                packet = self.ours.recv(64)
            except OSError:
                return
            if not packet:
                return
            if len(packet) != 8:
                text = "a packet of %d bytes" % len(packet)
            else:
                pending += packet
                if b"\0" not in packet:
                    continue
                text = pending.split(b"\0", 1)[0].decode("utf-8", "replace")
                pending = b""
            with self.lock:
                self.heard.append((time.monotonic(), text))

    def commands(self):
        with self.lock:
            return list(self.heard)

    def send(self, code):
        """A notification: its code as the message's first four bytes, little-endian, and four more."""
        self.sent.append((time.monotonic(), code))
        self.ours.send(struct.pack("<iI", code, 0))

    def close(self):
        self.theirs.close()
        self.ours.shutdown(socket.SHUT_RDWR)
        self.ours.close()


class PortalHostTest:
    def __init__(self, program, work, mode, display):
        self.program = program
        self.mode = mode
        self.work = work
        self.display = display
        self.assets = str(program.parent / "assets")
        self.steps = list(EXPECTED[mode])
        self.transcript = []
        self.heard_so_far = 0
        self.mismatches = []
        self.started = time.monotonic()

    def note(self, line):
        line = "%6.1f s  %s" % (time.monotonic() - self.started, line)
        self.transcript.append(line)
        print("-%s %s" % (self.mode, line), flush=True)

    # Looking.

    def grab(self):
        if not self.game.alive():
            raise Failure(
                "the game ended, with the exit code %s; see %s"
                % (self.game.process.returncode, self.work / ("%s-output.txt" % self.mode))
            )
        try:
            picture = self.display.grab(int(self.game.window))
        except OSError as error:
            raise Failure("the window cannot be read: %s" % error)
        if picture is None:
            raise Failure("the window cannot be read")
        return picture

    def look(self, name):
        """Saves what the window shows, and returns the game's picture in it."""
        picture = self.grab()
        Image.fromarray(picture).save(self.work / ("%s-%s.png" % (self.mode, name)))
        return game_picture(picture)

    def wait_for(self, what, test, again=None, limit=SCREEN_LIMIT_S, settle=True):
        """Looks until `test` holds for the game's picture, and then, unless told not to, until the picture
        settles. `again` is done every few seconds meanwhile, as a player clicks again where nothing seems to
        happen."""
        deadline = time.monotonic() + limit
        next_try = time.monotonic() + AGAIN_S
        while not test(game_picture(self.grab())):
            if time.monotonic() > deadline:
                name = "not-" + "-".join("".join(c for c in what if c.isalnum() or c == " ").split())
                self.look(name)
                raise Failure(
                    "%s did not show within %d s; see %s"
                    % (what, limit, self.work / ("%s-%s.png" % (self.mode, name)))
                )
            if again and time.monotonic() > next_try:
                again()
                next_try = time.monotonic() + AGAIN_S
            time.sleep(0.2)
        return self.settle() if settle else game_picture(self.grab())

    def settle(self):
        last = game_picture(self.grab())
        deadline = time.monotonic() + SETTLE_LIMIT_S
        while time.monotonic() < deadline:
            time.sleep(SETTLE_S)
            now = game_picture(self.grab())
            if mean_difference(now, last) < SETTLED:
                return now
            last = now
        return last

    def stand_still(self, what, box):
        """Waits until that part of the game's picture has not changed for a while."""
        last, since = game_picture(self.grab()), time.monotonic()
        deadline = since + SCREEN_LIMIT_S
        while time.monotonic() - since < STILL_S:
            if time.monotonic() > deadline:
                raise Failure("%s did not stand still within %d s" % (what, SCREEN_LIMIT_S))
            time.sleep(0.1)
            now = game_picture(self.grab())
            if mean_difference(now, last, box) > 0:
                last, since = now, time.monotonic()

    def is_screen(self, name):
        return lambda picture: screen.name(picture, self.assets) == name

    @staticmethod
    def is_name_entry(picture):
        left, top, right, bottom = NAME_FIELD
        red, green, blue = picture[top:bottom, left:right].mean(axis=(0, 1))
        return red > 200 and green > 180 and blue > 140

    # Hearing.

    def step(self, name):
        """Ends a step: what the host heard since the step before must be what the table expects, in order.
        Then the host sends what the table says."""
        expected_name, expected, sends = self.steps.pop(0)
        assert expected_name == name, "the table's steps are out of order: %s, not %s" % (expected_name, name)
        deadline = time.monotonic() + HEARING_S
        while len(self.host.commands()) - self.heard_so_far < len(expected) and time.monotonic() < deadline:
            time.sleep(0.05)
        time.sleep(LISTENING_S)
        commands = self.host.commands()
        heard = [text for _, text in commands[self.heard_so_far :]]
        self.heard_so_far = len(commands)
        picture = self.look(name)
        for text in heard:
            self.note("%s: heard %s" % (name, text))
        if not heard:
            self.note("%s: heard nothing" % name)
        if heard != expected:
            # The play goes on, so that the transcript tells all that the host heard.
            self.mismatches.append(
                "at the step %s the host heard %s, where it expected %s"
                % (name, heard or "nothing", expected or "nothing")
            )
        for code in sends:
            self.host.send(code)
            self.note("%s: sent %d" % (name, code))
        return picture

    def expect_ready(self):
        """The game is ready and a session can begin, and the host was told before it sent anything."""
        first_sent = self.host.sent[0][0] if self.host.sent else None
        before = [text for when, text in self.host.commands() if first_sent is None or when < first_sent]
        missing = [text for text in READY if text not in before]
        if missing:
            self.mismatches.append(
                "by the main menu the host had not heard %s before it sent anything" % " or ".join(missing)
            )

    # Playing.

    def play(self):
        self.wait_for("the name entry", self.is_name_entry, limit=START_LIMIT_S)
        self.step("name-entry")
        self.game.click(512, 384)
        self.game.type("Wren")
        self.game.key("Return")
        self.wait_for("the main menu", self.is_screen("menu"))
        self.expect_ready()
        self.step("main-menu")

        self.game.click(*PLAY)
        difficulty = self.wait_for("the difficulty", self.is_screen("other"))
        self.game.click(*EASY)
        # The cut-scene plays over the backdrop of the pages, which alone would look like the menu.
        self.wait_for(
            "the cut-scene", lambda picture: mean_difference(picture, difficulty) > NEW_SCREEN, settle=False
        )
        self.game.click(512, 384)
        self.wait_for("the opening pages", self.is_screen("pages"), lambda: self.game.click(512, 384))
        self.game.click(*PAGES_ON)
        self.wait_for("the jetty", self.is_screen("jetty"), lambda: self.game.click(*PAGES_ON))
        jetty = self.step("jetty")

        def pause_menu(picture):
            return mean_difference(picture, jetty, DIALOG) >= PAUSE_MENU_SHOWN

        self.game.click(*PLACE_MENU)
        self.wait_for("the pause menu", pause_menu)
        self.step("pause-menu")
        self.game.click(*RESUME)
        self.wait_for(
            "the jetty after Resume", lambda picture: mean_difference(picture, jetty) <= SAME_PICTURE
        )
        self.step("pause-menu-closed")

        self.game.click(*PLACE_MENU)
        self.wait_for("the pause menu again", pause_menu)
        self.game.click(*PAUSE_MAIN_MENU)
        self.wait_for("the main menu from the jetty", self.is_screen("menu"))
        menu = self.step("main-menu-from-the-jetty")

        self.game.click(*PUZZLE_ROOM)
        self.wait_for("the puzzle room", lambda picture: mean_difference(picture, menu) > NEW_SCREEN)
        room = self.step("puzzle-room")
        self.game.click(*TWIN_CHARMS_CARD)
        self.wait_for("Twin Charms", lambda picture: mean_difference(picture, room) > NEW_SCREEN)
        self.stand_still("the cards of Twin Charms dealt", TABLE)
        charms = self.step("twin-charms")
        self.note("twin-charms: differs from the main menu by %.2f" % mean_difference(charms, menu))

        self.wait_for(
            "the main menu after the host's back to the menu",
            lambda picture: mean_difference(picture, menu) <= SAME_PICTURE,
            limit=10,
        )
        back = self.step("back-to-the-menu")
        self.note("back-to-the-menu: differs from the main menu by %.2f" % mean_difference(back, menu))
        # Nothing more comes while the player stays in the main menu.
        time.sleep(AFTERWARDS_S)
        later = [text for _, text in self.host.commands()[self.heard_so_far :]]
        if later:
            self.mismatches.append("back in the main menu the host heard %s afterwards" % later)

    def run(self):
        data = self.work / ("%s-data" % self.mode)
        data.mkdir()
        self.host = Host()
        descriptor = self.host.theirs.fileno()
        arguments = ["-wnd=%x" % descriptor, "-" + self.mode]
        self.note("starting the program with %s" % " ".join(arguments))
        with open(self.work / ("%s-output.txt" % self.mode), "w") as output:
            try:
                self.game = Game(self.program, data, output, arguments=arguments, pass_fds=(descriptor,))
                try:
                    self.play()
                except Failure as failure:
                    self.mismatches.append(str(failure))
                finally:
                    self.game.kill()
            finally:
                self.host.close()
                log = data / PUBLISHER_FOLDER / "logfile.txt"
                if log.exists():
                    shutil.copy(log, self.work / ("%s-logfile.txt" % self.mode))
                (self.work / ("%s-transcript.txt" % self.mode)).write_text("\n".join(self.transcript) + "\n")
        if self.mismatches:
            raise Failure("\n    ".join([""] + self.mismatches))


def own_display():
    """Starts Xvfb on a free display, and openbox on it; returns them."""
    reader, writer = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(writer), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(writer,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(writer)
    with os.fdopen(reader) as answer:
        number = answer.readline().strip()
    if not number:
        xvfb.kill()
        raise Failure("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    processes = [xvfb]
    if shutil.which("openbox"):
        manager = subprocess.Popen(
            ["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )
        processes.append(manager)
        time.sleep(1)
    return processes


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--program", default=str(ROOT / "build/release/bin/nuvra"))
    parser.add_argument("--work", default=str(ROOT / "build/portal-host"))
    parser.add_argument("--mode", choices=sorted(EXPECTED), action="append")
    arguments = parser.parse_args()
    work = Path(arguments.work).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    failed = False
    processes = []
    try:
        if not os.environ.get("DISPLAY"):
            processes = own_display()
        display = xlib.Display()
        for mode in arguments.mode or ["msn", "zylom"]:
            test = PortalHostTest(Path(arguments.program).resolve(), work, mode, display)
            try:
                test.run()
                print("portal host under -%s: heard what it expected; see %s" % (mode, work), flush=True)
            except Failure as failure:
                print("FAILED: portal host under -%s: %s" % (mode, failure), file=sys.stderr, flush=True)
                failed = True
    finally:
        for process in reversed(processes):
            process.terminate()
            process.wait()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
