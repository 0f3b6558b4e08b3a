#!/usr/bin/env bash
# The globals check on a small library built here: it passes when every mutable global has its
# entry, names a new global and an entry whose global is gone, and leaves out what is no state.
# Usage: check_globals_test.sh <check-globals.sh> <C++ compiler> <ar>
set -euo pipefail
script=$1 compiler=$2 archiver=$3
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/build" "$tree/src" "$tree/docs"

cat > "$tree/src/Demo.cpp" <<'CPP'
#include <string>
#include <vector>
struct Shape { virtual ~Shape() = default; virtual int Sides() const { return 0; } };
struct Square : Shape { int Sides() const override { return 4; } };
int counter = 0;
namespace { std::string label = "demo"; }
const char* const Names[] = {"a", "b"};  // read-only: not listed
const std::vector<int>& Table() { static const std::vector<int> table{1, 2, 3}; return table; }
int Bump() { return ++counter + static_cast<int>(label.size()) + Names[0][0]; }
Shape* MakeSquare() { return new Square; }
auto Sorter() { return [](int a, int b) { return a < b; }; }
int UseSorter() { return Sorter()(1, 2) ? 1 : 0; }
CPP
build() {
  "$compiler" -std=c++20 -O2 -g -fPIC -c "$tree/src/Demo.cpp" -o "$tree/build/Demo.cpp.o" "$@"
  rm -f "$tree/build/libchord_demo.a"
  "$archiver" qc "$tree/build/libchord_demo.a" "$tree/build/Demo.cpp.o"
}
doc() {
  { echo "# Architecture"; echo; echo "### Who owns what"; echo; echo "**libchord_demo.a**"; echo
    echo "| Global | Why |"; echo "| --- | --- |"
    for name in "$@"; do echo "| \`$name\` | test |"; done
    echo; echo "## Next"; echo; echo "| \`elsewhere\` | not in the section |"; } > "$tree/docs/ARCHITECTURE.md"
}
run() { bash "$script" "$tree/build" "$tree" > "$tree/out" 2>&1; }

build
doc counter "(anonymous namespace)::label" "Table()::table"
run || { cat "$tree/out"; echo "FAIL: a library whose globals all have entries was refused"; exit 1; }


cat >> "$tree/src/Demo.cpp" <<'CPP'
double lastScale = 1.0;
double Scale(double s) { return lastScale = s; }
CPP
build
if run; then cat "$tree/out"; echo "FAIL: a new global passed"; exit 1; fi
expected="libchord_demo.a: lastScale: a mutable global with no entry in docs/ARCHITECTURE.md (Who owns what)"
grep -qF "$expected" "$tree/out" || { cat "$tree/out"; echo "FAIL: not reported: $expected"; exit 1; }
[[ $(grep -c 'no entry' "$tree/out") == 1 ]] || { cat "$tree/out"; echo "FAIL: more than the new global reported"; exit 1; }

doc counter "(anonymous namespace)::label" "Table()::table" lastScale "(anonymous namespace)::gone"
if run; then cat "$tree/out"; echo "FAIL: an entry whose global is gone passed"; exit 1; fi
expected="libchord_demo.a: (anonymous namespace)::gone: an entry in docs/ARCHITECTURE.md (Who owns what) whose global is gone"
grep -qF "$expected" "$tree/out" || { cat "$tree/out"; echo "FAIL: not reported: $expected"; exit 1; }

doc counter "(anonymous namespace)::label" "Table()::table" lastScale
run || { cat "$tree/out"; echo "FAIL: refused once the entries match"; exit 1; }
echo "check-globals reports what it should"
