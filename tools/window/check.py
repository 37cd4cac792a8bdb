#!/usr/bin/python3
"""Checks that the real game's window shows the game's picture, on a real X display.

Where only part of a frame changes, the game hands only that part to the window. This plays the game through
its menus and places, and at each step compares what the window shows with a picture that the game presents
whole: it lays a window of its own over a corner of the game's, which the game answers by presenting everything
again.

    tools/window/check.py [--short] [--program build/release/bin/nuvra] [--work FOLDER]

The game is stopped (SIGSTOP) for each look, so that the picture cannot move while it is read. A screen at
rest must look exactly the same after the whole present. While something moves, the picture before the whole
present may differ from the one after by what moved in between, and no more than two whole presents the same
time apart differ from each other. It also moves the window partly off the screen and back, covers part of
it, resizes it, takes it to the full screen and back and iconifies it (that one under a window manager), and
checks each time; there, the picture must also be the one from before the move, stretched to the window's new
size and kept in its proportions, for a whole present can be as wrong as the window. Every look is saved in the work folder (by default build/window-check): NAME-window.png is
what the window showed, NAME-whole.png the whole present, NAME-diff.png their difference, brightened.

In the jetty, reached through the opening pages, it takes the window to the full screen and back with nothing
open, with the pause menu open and with the options open, each time at once. There, and before that in a game of
the puzzle room, it has another window take the focus, through the window manager, which must open the pause menu
and keep the screen still behind it; then, with the other window still in front, one click on Resume, under a
pointer that rested there all along, must bring the game forward, close the menu and give back the picture from
before the pause, also in the rows of the status bar, which the game hides.

In the puzzle room it plays Twin Charms and presses Pause: the hourglass must stand still over a few seconds of
looks, also in the full screen, and run on once Pause is pressed again.

It starts Xvfb and openbox when DISPLAY is unset. --short goes as far as the puzzle room, moves the window about
there, presses Pause in Twin Charms and pauses in a game of it, and then goes into the jetty for the checks above.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "robustness"))

import xlib  # noqa: E402
from killtest import Game  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
# Long enough for a few frames of the game, which the cover's removal asks for a whole present.
PRESENT_WAIT_S = 0.25
# The side of the square laid over the window to have it presented whole.
CORNER = 16
# A screen counts as at rest once it has not changed for this long.
REST_S = 1.0
REST_LIMIT_S = 8
# The mean difference, out of 255, from the picture before a move that the picture after one may have: it is
# stretched and filtered, and something on it may have moved.
SAME_PICTURE = 6
GAME = (1024, 768)
# While something moves: how many times the differences of two whole presents the picture before one may
# differ from the one after, and the pixels that always may.
MOVING_FACTOR = 2.0
MOVING_MARGIN = 200
# Where the dialogs of a place lie, in the game's pixels: left, top, right, bottom.
DIALOG = (300, 170, 724, 600)
# The pause menu's Resume button, in the game's pixels.
RESUME = (512, 313)
# The rows of the status bar, where a place shows it and a game does not: left, top, right, bottom.
STATUS_BAR = (0, 648, 1024, 768)
# In the puzzle room, the card of the sliding puzzle, and that game's Leave button.
PUZZLE_CARD = (512, 300)
LEAVE = (95, 717)
# The card of Twin Charms, and where its hourglass shows the time that is left: left, top, right, bottom.
TWIN_CHARMS_CARD = (104, 300)
HOURGLASS = (878, 16, 1004, 70)
# The cards are dealt, shown and turned before the hourglass runs.
HOURGLASS_LIMIT_S = 15
HOURGLASS_STILL_S = 0.6
# The mean difference there between a place and the same place with the pause menu over it, at the least.
PAUSE_MENU_SHOWN = 20
# The title of the other window that takes the focus from the game.
OTHER_WINDOW = "window-check-other"


class Failure(Exception):
    pass


def differing(a, b):
    """A mask of the pixels that differ; None for pictures of different sizes."""
    if a.shape != b.shape:
        return None
    return np.abs(a.astype(np.int16) - b).max(axis=2) > 0


def game_picture(window):
    """The game's picture in a window of any size, where it is centred in its proportions, at the game's size."""
    height, width = window.shape[:2]
    scale = min(width / GAME[0], height / GAME[1])
    inner_width, inner_height = round(GAME[0] * scale), round(GAME[1] * scale)
    left, top = (width - inner_width) // 2, (height - inner_height) // 2
    picture = Image.fromarray(window).crop((left, top, left + inner_width, top + inner_height))
    return np.asarray(picture.resize(GAME, Image.BILINEAR), np.float32)


def mean_difference(a, b, box=None):
    """The mean difference of two pictures of the game at its size, within a box of it if one is given."""
    if box is not None:
        left, top, right, bottom = box
        a, b = a[top:bottom, left:right], b[top:bottom, left:right]
    return float(np.abs(a - b).mean())


class WindowCheck:
    def __init__(self, arguments):
        self.program = Path(arguments.program).resolve()
        self.work = Path(arguments.work).resolve()
        shutil.rmtree(self.work, ignore_errors=True)
        self.work.mkdir(parents=True)
        self.short = arguments.short
        self.window_manager = False
        self.display = xlib.Display()
        self.looks = []

    # Looking.

    def grab(self):
        try:
            picture = self.display.grab(int(self.game.window))
        except OSError:
            picture = None
        if not self.game.alive():
            raise Failure(
                "the game ended, with the exit code %s; see %s"
                % (self.game.process.returncode, self.work / "game-output.txt")
            )
        if picture is None:
            raise Failure("the window cannot be read")
        return picture

    def whole_present(self):
        """Covers a corner of the window while the game is stopped, and lets it answer. The corner is the one
        farthest from the pointer, which must not leave the window: that would change what the game shows."""
        x, y, width, height = self.display.geometry(int(self.game.window))
        where = subprocess.run(
            ["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True
        ).stdout
        pointer = dict(line.split("=", 1) for line in where.split() if "=" in line)
        left = int(pointer.get("X", 0)) > x + width // 2
        top = int(pointer.get("Y", 0)) > y + height // 2
        side = CORNER
        cover = self.display.cover(
            x if left else x + width - side, y if top else y + height - side, side, side
        )
        self.display.uncover(cover)
        self.game.process.send_signal(signal.SIGCONT)
        time.sleep(PRESENT_WAIT_S)
        self.game.process.send_signal(signal.SIGSTOP)
        return self.grab()

    def at_rest(self):
        """Waits until the window has not changed for a while; False if it keeps changing."""
        last, since = self.grab(), time.monotonic()
        deadline = since + REST_LIMIT_S
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.grab()
            if not np.array_equal(now, last):
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= REST_S:
                return True
        return False

    def save(self, name, picture):
        Image.fromarray(picture).save(self.work / ("%s.png" % name))

    def look(self, name, before=None, dialog=False):
        """Compares what the window shows with a whole present of the same screen, and with the picture that it
        showed before the window was moved, if one is given, there also where a dialog lies if one is open.
        Returns what it showed."""
        rest = self.at_rest()
        self.game.process.send_signal(signal.SIGSTOP)
        try:
            shown = self.grab()
            whole = self.whole_present()
            # Something that moves may stand still for a moment: the larger of two differences counts.
            again = [] if rest else [self.whole_present(), self.whole_present()]
        finally:
            self.game.process.send_signal(signal.SIGCONT)
        self.save(name + "-window", shown)
        self.save(name + "-whole", whole)
        mask = differing(shown, whole)
        if mask is None:
            raise Failure("%s: the window changed size, from %s to %s" % (name, shown.shape, whole.shape))
        difference = np.abs(shown.astype(np.int16) - whole).max(axis=2)
        self.save(
            name + "-diff", np.repeat(np.minimum(difference * 8, 255).astype(np.uint8)[:, :, None], 3, 2)
        )
        count = int(mask.sum())
        if rest:
            allowed, control = 0, None
        else:
            control = max(int(differing(a, b).sum()) for a, b in zip([whole] + again, again))
            allowed = int(control * MOVING_FACTOR) + MOVING_MARGIN
        self.looks.append((name, rest, count, control))
        state = "at rest" if rest else "moving (two whole presents differ in %d)" % control
        print(
            "%-24s %dx%d, %s: %d pixels differ" % (name, shown.shape[1], shown.shape[0], state, count),
            flush=True,
        )
        if count > allowed:
            rows, columns = np.nonzero(mask)
            raise Failure(
                "%s: the window differs from a whole present in %d pixels, within x %d-%d, y %d-%d; see %s"
                % (
                    name,
                    count,
                    columns.min(),
                    columns.max(),
                    rows.min(),
                    rows.max(),
                    self.work / (name + "-diff.png"),
                )
            )
        if before is not None:
            for box, what in [(None, "the picture"), (DIALOG if dialog else None, "the dialog")][
                : 1 + dialog
            ]:
                change = mean_difference(game_picture(shown), game_picture(before), box)
                if change > SAME_PICTURE:
                    raise Failure(
                        "%s: not %s from before the window moved (a mean difference of %.1f); see %s"
                        % (name, what, change, self.work / (name + "-window.png"))
                    )
        return shown

    # Playing.

    def wait(self, seconds):
        time.sleep(seconds)

    def hover(self, points):
        """Moves the pointer over those points, which lights what lies under them."""
        for x, y in points:
            self.game.xdotool("mousemove", "--window", self.game.window, *self.game.point(x, y))
            time.sleep(0.15)

    def play(self):
        self.wait(4)
        self.game.click(512, 384)
        self.wait(2)
        self.look("name-entry")
        self.game.type("Wren")
        self.look("name-typed")
        self.game.key("Return")
        self.wait(2.5)
        self.look("menu")
        self.hover([(270, 448), (270, 504), (270, 560), (270, 616)])
        self.look("menu-hovered")
        self.game.click(270, 560)
        self.wait(1.5)
        self.look("options")
        self.game.key("Escape")
        self.wait(1.5)
        self.look("menu-again")

        self.game.click(270, 448)
        self.wait(2)
        self.window_moves("puzzle-room", self.look("puzzle-room"))
        self.pause_key()
        self.game.click(*PUZZLE_CARD)
        self.wait(3)
        self.look("mini-game")
        if not self.short:
            # Slides the tile beside the empty space into it.
            self.game.click(393, 207)
            self.look("mini-game-moved")
        self.focus_elsewhere("mini-game")
        self.game.click(*LEAVE)
        self.wait(2)
        self.game.click(512, 727)
        self.wait(2)
        menu = self.look("menu-from-the-puzzle-room")
        if self.short:
            self.into_the_story()
            self.in_a_place()
            self.focus_elsewhere("jetty")
            return
        self.window_moves("menu", menu)

        self.into_the_story()
        self.in_a_place()
        self.game.click(560, 450)
        self.wait(2)
        self.look("dialog")
        for _ in range(12):
            self.game.click(512, 600)
            self.wait(1)
        self.look("after-dialog")
        self.game.click(336, 573)
        self.look("picked-up")
        self.game.click(112, 710)
        self.wait(2)
        self.look("map")
        # The boathouse's pin.
        self.game.click(265, 355)
        self.wait(3)
        boathouse = self.look("boathouse")
        self.window_moves("boathouse", boathouse, pauses=True)
        if self.window_manager:
            # The pause menu that the iconified window's loss of the focus opened.
            self.game.click(*RESUME)
            self.wait(1.5)
            self.look("boathouse-resumed", boathouse)
        self.focus_elsewhere("boathouse")

    def into_the_story(self):
        """From the main menu through the opening pages to the jetty."""
        self.game.click(270, 378)
        self.wait(1.5)
        self.look("difficulty")
        self.game.click(362, 550)
        self.wait(3)
        self.look("story-opening")
        self.game.click(512, 384)
        self.wait(3)
        self.look("story-pages")
        self.game.click(512, 706)
        self.wait(3)

    def full_screen_and_back(self, where, before, dialog=False):
        """Alt+Enter twice, each time with a look at once, which must show the picture from before."""
        self.game.key("alt+Return")
        self.wait(2)
        self.look(where + "-full-screen", before, dialog)
        self.game.key("alt+Return")
        self.wait(2)
        return self.look(where + "-windowed", before, dialog)

    def as_a_player_sees(self, name):
        """What the window shows once it is at rest, without having the game present anything whole first, as a
        player sees it before a switch of the screen mode."""
        self.at_rest()
        picture = self.grab()
        self.save(name + "-window", picture)
        print("%-24s %dx%d, as shown" % (name, picture.shape[1], picture.shape[0]), flush=True)
        return picture

    def in_a_place(self):
        """In the jetty: the full screen and back with nothing open, with the pause menu open and with the options
        open. Leaves the jetty as it was, and returns its picture."""
        jetty = self.as_a_player_sees("jetty")
        self.full_screen_and_back("jetty", jetty)
        # The Menu button.
        self.game.click(42, 700)
        self.wait(1.5)
        paused = self.as_a_player_sees("pause-menu")
        self.full_screen_and_back("pause-menu", paused, dialog=True)
        self.game.click(512, 395)
        self.wait(1.5)
        options = self.as_a_player_sees("options-in-a-place")
        # Alt+Enter must neither close the options nor press anything in them.
        self.full_screen_and_back("options-in-a-place", options, dialog=True)
        self.game.key("Escape")
        self.wait(1.5)
        self.look("pause-menu-again", paused, dialog=True)
        self.game.click(*RESUME)
        self.wait(1.5)
        return self.look("jetty-resumed", jetty)

    def pause_key(self):
        """Inside Twin Charms, Pause must stop the hourglass, also through a switch to the full screen and back,
        and a second Pause must let it run on. Leaves the game for the puzzle room."""
        self.game.click(*TWIN_CHARMS_CARD)
        self.wait_for_hourglass()
        self.game.key("Pause")
        paused = self.look("twin-charms-paused")
        self.wait(2)
        later = self.look("twin-charms-paused-later", paused)
        self.expect_hourglass("twin-charms-paused-later", paused, later, standing=True)
        self.game.key("alt+Return")
        self.wait(2)
        full = self.look("twin-charms-paused-full-screen")
        self.wait(1.5)
        self.expect_hourglass(
            "twin-charms-paused-full-screen", full, self.look("twin-charms-paused-full-later"), standing=True
        )
        self.game.key("alt+Return")
        self.wait(2)
        self.game.key("Pause")
        self.wait(2)
        running = self.grab()
        self.save("twin-charms-running-window", running)
        self.expect_hourglass("twin-charms-running", later, running, standing=False)
        self.game.click(*LEAVE)
        self.wait(2)

    def wait_for_hourglass(self):
        """Waits until the hourglass of Twin Charms runs. It fades in as the cards are dealt and stands while they
        are shown; once it runs it changes every second, so the second change that follows a still while is a
        tick of the running hourglass."""
        last, still_since, ticks = game_picture(self.grab()), time.monotonic(), 0
        deadline = still_since + HOURGLASS_LIMIT_S
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = game_picture(self.grab())
            if mean_difference(last, now, HOURGLASS) > 0:
                ticks += time.monotonic() - still_since >= HOURGLASS_STILL_S
                last, still_since = now, time.monotonic()
            if ticks == 2:
                return
        raise Failure("the hourglass of Twin Charms did not start within %d s" % HOURGLASS_LIMIT_S)

    def expect_hourglass(self, name, before, after, standing):
        """The hourglass of Twin Charms in two pictures of the window: the same while the time stands, else
        changed."""
        change = mean_difference(game_picture(before), game_picture(after), HOURGLASS)
        if standing and change > 0:
            raise Failure(
                "%s: the hourglass ran on while the time was paused (a mean difference of %.1f); see %s"
                % (name, change, self.work / (name + "-window.png"))
            )
        if not standing and change == 0:
            raise Failure(
                "%s: the hourglass stood still after the second Pause; see %s"
                % (name, self.work / (name + "-window.png"))
            )

    def focus_elsewhere(self, where):
        """Activates another window through the window manager; the game, in its window, must pause at once and
        stay paused. Then, with the other window still in front, one click on Resume must bring the game forward
        and give back the screen as it stood before the pause, also in the status bar's rows, which a game
        hides."""
        if not self.window_manager:
            print("no window manager: the focus stays with the game", flush=True)
            return
        # The pointer rests where Resume will be, as a player's may when the focus goes; it does not move again.
        self.hover([RESUME])
        before = self.look(where + "-before-the-pause")
        other = subprocess.Popen(
            ["xmessage", "-title", OTHER_WINDOW, "-geometry", "+0+0", "The game is to pause."],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        try:
            window = None
            deadline = time.monotonic() + 10
            while window is None and time.monotonic() < deadline:
                found = subprocess.run(
                    ["xdotool", "search", "--name", "^%s$" % OTHER_WINDOW], capture_output=True, text=True
                ).stdout.split()
                window = found[0] if found else None
                time.sleep(0.2)
            if window is None:
                raise Failure("the other window did not appear")
            self.game.xdotool("windowactivate", "--sync", window)
            focus = subprocess.run(
                ["xdotool", "getwindowfocus"], capture_output=True, text=True
            ).stdout.strip()
            if focus != window:
                raise Failure(
                    "the window manager gave the focus to %s, not to the other window %s" % (focus, window)
                )
            self.wait(2)
            paused = self.look(where + "-focus-elsewhere")
            self.expect_pause_menu(where + "-focus-elsewhere", paused, before)
            # Paused, the screen stands still behind the menu.
            self.wait(3)
            self.look(where + "-focus-elsewhere-later", paused)
            # One click on Resume, with the other window still in front, brings the game forward and resumes it:
            # the click that gives the game the focus is the player's.
            self.game.click(*RESUME)
            self.wait(1.5)
            focus = subprocess.run(
                ["xdotool", "getwindowfocus"], capture_output=True, text=True
            ).stdout.strip()
            if focus != self.game.window:
                raise Failure(
                    "the click on the game's window left the focus with %s, not with the game's window %s"
                    % (focus, self.game.window)
                )
        finally:
            other.terminate()
            other.wait()
        self.wait(1)
        name = where + "-focus-back-resumed"
        resumed = self.look(name)
        shown = game_picture(resumed)
        change = mean_difference(shown, game_picture(before), DIALOG)
        if change >= PAUSE_MENU_SHOWN:
            raise Failure(
                "%s: the pause menu stayed open after a click on Resume (a mean difference of %.1f from the "
                "screen where it lies); see %s" % (name, change, self.work / (name + "-window.png"))
            )
        for box, what in [(STATUS_BAR, "the status bar's rows"), (None, "the picture")]:
            change = mean_difference(shown, game_picture(before), box)
            if change > SAME_PICTURE:
                raise Failure(
                    "%s: not %s from before the pause (a mean difference of %.1f); see %s and %s"
                    % (
                        name,
                        what,
                        change,
                        self.work / (where + "-before-the-pause-window.png"),
                        self.work / (name + "-window.png"),
                    )
                )

    def window_moves(self, where, before, pauses=False):
        """Moves, covers, resizes, fills the screen with and iconifies the window, and looks after each. In a
        place that `pauses`, the window's loss of the focus as it is iconified opens the pause menu."""
        window = self.game.window
        x, y, width, height = self.display.geometry(int(window))
        screen_width = int(subprocess.check_output(["xdotool", "getdisplaygeometry"], text=True).split()[0])

        self.game.xdotool("windowmove", window, str(screen_width - width // 3), str(y))
        self.wait(0.5)
        self.game.xdotool("windowmove", window, str(x), str(y))
        self.wait(0.5)
        self.look(where + "-moved-back", before)

        cover = self.display.cover(x + width // 4, y + height // 4, width // 2, height // 3)
        self.wait(0.5)
        self.display.uncover(cover)
        self.wait(0.5)
        self.look(where + "-uncovered", before)

        # The player cannot resize the window; where no window manager prevents it, X can.
        self.game.xdotool("windowsize", window, str(width * 3 // 4), str(height * 3 // 4))
        self.wait(1)
        self.look(where + "-resized", before)
        self.game.xdotool("windowsize", window, str(width), str(height))
        self.wait(1)
        self.look(where + "-resized-back", before)

        self.full_screen_and_back(where, before)

        self.game.xdotool("windowminimize", window)
        self.wait(1)
        # Without a window manager, nothing iconifies the window.
        if self.display.is_viewable(int(window)) and self.window_manager:
            raise Failure("%s: the window manager did not iconify the window" % where)
        self.game.xdotool("windowactivate", window)
        self.wait(1)
        if not (pauses and self.window_manager):
            self.look(where + "-restored", before)
            return
        restored = self.look(where + "-restored")
        self.expect_pause_menu(where + "-restored", restored, before)

    def expect_pause_menu(self, name, shown, place):
        change = mean_difference(game_picture(shown), game_picture(place), DIALOG)
        if change < PAUSE_MENU_SHOWN:
            raise Failure(
                "%s: the pause menu did not open when the window lost the focus (a mean difference of %.1f from "
                "the place where it lies); see %s" % (name, change, self.work / (name + "-window.png"))
            )


def has_window_manager():
    """Whether a window manager runs on the display, as one that follows the common conventions says."""
    answer = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
    return "window id" in answer.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--program", default=str(ROOT / "build/release/bin/nuvra"))
    parser.add_argument("--work", default=str(ROOT / "build/window-check"))
    parser.add_argument("--short", action="store_true")
    parser.add_argument("--window-manager", action="store_true", help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        screen = ["-s", "-screen 0 1920x1080x24"]
        os.execvp("xvfb-run", ["xvfb-run", "-a", *screen, sys.executable, *sys.argv, "--window-manager"])
    manager = None
    if arguments.window_manager and shutil.which("openbox"):
        manager = subprocess.Popen(
            ["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )
        time.sleep(1)
    check = WindowCheck(arguments)
    check.window_manager = manager is not None or has_window_manager()
    data = check.work / "data"
    data.mkdir()
    try:
        with open(check.work / "game-output.txt", "w") as output:
            check.game = Game(check.program, data, output)
            try:
                check.play()
            finally:
                check.game.kill()
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
    finally:
        if manager:
            manager.terminate()
            manager.wait()
    resting = sum(1 for _, rest, _, _ in check.looks if rest)
    print(
        "%d looks (%d at rest, %d moving) under %s: the window showed the game's picture"
        % (
            len(check.looks),
            resting,
            len(check.looks) - resting,
            "a window manager" if check.window_manager else "no window manager",
        )
    )


if __name__ == "__main__":
    main()
