#!/usr/bin/env bash
# launch.sh BUILD: installs the game, and starts and stops its command as a user would. Needs a display.
set -euo pipefail
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid"; rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/my gämes" >/dev/null
game="$work/my gämes/bin/pet-clinic"
export HOME=$work SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME WAYLAND_DISPLAY
cd /

fail() {
    echo "FAILED: $*"
    cat "$work"/*.log
    exit 1
}

# expect STATUS TEXT COMMAND...
expect() {
    local status=0
    "${@:3}" >"$work/command.log" 2>&1 || status=$?
    ((status == $1)) && grep -q -- "$2" "$work/command.log" || fail "${*:3} ended with $status"
}

eventually() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    fail "never true: $*"
}

has_started() { grep -qs "PROJ_INIT_ON_START_NUM\" \"$1\"" "$HOME/.local/share/pet-clinic/store.txt"; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }

# start COUNT [OPTION]...: returns when the game has counted that many starts.
start() {
    env --default-signal=INT "$game" --size 320x480 "${@:2}" >"$work/game.log" 2>&1 &
    pid=$!
    eventually has_started "$1"
}

ends_cleanly() {
    eventually has_ended
    wait "$pid" || fail "the game ended with $?"
    pid=
    [[ ! -s $work/game.log ]] || fail "a normal run printed something"
}

expect 0 'Pet Clinic [0-9]' "$game" --version
expect 0 '--save-dir' "$game" --help
for mistake in --nonsense --size '--size 0x0' '--size big' '--lang 7' '--portal file:///etc'; do
    # shellcheck disable=SC2086
    expect 2 Usage: "$game" $mistake
done
expect 1 'no display' env -u DISPLAY "$game"

start 1
xdotool search --class pet-clinic getwindowgeometry >"$work/window.log" || fail "no window"
grep -q 320x480 "$work/window.log" || fail "not the size asked for"
expect 1 'already running' "$game"
kill -TERM "$pid"
ends_cleanly

start 2 --fullscreen
display=$(xdotool getdisplaygeometry)
expect 0 "${display/ /x}" xdotool search --class pet-clinic getwindowgeometry
kill -INT "$pid"
ends_cleanly
