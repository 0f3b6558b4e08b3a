#!/usr/bin/env bash
# Wall time and peak memory of the batch forms that need no display: --report and
# --export-step of PROJECT, RUNS times each; prints the median and the range of each.
# usage: scripts/bench-batch.sh PROGRAM PROJECT [RUNS]
set -euo pipefail
program=$1 project=$2 runs=${3:-7}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
measure() {
  local name=$1; shift
  local times=() mems=()
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M' -o "$out/t" "$@" >/dev/null 2>"$out/err" || { cat "$out/err" >&2; exit 1; }
    read -r t m <"$out/t"
    times+=("$t") mems+=("$m")
  done
  local st sm
  st=$(printf '%s\n' "${times[@]}" | sort -g)
  sm=$(printf '%s\n' "${mems[@]}" | sort -g)
  printf '%-12s wall %s s (%s–%s), peak memory %s MB (%s–%s)\n' "$name" \
    "$(sed -n "$(( (runs + 1) / 2 ))p" <<<"$st")" "$(head -1 <<<"$st")" "$(tail -1 <<<"$st")" \
    "$(( $(sed -n "$(( (runs + 1) / 2 ))p" <<<"$sm") / 1024 ))" "$(( $(head -1 <<<"$sm") / 1024 ))" "$(( $(tail -1 <<<"$sm") / 1024 ))"
}
measure --report "$program" --report "$project"
measure --export-step "$program" --export-step "$project" -o "$out/p.step"
