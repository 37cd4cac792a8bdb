#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments of play, and checks that it starts again with
everything that it had saved by its last finished click.

It plays as a player does, with the X server's mouse and keys (xdotool), on a display of its own under Xvfb
when none is set. After each click it waits until the preferences file is quiet, and takes what that file
holds as the progress of the click. Some kills come while the game idles after a click: the file must then
hold exactly that. The others come while a click is being handled: the file may then hold that click's
changes too, but must lose none of the conditions that were saved before it. Every start must read the file
without finding it damaged, and log no error.

    tools/robustness/killtest.py [--kills N] [--seed S] [--program build/release/bin/nuvra]

The same seed gives the same choices; the game's own timing still differs from run to run.
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GAME_WIDTH, GAME_HEIGHT = 1024, 768
PUBLISHER_FOLDER = Path("zkt") / "Quillmere The Vantor"
START_LIMIT_S = 90
QUIET_S = 0.8
QUIET_LIMIT_S = 20
KEYS = ["Escape", "Return", "space", "Tab", "BackSpace", "Left", "Right", "Up", "Down", "a", "w", "F1"]
NAMES = ["Wren", "Ann", "Cy", "Tom"]
PROBLEM = re.compile(r"error|damaged|could not|cannot|fail", re.IGNORECASE)
ERASED = "_CONDITION_ERASED_@"


def run(*command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


class Game:
    """One run of the program, and the window that it opened."""

    def __init__(self, program, data, log, arguments=(), pass_fds=()):
        env = dict(os.environ, XDG_DATA_HOME=str(data), SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen(
            [str(program), "-noerrormsgboxes", *arguments],
            env=env,
            stdout=log,
            stderr=subprocess.STDOUT,
            pass_fds=pass_fds,
        )
        self.window = None
        deadline = time.monotonic() + START_LIMIT_S
        while time.monotonic() < deadline and self.process.poll() is None:
            found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid))
            if found.returncode == 0 and found.stdout.split():
                self.window = found.stdout.split()[0]
                break
            time.sleep(0.2)
        if self.window is None:
            code = self.process.poll()
            self.kill()
            # Telling a game that could not start from a display that has gone away.
            display = run("xdotool", "getdisplaygeometry")
            raise Failure(
                "the game showed no window within %d s (exit code %s; the display %s)"
                % (START_LIMIT_S, code, "answers" if display.returncode == 0 else "does not answer")
            )
        geometry = run("xdotool", "getwindowgeometry", "--shell", self.window).stdout
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        self.width = int(values.get("WIDTH", GAME_WIDTH))
        self.height = int(values.get("HEIGHT", GAME_HEIGHT))

    def alive(self):
        return self.process.poll() is None

    def point(self, x, y):
        """A point of the game's picture in the window, which stretches it."""
        return str(x * self.width // GAME_WIDTH), str(y * self.height // GAME_HEIGHT)

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, *self.point(x, y), "click", "1")

    def drag(self, start, end):
        self.xdotool("mousemove", "--window", self.window, *self.point(*start), "mousedown", "1")
        self.xdotool("mousemove", "--window", self.window, *self.point(*end), "mouseup", "1")

    def key(self, name):
        self.xdotool("key", "--window", self.window, name)

    def type(self, text):
        self.xdotool("type", "--window", self.window, text)

    def xdotool(self, *arguments):
        if self.alive():
            run("xdotool", *arguments)

    def kill(self):
        if self.alive():
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def on_own_display(command):
    """The command line that runs a command on a display of its own. Xvfb starts afresh whenever its last client
    has gone, and drops, without a word, any client that connects meanwhile; a game started just after the last
    one was killed would find no display, so this one never starts afresh."""
    return ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24 -noreset", *command]


class Failure(Exception):
    pass


class KillTest:
    def __init__(self, arguments):
        self.random = random.Random(arguments.seed)
        self.program = Path(arguments.program).resolve()
        self.dump = self.program.parent / "nuvra-prefsdump"
        settings = (self.program.parent / "assets" / "settings.xml").read_text()
        self.key = re.search(r"<encryptionkey>(.*?)</encryptionkey>", settings).group(1)
        # The game makes its own folder the current one, so the data folder it is given must not be relative.
        self.work = Path(arguments.work or tempfile.mkdtemp(prefix="nuvra-kill-")).resolve()
        shutil.rmtree(self.work, ignore_errors=True)
        self.data = self.work / "data"
        self.folder = self.data / PUBLISHER_FOLDER
        self.kills = arguments.kills
        self.counts = {"idle": 0, "click": 0, "quit": 0, "clicks": 0, "starts": 0}

    # What the file holds.

    def read(self):
        result = run(str(self.dump), str(self.folder / "prefsdb.dat"), self.key)
        if result.returncode != 0:
            raise Failure("the preferences file is damaged:\n" + result.stdout + result.stderr)
        return result.stdout

    def quiet(self):
        """What the file holds once it has not changed for a while."""
        last = self.read()
        since = time.monotonic()
        deadline = since + QUIET_LIMIT_S
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self.read()
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET_S:
                break
        return last

    @staticmethod
    def conditions(dump):
        """The conditions of each player, by name, since the numbers of the players move when one goes."""
        names, held = {}, {}
        for line in dump.splitlines():
            match = re.match(r"user (-?\d+) (\S+)(?: = | )(.*)", line)
            if not match:
                continue
            user, key, rest = match.groups()
            if key == "name" or key.endswith("username"):
                names[user] = rest
            if key == "userData" and rest.startswith("condition "):
                held.setdefault(user, []).append(rest[len("condition ") :])
        return {names.get(user, user): conditions for user, conditions in held.items()}

    def check_kept(self, before, after):
        """Every condition saved before is still there, or used up, for every player who is still there."""
        kept = self.conditions(after)
        for player, conditions in self.conditions(before).items():
            if player not in kept:
                continue
            now = set(kept[player])
            lost = [c for c in conditions if c not in now and ERASED + c not in now]
            if lost:
                raise Failure("%s lost the conditions %s" % (player, lost))

    # Playing.

    def act(self, game):
        """One thing a player does; mostly a click somewhere, or on the left where the menus' buttons are."""
        choice = self.random.random()
        if choice < 0.55:
            if self.random.random() < 0.5:
                x, y = self.random.randrange(120, 420), self.random.randrange(360, 720)
            else:
                x, y = self.random.randrange(GAME_WIDTH), self.random.randrange(GAME_HEIGHT)
            game.click(x, y)
            self.counts["clicks"] += 1
        elif choice < 0.7:
            start = (self.random.randrange(GAME_WIDTH), self.random.randrange(GAME_HEIGHT))
            end = (self.random.randrange(GAME_WIDTH), self.random.randrange(GAME_HEIGHT))
            game.drag(start, end)
        elif choice < 0.85:
            game.key(self.random.choice(KEYS))
        else:
            game.type(self.random.choice(NAMES))
            game.key("Return")

    def check_log(self):
        log = self.folder / "logfile.txt"
        problems = [line for line in log.read_text(errors="replace").splitlines() if PROBLEM.search(line)]
        if problems:
            raise Failure("the log tells of problems:\n" + "\n".join(problems))

    def round(self, output):
        saved = self.read()
        game = Game(self.program, self.data, output)
        self.counts["starts"] += 1
        try:
            last = self.quiet()
            if saved != "absent\n" and last.splitlines()[:1] != ["absent"]:
                self.check_kept(saved, last)
            actions = self.random.randrange(1, 16)
            for _ in range(actions):
                self.act(game)
                if not game.alive():
                    break
                last = self.quiet()
            self.check_log()
            if not game.alive():
                # The player quit; everything must be there.
                self.counts["quit"] += 1
                after = self.read()
                if after != last:
                    raise Failure("the game quit, and the file changed afterwards")
                return
            if self.random.random() < 0.5:
                self.counts["idle"] += 1
                time.sleep(self.random.uniform(0, 0.5))
                game.kill()
                after = self.read()
                if after != last:
                    raise Failure(
                        "killed while idle, the file differs from the last finished click:\n"
                        + diff(last, after)
                    )
            else:
                self.counts["click"] += 1
                self.act(game)
                time.sleep(self.random.uniform(0, 0.3))
                game.kill()
                after = self.read()
                self.check_kept(last, after)
        finally:
            game.kill()

    def main(self):
        self.work.mkdir(parents=True, exist_ok=True)
        started = time.monotonic()
        with open(self.work / "game-output.txt", "w") as output:
            kills = 0
            while kills < self.kills:
                self.round(output)
                kills = self.counts["idle"] + self.counts["click"]
                print("kill %d: %s" % (kills, self.counts), flush=True)
            # The last start reads what the last kill left.
            Game(self.program, self.data, output).kill()
            self.check_log()
        print(
            "%d kills (%d idle, %d during a click), %d quits, %d starts, %d clicks in %.0f s"
            % (
                kills,
                self.counts["idle"],
                self.counts["click"],
                self.counts["quit"],
                self.counts["starts"] + 1,
                self.counts["clicks"],
                time.monotonic() - started,
            )
        )


def diff(before, after):
    old, new = set(before.splitlines()), set(after.splitlines())
    return "\n".join(["- " + l for l in sorted(old - new)] + ["+ " + l for l in sorted(new - old)])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--program", default=str(ROOT / "build/release/bin/nuvra"))
    parser.add_argument("--work", help="the folder for the game's data and output; a new one when unset")
    arguments = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        command = on_own_display([sys.executable, *sys.argv])
        os.execvp(command[0], command)
    try:
        KillTest(arguments).main()
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
