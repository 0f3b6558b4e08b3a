#!/usr/bin/env bash
# The start-up, batch and window figures of two builds of the program, side by side: each row
# runs BEFORE and AFTER in turn, round after round, so both see the same machine; the ratios
# are the figures to compare. CPU is the process's, all threads (on a software renderer the
# work a frame costs). Needs an X display with OpenGL: run it under
#   xvfb-run -a -s "-screen 0 1920x1080x24" scripts/bench-lean.sh ...
# usage: scripts/bench-lean.sh BEFORE AFTER PROJECT [ROUNDS]
#   BEFORE, AFTER  the two programs; the build folder of AFTER holds qt_core_program and
#                  frame_probe.so (cmake --build build --target bench)
set -euo pipefail
before=$1 after=$2 project=$3 rounds=${4:-5}
build=$(dirname "$after")
core=$build/qt_core_program probe=$build/frame_probe.so
for tool in perf "$core" "$probe"; do command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }; done
[ -n "${DISPLAY:-}" ] || { echo "needs an X display (xvfb-run)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Fresh settings for every run: the window opens at its default size, nothing remembered.
export XDG_CONFIG_HOME=$out/config QT_QPA_PLATFORM=xcb

# Mean CPU milliseconds of RUNS runs of a command (perf stat's task-clock).
cpu_ms() {
  local runs=$1; shift
  perf stat -x';' -r "$runs" -e task-clock -o "$out/perf" "$@" >/dev/null 2>"$out/err" || { cat "$out/err" >&2; exit 1; }
  grep ';task-clock' "$out/perf" | cut -d';' -f1
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b / a }'; }

launch=()  # what a batch row runs the program under
batch_row() {  # name, arguments after the program
  local name=$1; shift
  local b=0 a=0
  for _ in $(seq "$rounds"); do
    b=$(awk -v s="$b" -v x="$(cpu_ms 3 "${launch[@]}" "$before" "$@")" 'BEGIN { print s + x }')
    a=$(awk -v s="$a" -v x="$(cpu_ms 3 "${launch[@]}" "$after" "$@")" 'BEGIN { print s + x }')
  done
  b=$(awk -v s="$b" -v n="$rounds" 'BEGIN { printf "%.1f", s / n }')
  a=$(awk -v s="$a" -v n="$rounds" 'BEGIN { printf "%.1f", s / n }')
  printf '%-34s %10s ms %10s ms   after/before %s\n' "$name" "$b" "$a" "$(ratio "$b" "$a")"
}

# One window run with the probe: the window shown for SECONDS, then ended.
window_run() {  # program, seconds, extra arguments
  local program=$1 seconds=$2; shift 2
  rm -rf "$XDG_CONFIG_HOME"
  LD_PRELOAD=$probe "$program" "$@" >/dev/null 2>"$out/probe" &
  local pid=$!
  sleep "$seconds"
  kill -TERM "$pid"
  wait "$pid" || true
  grep '^probe:' "$out/probe"
}

window_rows() {  # name, extra arguments
  local name=$1; shift
  local stats
  for program in before after; do
    : >"$out/$program.window"
  done
  for _ in $(seq "$rounds"); do
    window_run "$before" 12 "$@" >>"$out/before.window"
    window_run "$after" 12 "$@" >>"$out/after.window"
  done
  for program in before after; do
    stats=$(awk '/first frame/ { start += $5; starts++ }
                 /frames/ { frames += $3; cpu += $5; wall += $7; if ($9 > peak) peak = $9 }
                 END { printf "%.1f %.2f %.1f %.0f", 1000 * start / starts, frames / wall, 1000 * cpu / frames, peak / 1024 }' \
              "$out/$program.window")
    read -r start rate frame peak <<<"$stats"
    eval "${program}_start=$start ${program}_rate=$rate ${program}_frame=$frame ${program}_peak=$peak"
  done
  printf '%-34s %10s ms %10s ms   after/before %s\n' "window start to first frame, CPU$name" "$before_start" "$after_start" "$(ratio "$before_start" "$after_start")"
  printf '%-34s %10s /s %10s /s   after/before %s\n' "frames a second$name" "$before_rate" "$after_rate" "$(ratio "$before_rate" "$after_rate")"
  printf '%-34s %10s ms %10s ms   after/before %s\n' "CPU a frame$name" "$before_frame" "$after_frame" "$(ratio "$before_frame" "$after_frame")"
  printf '%-34s %10s MiB %9s MiB  after-before %s MiB\n' "peak memory$name" "$before_peak" "$after_peak" "$((after_peak - before_peak))"
}

printf '%-34s %13s %13s\n' "" before after
q=0
for _ in $(seq "$rounds"); do q=$(awk -v s="$q" -v x="$(cpu_ms 3 "$core" --version)" 'BEGIN { print s + x }'); done
q=$(awk -v s="$q" -v n="$rounds" 'BEGIN { printf "%.1f", s / n }')
printf '%-34s %10s ms\n' "a Qt-Core-only program, --version" "$q"
batch_row "--version" --version
printf '%-34s %10s x  %10s x\n' "  against Qt Core only" "$(ratio "$q" "$(cpu_ms 5 "$before" --version)")" "$(ratio "$q" "$(cpu_ms 5 "$after" --version)")"
batch_row "--report" --report "$project"
batch_row "--export-step" --export-step "$project" -o "$out/p.step"
batch_row "--render, default size" --render "$project" -o "$out/p.png"
batch_row "--render --size 3840x2160" --render "$project" -o "$out/p.png" --size 3840x2160
# Its own virtual display, the X server's work included (perf counts the children).
launch=(env -u DISPLAY)
batch_row "--render, no display" --render "$project" -o "$out/p.png"
launch=()
window_rows ", default window"
window_rows ", maximised" -qwindowgeometry 1920x1080+0+0
