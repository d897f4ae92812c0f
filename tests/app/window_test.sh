#!/usr/bin/env bash
# window_test.sh APP SCRATCH_FOLDER, under xvfb-run.
# Starts the real app, pops a bubble with the mouse, sees the picture change, and ends the app with SIGTERM.
set -euo pipefail
# The GL driver leaks a little and is unloaded before a sanitizer could tell whose leak it was.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$1" --scene FlipPopIt --size 360x640 --data-dir "$2/data" &
app=$!
trap 'kill -9 $app 2>/dev/null' ERR

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dawdle$')
# The middle of the window, where the toy is: "colours signature".
picture() { import -window "$window" -crop 200x200+80+220 -format '%k %#' info:; }
await() {
  for _ in $(seq 300); do
    "$@" && return
    sleep 0.1
  done
  echo "gave up waiting for: $*" >&2
  false
}
toy_is_at_rest() { before=$(picture) && sleep 0.5 && [[ $(picture) == "$before" && ${before% *} -gt 100 ]]; }
picture_changed() { [[ $(picture) != "$before" ]]; }

await toy_is_at_rest
xdotool mousemove --window "$window" 180 320 click 1
await picture_changed
kill -TERM $app
wait $app
