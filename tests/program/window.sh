#!/usr/bin/env bash
# Plays the real ./run in a real window: through the first page into the town, then closes the window.
# It must end with status 0 and leave no process behind.
set -euo pipefail
source "$(dirname "$0")/../../tools/setup.sh"

if [[ ${1:-} != --on-display ]]; then
    install_packages game test
    build release
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' "$0" --on-display
fi

data=$(mktemp -d)
openbox 2>/dev/null &
manager=$!
SDL_AUDIODRIVER=dummy "$root/run" --data-dir "$data" --account veteran &
game=$!
trap 'kill "$game" "$manager" 2>/dev/null || true; rm -rf "$data"' EXIT

# await WHAT COMMAND...: tries the command until it succeeds, for up to two minutes.
await() {
    local what=$1 deadline=$((SECONDS + 120))
    shift
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS > deadline)); then
            echo "Waited in vain for $what. The game's log:" && cat "$data/game.log"
            exit 1
        fi
        sleep 0.3
    done
}
game_window() { xdotool search --onlyvisible --name 'Walled Town'; }
press_start() { xdotool mousemove --window "$window" 568 596 click 1 && grep -q 'the town is ready' "$data/game.log"; }
has_ended() { ! kill -0 "$game"; }
server_has_ended() { ! pgrep -f "$data/server"; }

await "the window" game_window
window=$(game_window)
await "the town" press_start
xdotool windowactivate --sync "$window" key alt+F4
await "the game to end" has_ended
wait "$game"
await "the server to end" server_has_ended
say "The game started, reached the town and closed cleanly"
