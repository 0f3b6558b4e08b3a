#!/usr/bin/env bash
# Fails when a source file is not laid out as .clang-format says (docs/ARCHITECTURE.md, "Code
# style"); `clang-format -i FILE` lays it out.
# Usage: scripts/check-format.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
mapfile -t files < <(find app bench cli draw editors engine export files gui materials model platform project report tests tools \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
clang-format --style=file --dry-run --Werror "${files[@]}"
echo "format_test: ${#files[@]} files as .clang-format lays them out"
