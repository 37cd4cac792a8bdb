#!/usr/bin/env bash
# Starts the real program on an X display of its own, from an empty data folder, and plays it with real X
# events through the splash, the name entry, the difficulty, the cut-scene and the opening pages into the
# first place, the jetty. It fails when a screen does not come, when the window lacks the game's icon, or when
# the log tells of a problem.
#   tests/desktop/first_scene.sh [PROGRAM]        (the program is build/release/bin/nuvra by default)
# What it saw is left in build/desktop-test.
set -euo pipefail
cd "$(dirname "$0")/../.."

program=${1:-build/release/bin/nuvra}
assets=$(dirname "$program")/assets
work=$PWD/build/desktop-test
data=$work/data
log="$data/zkt/Quillmere The Vantor/logfile.txt"
rm -rf "$work"
mkdir -p "$data"

pids=()
stop() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop EXIT

fail() {
    echo "first scene: $*" >&2
    exit 1
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy timeout 300 "$program" -noerrormsgboxes \
    >"$work/program.log" 2>&1 &
pids+=($!)
window=$(timeout 60 xdotool search --sync --name '^Quillmere' | head -n 1) || fail "no window"
# The desktop shows the game's own picture for the window, and not a stand-in of its own.
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "the window does not show the game's icon"

# Saves the window as $work/NAME.png and prints the screen that it shows.
look() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ffmpeg -v error -y -f x11grab -video_size "${WIDTH}x$HEIGHT" -i "$DISPLAY+$X,$Y" -frames:v 1 \
        "$work/$1.png"
    # Debian's interpreter, which is the one that sees Debian's NumPy and Pillow.
    /usr/bin/python3 -B tests/desktop/screen.py "$work/$1.png" "$assets"
}

# Clicks at a point of the game's 1024 x 768, wherever the window has put them.
click() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
        s = (w / 1024 < h / 768) ? w / 1024 : h / 768
        printf "%d %d\n", (w - 1024 * s) / 2 + x * s, (h - 768 * s) / 2 + y * s }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# wait_for SCREEN SECONDS [COMMAND...]: runs the command between looks until the screen comes.
wait_for() {
    local screen=$1 deadline=$((SECONDS + $2)) now
    shift 2
    while now=$(look now) && [ "$now" != "$screen" ]; do
        [ $SECONDS -lt $deadline ] || fail "the $screen did not come; see $work/now.png"
        "$@"
        sleep 1
    done
    [ "$now" = "$screen" ] || fail "cannot look at the screen"
}

give_name() {
    xdotool windowfocus "$window" || true
    click 512 384
    xdotool type --delay 40 Wren
    xdotool key Return
}

# The splash goes by itself or with a click, and then the game asks for a name.
wait_for menu 90 give_name
look menu >/dev/null

click 270 378
wait_for other 20
sleep 1.5
look difficulty >/dev/null
click 362 550

# The cut-scene plays over the backdrop of the pages, which alone would look like the menu.
sleep 3
[ "$(look cutscene)" = other ] || fail "no cut-scene; see $work/cutscene.png"
click 512 384
wait_for pages 30
sleep 1.5
look pages >/dev/null

wait_for jetty 30 click 512 706
look jetty >/dev/null

test -s "$log" || fail "no log"
if grep -iE 'error|fail|missing|not found' "$log"; then
    fail "the log tells of a problem"
fi
echo "first scene: reached the jetty in ${SECONDS} s"
