#!/usr/bin/env bash
# The English catalogue covers every text the sources pass for translation: lupdate run over
# the sources must find nothing to add or drop, and no entry may lack its translation.
# Usage: translation_test.sh <lupdate> <catalogue.ts> <source folder> <lupdate options...> -- <folders...>
set -euo pipefail
lupdate=$1 catalogue=$2 sources=$3
shift 3
options=()
while [ "$1" != -- ]; do options+=("$1"); shift; done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cp "$catalogue" "$scratch/fresh.ts"
(cd "$sources" && "$lupdate" -silent "${options[@]}" "$@" -ts "$scratch/fresh.ts")
if ! diff -u "$catalogue" "$scratch/fresh.ts" >"$scratch/diff"; then
  echo "translation_test: the catalogue is not up to date with the sources" \
       "(cmake --build build --target update_translations, then translate):" >&2
  grep -E '^[-+] *<(source|name)>' "$scratch/diff" >&2 || cat "$scratch/diff" >&2
  exit 1
fi
if grep -n -B2 'type="unfinished"' "$catalogue" | grep '<source>' >&2; then
  echo "translation_test: the texts above have no English translation" >&2
  exit 1
fi
