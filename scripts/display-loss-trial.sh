#!/usr/bin/env bash
# Kills the X display under the program at a random moment 0.2–3 s after its start and counts
# how each run ended: with the one line and exit code 1 (or done before the display went: 0), or
# by a signal (a crash: the fault). When the display goes cannot be made the same from run to
# run, so this is a trial with figures, not a test.
# Usage: scripts/display-loss-trial.sh <build folder> [window runs, default 40] [render runs, default 20]
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd)
windows=${2:-40}
renders=${3:-20}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project=$(cd "$(dirname "$0")/.." && pwd)/tests/fixtures/projects/start.chordproj

# One run: "line", "done" or "crash:<signal>".
trial() {
  local number=$((200 + RANDOM % 100)) delay
  delay=$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", 0.2 + 2.8 * r / 32767 }')
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  local server=$!
  for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$number" ] && break; sleep 0.05; done
  DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$build/chord-transducer" "$@" >/dev/null 2>"$scratch/err" &
  local program=$!
  sleep "$delay"
  kill -9 "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  # A window left running with no display ends by the guard; give it a moment, then stop it.
  for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$program" 2>/dev/null
  wait "$program"
  local status=$?
  if [ "$status" -gt 128 ]; then
    echo "crash:$((status - 128)) after ${delay}s: $(head -c 200 "$scratch/err")"
  elif [ "$status" -eq 1 ] && grep -q . "$scratch/err"; then
    echo line
  else
    echo "done:$status"
  fi
}

tally() {
  local label=$1 runs=$2
  shift 2
  local crashes=0 lines=0 other=0 outcome
  for _ in $(seq "$runs"); do
    outcome=$(trial "$@")
    case $outcome in
      line) lines=$((lines + 1)) ;;
      crash*) crashes=$((crashes + 1)); echo "  $label: $outcome" ;;
      *) other=$((other + 1)) ;;
    esac
  done
  echo "$label: $runs runs, $crashes crashed, $lines ended with the line, $other ended otherwise"
}

tally window "$windows"
tally render "$renders" --render "$project" -o "$scratch/picture.png"
