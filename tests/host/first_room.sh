#!/usr/bin/env bash
# first_room.sh BUILD: plays the bath with the mouse in the real game, listens to it, quits, and finds the coins
# after a new start. Needs a display.
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$work"' EXIT
export HOME=$work SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/heard.raw LP_NUM_THREADS=2
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*"
    tail -n 30 "$work/game.log"
    exit 1
}

scenes() { grep -c 'the scene changes' "$work/game.log" || true; }

# until_scene NUMBER COMMAND...: repeats the command until the game has begun that many scenes.
until_scene() {
    local deadline=$((SECONDS + 90))
    while (($(scenes) < $1)); do
        ((SECONDS < deadline)) || fail "scene $1 never came"
        "${@:2}"
    done
}

# The window has a pixel a point; y counts from its top.
point() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { point "$1" "$2" && xdotool mousedown 1 sleep 0.1 mouseup 1 sleep 1.5; }

rub_with() {
    point "$1" "$2"
    xdotool mousedown 1
    for stroke in {1..40}; do
        point $((110 + stroke % 2 * 100)) $((130 + stroke * 5))
        sleep 0.12
    done
    xdotool mouseup 1 sleep 1
}

# The map scrolls by itself when it first comes, and a touch stops it wherever it has got to. Two pulls up take
# it past its bottom end from anywhere, and it springs back to that end, where the bath house is at (250, 338).
# The pause after each pull keeps the pointer's turns too slow for a shake.
show_bath() {
    for stroke in 1 2; do
        point 160 400
        xdotool mousedown 1
        for y in 350 300 250 200 150 100; do
            point 160 "$y"
            sleep 0.05
        done
        xdotool mouseup 1 sleep 1
    done
}

enter_bath() { show_bath && click 250 338; }
leave_by_book() { click 30 150 && click 160 393; }
accept_coins() { click 160 432 && click 244 376; }

start() {
    : >"$work/game.log"
    "$build/bin/pet-clinic" --size 320x480 --verbose --save-dir "$work/saves" >>"$work/game.log" 2>&1 &
    pid=$!
    until_scene 1 sleep 0.2
    window=$(xdotool search --class pet-clinic | tail -n 1)
}

quit() {
    kill -TERM "$pid"
    wait "$pid" || fail "the game ended with $?"
    pid=
    ! grep -q '^error' "$work/game.log" || fail "the game logged an error"
}

coins() { sed -n 's/.*"RemainCoins" "\([0-9]*\)"/\1/p' "$work/saves/store.txt"; }

start
until_scene 2 click 160 240 # play
until_scene 3 sleep 0.2     # the opening
until_scene 4 click 217 354 # the cat
until_scene 5 click 290 34  # its story
until_scene 6 enter_bath    # the bath house
until_scene 7 sleep 0.2     # the hall
until_scene 8 click 290 34  # the tip
rub_with 58 432             # soap
rub_with 140 426            # shower
rub_with 240 424            # towel
until_scene 9 leave_by_book
until_scene 10 accept_coins
quit

earned=$(coins)
((${earned:-0} >= 20)) || fail "the bath paid ${earned:-nothing}"
# The samples are signed, so silence is all zero bytes.
(($(tr -d '\0' <"$work/heard.raw" | wc -c) > 100000)) || fail "nothing was heard"

# The map's counter logs what it shows.
start
until_scene 2 click 160 240
deadline=$((SECONDS + 30))
until grep -q "coin = $earned\." "$work/game.log"; do
    ((SECONDS < deadline)) || fail "the map does not show $earned coins"
    sleep 0.2
done
quit
[[ $(coins) == "$earned" ]] || fail "$earned coins became $(coins)"
echo "earned, kept and showed $earned coins"
